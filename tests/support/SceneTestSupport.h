#pragma once
// Pieces every windowless scene test needs: the draw layers as the states set them up, and
// textures that never touch the GPU.
#include "app/FrameRateController.h"
#include "graphics/Texture.h"
#include "objects/Scene.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// The four draw layers of a state and a 1/60 s frame.
inline void SetUpGameLayers() {
    Scene::AddLayer("worldParalax", -1, "BackCam");
    Scene::AddLayer("world", 0, "WorldCamera");
    Scene::AddLayer("world_no_lights", 1, "WorldCamera");
    Scene::AddLayer("hud", 2, "HUDCamera");
    FrameRateController::frameTime = 1.0 / 60.0;
}

// A set of distinct textures. Each is an image texture whose file does not exist, so no GL
// object is ever made; tests only compare the pointers.
class FakeTextures {
  public:
    Texture* Get(size_t i) {
        while (textures_.size() <= i)
            textures_.push_back(
                std::make_unique<Texture>("no/such/file_" + std::to_string(textures_.size()), ""));
        return textures_[i].get();
    }

  private:
    std::vector<std::unique_ptr<Texture>> textures_;
};

} // namespace testsupport
