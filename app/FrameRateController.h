#pragma once
// The frame-rate controller: holds the game to at most 60 frames per second, publishes the
// duration of the last frame as `frameTime` (the one time step of all game logic), counts
// frames per state and logs a warning block when a frame ran below 55 frames per second.
//
// Time comes from a Clock, which tests and the scenario runner replace.

#include <cstdint>

namespace FrameRateController {

// A source of time in seconds and a way to wait. The real clock reads the high-resolution
// counter and sleeps while more than a small margin remains, then spins the rest.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double Now() = 0;
    // Returns once Now() - start is above `duration`.
    virtual void WaitPast(double start, double duration) = 0;
    // Told when a frame starts (before its start is read) and when its work is done (before
    // it is measured), for a clock that stands still within a frame. Nothing by default.
    virtual void FrameStarted() {}
    virtual void WorkDone() {}
};

// The performance-counter clock of the machine.
Clock& RealClock();

// Replaces the clock; null restores the real one.
void SetClock(Clock* clock);

// The current clock's time in seconds.
double Now();

extern double frameStart;   // seconds, taken at the start of the current frame
extern double frameTime;    // seconds, the duration of the last completed frame
extern uint32_t frameCount; // frames completed since the current state started or restarted
extern double fps;          // 1 / frameTime of the last frame
extern double targetFps;    // 60
extern double minFrameTime; // 1/60 s
extern int32_t frameLock;   // 1: wait out minFrameTime
extern uint32_t framesSinceWarning;

// Per-state values: frameStart 0, frameCount 0, 60 fps target, 1/60 s minimum, lock on.
void StateStart();
void FrameStart();
// Measures the frame, clamps it to 0.1 s outside the splash state, waits out the rest of
// 1/60 s, counts it and logs a frame-rate drop.
void FrameEnd();

// At the end of the run: after 1000 warning blocks, drops are only counted; this writes the
// count of those not logged (nothing when there were none).
void LogDropSummary();

// Back to the values of a fresh process (frameTime 0, framesSinceWarning 0, ...).
void Reset();

} // namespace FrameRateController
