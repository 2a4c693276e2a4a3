#pragma once
// One automatic round between an attacking army and the army holding the room it enters,
// shown on the combat panel. Battles in several rooms run one after another.
#include <cstdint>

#include "objects/Transform.h"

class Army;
class GameObj;
class CircularEmitter;

namespace ArmyBattle {

struct Side {
    int32_t goblinsLeft = 0, orcsLeft = 0, trollsLeft = 0; // -1: the side had none
    int32_t goblinStrikes = 0, orcStrikes = 0, trollStrikes = 0;
    bool orcWounded = false, trollWounded = false;
    int32_t goblinsAtStart = 0, orcsAtStart = 0, trollsAtStart = 0;
};

extern int32_t battleState; // 0 idle, 3 set up, 1 running, 2 closing
extern int32_t battleStep;  // 9999 first wait, 0 blow, 1 return, 2 round end
extern float timer;
extern float timerMark;
extern Army* attackerArmy;
extern Army* defenderArmy;
extern Side sides[2]; // attacker, defender
extern bool attackerSideNext;
extern GameObj* attacker;
extern GameObj* previousAttacker;
extern GameObj* defender;
extern GameObj* icons[7]; // highlight, attacker goblin, orc, troll, defender goblin, orc, troll
extern Vec2 slots[6];
extern CircularEmitter* healingEmitters[2];

// One frame of the current battle; true when no army is left fighting.
bool Step();
void Reset();

} // namespace ArmyBattle
