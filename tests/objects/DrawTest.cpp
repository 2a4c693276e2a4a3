// Objects drawn on a real GL context: placement through the layer's camera, text glyphs laid
// out 0.85 of a glyph apart, and particles added onto the frame with the blend mode restored.
#include "ObjectsTestSupport.h"

#include "graphics/GraphicsSystem.h"
#include "graphics/Mesh.h"
#include "graphics/Renderer.h"
#include "graphics/Screenshot.h"
#include "objects/Camera.h"
#include "objects/ParticleEmitter.h"
#include "objects/SpriteText.h"
#include "support/GLTestContext.h"

namespace {

using objtest::SceneFixture;

// The window pixel under a point of the virtual screen (origin at the centre, y up).
void PixelAt(float x, float y, uint8_t rgba[4]) {
    ASSERT_TRUE(
        Screenshot::ReadPixel(static_cast<int32_t>(683 + x), static_cast<int32_t>(384 - y), rgba));
}

class DrawTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        std::string why;
        if (!GLTestContext::Acquire(why)) return;
        ObjectManager::defaultMesh = GraphicsSystem::getQuad();
        GLTestContext::BeginFrame();
        // Glyph sheets without frames: every character is an untextured block of the text
        // colour.
        ResourceManager::animations["letters"] = new Animation;
        ResourceManager::animations["numbers_white"] = new Animation;
    }
};

TEST_F(DrawTest, ObjectsAreDrawnThroughTheirLayersCamera) {
    PENNYWICK_REQUIRE_GL();
    ObjectManager::Create(new GameObj, OBJ_HUD_SPRITE, Vec2{100, 0}, 0, Vec2{40, 40}, 0.0f, nullptr,
                          0xFFFF0000);
    Scene::FindCamera("HUDCamera")->transform = Transform{-50.0f, 20.0f, 1.0f, 1.0f, 0.0f};
    Scene::Draw();
    uint8_t px[4];
    PixelAt(50.0f, 20.0f, px); // 100 - 50, 0 + 20
    EXPECT_GT(px[0], 200);
    EXPECT_LT(px[1], 40);
    PixelAt(100.0f, 0.0f, px); // where it would be without the camera
    EXPECT_LT(px[0], 40);
}

TEST_F(DrawTest, TextGlyphsAdvanceByPointEightFiveOfTheirWidth) {
    PENNYWICK_REQUIRE_GL();
    auto* text = ObjectManager::Create(new SpriteText(-1, "A?B"), OBJ_HUD_TEXT, Vec2{-200, 0}, 0,
                                       Vec2{40, 40});
    text->color = 0xFF00FF00;
    Scene::Draw();
    uint8_t px[4];
    for (int i = 0; i < 3; ++i) {
        PixelAt(-200.0f + 0.85f * 40.0f * static_cast<float>(i), 0.0f, px);
        EXPECT_GT(px[1], 200) << "glyph " << i;
    }
    PixelAt(-200.0f + 0.85f * 40.0f * 2.0f + 30.0f, 0.0f, px); // past the last glyph
    EXPECT_LT(px[1], 40);
}

TEST_F(DrawTest, ParticlesAddOntoTheFrameAndTheBlendModeIsRestored) {
    PENNYWICK_REQUIRE_GL();
    ObjectManager::Create(new GameObj, OBJ_HUD_SPRITE, Vec2{0, 0}, -5, Vec2{300, 300}, 0.0f,
                          nullptr, 0xFF800000);
    auto* e = new ParticleEmitter;
    e->emitRate = 60;
    e->toEmit = 1;
    e->lifetimeMin = e->lifetimeMax = 5.0f;
    e->sizeStartMin = e->sizeStartMax = e->sizeEndMin = e->sizeEndMax = Vec2{60, 60};
    e->colorStartMin = e->colorStartMax = e->colorEndMin = e->colorEndMax = 0xFF0000FF;
    e->useBlendMode = true;
    ObjectManager::Create(e, OBJ_HUD_EMITTER, Vec2{40, 0}, 0, Vec2{1, 1});
    e->Update();
    ASSERT_EQ(e->liveParticles.size(), 1u);
    Scene::Draw();
    EXPECT_EQ(Renderer::blendMode, Renderer::BLEND_NORMAL);
    uint8_t px[4];
    PixelAt(40.0f, 0.0f, px); // dark red plus blue
    EXPECT_NEAR(px[0], 128, 3);
    EXPECT_GT(px[2], 250);
    PixelAt(-60.0f, 0.0f, px); // background alone
    EXPECT_NEAR(px[0], 128, 3);
    EXPECT_LT(px[2], 5);
}

} // namespace
