#pragma once
// The frame clock of a recorded session: the game is paced in real time, as on the machine's
// counter, but sees a stepped clock. A frame whose work is done within 1/60 s is held to the
// real 1/60 s and counts exactly 1/60 s; a slower frame counts its real length, to the
// microsecond, and the recording names it. A replay on the same stepped clock then reads the
// same times, frame for frame.

#include "app/SteppedClock.h"

class RecordingClock : public SteppedClock {
  public:
    void FrameStarted() override;
    void WorkDone() override;
    void WaitPast(double start, double duration) override;

  private:
    double realStart_ = 0.0;
};
