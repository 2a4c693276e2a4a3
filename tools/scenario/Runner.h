#pragma once
// Runs a scenario script against the real game: the same start-up, state loop and shutdown
// as the game, with a clock that advances exactly 1/60 s per frame, input fed through the
// window's message path, and the script's checks.

#include <string>
#include <vector>

#include "Script.h"

namespace scenario {

struct RunSettings {
    std::string outputFolder; // screenshots go here
    bool forceHeadless = false;
    bool forceWindow = false;
    bool printStats = false;  // frame-time statistics at the end
    bool verbose = false;     // echo every log line
    double clockStart = -1.0; // overrides the script's clock start when 0 or more
    std::string recordPath;   // records the run as the game records a session (--record)
};

// Returns the runner's exit status: 0 when every check passed, 1 when one failed.
int RunScript(const Script& script, const RunSettings& settings);

} // namespace scenario
