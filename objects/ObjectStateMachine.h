#pragma once
// A tiny per-object state machine: numbered states, each with optional enter, update and exit
// handlers taking the owning object.
#include <cstdint>
#include <map>

class GameObj;

struct StateHandlers {
    void (*enter)(GameObj*) = nullptr;
    void (*update)(GameObj*) = nullptr;
    void (*exit)(GameObj*) = nullptr;
};

class ObjectStateMachine {
  public:
    std::map<int32_t, StateHandlers> handlers;
    int32_t stateCount = 0; // the number the next added state receives
    int32_t currentState = 0;
    int32_t nextState = 0;
    GameObj* owner = nullptr;

    // Stores the handlers under stateCount and returns that number (states are 0, 1, 2 ...).
    int32_t AddState(void (*enter)(GameObj*), void (*update)(GameObj*), void (*exit)(GameObj*));

    // One step: update of the current state, then, if nextState differs, exit of the current
    // state and enter of the next. Does nothing without an owner or without states.
    void Step();
};
