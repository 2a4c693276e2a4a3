// pennywick_scenario: plays a scenario script against the real game.
//   pennywick_scenario [--headless | --window] [--out DIR] [--stats] [--verbose]
//                      [--clock-start SECONDS] [--record FILE] SCRIPT
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "Runner.h"
#include "Script.h"

namespace {

// Returns 2 so that main can end with "return Usage()"; a script that fails to load gives the same
// status.
int Usage() {
    std::cerr << "usage: pennywick_scenario [--headless | --window] [--out DIR] [--stats] "
                 "[--verbose] [--clock-start SECONDS] [--record FILE] SCRIPT\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    scenario::RunSettings settings;
    std::string path;
    // An option that takes a value needs another argument after it. As the last argument it
    // matches no branch and ends in Usage, as does a second script path.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            settings.forceHeadless = true;
        } else if (arg == "--window") {
            settings.forceWindow = true;
        } else if (arg == "--stats") {
            settings.printStats = true;
        } else if (arg == "--verbose") {
            settings.verbose = true;
        } else if (arg == "--clock-start" && i + 1 < argc) {
            char* end = nullptr;
            settings.clockStart = std::strtod(argv[++i], &end);
            // A number with trailing text, such as 12x, is refused because end stops at the x. The
            // negated comparison turns away NaN as well as negative values, which a plain "< 0"
            // test would not.
            if (!end || *end != '\0' || !(settings.clockStart >= 0.0)) return Usage();
        } else if (arg == "--record" && i + 1 < argc) {
            settings.recordPath = argv[++i];
        } else if (arg == "--out" && i + 1 < argc) {
            settings.outputFolder = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && path.empty()) {
            path = arg;
        } else {
            return Usage();
        }
    }
    if (path.empty() || (settings.forceHeadless && settings.forceWindow)) return Usage();

    scenario::Script script;
    std::string error;
    if (!scenario::LoadScript(path, script, error)) {
        std::cerr << path << ": " << error << "\n";
        return 2;
    }
    // A folder given with --out is used as it stands, while the default adds a subfolder named
    // after the script: with PENNYWICK_SCENARIO_OUT set to runs, a script named jump gets
    // runs/jump. An unset or empty variable falls back to the system's temporary folder.
    if (settings.outputFolder.empty()) {
        const char* env = std::getenv("PENNYWICK_SCENARIO_OUT");
        const std::filesystem::path base =
            env && *env ? std::filesystem::path(env)
                        : std::filesystem::temp_directory_path() / "pennywick_scenarios";
        settings.outputFolder = (base / script.name).string();
    }
    return scenario::RunScript(script, settings);
}
