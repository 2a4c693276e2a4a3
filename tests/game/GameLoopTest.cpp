// The state loop and the main loop's frame, run headless with a hand-driven clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/AppTestSupport.h"
#include "game/Game.h"
#include "app/GameStateManager.h"
#include "app/Input.h"
#include "app/Window.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/Texture.h"
#include "platform/PlatformWindow.h"
#include "resources/ResourceManager.h"

namespace {

using namespace GameStateManager;

// What a fake state does besides recording its calls.
struct Behaviour {
    int nextInInit = 0;
    bool setNextInInit = false;
    int updateFrame = -1; // the frameCount at which Update sets next
    int nextInUpdate = 0;
    bool postCloseInUpdate = false;
};

std::vector<std::string> trace;
std::map<int, Behaviour> behaviour;
std::vector<uint32_t> frameCountAtUpdate;

std::string Label(const char* op) {
    return std::to_string(current) + "." + op;
}

void FakeLoad() {
    trace.push_back(Label("Load"));
}
void FakeUnload() {
    trace.push_back(Label("Unload"));
}
void FakeInit() {
    trace.push_back(Label("Init"));
    const Behaviour& b = behaviour[current];
    if (b.setNextInInit) next = b.nextInInit;
}
void FakeFree() {
    trace.push_back(Label("Free"));
}
void FakeUpdate() {
    trace.push_back(Label("Update"));
    frameCountAtUpdate.push_back(FrameRateController::frameCount);
    const Behaviour& b = behaviour[current];
    if (static_cast<int>(FrameRateController::frameCount) == b.updateFrame) {
        if (b.postCloseInUpdate)
            Window::PostMessage(MSG_CLOSE);
        else
            next = b.nextInUpdate;
    }
}
void FakeDraw() {
    trace.push_back(Label("Draw"));
}

void AddFake(int id) {
    AddState(id, FakeLoad, FakeInit, FakeUpdate, FakeDraw, FakeFree, FakeUnload);
}

// Starts the real game headless, then swaps its states for recording fakes.
class GameLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        apptest::ResetCore();
        trace.clear();
        behaviour.clear();
        frameCountAtUpdate.clear();
        Game::Options options;
        options.headless = true;
        options.clock = &clock;
        options.onFrameBegin = [this] {
            if (beginHook) beginHook();
        };
        options.onFrameEnd = [this] {
            trace.push_back("frame end");
            // A runaway loop ends the test instead of hanging it.
            if (++frames > 1000) next = GS_QUIT;
        };
        ASSERT_EQ(Game::Startup(options), 0);
        GameStateManager::Reset();
    }
    void TearDown() override {
        Game::Shutdown();
        apptest::ResetCore();
    }
    void Start(int id) {
        current = next = id;
        SelectCurrent();
    }
    apptest::ManualClock clock;
    int frames = 0;
    std::function<void()> beginHook;
};

std::vector<std::string> Without(const std::vector<std::string>& lines, const std::string& drop) {
    std::vector<std::string> kept;
    for (const std::string& l : lines)
        if (l != drop) kept.push_back(l);
    return kept;
}

} // namespace

TEST(GameStateRegistry, FirstRegistrationWinsNullIsNoOpAndAtMost64) {
    apptest::ResetCore();
    trace.clear();
    AddState(5, FakeLoad, nullptr, nullptr, nullptr, nullptr, nullptr);
    AddState(5, nullptr, FakeInit, nullptr, nullptr, nullptr, nullptr); // ignored
    const StateRecord* record = FindState(5);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Load, &FakeLoad);
    EXPECT_EQ(record->Init, &NoOp);
    for (int id = 100; id < 200; ++id)
        AddFake(id);
    EXPECT_EQ(StateCount(), kMaxStates);
    EXPECT_NE(FindState(100 + 62), nullptr);
    EXPECT_EQ(FindState(100 + 63), nullptr);
    GameStateManager::Reset();
}

