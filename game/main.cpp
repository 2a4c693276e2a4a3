// Entry point: runs the game until it quits. The game reads no command line.
#include "game/Game.h"

int main() {
    return Game::Run(Game::Options());
}
