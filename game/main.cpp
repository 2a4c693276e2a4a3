// Entry point: runs the game until it quits.
//   pennywick [--record FILE]
// --record writes the session's input, frame by frame, into FILE as a scenario script that
// pennywick_scenario replays to the same game.
#include <cstdio>
#include <string>

#include "game/Game.h"

int main(int argc, char** argv) {
    Game::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--record" && i + 1 < argc && argv[i + 1][0] != '\0') {
            options.recordPath = argv[++i];
        } else {
            std::fprintf(stderr, "usage: pennywick [--record FILE]\n");
            return 2;
        }
    }
    return Game::Run(options);
}
