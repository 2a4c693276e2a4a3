#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/FrameRateController.h"
#include "app/GameStateManager.h"
#include "app/Input.h"
#include "menus/SplashState.h"
#include "menus/StateFade.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "objects/SpriteText.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

// The splash sequence driven frame by frame without a window: no texture ever loads (the
// loader counts the attempts, and each attempt takes 3 ms on the loading screen's clock), so
// the timing is what is checked.
namespace {

std::map<std::string, int> loadAttempts;
std::vector<std::string> attemptOrder;
long loadClockMs = 0;

Texture* CountingLoader(const std::string& path, const char*) {
    ++loadAttempts[path];
    attemptOrder.push_back(path);
    loadClockMs += 3;
    return nullptr;
}
void NoRelease(Texture*) {}

class SplashStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        loadAttempts.clear();
        attemptOrder.clear();
        loadClockMs = 0;
        SplashState::SetLoadClock([] { return static_cast<double>(loadClockMs) / 1000.0; });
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
        SplashState::SetLoadClock(nullptr);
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

    // As many assets per frame as fit in 8 ms (three of 3 ms each, the third crossing the
    // budget); the percentage shown is the count before that frame's loads.
    std::vector<int> shown;
    std::vector<uint32_t> loadedAfter;
    while (!SplashState::loadingDone && shown.size() < 1000) {
        Frame();
        shown.push_back(SplashState::ShownPercentage());
        loadedAfter.push_back(SplashState::texturesLoaded);
    }
    ASSERT_EQ(shown.size(), 68u); // 67 frames load (the last one two assets), one ends
    EXPECT_EQ(SplashState::loadingFrames, 68u);
    EXPECT_EQ(SplashState::texturesLoaded, 200u);
    EXPECT_EQ(loadedAfter[0], 3u);
    EXPECT_EQ(loadedAfter[66], 200u);
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown[1], 1);   // 3 of 200, truncated
    EXPECT_EQ(shown[66], 99); // the last frame that loads: 198 of 200
    EXPECT_EQ(shown[67], 100);
    EXPECT_EQ(SplashState::progressText->GetText(), "100%");
    // Each queued file is tried once, in queue order.
    std::vector<std::string> queued;
    for (const std::string& path : attemptOrder)
        if (path.find("missing_") != std::string::npos) queued.push_back(path);
    ASSERT_EQ(queued.size(), 200u);
    for (int i = 0; i < 200; ++i)
        EXPECT_NE(queued[i].find("missing_" + std::to_string(i) + ".png"), std::string::npos);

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

// Escape, Enter, Space or a click cut the pictures short at any point: the screen fades to the
// loading screen (from the veil's present shade when a fade is running), which still loads
// every queued asset. On the loading screen they change nothing.
TEST_F(SplashStateTest, KeysOrAClickSkipThePicturesButNotTheLoading) {
    struct Case {
        int frame; // when the skip comes
        int key;   // 0: a left click
        const char* when;
    };
    const Case cases[] = {
        {-1, 0, "without a skip"}, // the loading every other case must match
        {10, Input::KEY_ESCAPE, "on the first picture"},
        {200, Input::KEY_ENTER, "fading out of the first picture"},
        {260, Input::KEY_SPACE, "fading in the second picture"},
        {650, 0, "on the title picture"},
        {800, Input::KEY_ESCAPE, "fading to the loading screen"},
    };
    int fullLoading = -1;
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        frames = 0;
        float veil = 0.0f; // the black veil's opacity after the last frame
        while (!(SplashState::loadScreen->visible && !SplashState::transitioning) &&
               frames < 2000) {
            if (frames == c.frame) {
                if (c.key)
                    Input::keys[c.key] = 2;
                else
                    Input::mouseButtons[Input::MOUSE_LEFT] = 2;
            }
            Frame();
            Input::keys[c.key] = 0;
            Input::mouseButtons[Input::MOUSE_LEFT] = 0;
            // The veil never jumps: the screen goes to black and back smoothly.
            const float t = SplashState::transitionTime;
            const float now = !SplashState::transitioning                    ? 0.0f
                              : SplashState::fadeFrom == menus::kFadeOutFrom ? t
                                                                             : 1.0f - t;
            EXPECT_LE(std::fabs(now - veil), 1.0f / 60.0f + 0.002f)
                << c.when << ", frame " << frames;
            veil = now;
        }
        EXPECT_LE(frames, std::max(c.frame + 121, 905)) << c.when; // the whole splash: 900
        EXPECT_GE(frames, c.frame + 20) << c.when;
        EXPECT_FALSE(SplashState::firstPicture->visible) << c.when;
        EXPECT_FALSE(SplashState::titlePicture->visible) << c.when;
        const int loadingStart = frames;
        Input::keys[Input::KEY_SPACE] = 2; // on the loading screen: nothing changes
        while (!SplashState::loadingDone && frames < 3000)
            Frame();
        Input::keys[Input::KEY_SPACE] = 0;
        if (fullLoading < 0) fullLoading = frames - loadingStart;
        EXPECT_EQ(frames - loadingStart, fullLoading) << c.when;
        EXPECT_EQ(SplashState::texturesLoaded, 200u) << c.when;
    }
}
