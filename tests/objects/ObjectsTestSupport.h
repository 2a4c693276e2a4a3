#pragma once
// Shared set-up of the object tests: the four scene layers without a GL context, a fixed frame
// time, and glyph sheets and animations made of textures that need no GPU.
#include "app/FrameRateController.h"
#include "graphics/Texture.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"
#include "resources/ResourceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace objtest {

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

// An animation of n frames, each shown for the given time.
inline Animation* MakeAnimation(FakeTextures& tex, size_t first, int n, float duration,
                                const std::string& name = "test_anim") {
    auto* a = new Animation;
    a->name = name;
    a->frameCount = n;
    for (int i = 0; i < n; ++i) {
        a->frames.push_back(tex.Get(first + static_cast<size_t>(i)));
        a->durations.push_back(duration);
        a->totalDuration += duration;
    }
    return a;
}

// Layers as the states set them up, an empty object list and a 1/60 s frame.
class SceneFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Scene::AddLayer("worldParalax", -1, "BackCam");
        Scene::AddLayer("world", 0, "WorldCamera");
        Scene::AddLayer("world_no_lights", 1, "WorldCamera");
        Scene::AddLayer("hud", 2, "HUDCamera");
        FrameRateController::frameTime = 1.0 / 60.0;
    }
    void TearDown() override {
        ObjectManager::DestroyAllObjects();
        ObjectManager::defaultMesh = nullptr;
        Scene::Clear();
        for (auto& entry : ResourceManager::animations)
            delete entry.second;
        ResourceManager::animations.clear();
        FrameRateController::frameTime = 0.0;
    }

    // Creates a plain object of the given type at the origin, 10 x 10.
    template <class T = GameObj> T* Make(int32_t type = OBJ_HUD_SPRITE, int32_t depth = 0) {
        return ObjectManager::Create(new T, type, Vec2{0, 0}, depth, Vec2{10, 10});
    }
};

} // namespace objtest
