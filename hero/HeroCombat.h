#pragma once
// The hero's fight against the army in his room, on the combat panel: rounds in which every
// unit strikes him, then he strikes Attack times at the unit kinds the keeper clicks. One fight
// at a time, so its working state is process-wide.
#include <cstdint>

#include "objects/Transform.h"

class Army;
class GameObj;
class CircularEmitter;

namespace HeroCombat {

enum CombatState : int32_t { Setup = 3, RoundStart = 0, Running = 1 };
enum CombatStep : int32_t {
    WaitRound = 9999,
    ArmyBlow = 0,
    ArmyReturn = 1,
    RoundEnd = 2,
    ChooseDefender = 3,
    HeroBlow = 4,
    HeroReturn = 5,
};
// Icon indices.
enum Icon : int32_t { IconHighlight = 0, IconGoblin = 1, IconOrc = 2, IconTroll = 3, IconHero = 4 };

extern int32_t combatState;
extern int32_t combatStep;
extern float timer;
extern float timerMark;
extern int32_t goblinsLeft, orcsLeft, trollsLeft; // -1: the army had none of that kind
extern bool orcWounded, trollWounded;
extern int32_t heroHitPoints;
extern int32_t shield;
extern int32_t goblinStrikes, orcStrikes, trollStrikes;
extern GameObj* attacker;
extern GameObj* previousAttacker;
extern GameObj* defender;
extern GameObj* icons[5];
extern Vec2 slots[5]; // centre, goblin, orc, troll, hero
extern GameObj* prompt[7];
extern int32_t hoveredIcon;
extern CircularEmitter* healingEmitter;

// One frame of the fight; true exactly once, on the frame it is over.
bool Step(Army* army);
// Moves an icon toward goal at speed; true once it has arrived (put on goal when stop is 0).
bool MoveIcon(GameObj* icon, Vec2 goal, float speed, float stop);
// The gold a room's loot grows by for these losses: 40 % of each kind's price, each truncated.
int32_t LootFor(int32_t goblins, int32_t orcs, int32_t trolls);
// Forgets the fight (destroys nothing; the level's objects go with the level).
void Reset();

} // namespace HeroCombat
