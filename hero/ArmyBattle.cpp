/*
 * Plays out battles between two armies over a room, a little per call of Step, which returns true
 * once no battle is found. battleState runs 0 (find), 3 (build the panel), 1 (fight), 2 (clean up)
 * and back to 0. While fighting, battleStep goes from the opening wait to strike (0) and return
 * (1) in turn, then to the round end (2). FindBattle copies both armies into sides, and blows
 * change only those copies; ApplyLosses writes the outcome back once, at the round end.
 */
#include "hero/ArmyBattle.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/FrameRateController.h"
#include "app/GameRandom.h"
#include "app/Log.h"
#include "forces/Army.h"
#include "hero/CombatCamera.h"
#include "hero/CombatPanel.h"
#include "hero/HeroCombat.h"
#include "levels/Room.h"
#include "objects/AnimatedSpriteText.h"
#include "objects/CircularEmitter.h"
#include "objects/ObjectManager.h"
#include "resources/AssetCatalogue.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

namespace ArmyBattle {

namespace {

using namespace CombatPanel;

// The blow picked by ChooseBlow, kept until Hit lands it frames later. Kinds are 0 goblin, 1 orc,
// 2 troll; -1 is none.
int32_t strikingKind = -1;
int32_t targetKind = -1;
int32_t targetSide = -1;

float FrameTime() {
    return static_cast<float>(FrameRateController::frameTime);
}

int32_t& LeftOf(Side& s, int kind) {
    return kind == 0 ? s.goblinsLeft : kind == 1 ? s.orcsLeft : s.trollsLeft;
}
int32_t& StrikesOf(Side& s, int kind) {
    return kind == 0 ? s.goblinStrikes : kind == 1 ? s.orcStrikes : s.trollStrikes;
}
int32_t StartOf(const Side& s, int kind) {
    return kind == 0 ? s.goblinsAtStart : kind == 1 ? s.orcsAtStart : s.trollsAtStart;
}
// icons[0] is the highlight, then come three icons per side: side 1, kind 2 gives 1 + 3 + 2 = 6,
// the defender's trolls.
GameObj* IconOf(int side, int kind) {
    return icons[1 + side * 3 + kind];
}
Vec2 SlotOf(const GameObj* icon) {
    for (int i = 0; i < 6; ++i)
        if (icon == icons[1 + i]) return slots[i];
    return Vec2{0.0f, 90.0f};
}

bool HasUnits(Side& s) {
    return LeftOf(s, 0) > 0 || LeftOf(s, 1) > 0 || LeftOf(s, 2) > 0;
}
bool HasStrikes(Side& s) {
    return StrikesOf(s, 0) > 0 || StrikesOf(s, 1) > 0 || StrikesOf(s, 2) > 0;
}

// Creates a side's emitter on first use, then moves and reuses it. Switching off only stops
// emission, and comes before the null check so callers may pass no icon.
void Emit(int side, const GameObj* at, bool on) {
    CircularEmitter*& e = healingEmitters[side];
    if (!on) {
        if (e) e->emitting = false;
        return;
    }
    if (!at) return;
    if (!e) {
        e = ObjectManager::Create(new CircularEmitter(kHealingFile), OBJ_HUD_EMITTER, At(at), 50,
                                  {1.0f, 1.0f}, 0.0f, ResourceManager::GetTexture("plus"));
        e->persistent = true;
    }
    e->transform.x = at->transform.x;
    e->transform.y = at->transform.y;
    e->emitting = true;
}

void CopySide(Side& s, const Army* a) {
    s.goblinsAtStart = a->goblins;
    s.orcsAtStart = a->orcs;
    s.trollsAtStart = a->trolls;
    // -1 marks a kind the army never had, 0 one that was wiped out; only the latter gets a
    // tombstone in RoundEndStep.
    s.goblinsLeft = a->goblins > 0 ? a->goblins : -1;
    s.orcsLeft = a->orcs > 0 ? a->orcs : -1;
    s.trollsLeft = a->trolls > 0 ? a->trolls : -1;
    // Strikes are fixed here for the whole battle: 3 goblins with 2 hit points give 6. Deaths do
    // not lower them, so a fallen kind still spends what it has left.
    s.goblinStrikes = a->goblinHitPoints * a->goblins;
    s.orcStrikes = a->orcHitPoints * a->orcs;
    s.trollStrikes = a->trollHitPoints * a->trolls;
    s.orcWounded = a->orcDamaged;
    s.trollWounded = a->trollDamaged;
}

// Takes the first valid pair; Step searches again after each battle, so further ones follow in
// turn.
bool FindBattle() {
    std::vector<GameObj*> armies;
    ObjectManager::CollectObjectsByType(armies, OBJ_ARMY);
    for (GameObj* obj : armies) {
        auto* army = static_cast<Army*>(obj);
        if (!army->alive || army->state != ArmyState::Fighting) continue;
        Room* room = FindRoom(army->target);
        Army* held = room ? room->army : nullptr;
        if (!held || held == army || !held->alive) {
            // Nobody left to fight: it simply walks in.
            army->state = ArmyState::Entering;
            continue;
        }
        attackerArmy = army;
        defenderArmy = held;
        CopySide(sides[0], army);
        CopySide(sides[1], held);
        Log::Line("Army battle in room: ", held->node);
        return true;
    }
    return false;
}

void CreatePanel() {
    icons[0] = Icon("HighLightOrc", {0.0f, 90.0f}, 21, {560.0f, 560.0f});
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 3; ++k) {
            GameObj* icon = Icon(kKindTexture[k], slots[side * 3 + k], 24, {100.0f, 100.0f});
            // A kind the army lacks gets a hidden icon, so the index arithmetic of IconOf still
            // holds.
            icon->visible = LeftOf(sides[side], k) > 0;
            icons[1 + side * 3 + k] = icon;
        }
        IconOf(side, 1)->tinted = sides[side].orcWounded;
    }
}

