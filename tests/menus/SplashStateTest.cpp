#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/FrameRateController.h"
#include "app/GameStateManager.h"
#include "menus/SplashState.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "objects/SpriteText.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

// The splash sequence driven frame by frame without a window: no texture ever loads (the
// loader counts the attempts), so the timing is what is checked.
namespace {

std::map<std::string, int> loadAttempts;

Texture* CountingLoader(const std::string& path, const char*) {
    ++loadAttempts[path];
    return nullptr;
}
void NoRelease(Texture*) {}

class SplashStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        loadAttempts.clear();
        ResourceManager::Reset();
        ResourceManager::SetTextureBackend(CountingLoader, NoRelease);
        SoundSystem::Reset();
        FrameRateController::frameTime = 1.0 / 60.0;
        GameStateManager::current = GameStateManager::next = GS_SPLASH;
        SplashState::Load();
        // A queue of 200 entries instead of the catalogue.
        ResourceManager::textureQueue.clear();
        ResourceManager::animationQueue.clear();
        SoundSystem::soundQueue.clear();
        for (int i = 0; i < 200; ++i)
            ResourceManager::textureQueue.push_back(
                {"missing_" + std::to_string(i) + ".png", "Missing" + std::to_string(i)});
        SplashState::Init();
    }
    void TearDown() override {
        SplashState::Free();
        SplashState::Unload();
        ResourceManager::Reset();
        ResourceManager::UseDefaultTextureBackend();
        GameStateManager::current = GameStateManager::next = 0;
    }
    void Frame() {
        SplashState::Update();
        SplashState::Draw();
        ++frames;
    }
    int frames = 0;
};

int Attempts(const std::string& fileEnd) {
    int n = 0;
    for (const auto& entry : loadAttempts) {
        const std::string& path = entry.first;
        if (path.size() >= fileEnd.size() &&
            path.compare(path.size() - fileEnd.size(), fileEnd.size(), fileEnd) == 0)
            n += entry.second;
    }
    return n;
}

} // namespace

TEST_F(SplashStateTest, FirstFrameShowsTheLogoWithoutAFade) {
    SplashState::Update();
    EXPECT_TRUE(SplashState::firstPicture->visible);
    EXPECT_FALSE(SplashState::secondPicture->visible);
    EXPECT_FALSE(SplashState::transitioning);
    EXPECT_FALSE(SplashState::progressText->visible);
}

TEST_F(SplashStateTest, PicturesFadesAndLoadingRunOnTheirClock) {
    // Three pictures of 3 s with 1 s out and 1 s in between: loading starts after 15 s.
    while (!(SplashState::loadScreen->visible && !SplashState::transitioning) && frames < 2000) {
        Frame();
        if (frames == 200) {
            EXPECT_TRUE(SplashState::transitioning); // 3.3 s: fading out
        }
        if (frames == 300) {
            EXPECT_FALSE(SplashState::firstPicture->visible);
            EXPECT_TRUE(SplashState::secondPicture->visible);
        }
    }
    EXPECT_NEAR(frames, 900, 5); // sums of 1/60 s in floats pass 3.0 a frame late now and then
    EXPECT_EQ(SplashState::texturesLoaded, 0u);
    // A missing picture is tried once, not again in every frame it is on screen.
    EXPECT_EQ(Attempts("Halvane.jpg"), 1);
    EXPECT_EQ(Attempts("Pennywick.jpg"), 1);
    EXPECT_EQ(Attempts("LoadScreen.jpg"), 1);

    // One asset per frame; the percentage shown is the count before that frame's load.
    std::vector<int> shown;
    while (!SplashState::loadingDone && shown.size() < 1000) {
        Frame();
        shown.push_back(SplashState::ShownPercentage());
    }
    ASSERT_EQ(shown.size(), 201u);
    EXPECT_EQ(SplashState::texturesLoaded, 200u);
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown[199], 99); // the last frame that loads
    EXPECT_EQ(shown[200], 100);
    EXPECT_EQ(SplashState::progressText->GetText(), "100%");
    int queuedAttempts = 0;
    for (const auto& entry : loadAttempts)
        if (entry.first.find("missing_") != std::string::npos) queuedAttempts += entry.second;
    EXPECT_EQ(queuedAttempts, 200);

    // The final fade: one second to black, then the main menu; the text stays at 100 %.
    int fadeFrames = 0;
    while (GameStateManager::next == GS_SPLASH && fadeFrames < 200) {
        Frame();
        ++fadeFrames;
        EXPECT_EQ(SplashState::ShownPercentage(), 100);
    }
    EXPECT_NEAR(fadeFrames, 60, 1);
    EXPECT_EQ(GameStateManager::next, GS_MAIN_MENU);
}

TEST_F(SplashStateTest, NothingQueuedShowsZeroAndLeaves) {
    ResourceManager::textureQueue.clear();
    while (!SplashState::loadingDone && frames < 2000)
        Frame();
    EXPECT_EQ(SplashState::ShownPercentage(), 0);
    EXPECT_EQ(SplashState::loadingFrames, 1u);
}
