#pragma once
// Shared set-up of the object tests: the four scene layers without a GL context, a fixed frame
// time, and glyph sheets and animations made of textures that need no GPU.
#include "app/FrameRateController.h"
#include "graphics/Texture.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"
#include "resources/ResourceManager.h"

#include "support/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace objtest {

using testsupport::FakeTextures;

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
    void SetUp() override { testsupport::SetUpGameLayers(); }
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
