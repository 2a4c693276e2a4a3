#pragma once
// Shared set-up for the application-core tests: a clock the test moves by hand, a log
// capture, and a clean slate for the process-wide singletons.

#include <string>
#include <vector>

#include "app/FrameRateController.h"

namespace apptest {

// Time moves only when the test says so; the end-of-frame wait jumps to its deadline.
class ManualClock : public FrameRateController::Clock {
  public:
    double now = 0.0;
    int waits = 0;
    double Now() override { return now; }
    void WaitPast(double start, double duration) override {
        ++waits;
        if (now - start <= duration) now = start + duration + 1e-9;
    }
};

// Collects every log line written while it lives.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& Lines() const;
    bool Has(const std::string& line) const;
    void Clear();
};

// Puts the game-state manager, frame-rate controller, window and input back to a fresh
// process's values.
void ResetCore();

// A folder of its own under the system's temporary folder, removed by the destructor.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// Sets an environment variable for the lifetime of the object, then restores it.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value); // value null: unset
    ~ScopedEnv();

  private:
    std::string name_;
    std::string old_;
    bool had_ = false;
};

} // namespace apptest