// Sides alternate, one blow each. A side without strikes passes its turn, so the other may strike
// several times in a row.
void ChooseBlow() {
    const int side = attackerSideNext ? 0 : 1;
    Side& striker = sides[side];
    Side& target = sides[1 - side];
    if (!HasStrikes(striker)) {
        attackerSideNext = !attackerSideNext;
        if (!HasStrikes(target)) battleStep = 1; // nobody can strike: the round is over
        return;
    }
    int kinds[3];
    // Packs the kinds that can strike to the front: strikes of 4, 0 and 2 give kinds 0 and 2 with
    // n = 2. HasStrikes above ensures n is at least 1.
    int n = 0;
    for (int k = 0; k < 3; ++k)
        if (StrikesOf(striker, k) > 0) kinds[n++] = k;
    strikingKind = kinds[GameRandom::PickIndex(n)];
    n = 0;
    for (int k = 0; k < 3; ++k)
        if (LeftOf(target, k) > 0) kinds[n++] = k;
    targetKind = n > 0 ? kinds[GameRandom::PickIndex(n)] : -1;
    targetSide = 1 - side;
    attackerSideNext = !attackerSideNext;
    if (targetKind < 0) {
        // Nobody left to hit: the blow is spent where it stands.
        StrikesOf(striker, strikingKind) -= 1;
        battleStep = 1;
        return;
    }
    attacker = IconOf(side, strikingKind);
    defender = IconOf(targetSide, targetKind);
    // The same icon strikes twice running when the other side passed; it must not also be moved
    // home during step 0.
    if (attacker == previousAttacker) previousAttacker = nullptr;
}

