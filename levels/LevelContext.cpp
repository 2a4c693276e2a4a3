/*
 * Defines the running level's shared state; Reset repeats the initial values, so a changed default
 * has to be changed in both places.
 */
#include "levels/LevelContext.h"

namespace Level {

int32_t levelId = 0;
bool paused = false;
bool tutorialHold = false;
bool gameOver = false;
float worldScale = 1.0f;
Vec2 unitSize{60.0f, 60.0f};
Player* hero = nullptr;
Cursor* cursor = nullptr;

void Reset() {
    levelId = 0;
    paused = false;
    tutorialHold = false;
    gameOver = false;
    worldScale = 1.0f;
    unitSize = Vec2{60.0f, 60.0f};
    hero = nullptr;
    cursor = nullptr;
}

} // namespace Level
