#pragma once
// What the running level shares with the hero, the forces and the tutorials. Valid from the
// level state's Init to its Free; Reset() puts everything back to its outside-a-level value.
#include <cstdint>

#include "objects/Transform.h"

class Player;
class Cursor;

namespace Level {

extern int32_t levelId;   // state id of the running level, 1..9; 0 outside a level
extern bool paused;       // pause menu, focus loss or continue countdown: the game stands still
extern bool tutorialHold; // a presented tutorial page holds the game
extern bool gameOver;     // the game is lost; the level state reacts to it
extern float worldScale;  // shrinks the actors of the larger dungeons
extern Vec2 unitSize;     // (60, 60) x worldScale: the size of an army
extern Player* hero;      // the level's hero, or null
extern Cursor* cursor;    // the level's cursor, or null

// Levels 1 to 5 are the tutorials.
inline bool IsTutorial() {
    return levelId >= 1 && levelId <= 5;
}

void Reset();

} // namespace Level