// Lands the blow once the attacker's icon reaches its target. A goblin falls at the first hit; an
// orc or troll is wounded and tinted by one hit and falls at the next, so 2 unhurt orcs take 4
// hits. The flag covers a whole kind, so at most one unit of it is wounded at a time.
void Hit() {
    Side& s = sides[targetSide];
    Burst(kHitEnemiesFile, defender);
    CombatCamera::Shake();
    Float("1", defender, kHitColour, false);
    switch (targetKind) {
    case 0:
        SoundSystem::PlayRandom(SoundGroups::GoblinDie, 1.0f);
        s.goblinsLeft -= 1;
        break;
    case 1:
        SoundSystem::PlayRandom(SoundGroups::OrcHitted, 1.0f);
        if (!s.orcWounded) {
            s.orcWounded = true;
            defender->tinted = true;
        } else {
            s.orcsLeft -= 1;
            s.orcWounded = false;
            defender->tinted = false;
        }
        break;
    default:
        SoundSystem::PlayRandom(SoundGroups::TrollHitted, 1.0f);
        if (!s.trollWounded) {
            s.trollWounded = true;
            defender->tinted = true;
            Emit(targetSide, defender, true);
        } else {
            s.trollsLeft -= 1;
            s.trollWounded = false;
            defender->tinted = false;
        }
        break;
    }
    StrikesOf(sides[1 - targetSide], strikingKind) -= 1;
    previousAttacker = attacker;
    attacker = nullptr;
    battleStep = 1;
}

// A side without units may still hold strikes, and the round goes on for them: a defender with 0
// units and 2 strikes gets both, as long as the attacker has units to hit.
bool RoundOver() {
    const bool unitsA = HasUnits(sides[0]), unitsD = HasUnits(sides[1]);
    const bool strikesA = HasStrikes(sides[0]), strikesD = HasStrikes(sides[1]);
    return (!unitsA && !unitsD) || (!strikesA && !strikesD) || (!unitsA && !strikesA) ||
           (!unitsD && !strikesD);
}

void ToRoundEnd() {
    previousAttacker = nullptr;
    defender = nullptr;
    timer = 15.0f;
    timerMark = 15.0f;
    battleStep = 2;
}

// Sends the last attacker home. The next blow may start once the icon is nearer home than the
// defender: between slots in one row at x -200 and 200, just past x 0. Step 0 then keeps moving it
// while the next attacker advances.
void ReturnStep() {
    if (!previousAttacker) {
        if (RoundOver())
            ToRoundEnd();
        else
            battleStep = 0;
        return;
    }
    const Vec2 home = SlotOf(previousAttacker);
    const bool arrived = HeroCombat::MoveIcon(previousAttacker, home, kReturnSpeed, 0.0f);
    if (defender && Distance(previousAttacker, home) < Distance(previousAttacker, At(defender))) {
        if (RoundOver()) {
            // Ends the distance test for later frames, so the icon goes all the way home before
            // the round ends.
            defender = nullptr;
        } else {
            battleStep = 0;
            return;
        }
    }
    if (arrived) ToRoundEnd();
}

// Applies a side's losses to its army; false when the army is gone.
bool ApplyLosses(int side, Army* army, int32_t lost[3]) {
    Side& s = sides[side];
    for (int k = 0; k < 3; ++k) {
        // Without the -1 case, a kind the army never had would count 0 - (-1) = 1 loss.
        lost[k] = LeftOf(s, k) <= -1 ? StartOf(s, k) : StartOf(s, k) - LeftOf(s, k);
        if (lost[k] != 0) Float("-" + std::to_string(lost[k]), IconOf(side, k), kLossColour, true);
    }
    // A wiped-out army is not updated, since the caller destroys it.
    if (!HasUnits(s)) return false;
    army->goblins -= lost[0];
    army->orcs -= lost[1];
    army->trolls -= lost[2];
    army->orcDamaged = s.orcWounded;
    army->trollDamaged = false;
    return true;
}

