// The scene's layers, lights pass, blinking lights and screen fade, with GL calls going to
// recording stand-ins.
#include "graphics/FakeGL.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/Light.h"
#include "graphics/Mesh.h"
#include "graphics/Renderer.h"
#include "graphics/Texture.h"
#include "objects/Camera.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"
#include "objects/SpriteLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using fakegl::record;
namespace {
std::vector<std::string> g_drawOrder;

class NamedObject : public GameObj {
  public:
    explicit NamedObject(std::string tag) : tag_(std::move(tag)) {
        alive = true;
        visible = true;
    }
    void Draw(Camera*) override { g_drawOrder.push_back(tag_); }

  private:
    std::string tag_;
};

std::vector<std::string> LayerNames() {
    std::vector<std::string> names;
    for (SpriteLayer* layer : Scene::layers)
        names.push_back(layer->name);
    return names;
}
} // namespace

TEST(Scene, LayersStayInDepthOrderAndDrawWithoutLightsLeavesTheClearColour) {
    fakegl::Session gl;
    Scene::Init();
    EXPECT_EQ(LayerNames(),
              (std::vector<std::string>{"worldParalax", "world", "world_no_lights", "hud"}));
    ASSERT_EQ(Scene::cameras.size(), 3u);
    EXPECT_EQ(Scene::FindLayer("world")->camera, Scene::FindLayer("world_no_lights")->camera);
    EXPECT_EQ(Scene::FindCamera("WorldCamera")->name, "WorldCamera");
    EXPECT_EQ(Scene::FindCamera("worldcamera"), nullptr);

    // Depth 1 after "hud": drawn before "hud", after the layer of equal depth added earlier.
    Scene::AddLayer("overlay", 1, "HUDCamera");
    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"worldParalax", "world", "world_no_lights",
                                                      "overlay", "hud"}));
    EXPECT_EQ(Scene::cameras.size(), 3u);

    NamedObject back("back"), world("world"), unlit("unlit"), overlay("overlay"), hud("hud");
    Scene::AddToLayer(&back, "worldParalax");
    Scene::AddToLayer(&world, "world");
    Scene::AddToLayer(&unlit, "world_no_lights");
    Scene::AddToLayer(&overlay, "overlay");
    Scene::AddToLayer(&hud, "hud");
    NamedObject stray("stray");
    Scene::AddToLayer(&stray, "no such layer");
    EXPECT_EQ(stray.layer, nullptr);

    // Without lights nothing but the layers is drawn and the clear colour stays.
    Renderer::clearColour = 0x0000FF00;
    g_drawOrder.clear();
    Scene::Draw();
    EXPECT_EQ(g_drawOrder, (std::vector<std::string>{"back", "world", "unlit", "overlay", "hud"}));
    EXPECT_EQ(record().draws, 0);
    EXPECT_EQ(Renderer::clearColour, 0x0000FF00u);

    Scene::Clear();
    EXPECT_TRUE(Scene::layers.empty());
    EXPECT_TRUE(Scene::cameras.empty());
    EXPECT_TRUE(Scene::lights.empty());
    // Objects outlive the scene's layers and no longer point at them.
    EXPECT_EQ(world.layer, nullptr);
    Scene::Release(); // the shapes were built on stand-in GL objects
    Renderer::clearColour = 0x0000FF00;
}

