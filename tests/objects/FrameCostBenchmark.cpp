// Frame cost of a full scene: 400 blended sprites, 24 lights of every shape and a fade, at
// 1366 x 768. A measurement, not a check: disabled by default, run with
//   test_objects_drawn --gtest_also_run_disabled_tests --gtest_filter='*FrameCost*'
// or PENNYWICK_BENCHMARK=1 ctest -L benchmark -V.
#include "graphics/GLFunctions.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/Light.h"
#include "graphics/Mesh.h"
#include "graphics/Renderer.h"
#include "graphics/Screenshot.h"
#include "graphics/Texture.h"
#include "objects/Camera.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"
#include "platform/ImageFile.h"
#include "support/GLTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {
// Sets by hand the fields the draw needs, because these sprites never pass through
// ObjectManager::Create. They take no part in the update walk, and the test's own unique_ptrs
// delete them.
class BenchSprite : public GameObj {
  public:
    BenchSprite(float x, float y, float size, uint32_t colour, Texture* tex) {
        alive = visible = true;
        tinted = true;
        transform.x = x;
        transform.y = y;
        transform.scaleX = transform.scaleY = size;
        transform.angle = x * 0.1f;
        color = colour;
        texture = tex;
        mesh = GraphicsSystem::getQuad();
    }
};
} // namespace

TEST(DISABLED_Benchmark, FrameCost) {
    PENNYWICK_REQUIRE_GL();
    // A soft round 64 x 64 sprite with an alpha edge.
    std::vector<uint8_t> rgba(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Distance from the centre of the image in units of 32 pixels: about 0.02 at the four
            // middle pixels, 0.98 halfway along an edge and 1.39 in a corner.
            const float d = std::hypot(x - 31.5f, y - 31.5f) / 32.0f;
            uint8_t* p = &rgba[(y * 64 + x) * 4];
            p[0] = 255;
            p[1] = static_cast<uint8_t>(255 * (1.0f - d * 0.5f));
            p[2] = 120;
            // Beyond d = 1 the formula would go negative, and converting a negative float to an
            // unsigned byte is undefined, so the corners are set to 0. Green needs no such guard:
            // at d = 1.39 it is still about 77.
            p[3] = static_cast<uint8_t>(d < 1.0f ? 255 * (1.0f - d) : 0);
        }
    const std::string path = testing::TempDir() + "bench_sprite.png";
    ASSERT_TRUE(platform::WritePNGFile(path, rgba.data(), 64, 64));
    std::unique_ptr<Texture> texture(GraphicsSystem::LoadTexture(path.c_str(), nullptr));
    ASSERT_TRUE(texture);

    Scene::Init();
    std::vector<std::unique_ptr<BenchSprite>> sprites;
    Texture* backTexture = nullptr;
    sprites.emplace_back(new BenchSprite(0, 0, 1366, 0xFF9A8870, backTexture));
    sprites.back()->transform.scaleY = 768;
    sprites.back()->transform.angle = 0;
    Scene::AddToLayer(sprites.back().get(), "world");
    for (int i = 0; i < 400; ++i) {
        // 97 shares no factor with 1300, nor 61 with 740, so all 400 sprites get different x and y
        // values. The spread is the same in each run, which keeps timings comparable.
        const float x = static_cast<float>((i * 97) % 1300) - 650.0f;
        const float y = static_cast<float>((i * 61) % 740) - 370.0f;
        // The mask keeps the product out of the top byte, so each sprite has alpha 0xB0 and has to
        // be blended.
        const uint32_t colour = 0xB0000000u | ((i * 0x3F5A7Bu) & 0xFFFFFF);
        sprites.emplace_back(new BenchSprite(x, y, 48.0f + (i % 5) * 12.0f, colour, texture.get()));
        Scene::AddToLayer(sprites.back().get(), i % 2 ? "world" : "world_no_lights");
    }
    const int shapes[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 24; ++i) {
        Light* light = new Light();
        light->drawX = static_cast<float>((i % 6) * 230 - 575);
        light->drawY = static_cast<float>((i / 6) * 190 - 285);
        light->width = light->height = 220.0f;
        // The sum can overflow 24 bits and the mask drops the carry: light 1 gives 0x10FE0B0,
        // which becomes 0x0FE0B0. Alpha stays 0xFF.
        light->drawColor = 0xFF000000u | ((0xFFC080u + i * 0x102030u) & 0xFFFFFF);
        light->shape = shapes[i % 9];
        light->mesh = Scene::lightMeshes[light->shape];
        light->on = true;
        Scene::lights.push_back(light);
    }
    // The default mesh is static state shared with other tests, so it is put back at the end. No
    // ASSERT follows that could return before then.
    Mesh* savedQuad = ObjectManager::defaultMesh;
    ObjectManager::defaultMesh = GraphicsSystem::getQuad();

    // The full frame, then parts of it, to see where the time goes.
    struct Variant {
        const char* name;
        bool lights, fade, present;
    };
    const Variant variants[] = {{"full frame (sprites, lights, fade, swap)", true, true, true},
                                {"sprites only, no swap", false, false, false},
                                {"sprites and lights, no swap", true, false, false},
                                {"sprites, lights and fade, no swap", true, true, false}};
    // Clearing Scene::lights drops only the pointers. This copy keeps the lights reachable, and
    // each pass restores the list from it for the next variant.
    std::vector<Light*> allLights = Scene::lights;
    for (const Variant& v : variants) {
        if (!v.lights) Scene::lights.clear();
        auto frame = [&] {
            Renderer::BeginFrame();
            Renderer::Clear();
            Scene::Draw();
            if (v.fade) Scene::ScreenFade(0x00000000, 0xFF000000, 0.25f);
            GraphicsSystem::EndFrame();
        };
        // One untimed frame first, so that work done only on first use does not count. The picture
        // is saved before Present because GL leaves the back buffer undefined after a swap.
        frame();
        if (&v == &variants[0])
            Screenshot::SavePNG(std::string(PENNYWICK_BINARY_DIR) + "/graphics_bench.png");
        GraphicsSystem::Present();

        std::vector<double> ms;
        for (int i = 0; i < 200; ++i) {
            const auto start = std::chrono::steady_clock::now();
            frame();
            // Without a swap, Finish waits for the GPU; otherwise the clock would measure little
            // more than the issuing of commands.
            if (v.present)
                GraphicsSystem::Present();
            else
                gl::Finish();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        // Once sorted, percentiles are plain indices: of 200 samples, 100 is the median, 20 is p10
        // and 180 is p90.
        std::sort(ms.begin(), ms.end());
        std::printf("%s: median %.2f ms, p10 %.2f ms, p90 %.2f ms over %zu frames\n", v.name,
                    ms[ms.size() / 2], ms[ms.size() / 10], ms[ms.size() * 9 / 10], ms.size());
        Scene::lights = allLights;
    }

    ObjectManager::defaultMesh = savedQuad;
    Scene::Clear();
    Renderer::clearColour = 0x0000FF00;
}
