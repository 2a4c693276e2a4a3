/*
 * Runs the fight as two nested state machines. combatState picks setup, the start of a round or
 * the running round, and combatStep picks the stage inside that round: wait, the army's blows,
 * then for each hero attack a choice, a blow and a walk back, then the round's end. Step is called
 * with the same army frame after frame and advances one stage at a time, mostly waiting for icons
 * to arrive. The counts, wounds and hit points here are working copies taken by SetupFight; army,
 * hero health and room loot are settled only in RoundEndStep, while Exp is paid at each kill.
 */
#include "hero/HeroCombat.h"

#include <cmath>
#include <string>

#include "app/FrameRateController.h"
#include "app/GameRandom.h"
#include "app/Input.h"
#include "forces/Army.h"
#include "forces/Cursor.h"
#include "hero/CombatCamera.h"
#include "hero/CombatPanel.h"
#include "hero/Fun.h"
#include "hero/Player.h"
#include "levels/LevelContext.h"
#include "levels/Room.h"
#include "objects/AnimatedSpriteText.h"
#include "objects/CircularEmitter.h"
#include "objects/ObjectManager.h"
#include "objects/SpriteText.h"
#include "resources/AssetCatalogue.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

namespace HeroCombat {

namespace {

using namespace CombatPanel;

constexpr uint32_t kShieldColour = 0xFFFFFF00;
constexpr uint32_t kLossColour = 0xFFFF0000;
// Units per second, since MoveIcon multiplies it by the frame time.
constexpr float kDefenderSpeed = 187.5f;
constexpr int32_t kIconDepth = 21;
constexpr const char* kHitPlayerFile = "assets\\particles\\CombatHitPlayer.Emitter";

constexpr const char* kKindHighlight[3] = {"GoblinHL", "OrcHL", "TrollHL"};

// Made by RoundEndStep when the fight can have no winner, and destroyed with the rest of the
// panel.
GameObj* infiniteSign = nullptr;

float FrameTime() {
    return static_cast<float>(FrameRateController::frameTime);
}

// Kinds are numbered 0 goblin, 1 orc, 2 troll throughout. A reference is returned so that callers
// can count down the shared variable itself; a value outside 0..2 lands on the trolls.
int32_t& LeftOf(int kind) {
    return kind == 0 ? goblinsLeft : kind == 1 ? orcsLeft : trollsLeft;
}
int32_t& StrikesOf(int kind) {
    return kind == 0 ? goblinStrikes : kind == 1 ? orcStrikes : trollStrikes;
}
GameObj* KindIcon(int kind) {
    return icons[IconGoblin + kind];
}
// The reverse of KindIcon: -1 for null and for icons that are no army kind, such as the hero's.
int KindOfIcon(const GameObj* icon) {
    for (int k = 0; k < 3; ++k)
        if (icon && icon == KindIcon(k)) return k;
    return -1;
}

// Relies on icons and slots sharing one index order, so the troll at icons[3] belongs at slots[3].
// An unknown icon is sent to the centre.
Vec2 Home(const GameObj* icon) {
    for (int i = 0; i < 5; ++i)
        if (icon == icons[i]) return slots[i];
    return slots[0];
}

void Tint(GameObj* icon, bool on) {
    if (icon) icon->tinted = on;
}

// Every pointer is nulled after its object is destroyed, because later steps test these pointers
// to see what exists. attacker, previousAttacker and defender only alias entries of icons, so they
// are cleared and not destroyed.
void DestroyPanel() {
    for (GameObj*& icon : icons) {
        ObjectManager::DestroyObject(icon);
        icon = nullptr;
    }
    for (GameObj*& p : prompt) {
        ObjectManager::DestroyObject(p);
        p = nullptr;
    }
    ObjectManager::DestroyObject(healingEmitter);
    healingEmitter = nullptr;
    ObjectManager::DestroyObject(infiniteSign);
    infiniteSign = nullptr;
    attacker = previousAttacker = defender = nullptr;
}

// The emitter is made on first need and then reused for the rest of the fight; between heals it is
// only switched off.
void HealTroll() {
    GameObj* troll = KindIcon(2);
    if (!troll) return;
    if (!healingEmitter) {
        healingEmitter =
            ObjectManager::Create(new CircularEmitter(kHealingFile), OBJ_HUD_EMITTER, At(troll), 50,
                                  {1.0f, 1.0f}, 0.0f, ResourceManager::GetTexture("plus"));
        healingEmitter->persistent = true;
    }
    healingEmitter->transform.x = troll->transform.x;
    healingEmitter->transform.y = troll->transform.y;
    healingEmitter->emitting = true;
}

void SetupFight(Army* army) {
    // A kind the army lacks gets -1, not 0, so that a 0 later on can only mean a kind wiped out in
    // this fight. RoundEndStep needs that difference for its tombstones.
    goblinsLeft = army->goblins > 0 ? army->goblins : -1;
    orcsLeft = army->orcs > 0 ? army->orcs : -1;
    trollsLeft = army->trolls > 0 ? army->trolls : -1;
    orcWounded = army->orcDamaged;
    trollWounded = army->trollDamaged;
    heroHitPoints = Level::hero ? Level::hero->health : 0;
    // Must come before the new icons are made: it destroys what a previous fight left in the
    // arrays, which the lines below overwrite.
    DestroyPanel();
    icons[IconHighlight] = CombatPanel::Icon("HighLight", {0.0f, 90.0f}, 19, {560.0f, 560.0f});
    for (int k = 0; k < 3; ++k) {
        icons[IconGoblin + k] =
            CombatPanel::Icon(kKindTexture[k], slots[IconGoblin + k], kIconDepth, {100.0f, 100.0f});
        // An absent kind still gets an icon, only hidden, so the icon indices stay fixed. The
        // mouse test in ChooseDefenderStep skips hidden icons.
        icons[IconGoblin + k]->visible = LeftOf(k) > 0;
    }
    const int32_t fun = Fun::Find() ? Fun::Find()->fun : 50;
    icons[IconHero] = CombatPanel::Icon(Fun::HeroTexture(Fun::MoodOf(fun)), slots[IconHero],
                                        kIconDepth, {100.0f, 100.0f});
    Tint(KindIcon(1), orcWounded);
    timer = 0.0f;
    timerMark = 0.0f;
    combatState = RoundStart;
}

bool AnyUnitLeft() {
    return goblinsLeft >= 1 || orcsLeft >= 1 || trollsLeft >= 1;
}

// Ends the fight, or refills what lasts one round only: the hero's attacks, his shield and the
// army's strikes. Unit counts, wounds and hit points carry over from the round before.
bool RoundStartStep(Army* army) {
    if (heroHitPoints < 1 || !AnyUnitLeft()) {
        DestroyPanel();
        return true;
    }
    combatState = Running;
    combatStep = WaitRound;
    Player* hero = Level::hero;
    if (hero) hero->attacksLeft = hero->Attack;
    shield = hero ? hero->Defense : 0;
    // Each unit strikes as often as it has hit points: three units with 2 each give 6 strikes. An
    // absent kind multiplies by -1 and ends at or below zero, which the tests for remaining
    // strikes read as none.
    goblinStrikes = army->goblinHitPoints * goblinsLeft;
    orcStrikes = army->orcHitPoints * orcsLeft;
    trollStrikes = army->trollHitPoints * trollsLeft;
    attacker = previousAttacker = nullptr;
    // During the army's half of the round the hero's icon is the defender; ArmyReturnStep clears
    // it after the last blow so that the keeper's choice can begin.
    defender = icons[IconHero];
    return false;
}

// Slot 0 of prompt is the heading, 1 to 3 are the arrows and 4 to 6 the unit counts, so the trolls
// use 3 and 6. Kinds with no units left keep null there.
void BuildPrompt() {
    timerMark = 15.0f;
    hoveredIcon = 0;
    const Vec2 goblinSlot = slots[IconGoblin];
    prompt[0] = ObjectManager::CreateObject(
        new GameObj(), OBJ_HUD_TEXT, {goblinSlot.x, goblinSlot.y + 70.0f}, 27, {105.0f, 60.0f},
        0.0f, ResourceManager::GetTexture("Chooseadefender"));
    for (int k = 0; k < 3; ++k) {
        if (LeftOf(k) <= 0) continue;
        const Vec2 slot = slots[IconGoblin + k];
        GameObj* arrow =
            ObjectManager::CreateObject(new GameObj(), OBJ_HUD_SPRITE, {slot.x - 65.0f, slot.y}, 27,
                                        {30.0f, 15.0f}, 0.0f, ResourceManager::GetTexture("Arrow"));
        arrow->SetAnimation("arrow_anim", true, true);
        prompt[1 + k] = arrow;
        auto* count = ObjectManager::Create(new SpriteText(LeftOf(k)), OBJ_HUD_TEXT,
                                            {slot.x + 30.0f, slot.y - 35.0f}, 27, {20.0f, 20.0f});
        count->color = 0xFFFFFFFF;
        prompt[4 + k] = count;
    }
}

void ToChooseDefender() {
    previousAttacker = nullptr;
    timer = 15.0f;
    combatStep = ChooseDefender;
    BuildPrompt();
}

void ToRoundEnd() {
    for (GameObj*& p : prompt) {
        ObjectManager::DestroyObject(p);
        p = nullptr;
    }
    attacker = previousAttacker = defender = nullptr;
    combatStep = RoundEnd;
    timer = 0.0f;
    timerMark = 0.0f;
}

// Picks a striker, walks it to the hero over as many frames as needed, and lands one blow on
// arrival. Kinds with strikes left are drawn with equal chance, however many strikes each still
// has.
void ArmyBlowStep() {
    if (!attacker) {
        int kinds[3];
        int n = 0;
        for (int k = 0; k < 3; ++k)
            if (StrikesOf(k) > 0) kinds[n++] = k;
        if (n == 0) { // nothing left to strike with
            ToChooseDefender();
            return;
        }
        attacker = KindIcon(kinds[GameRandom::PickIndex(n)]);
        // The icon drawn may be the one still walking home. Forgetting it as previousAttacker
        // keeps the next line from pulling it back while it also moves forward.
        if (attacker == previousAttacker) previousAttacker = nullptr;
    }
    if (previousAttacker) MoveIcon(previousAttacker, Home(previousAttacker), kReturnSpeed, 0.0f);
    GameObj* hero = icons[IconHero];
    if (!MoveIcon(attacker, At(defender ? defender : hero), kStrikeSpeed, kStrikeStop)) return;
    Burst(kHitEnemiesFile, hero);
    CombatCamera::Shake();
    // Each shield point swallows one whole blow: with Defense 2, five blows cost 3 hit points. The
    // army keeps striking a hero who is already down, so heroHitPoints can go below zero until the
    // round is settled.
    if (shield < 1) {
        heroHitPoints -= 1;
        SoundSystem::PlayRandom(SoundGroups::PlayerHitted, 1.0f);
        Float("1", hero, kHitColour, false);
    } else {
        shield -= 1;
        SoundSystem::Play("Shield", 1.0f);
        Float("0", hero, kShieldColour, false);
    }
    previousAttacker = attacker;
    // The kind is read from the attacker's icon, so the strike has to be counted off before
    // attacker is cleared.
    StrikesOf(KindOfIcon(attacker)) -= 1;
    attacker = nullptr;
    combatStep = ArmyReturn;
}

// Walks the striker back and decides who acts next. With strikes left, ArmyBlow takes over
// halfway; after the last blow the step waits for the icon to be fully home.
void ArmyReturnStep() {
    if (!previousAttacker) {
        ToChooseDefender();
        return;
    }
    const Vec2 home = Home(previousAttacker);
    const bool arrived = MoveIcon(previousAttacker, home, kReturnSpeed, 0.0f);
    // True once the icon is nearer its own slot than the hero. An orc walking from x = -200 to x =
    // 200 passes that point at x = 0.
    if (defender && Distance(previousAttacker, home) < Distance(previousAttacker, At(defender))) {
        if (goblinStrikes < 1 && orcStrikes < 1 && trollStrikes < 1) {
            defender = nullptr; // the army has struck its last blow
        } else {
            combatStep = ArmyBlow; // the next striker sets off while this one walks back
            return;
        }
    }
    if (!arrived) return;
    // A fallen hero strikes no more: the round goes straight to its end.
    if (heroHitPoints < 1) {
        previousAttacker = nullptr;
        ToRoundEnd();
        return;
    }
    ToChooseDefender();
}

// Works in two phases told apart by defender. While it is null the step waits for a click on a
// kind; once it is set, each frame moves that icon toward the centre, and its arrival starts the
// hero's blow.
void ChooseDefenderStep() {
    if (!defender) {
        // Every unit already fallen: nobody is left to pick.
        if (!AnyUnitLeft()) {
            ToRoundEnd();
            return;
        }
        // 0 can stand for nothing hovered because index 0 is the highlight, never a unit kind.
        int hovered = 0;
        for (int k = 0; k < 3; ++k) {
            GameObj* icon = KindIcon(k);
            if (!icon) continue;
            const bool over =
                hovered == 0 && icon->visible &&
                PointInRect(Input::mouseX, Input::mouseY, icon->transform.x, icon->transform.y,
                            icon->transform.scaleX * 0.8f, icon->transform.scaleY * 0.9f);
            // Set for each kind every frame, so the highlight goes away as soon as the mouse
            // leaves the icon.
            icon->texture = ResourceManager::GetTexture(over ? kKindHighlight[k] : kKindTexture[k]);
            if (over) hovered = IconGoblin + k;
        }
        if (hovered != 0) {
            if (Level::cursor) Level::cursor->ShowPointer(kPointerPossible);
            // hoveredIcon holds last frame's answer, so the sound plays on entering an icon and
            // not on every frame over it.
            if (hovered != hoveredIcon) SoundSystem::Play("Highlight_1", 0.05f);
            hoveredIcon = hovered;
            const int kind = hovered - IconGoblin;
            // The count is checked as well as the hover, because a kind wiped out earlier in this
            // round stays visible until RoundEndStep hides it.
            if (Input::MouseLeft() == 2 && LeftOf(kind) >= 1) {
                defender = icons[hovered];
                defender->texture = ResourceManager::GetTexture(kKindTexture[kind]);
                attacker = icons[IconHero];
                for (GameObj*& p : prompt) {
                    ObjectManager::DestroyObject(p);
                    p = nullptr;
                }
            }
        } else {
            hoveredIcon = 0;
        }
        if (!defender) return;
    }
    if (!MoveIcon(defender, slots[0], kDefenderSpeed, 0.0f)) return;
    CombatCamera::Shake();
    Burst(kHitPlayerFile, defender);
    combatStep = HeroBlow;
}

// Lands one hero attack when his icon reaches the centre. A goblin falls to one hit; orcs and
// trolls are wounded by the first and fall to the second. One wound flag serves a whole kind, so
// three hits on two orcs wound one, kill it, then wound the other. Exp is given for kills only.
void HeroBlowStep() {
    GameObj* hero = icons[IconHero];
    if (!MoveIcon(hero, slots[0], kReturnSpeed, kStrikeStop)) return;
    Player* player = Level::hero;
    Float("1", defender, kHitColour, false);
    switch (KindOfIcon(defender)) {
    case 0:
        SoundSystem::PlayRandom(SoundGroups::GoblinDie, 1.0f);
        goblinsLeft -= 1;
        if (player) player->Exp += 1;
        break;
    case 1:
        SoundSystem::PlayRandom(SoundGroups::OrcHitted, 1.0f);
        if (!orcWounded) {
            orcWounded = true;
            Tint(defender, true);
        } else {
            orcsLeft -= 1;
            orcWounded = false;
            Tint(defender, false);
            if (player) player->Exp += 3;
        }
        break;
    case 2:
        SoundSystem::PlayRandom(SoundGroups::TrollHitted, 1.0f);
        if (!trollWounded) {
            trollWounded = true;
            Tint(defender, true);
        } else {
            trollsLeft -= 1;
            trollWounded = false;
            Tint(defender, false);
            if (healingEmitter) healingEmitter->emitting = false;
            if (player) player->Exp += 5;
        }
        break;
    default:
        break;
    }
    combatStep = HeroReturn;
    if (player) player->attacksLeft -= 1;
    previousAttacker = hero;
    attacker = nullptr;
}

// Brings both icons home, then spends the hero's next attack or closes the round.
void HeroReturnStep() {
    // Both moves are made before either result is tested; joining the calls with && would hold the
    // hero still until the defender was home.
    const bool defenderHome = !defender || MoveIcon(defender, Home(defender), kReturnSpeed, 0.0f);
    const bool heroHome = MoveIcon(icons[IconHero], slots[IconHero], kReturnSpeed, 0.0f);
    if (!defenderHome || !heroHome) return;
    // With defender still set, ChooseDefenderStep would skip the choice and send the same icon
    // forward again.
    defender = previousAttacker = nullptr;
    const Player* player = Level::hero;
    if (player && player->attacksLeft > 0) {
        // Entered directly and not through ToChooseDefender, so the prompt is shown only for the
        // first choice of a round.
        combatStep = ChooseDefender;
    } else {
        combatStep = RoundEnd;
        timer = 0.0f;
        timerMark = 0.0f;
    }
}

// A single attack per round can only wound a troll, and RoundEndStep heals it, so no troll ever
// falls. If the shield also covers two blows per troll, the hero loses nothing: with Attack 1 and
// Defense 4 against two trolls, neither side can win.
bool EndlessFight(const Player* hero) {
    return hero && hero->Attack == 1 && hero->health > 0 && trollsLeft > 0 &&
           2 * trollsLeft <= hero->Defense && goblinsLeft <= 0 && orcsLeft <= 0;
}

// Settles the round after one second and clears up after four. timerMark makes each part run once:
// it goes from 0 to 1 to 4, and each part demands the value left by the one before. Whoever enters
// RoundEnd must therefore zero both timer and timerMark.
void RoundEndStep(Army* army) {
    timer += FrameTime();
    Player* hero = Level::hero;
    if (timer >= 1.0f && timerMark == 0.0f) {
        timerMark = 1.0f;
        if (trollWounded) HealTroll();
        const int32_t counts[3] = {army->goblins, army->orcs, army->trolls};
        int32_t lost[3];
        for (int k = 0; k < 3; ++k)
            lost[k] = LeftOf(k) <= -1 ? counts[k] : counts[k] - LeftOf(k);
        // Taken before health is overwritten below. Blows beyond zero count too: health 3 and
        // heroHitPoints -1 show a loss of 4, while health itself is stored as 0.
        const int32_t heroLoss = hero ? hero->health - heroHitPoints : 0;
        for (int k = 0; k < 3; ++k)
            if (lost[k] != 0) Float("-" + std::to_string(lost[k]), KindIcon(k), kLossColour, true);
        if (heroLoss != 0)
            Float("-" + std::to_string(heroLoss), icons[IconHero], kLossColour, true);
        army->goblins -= lost[0];
        army->orcs -= lost[1];
        army->trolls -= lost[2];
        army->orcDamaged = orcWounded;
        // Trolls recover between rounds while an orc's wound is kept in the army. HealTroll had to
        // run first, as it depends on trollWounded.
        army->trollDamaged = false;
        trollWounded = false;
        Tint(KindIcon(2), false);
        if (hero) hero->health = heroHitPoints > 0 ? heroHitPoints : 0;

        if (Room* room = FindRoom(army->node)) {
            room->lootValue += LootFor(lost[0], lost[1], lost[2]);
            DropLoot(room);
        }
        for (int k = 0; k < 3; ++k) {
            // A kind wiped out in this round.
            if (LeftOf(k) != 0 || lost[k] == 0 || !KindIcon(k)) continue;
            SoundSystem::PlayRandom(DeathSounds(k), 1.0f);
            KindIcon(k)->texture = ResourceManager::GetTexture("Tombstone");
        }
        if (heroHitPoints < 1 && icons[IconHero]) {
            SoundSystem::PlayRandom(SoundGroups::PlayerDie, 1.0f);
            icons[IconHero]->texture = ResourceManager::GetTexture("Tombstone");
        }
        if (EndlessFight(hero) && !infiniteSign)
            infiniteSign = ObjectManager::CreateObject(
                new GameObj(), OBJ_HUD_SPRITE, {0.0f, 50.0f}, 30, {200.0f, 200.0f}, 0.0f,
                ResourceManager::GetTexture("InfiniteCombat"));
    }
    if (timer >= 4.0f && timerMark == 1.0f) {
        timerMark = 4.0f;
        if (healingEmitter) healingEmitter->emitting = false;
        // The check on tomb keeps a missing texture from matching icons that have no texture
        // themselves.
        Texture* tomb = ResourceManager::GetTexture("Tombstone");
        for (int i = IconGoblin; i <= IconHero; ++i)
            if (icons[i] && tomb && icons[i]->texture == tomb) icons[i]->visible = false;
        for (int k = 0; k < 3; ++k)
            if (LeftOf(k) == 0 && KindIcon(k)) KindIcon(k)->visible = false;
        if (EndlessFight(hero)) Level::gameOver = true;
        // The next Step goes through RoundStartStep, which decides whether there is another round.
        combatState = RoundStart;
    }
}

} // namespace

// At rest the state is RoundStart with no units, so Step reports a finished fight at once. A new
// fight begins only when combatState is set to Setup.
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
// In the order of the Icon enum; index 0 is the centre, where chosen defender and hero meet.
Vec2 slots[5] = {
    {0.0f, 50.0f}, {200.0f, 150.0f}, {200.0f, 50.0f}, {200.0f, -50.0f}, {-200.0f, 50.0f}};
GameObj* prompt[7] = {};
int32_t hoveredIcon = 0;
CircularEmitter* healingEmitter = nullptr;

// A missing icon counts as arrived, so the steps waiting on it go on.
bool MoveIcon(GameObj* icon, Vec2 goal, float speed, float stop) {
    if (!icon) return true;
    const float dt = FrameTime();
    const float d = Distance(icon, goal);
    // The arrival margin is one frame's travel at kReturnSpeed, whatever speed was passed, plus
    // stop. It also catches a distance of zero before the divisions below.
    if (d <= kReturnSpeed * dt + stop) {
        if (stop == 0.0f) {
            icon->transform.x = goal.x;
            icon->transform.y = goal.y;
        }
        return true;
    }
    icon->transform.x += (goal.x - icon->transform.x) / d * speed * dt;
    icon->transform.y += (goal.y - icon->transform.y) / d * speed * dt;
    return false;
}

// Without a cursor the fallback prices apply: two goblins and one orc give 20 + 24 = 44 gold.
int32_t LootFor(int32_t goblins, int32_t orcs, int32_t trolls) {
    const Cursor* c = Level::cursor;
    const int32_t prices[3] = {c ? c->goblinPrice : 25, c ? c->orcPrice : 60,
                               c ? c->trollPrice : 100};
    return static_cast<int32_t>(0.4 * prices[0] * goblins) +
           static_cast<int32_t>(0.4 * prices[1] * orcs) +
           static_cast<int32_t>(0.4 * prices[2] * trolls);
}

// Setup and the start of a round each take a frame of their own; other states fall through to
// combatStep. A null army counts as a finished fight.
bool Step(Army* army) {
    if (!army) return true;
    switch (combatState) {
    case Setup:
        SetupFight(army);
        return false;
    case RoundStart:
        return RoundStartStep(army);
    default:
        break;
    }
    switch (combatStep) {
    case WaitRound:
        // After a finished round timer still stands at four seconds or more, so the full second is
        // waited only before the first round.
        timer += FrameTime();
        if (timer >= 1.0f) {
            timer = 0.0f;
            combatStep = ArmyBlow;
        }
        break;
    case ArmyBlow:
        ArmyBlowStep();
        break;
    case ArmyReturn:
        ArmyReturnStep();
        break;
    case ChooseDefender:
        ChooseDefenderStep();
        break;
    case HeroBlow:
        HeroBlowStep();
        break;
    case HeroReturn:
        HeroReturnStep();
        break;
    case RoundEnd:
        RoundEndStep(army);
        break;
    default:
        break;
    }
    return false;
}

void Reset() {
    combatState = RoundStart;
    combatStep = WaitRound;
    timer = timerMark = 0.0f;
    goblinsLeft = orcsLeft = trollsLeft = 0;
    orcWounded = trollWounded = false;
    heroHitPoints = shield = 0;
    goblinStrikes = orcStrikes = trollStrikes = 0;
    attacker = previousAttacker = defender = nullptr;
    for (auto& icon : icons)
        icon = nullptr;
    for (auto& p : prompt)
        p = nullptr;
    hoveredIcon = 0;
    healingEmitter = nullptr;
    infiniteSign = nullptr;
}

} // namespace HeroCombat
