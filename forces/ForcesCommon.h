#pragma once
// Small helpers shared by the army, the minion and the cursor.
#include <cstdint>
#include <string>

#include "objects/Transform.h"

class Camera;
class GameObj;

namespace Forces {

// The file of a particle description under the assets' particles folder.
std::string ParticlePath(const std::string& file);

// Whether the object is still in the object manager's live list (never dereferences it, so a
// pointer to an object deleted since may be passed).
bool IsLive(const GameObj* object);

// The pointer in virtual-screen units seen through a camera (the world camera, for world
// positions); the pointer itself without a camera.
Vec2 PointerThrough(const Camera* camera);
// A world position on the virtual screen, through the world camera.
Vec2 WorldToScreen(const Camera* worldCamera, Vec2 world);

// The window has the keyboard focus (pointer commands are taken only then).
bool Focused();
bool LeftClicked();  // the left button went down this frame
bool RightClicked(); // the right button went down this frame

// Whether the point lies within the half-extents around the object's centre.
bool Within(Vec2 p, const GameObj* object, float halfWidth, float halfHeight);

} // namespace Forces