TEST(GameStateRegistry, SelectCurrentForQuitRestartAndUnknownIds) {
    apptest::ResetCore();
    AddFake(3);
    current = 3;
    SelectCurrent();
    EXPECT_EQ(Update, &FakeUpdate);
    current = 42; // never registered: the operations stay
    SelectCurrent();
    EXPECT_EQ(Update, &FakeUpdate);
    for (int id : {int(GS_QUIT), int(GS_RESTART)}) {
        current = 3;
        SelectCurrent();
        current = id;
        SelectCurrent();
        EXPECT_EQ(Load, &NoOp);
        EXPECT_EQ(Update, &NoOp);
        EXPECT_EQ(Unload, &NoOp);
    }
    GameStateManager::Reset();
}

TEST_F(GameLoopTest, ChangeRunsFreeAndUnloadThenLoadAndInitAndQuitEndsTheLoop) {
    AddFake(GS_SPLASH);
    AddFake(GS_MAIN_MENU);
    behaviour[GS_SPLASH] = {0, false, 1, GS_MAIN_MENU, false};
    behaviour[GS_MAIN_MENU] = {0, false, 0, GS_QUIT, false};
    Start(GS_SPLASH);
    Game::RunStateLoop();
    const std::vector<std::string> expected = {
        "256.Load", "256.Init",  "256.Update", "256.Draw",   "frame end", "256.Update",
        "256.Draw", "frame end", "256.Free",   "256.Unload", "0.Load",    "0.Init",
        "0.Update", "0.Draw",    "frame end",  "0.Free",     "0.Unload"};
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(current, GS_QUIT);
    EXPECT_EQ(previous, GS_MAIN_MENU);
}

TEST_F(GameLoopTest, RestartFinishesTheFrameThenRunsOnlyFreeAndInit) {
    AddFake(GS_LEVEL_2);
    behaviour[GS_LEVEL_2] = {0, false, 2, GS_RESTART, false};
    Start(GS_LEVEL_2);
    // The first frame after the restart quits.
    Update = [] {
        FakeUpdate();
        if (previous == GS_LEVEL_2 && FrameRateController::frameCount == 0) next = GS_QUIT;
    };
    Game::RunStateLoop();
    const std::vector<std::string> expected = {
        "2.Load", "2.Init", "2.Update", "2.Draw",   "2.Update", "2.Draw", "2.Update",
        "2.Draw", "2.Free", "2.Init",   "2.Update", "2.Draw",   "2.Free", "2.Unload"};
    EXPECT_EQ(Without(trace, "frame end"), expected);
    // The restart's frame ran to its end (counted), and counting began again from 0.
    EXPECT_EQ(frameCountAtUpdate, (std::vector<uint32_t>{0, 1, 2, 0}));
    EXPECT_EQ(previous, GS_LEVEL_2);
}

TEST_F(GameLoopTest, NextSetDuringInitGetsNoFrame) {
    AddFake(GS_SPLASH);
    AddFake(GS_LEVEL_1);
    behaviour[GS_SPLASH] = {GS_LEVEL_1, true, -1, 0, false};
    behaviour[GS_LEVEL_1] = {GS_QUIT, true, -1, 0, false};
    Start(GS_SPLASH);
    Game::RunStateLoop();
    const std::vector<std::string> expected = {"256.Load", "256.Init", "256.Free", "256.Unload",
                                               "1.Load",   "1.Init",   "1.Free",   "1.Unload"};
    EXPECT_EQ(trace, expected);
}

TEST_F(GameLoopTest, ClosingTheWindowFinishesTheFrameThenFreesAndUnloads) {
    AddFake(GS_LEVEL_3);
    behaviour[GS_LEVEL_3] = {0, false, 1, 0, true};
    Start(GS_LEVEL_3);
    Game::RunStateLoop();
    // The close arrives with the next frame's messages; that frame still runs whole.
    const std::vector<std::string> expected = {
        "3.Load",    "3.Init",   "3.Update", "3.Draw",    "frame end", "3.Update", "3.Draw",
        "frame end", "3.Update", "3.Draw",   "frame end", "3.Free",    "3.Unload"};
    EXPECT_EQ(trace, expected);
    EXPECT_FALSE(Window::alive);
    EXPECT_EQ(current, GS_QUIT);
}

