#include "app/FrameRateController.h"

#include <algorithm>

#include "app/GameStateManager.h"
#include "app/Log.h"
#include "platform/Timer.h"

namespace FrameRateController {

double frameStart = 0.0;
double frameTime = 0.0;
uint32_t frameCount = 0;
double fps = 0.0;
double targetFps = 60.0;
double minFrameTime = 1.0 / 60.0;
int32_t frameLock = 1;
uint32_t framesSinceWarning = 0;

namespace {

constexpr double kMaxFrameTime = 0.1;
constexpr double kWarnBelowFps = 55.0;
constexpr uint32_t kMaxWarningBlocks = 1000;

uint32_t warningBlocks = 0; // logged in this run
uint32_t unloggedDrops = 0; // counted after the last block allowed

// Sleeps while more than a margin remains, then spins the last moment. The margin follows
// how late the system's sleeps typically wake (a running average, so that a rare late wake
// on a busy machine does not make every later frame spin long).
class CounterClock : public Clock {
  public:
    double Now() override { return platform::CounterSeconds(); }

    void WaitPast(double start, double duration) override {
        for (;;) {
            const double remaining = duration - (Now() - start);
            if (remaining <= margin_) break;
            const double request = remaining - margin_;
            const double before = Now();
            platform::SleepSeconds(request);
            const double late = std::max(0.0, (Now() - before) - request);
            typicalLate_ += (late - typicalLate_) * kAverageWeight;
            margin_ = std::clamp(typicalLate_ * 3.0, kMinMargin, kMaxMargin);
        }
        // The last moment is spun on the counter: yielding here could hand the core to
        // another thread for a whole time slice.
        while (Now() - start <= duration) {
        }
    }

  private:
    static constexpr double kMinMargin = 0.0003;
    static constexpr double kMaxMargin = 0.003;
    static constexpr double kAverageWeight = 1.0 / 16.0;
    double margin_ = 0.001;
    double typicalLate_ = 0.0003;
};

CounterClock counterClock;
Clock* clock = &counterClock;

} // namespace

Clock& RealClock() {
    return counterClock;
}

void SetClock(Clock* c) {
    clock = c ? c : &counterClock;
}

double Now() {
    return clock->Now();
}

void StateStart() {
    frameStart = 0.0;
    frameCount = 0;
    targetFps = 60.0;
    minFrameTime = 1.0 / 60.0;
    frameLock = 1;
}

void FrameStart() {
    clock->FrameStarted();
    frameStart = Now();
}

void FrameEnd() {
    const bool splash = GameStateManager::current == GS_SPLASH;
    clock->WorkDone();
    frameTime = Now() - frameStart;
    if (!splash && frameTime > kMaxFrameTime) frameTime = kMaxFrameTime;

    bool looped = false;
    if (frameLock && frameTime <= minFrameTime) {
        clock->WaitPast(frameStart, minFrameTime);
        frameTime = Now() - frameStart;
        looped = true;
    }

    frameCount += 1;
    fps = 1.0 / frameTime;
    framesSinceWarning += 1;

    if (fps < kWarnBelowFps && !splash && warningBlocks >= kMaxWarningBlocks) {
        unloggedDrops += 1;
    } else if (fps < kWarnBelowFps && !splash) {
        Log::Write("WARNING Framerate drop:");
        Log::Line("Frame Time: ", frameTime, "\tFramerate: ", fps);
        Log::Line("FrameNum: ", frameCount, "\tFrame since prev: ", framesSinceWarning);
        Log::Line("Looped: ", looped ? "TRUE" : "FALSE");
        Log::Write("");
        framesSinceWarning = 0;
        if (++warningBlocks == kMaxWarningBlocks)
            Log::Line("WARNING FrameRateController::FrameEnd: ", kMaxWarningBlocks,
                      " frame-rate drops logged; further drops are only counted");
    }
}

void LogDropSummary() {
    if (unloggedDrops > 0) Log::Line("Frame-rate drops not logged: ", unloggedDrops);
}

void Reset() {
    StateStart();
    frameTime = 0.0;
    fps = 0.0;
    framesSinceWarning = 0;
    warningBlocks = 0;
    unloggedDrops = 0;
    clock = &counterClock;
}

} // namespace FrameRateController
