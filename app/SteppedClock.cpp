/*
 * Keeps a frame clock as a count of whole 1/60 s frames plus the extra time that stalls and slow
 * frames have added.
 */
#include "app/SteppedClock.h"

#include <cmath>

#include "app/SessionRecorder.h"

double SteppedClock::Now() {
    return static_cast<double>(ticks_) * kFrameSeconds + extra_;
}

void SteppedClock::WaitPast(double start, double duration) {
    const double target = start + duration;
    // The 1e-6 absorbs rounding: a target exactly 3 frames on may divide to 3.0000000001, which
    // would otherwise round up to 4.
    const double frames = std::ceil((target - extra_) / kFrameSeconds - 1e-6);
    if (frames > static_cast<double>(ticks_)) ticks_ = static_cast<long long>(frames);
}

void SteppedClock::WorkDone() {
    if (work_ <= 0.0) return;
    extra_ += work_;
    work_ = 0.0;
}

void SteppedClock::Stall(double seconds) {
    extra_ += seconds;
    SessionRecorder::Stall(seconds);
}

void SteppedClock::SlowFrame(double seconds) {
    if (!(seconds > kFrameSeconds)) return;
    work_ = seconds;
    SessionRecorder::SlowFrame(seconds);
}
