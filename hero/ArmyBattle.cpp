#include "hero/ArmyBattle.h"

namespace ArmyBattle {

int32_t battleState = 0;
int32_t battleStep = 9999;
float timer = 0.0f;
float timerMark = 0.0f;
Army* attackerArmy = nullptr;
Army* defenderArmy = nullptr;
Side sides[2];
bool attackerSideNext = true;
GameObj* attacker = nullptr;
GameObj* previousAttacker = nullptr;
GameObj* defender = nullptr;
GameObj* icons[7] = {};
Vec2 slots[6] = {{-200.0f, 150.0f}, {-200.0f, 50.0f}, {-200.0f, -50.0f},
                 {200.0f, 150.0f},  {200.0f, 50.0f},  {200.0f, -50.0f}};
CircularEmitter* healingEmitters[2] = {};

bool Step() {
    return true;
}

void Reset() {
    battleState = 0;
    battleStep = 9999;
    timer = timerMark = 0.0f;
    attackerArmy = defenderArmy = nullptr;
    attacker = previousAttacker = defender = nullptr;
    for (auto& icon : icons)
        icon = nullptr;
    healingEmitters[0] = healingEmitters[1] = nullptr;
}

} // namespace ArmyBattle
