// The scene drawn on a real OpenGL 3.3 core context: the lights pass between the lit and the
// unlit layers, and the full-screen fade, checked by reading pixels back.
#include "graphics/GraphicsSystem.h"
#include "graphics/Light.h"
#include "graphics/Mesh.h"
#include "graphics/Program.h"
#include "graphics/Renderer.h"
#include "graphics/Screenshot.h"
#include "graphics/Texture.h"
#include "objects/Camera.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"
#include "objects/SpriteLayer.h"
#include "platform/ImageFile.h"
#include "resources/ResourceManager.h"
#include "support/GLTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using GLTestContext::Pixel;
Pixel (*const At)(int, int) = GLTestContext::PixelAt;

// Screenshots of the drawn tests go to the build folder for a look.
std::string ShotPath(const std::string& name) {
    return std::string(PENNYWICK_BINARY_DIR) + "/scene_" + name + ".png";
}

// Makes a plain object visible at the placement, drawn with the default quad.
void Place(GameObj& object, const Transform& placement, uint32_t colour) {
    object.alive = object.visible = true;
    object.transform = placement;
    object.color = colour;
    object.mesh = GraphicsSystem::getQuad();
}

// Adds a switched-on light of the shape, placed by the transform, to the scene.
Light* AddLight(int shape, const Transform& placement, uint32_t colour) {
    Light* light = new Light();
    light->drawX = placement.x;
    light->drawY = placement.y;
    light->width = placement.scaleX;
    light->height = placement.scaleY;
    light->angle = placement.angle;
    light->drawColor = colour;
    light->on = true;
    light->shape = shape;
    light->mesh = Scene::lightMeshes[shape];
    Scene::lights.push_back(light);
    return light;
}

} // namespace

TEST(SceneDraw, LightsPassDarkensUnlitAreasAndBrightensLitOnes) {
    PENNYWICK_REQUIRE_GL();
    Scene::Init();
    ASSERT_NE(Scene::lightTarget, nullptr);
    // A mid-grey floor in the lit world layer, a white marker in the unlit layer.
    GameObj floor, marker;
    Place(floor, Transform{0, 0, 1366, 768, 0}, 0xFFC8C8C8);
    Place(marker, Transform{-500, 250, 100, 100, 0}, 0xFFFFFFFF);
    Scene::AddToLayer(&floor, "world");
    Scene::AddToLayer(&marker, "world_no_lights");
    Light* light = AddLight(4, Transform{0, 0, 400, 400, 0}, 0xFFFFFFFF);
    Light* off = new Light(*light); // switched off: not drawn
    off->drawX = 500;
    off->on = false;
    Scene::lights.push_back(off);

    GLTestContext::BeginFrame();
    Scene::Draw();
    Screenshot::SavePNG(ShotPath("lights"));

    const int darkened = 200 * 145 / 255; // the ambient grey times the floor
    const Pixel corner = At(1300, 700), offLight = At(683 + 500, 384), centre = At(683, 384);
    EXPECT_NEAR(corner.r, darkened, 2);
    EXPECT_NEAR(corner.g, darkened, 2);
    EXPECT_NEAR(offLight.r, darkened, 2);
    EXPECT_EQ(centre.r, 200); // ambient plus a full light saturates: the floor's own colour
    const Pixel band = At(683 + 150, 384); // in the soft edge
    EXPECT_GT(band.r, darkened + 10);
    EXPECT_LT(band.r, 195);
    const Pixel unlit = At(683 - 500, 384 - 250);
    EXPECT_EQ(unlit.r, 255);

    // The lights are placed through the world camera.
    Scene::FindCamera("WorldCamera")->transform.x = 300;
    GLTestContext::BeginFrame();
    Scene::Draw();
    EXPECT_EQ(At(683 + 300, 384).r, 200);
    EXPECT_NEAR(At(683 - 200, 384).r, darkened, 2);

    Scene::Clear();
    Renderer::clearColour = 0x0000FF00;
}

