// The session recorder's script: what reaches the file and when, auto-repeat, the pointer per
// frame, the waits between frames, exact numbers; the stepped clock's slow frames as the
// frame-rate controller sees them, and a recording clock's frames replayed on it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/AppTestSupport.h"
#include "app/FrameRateController.h"
#include "app/GameStateManager.h"
#include "app/SessionRecorder.h"
#include "app/RecordingClock.h"
#include "app/SteppedClock.h"
#include "platform/Timer.h"

namespace {

class SessionRecorderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path = folder.Path() + "/session.txt";
        ASSERT_TRUE(SessionRecorder::Start(path, {"clockstart 1700000000"}));
    }
    void TearDown() override { SessionRecorder::Stop(); }

    // One frame whose input update sees the pointer at (px, py) on a 1366 x 768 client area.
    void Frame(int px = 683, int py = 384, bool focused = true) {
        SessionRecorder::FrameBegin();
        SessionRecorder::InputRead(px, py, 1366, 768, focused);
        SessionRecorder::FrameEnd();
    }
    std::string OnDisk() const {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The file's lines after the options.
    std::string Commands() const {
        const std::string text = OnDisk();
        const size_t at = text.find("clockstart 1700000000\n");
        return at == std::string::npos ? text : text.substr(at + 22);
    }

    apptest::TempFolder folder;
    std::string path;
};

} // namespace

// A crash after a frame with a key still leaves that frame on disk; pointer moves alone may
// wait in memory for a while, then reach the disk too.
TEST_F(SessionRecorderTest, FramesReachTheDiskAsTheSessionGoes) {
    SessionRecorder::FrameBegin();
    SessionRecorder::Message(MSG_KEYDOWN, 'A');
    SessionRecorder::InputRead(0, 0, 1366, 768, true);
    SessionRecorder::FrameEnd();
    EXPECT_EQ(Commands(), "key down A\nmove -683 384\n");

    Frame(10, 10);
    EXPECT_EQ(Commands(), "key down A\nmove -683 384\n");
    for (int i = 0; i < 30; ++i)
        Frame(10, 10);
    EXPECT_EQ(Commands(), "key down A\nmove -683 384\nwait 1\nmove -673 374\n");

    SessionRecorder::Stop();
    EXPECT_EQ(Commands(), "key down A\nmove -683 384\nwait 1\nmove -673 374\n"
                          "waitfor exit max 90\n");
}

TEST_F(SessionRecorderTest, InputBecomesCommandsOfItsFrame) {
    Frame(); // the first frame names the pointer whatever it is
    SessionRecorder::FrameBegin();
    SessionRecorder::Message(MSG_KEYDOWN, 0xA0);
    SessionRecorder::Message(MSG_KEYDOWN, 0xA0); // auto-repeat
    SessionRecorder::Message(MSG_LBUTTONDOWN, 0);
    SessionRecorder::Message(MSG_MOUSEWHEEL, kWheelNotchDown);
    SessionRecorder::Message(MSG_MOVE, 0); // not input
    SessionRecorder::InputRead(683, 384, 1366, 768, false);
    SessionRecorder::FrameEnd();
    Frame(683, 384, false); // the same pointer and focus: nothing to write
    Frame(683, 384, false);
    SessionRecorder::FrameBegin();
    SessionRecorder::Message(MSG_KEYUP, 0xA0);
    SessionRecorder::Message(MSG_KEYDOWN, 0xA0); // a new press
    SessionRecorder::Message(MSG_MOUSEWHEEL, static_cast<uint32_t>(2 * 120) << 16);
    SessionRecorder::Message(MSG_CLOSE, 0);
    SessionRecorder::InputRead(1366, 0, 1366, 768, true);
    SessionRecorder::SlowFrame(0.023456);
    SessionRecorder::Stall(0.5);
    SessionRecorder::FrameEnd();
    EXPECT_EQ(Commands(), "move 0 0\nwait 1\nkey down LShift\nbutton down left\nwheel down\n"
                          "focus off\nwait 3\nkey up LShift\nkey down LShift\nwheel up\nclose\n"
                          "focus on\nmove 683 384\nframe 0.023456\nstall 0.5\n");
}