TEST(Scene, LightsPassRunsBetweenTheLitAndUnlitLayers) {
    // The light map is laid over the frame between the objects of "world" and those of
    // "world_no_lights".
    fakegl::Session gl;
    Scene::Init();
    struct Marker : GameObj {
        std::string tag;
        explicit Marker(std::string t) : tag(std::move(t)) {
            alive = true;
            visible = true;
        }
        void Draw(Camera*) override { fakegl::record().events.push_back(tag); }
    } world("world"), unlit("unlit");
    Scene::AddToLayer(&world, "world");
    Scene::AddToLayer(&unlit, "world_no_lights");
    Quad shape(0.5f);
    Light* light = new Light();
    light->on = true;
    light->mesh = &shape;
    Scene::lights.push_back(light);
    Light* dark = new Light(); // off: not drawn
    dark->mesh = &shape;
    Scene::lights.push_back(dark);
    const int multiply = GraphicsSystem::getMesh("Quad_flip_Y") ? 1 : 0;

    // With a light map: cleared and the lit light added ahead of the layers (then the map is
    // bound once for a draw of no pixels), and the frame multiplied by it between the lit and
    // the unlit objects.
    Texture* savedTarget = Scene::lightTarget;
    Texture lightMap; // a render texture on stand-in GL objects
    Scene::lightTarget = &lightMap;
    record().events.clear();
    record().draws = 0;
    Scene::Draw();
    std::vector<std::string> e = record().events;
    const std::vector<std::string> expected =
        multiply ? std::vector<std::string>{"clear", "draw", "draw", "world", "draw", "unlit"}
                 : std::vector<std::string>{"clear", "draw", "world", "unlit"};
    EXPECT_EQ(e, expected);
    EXPECT_EQ(record().draws, 1 + 2 * multiply);
    EXPECT_EQ(Renderer::clearColour, 0xFF919191u);
    EXPECT_EQ(Renderer::blendMode, Renderer::BLEND_NORMAL);
    EXPECT_EQ(Renderer::renderTarget, nullptr);

    // Without one the lights go onto the frame, which is not wiped by the light map's clear.
    Scene::lightTarget = nullptr;
    record().events.clear();
    Scene::Draw();
    e = record().events;
    EXPECT_EQ(std::count(e.begin(), e.end(), "clear"), 0);
    EXPECT_EQ(e[1], "draw");
    Scene::lightTarget = savedTarget;
    Scene::Release(); // the shapes were built on stand-in GL objects
    Renderer::clearColour = 0x0000FF00;
}

TEST(Scene, BlinkingLightsLightOneGroupOfFourEveryPeriod) {
    fakegl::Session gl;
    for (int id = 0; id < 8; ++id) {
        Light* light = new Light();
        light->id = id;
        light->archetype = LIGHT_BLINKING;
        light->on = true;
        Scene::lights.push_back(light);
    }
    Scene::blinkTimer = 0.0f;
    auto lit = [] {
        std::vector<int> ids;
        for (const Light* light : Scene::lights)
            if (light->on) ids.push_back(light->id);
        return ids;
    };
    for (int round = 0; round < 6; ++round) {
        const std::vector<int> before = lit();
        Scene::UpdateLights(1.0f); // 1.0 s: no switch yet
        EXPECT_EQ(lit(), before);
        Scene::UpdateLights(0.5f); // 1.5 s: one group of four is lit
        const std::vector<int> ids = lit();
        ASSERT_EQ(ids.size(), 2u);
        EXPECT_EQ(ids[1] - ids[0], 4);
        EXPECT_FLOAT_EQ(Scene::blinkTimer, 0.0f);
    }

    Scene::lights[0]->room = 3;
    Scene::lights[1]->room = 3;
    Scene::SwitchLights(3, true);
    EXPECT_TRUE(Scene::lights[0]->on && Scene::lights[1]->on);
    Scene::lights[2]->room = -1;
    Scene::lights[2]->on = false;
    Scene::SwitchLights(-1, true);
    EXPECT_FALSE(Scene::lights[2]->on);
    Scene::Clear();
}

TEST(Scene, ScreenFadeReportsWhenItReachedItsColour) {
    fakegl::Session gl;
    Mesh* saved = ObjectManager::defaultMesh;
    ObjectManager::defaultMesh = nullptr;
    EXPECT_TRUE(Scene::ScreenFade(0x00000000, 0xFF000000, 0.0f)); // nothing to draw with

    Quad quad(0.5f);
    ObjectManager::defaultMesh = &quad;
    EXPECT_TRUE(Scene::ScreenFade(0xFF000000, 0xFF000000, 0.0f));
    EXPECT_FALSE(Scene::ScreenFade(0x00000000, 0xFF000000, 0.5f));
    EXPECT_TRUE(Scene::ScreenFade(0x00000000, 0xFF000000, 1.0f));
    EXPECT_EQ(record().draws, 3);
    ObjectManager::defaultMesh = saved;
}