TEST(SceneDraw, LightMapRenderedAheadOfTheLayersGivesTheSamePicture) {
    PENNYWICK_REQUIRE_GL();
    Scene::Init();
    ASSERT_NE(Scene::lightTarget, nullptr);
    // A floor and a see-through crate in the lit world, a marker in the unlit layer and a HUD
    // bar, under a white disc, a red quarter disc and a green corner wedge; the camera moved.
    GameObj floor, crate, marker, bar;
    Place(floor, Transform{0, 0, 1366, 768, 0}, 0xFFB4A08C);
    Place(crate, Transform{120, -60, 300, 200, 15}, 0x80408040);
    Place(marker, Transform{-300, 100, 120, 120, 0}, 0xFFFFFFFF);
    Place(bar, Transform{0, -340, 1200, 60, 0}, 0xC0202060);
    Scene::AddToLayer(&floor, "world");
    Scene::AddToLayer(&crate, "world");
    Scene::AddToLayer(&marker, "world_no_lights");
    Scene::AddToLayer(&bar, "hud");
    AddLight(4, Transform{0, 0, 500, 500, 0}, 0xFFFFFFFF);
    AddLight(7, Transform{300, 150, 400, 400, 0}, 0xFFC02020);
    AddLight(0, Transform{-350, -100, 300, 300, 0}, 0xFF20C040);
    Camera* world = Scene::FindCamera("WorldCamera");
    world->transform = Transform{-80, 40, 1.25f, 1.25f, 0};

    // The reference: the lights pass in one piece between the lit and the unlit layers.
    std::vector<uint8_t> reference, drawn;
    int32_t w = 0, h = 0;
    GLTestContext::BeginFrame();
    size_t i = 0;
    for (; i < Scene::layers.size() && Scene::layers[i]->name != "world_no_lights"; ++i)
        Scene::layers[i]->Draw();
    Scene::DrawLights(world);
    for (; i < Scene::layers.size(); ++i)
        Scene::layers[i]->Draw();
    ASSERT_TRUE(Screenshot::ReadFrame(reference, w, h));
    // Not a blank frame: lit, darkened and unlit parts all show.
    EXPECT_NE(At(683 - 300, 384 - 100).r, At(1300, 700).r);

    // Scene::Draw on its own, and after the main loop's PrepareLightMap ahead of the clear.
    for (bool prepared : {false, true}) {
        SCOPED_TRACE(prepared ? "prepared ahead of the clear" : "drawn by Scene::Draw");
        GLTestContext::BeginFrame();
        if (prepared) {
            Scene::PrepareLightMap();
            EXPECT_TRUE(Scene::lightMapReady);
            GLTestContext::BeginFrame();
        }
        Scene::Draw();
        EXPECT_FALSE(Scene::lightMapReady);
        ASSERT_TRUE(Screenshot::ReadFrame(drawn, w, h));
        ASSERT_EQ(drawn.size(), reference.size());
        size_t differing = 0;
        for (size_t k = 0; k < drawn.size(); ++k)
            differing += drawn[k] != reference[k];
        EXPECT_EQ(differing, 0u);
    }

    Scene::Clear();
    Renderer::clearColour = 0x0000FF00;
}