TEST(SessionRecorderText, NumbersAndKeysReadBackAsWritten) {
    for (const double value : {1700000000.0, 0.05, 0.023456, 1.0 / 3.0, 1e-7, 1723456789.25})
        EXPECT_EQ(std::strtod(SessionRecorder::ExactNumber(value).c_str(), nullptr), value)
            << SessionRecorder::ExactNumber(value);
    EXPECT_EQ(SessionRecorder::ExactNumber(1700000000.0), "1700000000");
    EXPECT_EQ(SessionRecorder::ExactNumber(0.05), "0.05");
    const std::pair<int, const char*> keys[] = {
        {'Q', "Q"},   {'7', "7"},     {0x0D, "Enter"}, {0x1B, "Escape"},
        {0x71, "F2"}, {0x25, "Left"}, {0xA5, "RAlt"},  {0xBA, "0xBA"},
    };
    for (const auto& [code, name] : keys)
        EXPECT_EQ(SessionRecorder::KeyName(code), name);
}

// A slow frame on the stepped clock is measured at the end of its work: unheld, clamped to
// 0.1 s in a level, whole in the splash state; one of 1/60 s or less changes nothing; the next
// frame is 1/60 s again.
TEST(SteppedClockTest, SlowFramesAsTheFrameRateControllerSeesThem) {
    struct Case {
        int state;
        double work;
        double frameTime;
        bool warned;
    };
    const Case cases[] = {
        {GS_LEVEL_1, 0.05, 0.05, true},
        {GS_LEVEL_1, 0.5, 0.1, true},
        {GS_SPLASH, 0.5, 0.5, false},
        {GS_LEVEL_1, 0.01, 1.0 / 60.0, false},
    };
    for (const Case& c : cases) {
        apptest::ResetCore();
        apptest::LogCapture log;
        SteppedClock clock;
        FrameRateController::SetClock(&clock);
        GameStateManager::current = c.state;
        FrameRateController::FrameStart();
        clock.SlowFrame(c.work);
        FrameRateController::FrameEnd();
        EXPECT_NEAR(FrameRateController::frameTime, c.frameTime, 1e-9) << c.work;
        EXPECT_EQ(log.Has("Looped: FALSE"), c.warned) << c.work;
        FrameRateController::FrameStart();
        FrameRateController::FrameEnd();
        EXPECT_NEAR(FrameRateController::frameTime, 1.0 / 60.0, 1e-9) << c.work;
        apptest::ResetCore();
    }
}

// Frames of a recorded session on the real counter, some fast, some slow (one beyond the 0.1 s
// clamp), then the recorded lines fed to a stepped clock as a replay feeds them: the replay's
// frame times equal the session's, bit for bit.
TEST(RecordingClockTest, TheRecordedFrameLengthsReplayToTheSameFrameTimes) {
    apptest::ResetCore();
    apptest::TempFolder folder;
    const std::string path = folder.Path() + "/session.txt";
    ASSERT_TRUE(SessionRecorder::Start(path, {}));
    GameStateManager::current = GS_LEVEL_1;
    RecordingClock recording;
    FrameRateController::SetClock(&recording);
    const double work[] = {0.0, 0.03, 0.005, 0.0, 0.12, 0.02, 0.0};
    std::vector<double> played;
    for (const double seconds : work) {
        FrameRateController::FrameStart();
        SessionRecorder::FrameBegin();
        platform::SleepSeconds(seconds);
        FrameRateController::FrameEnd();
        SessionRecorder::FrameEnd();
        played.push_back(FrameRateController::frameTime);
    }
    SessionRecorder::Stop();
    EXPECT_NEAR(played[1], 0.03, 0.02);
    EXPECT_DOUBLE_EQ(played[4], 0.1);

    // The slow frames' lengths by frame, as the runner reads them.
    std::vector<double> lengths(std::size(work), 0.0);
    std::ifstream in(path);
    std::string word;
    long frame = 0;
    while (in >> word) {
        if (word == "wait") {
            long n = 0;
            in >> n;
            frame += n;
        } else if (word == "frame") {
            in >> word;
            lengths.at(static_cast<size_t>(frame)) = std::strtod(word.c_str(), nullptr);
        }
    }
    SteppedClock replay;
    FrameRateController::SetClock(&replay);
    for (size_t i = 0; i < played.size(); ++i) {
        FrameRateController::FrameStart();
        if (lengths[i] > 0.0) replay.SlowFrame(lengths[i]);
        FrameRateController::FrameEnd();
        EXPECT_EQ(FrameRateController::frameTime, played[i]) << "frame " << i;
    }
    apptest::ResetCore();
}
