/*
 * Paces frames by the machine's counter while the base class keeps the time the game sees;
 * WorkDone and WaitPast both measure from realStart_.
 */
#include "app/RecordingClock.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Timer.h"

void RecordingClock::FrameStarted() {
    realStart_ = platform::CounterSeconds();
}

void RecordingClock::WorkDone() {
    const double work = platform::CounterSeconds() - realStart_;
    if (work > FrameRateController::minFrameTime) {
        // Whole microseconds, as the recording writes them, so the replay reads the same.
        char text[32];
        std::snprintf(text, sizeof text, "%.6f", work);
        SlowFrame(std::strtod(text, nullptr));
    }
    SteppedClock::WorkDone();
}

void RecordingClock::WaitPast(double start, double duration) {
    // start is a stepped time, so the real wait needs realStart_ instead.
    FrameRateController::RealClock().WaitPast(realStart_, duration);
    SteppedClock::WaitPast(start, duration);
}