TEST(SceneDraw, DiscLightsDrawnAsOneQuadMatchTheirPolygonMeshes) {
    PENNYWICK_REQUIRE_GL();
    Scene::Init();
    ASSERT_NE(Scene::lightTarget, nullptr);
    GameObj floor;
    Place(floor, Transform{0, 0, 1366, 768, 0}, 0xFFC8C8C8);
    Scene::AddToLayer(&floor, "world");
    // Every disc shape: full, half and quarter discs turned and stretched, and the small core.
    const struct {
        int shape;
        float x, y, width, height, angle;
        uint32_t colour;
    } discs[] = {{4, -420, 160, 460, 460, 0, 0xFFFFFFFF},
                 {5, 250, 190, 420, 300, 30, 0xFFE03020},
                 {7, -150, -200, 380, 380, -70, 0xFF30C060},
                 {8, 420, -170, 360, 240, 0, 0xFF4060F0}};
    for (const auto& d : discs)
        AddLight(d.shape, Transform{d.x, d.y, d.width, d.height, d.angle}, d.colour);
    Scene::FindCamera("WorldCamera")->transform = Transform{40, -20, 1.2f, 1.2f, 0};

    // The reference fills the polygon meshes themselves, as happens without the light program.
    Program* lightProgram = GraphicsSystem::getProgram("Light");
    ASSERT_NE(lightProgram, nullptr);
    ASSERT_NE(lightProgram->id, 0u);
    Program noProgram;
    std::vector<uint8_t> meshes, quads;
    int32_t w = 0, h = 0;
    GraphicsSystem::setProgram("Light", &noProgram);
    GLTestContext::BeginFrame();
    Scene::Draw();
    GraphicsSystem::setProgram("Light", lightProgram);
    ASSERT_TRUE(Screenshot::ReadFrame(meshes, w, h));
    GLTestContext::BeginFrame();
    Scene::Draw();
    Screenshot::SavePNG(ShotPath("disc_lights"));
    ASSERT_TRUE(Screenshot::ReadFrame(quads, w, h));

    ASSERT_EQ(quads.size(), meshes.size());
    int largest = 0;
    size_t lit = 0;
    for (size_t k = 0; k < quads.size(); ++k) {
        largest = std::max(largest, std::abs(quads[k] - meshes[k]));
        lit += k % 4 == 0 && meshes[k] > 200 * 145 / 255 + 8;
    }
    EXPECT_LE(largest, 2);
    EXPECT_GT(lit, 100000u); // the lights show
    // A quarter disc lights only its own quarter, turned with the light: a point of its square
    // at local (u, v) seen through the camera.
    const auto quarterAt = [&](float u, float v) {
        const auto& d = discs[2];
        const float a = d.angle * 3.14159265f / 180.0f;
        const float x = std::cos(a) * u * d.width - std::sin(a) * v * d.height;
        const float y = std::sin(a) * u * d.width + std::cos(a) * v * d.height;
        return At(683 + static_cast<int>(40 + 1.2f * (d.x + x)),
                  384 - static_cast<int>(-20 + 1.2f * (d.y + y)));
    };
    const int darkened = 200 * 145 / 255;
    EXPECT_GT(quarterAt(0.2f, 0.2f).g, darkened + 40);
    EXPECT_NEAR(quarterAt(-0.2f, -0.2f).g, darkened, 2);
    EXPECT_NEAR(quarterAt(0.2f, -0.2f).g, darkened, 2);
    EXPECT_NEAR(quarterAt(-0.2f, 0.2f).g, darkened, 2);

    Scene::Clear();
    Renderer::clearColour = 0x0000FF00;
}

TEST(SceneDraw, FadeHalfwayToBlackHalvesTheFrame) {
    PENNYWICK_REQUIRE_GL();
    Mesh* savedQuad = ObjectManager::defaultMesh;
    ObjectManager::defaultMesh = GraphicsSystem::getQuad();
    const std::vector<uint8_t> black = {0, 0, 0, 255};
    const std::string blackPath = testing::TempDir() + "black.png";
    ASSERT_TRUE(platform::WritePNGFile(blackPath, black.data(), 1, 1));
    Texture* blackTexture = GraphicsSystem::LoadTexture(blackPath.c_str(), "black");
    ASSERT_NE(blackTexture, nullptr);

    // Without and with the "black" texture the veil is black with the lerped alpha: 127 / 255.
    for (bool withTexture : {false, true}) {
        if (withTexture) ResourceManager::textures["black"] = blackTexture;
        Scene::blackTexture = nullptr;
        GLTestContext::BeginFrame();
        Renderer::clearColour = 0xFFFFFFFF;
        Renderer::Clear();
        EXPECT_FALSE(Scene::ScreenFade(0x00000000, 0xFF000000, 0.5f));
        const Pixel p = At(683, 384);
        EXPECT_NEAR(p.r, 255 - 127, 1) << withTexture;
        EXPECT_NEAR(p.g, 255 - 127, 1) << withTexture;
        EXPECT_EQ(Scene::blackTexture, withTexture ? blackTexture : nullptr);
    }
    Screenshot::SavePNG(ShotPath("fade"));
    ResourceManager::textures.erase("black");
    Scene::blackTexture = nullptr;
    delete blackTexture;
    ObjectManager::defaultMesh = savedQuad;
    Renderer::clearColour = 0x0000FF00;
}
