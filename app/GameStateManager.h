#pragma once
// The game-state manager: a registry of game states (six plain functions each), the
// current, previous and next state ids, and the state loop that runs them.
//
// Any code changes state by assigning GameStateManager::next during Update or Draw; the
// change takes effect once the current frame has completed.

#include <cstdint>

enum GameStateId : int32_t {
    GS_QUIT = -1,
    GS_RESTART = -2,
    GS_MAIN_MENU = 0,
    GS_LEVEL_1 = 1,
    GS_LEVEL_2 = 2,
    GS_LEVEL_3 = 3,
    GS_LEVEL_4 = 4,
    GS_LEVEL_5 = 5,
    GS_LEVEL_6 = 6,
    GS_LEVEL_7 = 7,
    GS_LEVEL_8 = 8,
    GS_LEVEL_9 = 9,
    GS_SPLASH = 256,
};

namespace GameStateManager {

using StateFn = void (*)();

// Stands in for every operation a state does not supply.
void NoOp();

constexpr uint32_t kMaxStates = 64;

struct StateRecord {
    int32_t id = 0;
    StateFn Load = NoOp;
    StateFn Unload = NoOp;
    StateFn Init = NoOp;
    StateFn Free = NoOp;
    StateFn Update = NoOp;
    StateFn Draw = NoOp;
};

extern int32_t current;
extern int32_t previous;
extern int32_t next;

// The six operations of the current state, copied from its record by SelectCurrent().
extern StateFn Load;
extern StateFn Init;
extern StateFn Update;
extern StateFn Draw;
extern StateFn Free;
extern StateFn Unload;

// Registers a state. Ignored when 64 states are registered or the id is already known (the
// first registration wins). Null operations are stored as NoOp.
void AddState(int32_t id, StateFn load, StateFn init, StateFn update, StateFn draw, StateFn free,
              StateFn unload);

// Copies the operations of the record whose id is `current`; GS_QUIT and GS_RESTART select
// NoOp for all six; an unknown id leaves the active operations as they were.
void SelectCurrent();

// The window has closed: ends the program. Sets `next` to GS_QUIT once; the state may hold
// the change back for its fade out, but no other state follows it, and when the state has
// not ended kQuitGraceSeconds after the request the loop ends it (with a warning line).
void RequestQuit();
bool QuitRequested();
constexpr double kQuitGraceSeconds = 2.5; // the longest fade of a state is 2 s

uint32_t StateCount();
const StateRecord* FindState(int32_t id);

// Runs states until `current` becomes GS_QUIT. `runFrame` runs one whole frame (the main
// loop's frame: input, Update, drawing, sound, pacing); it is called while current == next.
void RunStateLoop(void (*runFrame)());

// Empties the registry, sets current, previous and next to 0 with NoOp operations and forgets
// a quit request.
void Reset();

} // namespace GameStateManager
