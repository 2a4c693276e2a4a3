// The scene drawn on a real OpenGL 3.3 core context: the lights pass between the lit and the
// unlit layers, and the full-screen fade, checked by reading pixels back.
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
#include "resources/ResourceManager.h"
#include "support/GLTestContext.h"

#include <gtest/gtest.h>

#include <cstdint>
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
    Light* light = new Light();
    light->drawX = 0;
    light->drawY = 0;
    light->width = light->height = 400;
    light->drawColor = 0xFFFFFFFF;
    light->on = true;
    light->mesh = Scene::lightMeshes[4];
    Scene::lights.push_back(light);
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
