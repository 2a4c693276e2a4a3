#pragma once
// A named view: objects of a layer are drawn through their layer's camera, whose transform is
// applied on top of the object's. "WorldCamera" shows the dungeon, "HUDCamera" the HUD and
// "BackCam" the parallax background.
#include "objects/Transform.h"

#include <string>

class Camera {
  public:
    std::string name;
    Transform transform; // (0, 0, 1, 1, 0) for a new camera

    Camera() = default;
    explicit Camera(const std::string& cameraName) : name(cameraName) {}
};