void RoundEndStep() {
    timer += FrameTime();
    // timerMark lets each block run once though timer keeps growing. ToRoundEnd starts both at 15;
    // a long frame that jumps from 15 to 20 runs both blocks in order, because the first sets the
    // mark the second waits for.
    if (timer >= 16.0f && timerMark == 15.0f) {
        timerMark = 16.0f;
        for (int side = 0; side < 2; ++side) {
            if (!sides[side].trollWounded) continue;
            Emit(side, IconOf(side, 2), true);
            if (IconOf(side, 2)) IconOf(side, 2)->tinted = false;
            sides[side].trollWounded = false;
        }
        // Looked up before the defender, whose node it needs, can be destroyed below.
        Room* room = defenderArmy ? FindRoom(defenderArmy->node) : nullptr;
        int32_t lostA[3], lostD[3];
        const bool attackerLives = ApplyLosses(0, attackerArmy, lostA);
        const bool defenderLives = ApplyLosses(1, defenderArmy, lostD);
        if (!defenderLives) {
            if (room && room->army == defenderArmy) room->army = nullptr;
            ObjectManager::DestroyObject(defenderArmy);
            defenderArmy = nullptr;
        }
        if (!attackerLives) {
            ObjectManager::DestroyObject(attackerArmy);
            attackerArmy = nullptr;
        }
        if (room) {
            room->lootValue += HeroCombat::LootFor(lostA[0], lostA[1], lostA[2]) +
                               HeroCombat::LootFor(lostD[0], lostD[1], lostD[2]);
            DropLoot(room);
        }
        for (int side = 0; side < 2; ++side) {
            for (int k = 0; k < 3; ++k) {
                if (LeftOf(sides[side], k) != 0 || !IconOf(side, k)) continue;
                SoundSystem::PlayRandom(DeathSounds(k), 1.0f);
                IconOf(side, k)->texture = ResourceManager::GetTexture("Tombstone");
            }
        }
    }
    if (timer >= 19.0f && timerMark == 16.0f) {
        timerMark = 19.0f;
        Emit(0, nullptr, false);
        Emit(1, nullptr, false);
        battleState = 2;
    }
}

void DestroyPanel() {
    for (GameObj*& icon : icons) {
        ObjectManager::DestroyObject(icon);
        icon = nullptr;
    }
    // These point at icons just destroyed.
    attacker = previousAttacker = defender = nullptr;
}

} // namespace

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
// One per side, kept from battle to battle and destroyed when FindBattle finds none.
CircularEmitter* healingEmitters[2] = {};

bool Step() {
    switch (battleState) {
    case 0:
        if (!FindBattle()) {
            for (CircularEmitter*& e : healingEmitters) {
                ObjectManager::DestroyObject(e);
                e = nullptr;
            }
            return true;
        }
        battleState = 3;
        return false;
    case 3:
        CreatePanel();
        battleState = 1;
        battleStep = 9999;
        timer = 0.0f;
        timerMark = 0.0f;
        return false;
    case 2:
        DestroyPanel();
        if (attackerArmy) attackerArmy->state = ArmyState::Entering;
        attackerArmy = defenderArmy = nullptr;
        battleState = 0;
        return false;
    default:
        break;
    }
    const float dt = FrameTime();
    switch (battleStep) {
    case 9999:
        timer += dt;
        if (timer < 1.0f || timerMark != 0.0f) break;
        timer = timerMark = 1.0f;
        attacker = previousAttacker = defender = nullptr;
        // Set before ChooseBlow, which may itself move on to step 1.
        battleStep = 0;
        attackerSideNext = true;
        ChooseBlow();
        break;
    case 0:
        if (!attacker) {
            ChooseBlow();
            break;
        }
        if (previousAttacker)
            HeroCombat::MoveIcon(previousAttacker, SlotOf(previousAttacker), kReturnSpeed, 0.0f);
        if (HeroCombat::MoveIcon(attacker, At(defender), kStrikeSpeed, kStrikeStop)) Hit();
        break;
    case 1:
        ReturnStep();
        break;
    case 2:
        RoundEndStep();
        break;
    default:
        break;
    }
    return false;
}

// Only forgets the objects: icons, emitters and armies are not destroyed here.
void Reset() {
    battleState = 0;
    battleStep = 9999;
    timer = timerMark = 0.0f;
    attackerArmy = defenderArmy = nullptr;
    sides[0] = sides[1] = Side{};
    attackerSideNext = true;
    attacker = previousAttacker = defender = nullptr;
    for (auto& icon : icons)
        icon = nullptr;
    healingEmitters[0] = healingEmitters[1] = nullptr;
    strikingKind = targetKind = targetSide = -1;
}

} // namespace ArmyBattle
