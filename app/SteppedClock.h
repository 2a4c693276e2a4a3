#pragma once
// A frame clock that moves on in whole frames of 1/60 s and stands still within a frame, so
// that a run on it can be repeated reading for reading. A frame can be made longer: a stall
// moves the clock on at once (the rest of the frame sees the later time), a slow frame's work
// ends later (the frame-rate controller measures it at the end of the frame). The scenario
// runner plays its scripts on it; a recorded session runs on it too, so that its file can name
// every frame that was not 1/60 s long.

#include "app/FrameRateController.h"

class SteppedClock : public FrameRateController::Clock {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    double Now() override;
    // Jumps to the next whole frame after start + duration; never sleeps.
    void WaitPast(double start, double duration) override;
    // Adds a slow frame's work, when one was asked for in this frame.
    void WorkDone() override;

    // This frame lasts `seconds` longer, from now on.
    void Stall(double seconds);
    // This frame's work takes `seconds`: above 1/60 s the frame ends that long after it
    // began, unheld; at most 1/60 s it changes nothing.
    void SlowFrame(double seconds);

  private:
    long long ticks_ = 0;
    double extra_ = 0.0;
    double work_ = 0.0;
};
