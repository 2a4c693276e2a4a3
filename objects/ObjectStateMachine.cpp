/*
 * Keeps an object's numbered states as handlers in a map; a change asked for through nextState is
 * carried out by Step after the update handler.
 */
#include "objects/ObjectStateMachine.h"

int32_t ObjectStateMachine::AddState(void (*enter)(GameObj*), void (*update)(GameObj*),
                                     void (*exit)(GameObj*)) {
    const int32_t number = stateCount;
    handlers[number] = StateHandlers{enter, update, exit};
    ++stateCount;
    return number;
}

void ObjectStateMachine::Step() {
    if (owner == nullptr || handlers.empty()) return;
    // operator[] deliberately creates an all-null entry for a number that has none.
    if (auto update = handlers[currentState].update) update(owner);
    if (nextState != currentState) {
        if (auto exit = handlers[currentState].exit) exit(owner);
        // Set before enter runs, so a nextState that enter writes takes effect in the next step.
        currentState = nextState;
        if (auto enter = handlers[currentState].enter) enter(owner);
    }
}
