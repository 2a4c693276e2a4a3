// Frame measurement, the 0.1 s clamp, the wait to 1/60 s and the frame-rate warning block.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "support/AppTestSupport.h"
#include "app/FrameRateController.h"
#include "app/GameStateManager.h"

namespace {

using namespace FrameRateController;

class FrameRateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        apptest::ResetCore();
        SetClock(&clock);
        StateStart();
    }
    void TearDown() override { apptest::ResetCore(); }

    // One frame whose work takes `seconds`.
    void Frame(double seconds) {
        FrameStart();
        clock.now += seconds;
        FrameEnd();
    }

    apptest::ManualClock clock;
    apptest::LogCapture log;
};

} // namespace

TEST_F(FrameRateTest, StallInALevelIsClampedAndWarned) {
    GameStateManager::current = GS_LEVEL_1;
    Frame(0.5);
    EXPECT_DOUBLE_EQ(frameTime, 0.1);
    EXPECT_DOUBLE_EQ(fps, 10.0);
    EXPECT_EQ(clock.waits, 0);
    const std::vector<std::string> expected = {
        "WARNING Framerate drop:", "Frame Time: 0.1\tFramerate: 10",
        "FrameNum: 1\tFrame since prev: 1", "Looped: FALSE", ""};
    EXPECT_EQ(log.Lines(), expected);
}

TEST_F(FrameRateTest, SplashStallIsNeitherClampedNorWarned) {
    GameStateManager::current = GS_SPLASH;
    Frame(0.5);
    EXPECT_DOUBLE_EQ(frameTime, 0.5);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FrameRateTest, ShortFrameIsHeldToJustOverOneSixtieth) {
    GameStateManager::current = GS_MAIN_MENU;
    Frame(0.005);
    EXPECT_EQ(clock.waits, 1);
    EXPECT_GT(frameTime, 1.0 / 60.0);
    EXPECT_LT(frameTime, 1.0 / 60.0 + 1e-6);
    EXPECT_LT(fps, 60.0);
    EXPECT_GT(fps, 59.99);
    EXPECT_EQ(frameCount, 1u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FrameRateTest, FrameLockOffDoesNotWait) {
    GameStateManager::current = GS_MAIN_MENU;
    frameLock = 0;
    Frame(0.010);
    EXPECT_EQ(clock.waits, 0);
    EXPECT_NEAR(frameTime, 0.010, 1e-12);
}

TEST_F(FrameRateTest, SecondWarningCountsTheFramesSinceTheFirst) {
    GameStateManager::current = GS_LEVEL_5;
    Frame(0.05);
    for (int i = 0; i < 29; ++i)
        Frame(0.001);
    log.Clear();
    Frame(0.05); // the 30th frame after the first warning
    ASSERT_EQ(log.Lines().size(), 5u);
    EXPECT_EQ(log.Lines()[1], "Frame Time: 0.05\tFramerate: 20");
    EXPECT_EQ(log.Lines()[2], "FrameNum: 31\tFrame since prev: 30");
    // A slow frame that still waited reports the wait.
    log.Clear();
    frameLock = 1;
    minFrameTime = 0.04;
    Frame(0.01);
    ASSERT_EQ(log.Lines().size(), 5u);
    EXPECT_EQ(log.Lines()[3], "Looped: TRUE");
}

// A slow machine drops frames all the time: the first 1000 drops of a run are logged in full,
// the rest only counted, and the count is written when the game ends.
TEST_F(FrameRateTest, AfterAThousandWarningsDropsAreOnlyCounted) {
    GameStateManager::current = GS_LEVEL_7;
    auto blocks = [this] {
        int n = 0;
        for (const std::string& line : log.Lines())
            n += line == "WARNING Framerate drop:";
        return n;
    };
    for (int i = 0; i < 999; ++i)
        Frame(0.05);
    StateStart(); // a change of state does not start the count again
    Frame(0.05);
    EXPECT_EQ(blocks(), 1000);
    const std::string bound = "WARNING FrameRateController::FrameEnd: 1000 frame-rate drops "
                              "logged; further drops are only counted";
    EXPECT_EQ(log.Lines().back(), bound);
    log.Clear();
    for (int i = 0; i < 25; ++i)
        Frame(i % 2 ? 0.05 : 0.001); // 12 more drops between quick frames
    EXPECT_TRUE(log.Lines().empty());
    LogDropSummary();
    const std::vector<std::string> summary = {"Frame-rate drops not logged: 12"};
    EXPECT_EQ(log.Lines(), summary);

    // A run that stayed under the bound has nothing to add.
    Reset();
    SetClock(&clock);
    log.Clear();
    Frame(0.05);
    log.Clear();
    LogDropSummary();
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FrameRateTest, StateStartResetsTheCountButKeepsTheLastFrameTime) {
    GameStateManager::current = GS_LEVEL_1;
    Frame(0.02);
    const double last = frameTime;
    minFrameTime = 1.0;
    frameLock = 0;
    StateStart();
    EXPECT_EQ(frameCount, 0u);
    EXPECT_DOUBLE_EQ(frameTime, last);
    EXPECT_DOUBLE_EQ(minFrameTime, 1.0 / 60.0);
    EXPECT_EQ(frameLock, 1);
    EXPECT_DOUBLE_EQ(targetFps, 60.0);
}

// The machine's clock: the wait ends past its deadline and sleeps most of it instead of
// spinning. Only bounds that hold on a loaded machine are checked.
TEST(FrameRateRealClock, WaitEndsPastTheDeadlineWithoutBurningTheCore) {
    Clock& clock = RealClock();
    const std::clock_t cpuStart = std::clock();
    const double wallStart = clock.Now();
    for (int i = 0; i < 12; ++i) {
        const double start = clock.Now();
        clock.WaitPast(start, 1.0 / 60.0);
        EXPECT_GT(clock.Now() - start, 1.0 / 60.0);
    }
    const double wall = clock.Now() - wallStart;
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    EXPECT_LT(cpu, wall * 0.5) << "cpu " << cpu << " s over " << wall << " s";
}