namespace {
int updatesAfterClose = 0;
int closeFrame = 0;
// Takes back every change of state, as a state that waits for something that never comes.
void HoldEverything() {
    FakeUpdate();
    if (!Window::alive) ++updatesAfterClose;
    if (static_cast<int>(FrameRateController::frameCount) == closeFrame)
        Window::PostMessage(MSG_CLOSE);
    next = current;
}
// Fades out for half a second after any request, then switches to the main menu, as a state
// whose fade ends in a switch it chose before the close.
int fadeLeft = -1;
void FadeThenGoToTheMenu() {
    FakeUpdate();
    if (!Window::alive) ++updatesAfterClose;
    if (static_cast<int>(FrameRateController::frameCount) == closeFrame)
        Window::PostMessage(MSG_CLOSE);
    if (next != current && fadeLeft < 0) fadeLeft = 30;
    next = current;
    if (fadeLeft > 0 && --fadeLeft == 0) next = GS_MAIN_MENU;
}
} // namespace

// Whatever a state does with the request, the program ends within 2.5 s of the window closing
// (the longest fade of a state is 2 s), runs the state's Free and Unload once and loads nothing
// more.
TEST_F(GameLoopTest, ClosingTheWindowEndsTheProgramWhateverTheStateDoesWithTheRequest) {
    struct Case {
        GameStateManager::StateFn update;
        int maxUpdatesAfterClose;
        bool warned;
    };
    const Case cases[] = {
        {HoldEverything, 151, true},
        {FadeThenGoToTheMenu, 31, false},
    };
    for (const Case& c : cases) {
        apptest::LogCapture log;
        trace.clear();
        updatesAfterClose = 0;
        closeFrame = 3;
        fadeLeft = -1;
        frames = 0;
        GameStateManager::Reset();
        Window::Create(1366, 768);
        AddState(GS_LEVEL_5, FakeLoad, FakeInit, c.update, FakeDraw, FakeFree, FakeUnload);
        AddFake(GS_MAIN_MENU);
        Start(GS_LEVEL_5);
        Game::RunStateLoop();
        EXPECT_LT(frames, 1000) << "the test's own guard ended the loop";
        EXPECT_GT(updatesAfterClose, 0);
        EXPECT_LE(updatesAfterClose, c.maxUpdatesAfterClose);
        const std::vector<std::string> tail = {"5.Free", "5.Unload"};
        const std::vector<std::string> kept = Without(trace, "frame end");
        ASSERT_GE(kept.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(kept.end() - 2, kept.end()), tail);
        EXPECT_EQ(std::count(kept.begin(), kept.end(), "5.Free"), 1);
        EXPECT_EQ(std::count(kept.begin(), kept.end(), "0.Load"), 0);
        EXPECT_EQ(current, GS_QUIT);
        bool warned = false;
        for (const std::string& line : log.Lines())
            warned = warned || line.rfind("WARNING GameStateManager::RunStateLoop", 0) == 0;
        EXPECT_EQ(warned, c.warned);
    }
}

TEST_F(GameLoopTest, UnregisteredNextRunsThePreviousOperationsUnderTheNewId) {
    AddFake(GS_LEVEL_4);
    behaviour[GS_LEVEL_4] = {0, false, 0, 77, false};
    behaviour[77] = {0, false, 0, GS_QUIT, false};
    Start(GS_LEVEL_4);
    Game::RunStateLoop();
    const std::vector<std::string> expected = {"4.Load",    "4.Init",   "4.Update", "4.Draw",
                                               "4.Free",    "4.Unload", "77.Load",  "77.Init",
                                               "77.Update", "77.Draw",  "77.Free",  "77.Unload"};
    EXPECT_EQ(Without(trace, "frame end"), expected);
}

namespace {
int frameNo = 0;
std::vector<bool> modes;
void RecordMode() {
    modes.push_back(Window::fullscreen);
    if (frameNo == 17) next = GS_QUIT;
}
} // namespace

