#include "hero/HeroCombat.h"

namespace HeroCombat {

int32_t combatState = RoundStart;
int32_t combatStep = WaitRound;
float timer = 0.0f;
float timerMark = 0.0f;
int32_t goblinsLeft = 0, orcsLeft = 0, trollsLeft = 0;
bool orcWounded = false, trollWounded = false;
int32_t heroHitPoints = 0;
int32_t shield = 0;
int32_t goblinStrikes = 0, orcStrikes = 0, trollStrikes = 0;
GameObj* attacker = nullptr;
GameObj* previousAttacker = nullptr;
GameObj* defender = nullptr;
GameObj* icons[5] = {};
Vec2 slots[5] = {
    {0.0f, 50.0f}, {200.0f, 150.0f}, {200.0f, 50.0f}, {200.0f, -50.0f}, {-200.0f, 50.0f}};
GameObj* prompt[7] = {};
int32_t hoveredIcon = 0;
CircularEmitter* healingEmitter = nullptr;

bool Step(Army*) {
    return true;
}

bool MoveIcon(GameObj*, Vec2, float, float) {
    return true;
}

int32_t LootFor(int32_t goblins, int32_t orcs, int32_t trolls) {
    return static_cast<int32_t>(0.4 * 25 * goblins) + static_cast<int32_t>(0.4 * 60 * orcs) +
           static_cast<int32_t>(0.4 * 100 * trolls);
}

void Reset() {
    combatState = RoundStart;
    combatStep = WaitRound;
    timer = timerMark = 0.0f;
    attacker = previousAttacker = defender = nullptr;
    for (auto& icon : icons)
        icon = nullptr;
    for (auto& p : prompt)
        p = nullptr;
    hoveredIcon = 0;
    healingEmitter = nullptr;
}

} // namespace HeroCombat
