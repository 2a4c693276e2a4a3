// The hero's side of a fight: the phrase that opens it, the camera released from the intro,
// and what its end does to him, the army and the turn.
#include <cstdlib>

#include "app/Log.h"
#include "forces/Army.h"
#include "hero/CombatCamera.h"
#include "hero/Fun.h"
#include "hero/HeroCombat.h"
#include "hero/Player.h"
#include "hero/TurnClock.h"
#include "levels/Room.h"
#include "objects/ObjectManager.h"
#include "objects/SpriteText.h"

// Called once a frame while a fight runs. The first call of a fight raises the opening event and
// sets HeroCombat to Setup; later calls just advance it. Without a fightingArmy it does nothing.
void Player::CombatStep() {
    Army* army = fightingArmy;
    if (!army) return;
    army->expanded = true;

    // The counter becomes -1 below, so this runs once per fight. A fight 2 turns after the last
    // one raises TooMuchCombat if the gap before that was 5, but nothing if it was 8.
    if (turnsSinceCombat != -1) {
        Fun* fun = Fun::Find();
        if (turnsSinceCombat >= 7) {
            if (fun) fun->Raise(FunEvent::CombatAfterTurns);
        } else if (turnsSinceCombat >= 1 && turnsSinceCombat <= 3 && lastCombatGap <= 6) {
            if (fun) fun->Raise(FunEvent::TooMuchCombat);
        }
        boredTurns = -1;
        lastCombatGap = turnsSinceCombat;
        turnsSinceCombat = -1;
    }
    if (!combatStarted) {
        Log::Line("Hero fights in room: ", army->node);
        combatStarted = true;
        HeroCombat::combatState = HeroCombat::Setup;
    }
    const int32_t expBefore = Exp;
    Room* room = FindRoom(army->node);

    CombatCamera::Release();
    mayFight = true;
    CombatCamera::RemoveIntro();

    // Everything below runs only in the call where Step reports the end.
    if (!HeroCombat::Step(army)) return;
    TurnClock::busy -= 1;
    combatStarted = false;
    turnsSinceCombat = 0;
    Log::Line("Hero fight over, health: ", health);
    const int32_t gained = std::abs(Exp - expBefore);
    if (gained != 0) FloatText("+" + std::to_string(gained), expText, 0xFF5555FF, 2.0f);
    if (health == 0) {
        mayFight = false;
        Die(army, room);
    }
    // One win can carry Exp past several thresholds, hence the loop.
    while (TryLevelUp())
        if (Fun* fun = Fun::Find()) fun->Raise(FunEvent::LevelUp);
    if (army->goblins < 1 && army->orcs < 1 && army->trolls < 1) {
        mayFight = false;
        // Both the hero's room and the army's node may point at this army, so both pointers are
        // cleared before it is destroyed.
        if (Room* here = FindRoom(currentRoom); here && here->army == army) here->army = nullptr;
        if (room && room->army == army) room->army = nullptr;
        combatStarted = false;
        attacksLeft = 0;
        ObjectManager::DestroyObject(army);
        TurnClock::busy -= 1;
        fightingArmy = nullptr;
        CombatCamera::Release();
        mayFight = true;
    }
}