TEST_F(GameLoopTest, FTogglesTheDisplayModeOncePerPressInAnyState) {
    frameNo = 0;
    modes.clear();
    AddState(GS_SPLASH, nullptr, nullptr, RecordMode, nullptr, nullptr, nullptr);
    Start(GS_SPLASH);
    // Frames 0-3: F held with auto-repeat; 4: released; 6-8: held again; 9: released;
    // 11 and 13: tapped (down and up before the frame's update), 14: tapped twice.
    beginHook = [] {
        if (frameNo <= 3 || (frameNo >= 6 && frameNo <= 8)) Window::PostMessage(MSG_KEYDOWN, 'F');
        if (frameNo == 4 || frameNo == 9) Window::PostMessage(MSG_KEYUP, 'F');
        if (frameNo == 11 || frameNo == 13 || frameNo == 14) {
            Window::PostMessage(MSG_KEYDOWN, 'F');
            Window::PostMessage(MSG_KEYUP, 'F');
        }
        if (frameNo == 14) {
            Window::PostMessage(MSG_KEYDOWN, 'F');
            Window::PostMessage(MSG_KEYUP, 'F');
        }
        ++frameNo;
    };
    Game::RunStateLoop();
    // The toggle comes before the state's Update in the frame the key went down; a double
    // tap within one frame is one press.
    const std::vector<bool> expected = {false, false, false, false, false, false, true,  true, true,
                                        true,  true,  false, false, true,  false, false, false};
    EXPECT_EQ(modes, expected);
}

TEST(GameStartup, ClampsTheDesktopSizeAndLogsTheDesktopsOwn) {
    struct Case {
        int desktopW, desktopH, windowW, windowH;
        const char* line;
    };
    const Case cases[] = {
        {3840, 2160, 1920, 1080, "Screen Resolution: 3840, 2160"},
        {2560, 1000, 1920, 1080, "Screen Resolution: 2560, 1000"},
        {1600, 900, 1600, 900, "Screen Resolution: 1600, 900"},
    };
    for (const Case& c : cases) {
        apptest::ResetCore();
        apptest::LogCapture log;
        Game::Options options;
        options.headless = true;
        options.desktopWidth = c.desktopW;
        options.desktopHeight = c.desktopH;
        ASSERT_EQ(Game::Startup(options), 0);
        EXPECT_EQ(Window::width, c.windowW) << c.line;
        EXPECT_EQ(Window::height, c.windowH) << c.line;
        EXPECT_TRUE(Window::fullscreen);
        EXPECT_EQ(GameStateManager::current, GS_SPLASH);
        EXPECT_EQ(GameStateManager::StateCount(), 11u);
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_EQ(log.Lines().front(), c.line);
        EXPECT_EQ(Game::Shutdown(), 0);
    }
    apptest::ResetCore();
}

namespace {
int releasedTextures = 0;
int releasedAfterGraphics = 0;
Texture* LoadThroughGraphics(const std::string& path, const char* label) {
    return GraphicsSystem::LoadTexture(path.c_str(), label);
}
void ReleaseAndNoteOrder(Texture* texture) {
    ++releasedTextures;
    if (GraphicsSystem::meshes.empty()) ++releasedAfterGraphics;
    delete texture;
}
} // namespace

TEST(GameShutdown, FreesTheLoadedTexturesBeforeTheGraphicsObjectsGo) {
    apptest::ResetCore();
    ResourceManager::SetTextureBackend(LoadThroughGraphics, ReleaseAndNoteOrder);
    releasedTextures = releasedAfterGraphics = 0;
    apptest::ManualClock clock;
    size_t texturesInTheFrame = 0;
    Game::Options options;
    options.headless = true;
    options.clock = &clock;
    options.onFrameEnd = [&texturesInTheFrame] {
        // One splash frame: its Load has read its own pictures by now.
        texturesInTheFrame = ResourceManager::textures.size();
        GameStateManager::next = GS_QUIT;
    };
    EXPECT_EQ(Game::Run(options), 0);
    EXPECT_GE(texturesInTheFrame, 2u);
    EXPECT_GT(releasedTextures, 2); // two pictures and the frames of two animations
    EXPECT_EQ(releasedAfterGraphics, 0);
    EXPECT_TRUE(ResourceManager::textures.empty());
    EXPECT_TRUE(ResourceManager::animations.empty());
    EXPECT_TRUE(ResourceManager::textureQueue.empty());
    ResourceManager::UseDefaultTextureBackend();
    apptest::ResetCore();
}

TEST(GameStartup, ExitsWithMinusOneWhenNoWindowCanBeMade) {
    apptest::ResetCore();
    platform::VideoQuit();
    apptest::ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    Game::Options options;
    EXPECT_EQ(Game::Run(options), -1);
    platform::VideoQuit();
    apptest::ResetCore();
}
