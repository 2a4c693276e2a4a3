#pragma once
// Everything that walks between rooms in a turn: the armies the keeper ordered, the minion and
// the hero. During planning the ordered walkers go to their doors; in the resolution they go
// through, armies merge or fight, and everybody walks to their place. Clears the turn clock's
// busy count when nothing moves any more.
#include <cstdint>

#include "objects/Transform.h"

class GameObj;

enum class ResolutionStep : int32_t {
    Gather = 1,
    ClearHeroPath = 2,
    Evaluate = 3,
    Cross = 4,
    Arrive = 5,
    Enter = 6,
    Battle = 7,
};

namespace TurnResolution {

constexpr float kWalkSpeed = 500.0f; // units per second

extern ResolutionStep step;

void Update();
// Moves a walker toward point by kWalkSpeed x frame time; true when it is put on the point.
bool Walk(GameObj* walker, Vec2 point);
void Reset();

} // namespace TurnResolution
