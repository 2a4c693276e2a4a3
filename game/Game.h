#pragma once
// Start-up, the main loop's frame and shutdown: the same code runs the game (game/main.cpp)
// and the scenario runner (tools/scenario).

#include <functional>
#include <string>

#include "app/FrameRateController.h"

namespace Game {

struct Options {
    // No native window, no GL context, no buffer swap.
    bool headless = false;
    // Replaces the frame clock (null: the real counter).
    FrameRateController::Clock* clock = nullptr;
    // The clock the loading screen's per-frame time budget runs on (empty: the real counter).
    std::function<double()> loadClock;
    // Replaces the desktop size the platform reports (0: ask the platform).
    int desktopWidth = 0;
    int desktopHeight = 0;
    // Called inside every frame: before the message pump, after the state's Draw (the back
    // buffer holds the frame), and after the frame-rate controller's end of frame.
    std::function<void()> onFrameBegin;
    std::function<void()> onFrameDrawn;
    std::function<void()> onFrameEnd;
    // Records the session into this file as a scenario script that replays it (empty: no
    // recording). Without a clock of its own the game then runs on a recording clock, its
    // random draws follow that clock from the wall clock's second at start, and the loading
    // screen loads on the steady load clock, so that the replay can do the same.
    std::string recordPath;
    // The second the random draws start from, when the caller gave the clock and set the
    // random draws to follow it (the scenario runner).
    double recordClockStart = -1.0;
};

// A clock for the loading screen's time budget that moves on by 2.5 ms at every reading, as if
// each asset took that long to load: the loading screen then loads the same four assets in
// every frame of every run.
std::function<double()> SteadyLoadClock();

// Start-up in the fixed order; 0 on success, -1 when the window or GL context cannot be made.
int Startup(const Options& options);
// Runs the state loop until a state or the window asks to quit.
void RunStateLoop();
// One frame of the main loop.
void RunFrame();
// Shutdown in the fixed order; returns 0.
int Shutdown();
// Startup, state loop and shutdown; the process exit code.
int Run(const Options& options);

// What one frame cost the main thread, in seconds of the platform's counter.
struct FrameCost {
    double update = 0.0; // the state's Update
    double draw = 0.0;   // draw submission: frame begin, clear, the state's Draw, frame end
    double work = 0.0;   // the whole frame (present and sound included) but its pacing wait
};
// The cost of the frame that ended last.
const FrameCost& LastFrameCost();

// Registers the eleven game states (splash, main menu, levels 1 to 9).
void RegisterStates();

} // namespace Game
