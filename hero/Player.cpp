/*
 * Drives the hero frame by frame: Update refreshes the HUD, moves a thrown coin along, then fights
 * or takes his turn depending on TurnClock's phase. Die either ends the game or puts him back in
 * room 1 with full health and some gold. On levels 6 to 9 it also starts a countdown, which
 * ContinueCountdownStep carries on while the game is paused, ending in a thrown coin or in game
 * over. coinSettled ties these together: a respawn clears it, and UpdateCoins sets it again after
 * the coin has landed and the reward has been shown.
 */
#include "hero/Player.h"

#include <algorithm>
#include <cmath>

#include "app/FrameRateController.h"
#include "app/GameRandom.h"
#include "app/Log.h"
#include "forces/Army.h"
#include "forces/Cursor.h"
#include "hero/CombatPanel.h"
#include "hero/Fun.h"
#include "hero/HeroHooks.h"
#include "hero/TurnClock.h"
#include "levels/LevelContext.h"
#include "levels/LevelGraph.h"
#include "levels/Room.h"
#include "objects/AnimatedSpriteText.h"
#include "objects/CircularEmitter.h"
#include "objects/ObjectManager.h"
#include "objects/SpriteText.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr float kBarSpeed = 40.0f; // units per second
// The health bar's height first, then the experience bar's.
constexpr float kBarY[2] = {139.0f, 96.0f};
constexpr float kMarkStartX = 546.0f;
// Indexed by hero level minus one, so a level 3 hero gets 260.
constexpr int32_t kRespawnGold[6] = {200, 230, 260, 290, 320, 350};
constexpr Vec2 kCoinStart{650.0f, 350.0f};
constexpr Vec2 kCoinSlot{-650.0f, 325.0f};
constexpr float kCoinRewardDelay = 3.0f;
constexpr const char* kHealingFile = "assets\\particles\\PlayerHealing.Circular";
constexpr const char* kCoinBurstFile = "assets\\particles\\CoinsFalling.Emitter";
constexpr const char* kCoinAchievements[4] = {"Pennywick1", "Pennywick3", "Pennywick6",
                                              "Pennywick10"};

float FrameTime() {
    return static_cast<float>(FrameRateController::frameTime);
}

SpriteText* MakeText(Vec2 at, Vec2 scale, int32_t depth, bool shown) {
    auto* text = ObjectManager::Create(new SpriteText(), OBJ_HUD_TEXT, at, depth, scale);
    text->color = kWhite;
    text->visible = shown;
    return text;
}

// Shrinks the goal arrow on levels 7 to 9; on level 8 it measures 25.5 by 63.75 instead of 30 by
// 75.
float LevelArrowFactor() {
    switch (Level::levelId) {
    case 7:
        return 0.75f;
    case 8:
        return 0.85f;
    case 9:
        return 0.65f;
    default:
        return 1.0f;
    }
}

} // namespace

// LevelGraph::roomCount has to be set before he is built, since visited gets its size here. A
// negative count is taken as 0, as the cast to size_t would turn it into a huge one.
Player::Player() {
    visited.assign(static_cast<size_t>(std::max<int32_t>(LevelGraph::roomCount, 0)), 0);
    // Player has a member called Level as well. In front of :: the compiler looks only for
    // namespaces and types, so this still means the namespace; a bare Level is his own level.
    Level::hero = this;
    Perceive();
    Decide();
}

// Only clears the pointer if it is still his, so deleting an old hero cannot unregister a newer
// one.
Player::~Player() {
    if (Level::hero == this) Level::hero = nullptr;
}

// Lies 27.5 % of the room's height off its centre in y: 55 units for a room 200 high. Null gives
// the origin.
Vec2 Player::StandingPoint(const GameObj* room) {
    if (!room) return Vec2{0.0f, 0.0f};
    return Vec2{room->transform.x, room->transform.y - 0.275f * room->transform.scaleY};
}

// 0 means there is no further level to reach, which UpdateBars shows as a full bar.
int32_t Player::XpThreshold() const {
    return Level >= 1 && Level <= 5 ? xpThresholds[Level - 1] : 0;
}

void Player::Init() {
    if (Room* room = FindRoom(currentRoom)) {
        const Vec2 p = StandingPoint(room);
        transform.x = p.x;
        transform.y = p.y;
    }
    mayFight = false;
    // Starts out true, or UpdateCoins would show a reward and advance the achievements three
    // seconds into the level with no coin thrown.
    coinSettled = true;
    coinTimer = 0.0f;
    congratScreen = nullptr;

    const Vec2 small{15.0f, 19.0f};
    levelText = MakeText({507.0f, 363.0f}, {21.0f, 26.6f}, 23, true);
    healthText = MakeText({592.0f, 139.0f}, small, 23, false);
    attackText = MakeText({555.0f, 53.0f}, small, 23, true);
    expText = MakeText({592.0f, 96.0f}, small, 23, false);
    defenseText = MakeText({645.0f, 53.0f}, small, 23, true);
    leversText = MakeText({555.0f, -1.0f}, small, 23, true);
    keysText = MakeText({645.0f, -1.0f}, small, 23, true);
    countdownText = MakeText({0.0f, -210.0f}, {100.0f, 100.0f}, 51, false);

    barWidth = 113.0f;
    barHeight = 23.0f;
    barX = 602.0f;
    healthBar = ObjectManager::CreateObject(new GameObj(), OBJ_HUD_SPRITE, {barX, kBarY[0]}, 21,
                                            {barWidth, barHeight}, 0.0f,
                                            ResourceManager::GetTexture("HealthBar"));
    xpBar = ObjectManager::CreateObject(new GameObj(), OBJ_HUD_SPRITE, {barX, kBarY[1]}, 21,
                                        {barWidth, barHeight}, 0.0f,
                                        ResourceManager::GetTexture("XPBar"));

    healingEmitter = ObjectManager::Create(new CircularEmitter(kHealingFile), OBJ_WORLD_EMITTER,
                                           {transform.x, transform.y}, 50, {1.0f, 1.0f}, 0.0f,
                                           ResourceManager::GetTexture("plus"));
    healingEmitter->persistent = true;
    healingEmitter->emitting = false;

    // Cleared before BuildSeparators, which can set them but does not clear them.
    healthTextPinned = false;
    expTextPinned = false;
    BuildSeparators();
}

// Size and depth are taken from the object the text rises from, so scale is a factor on that
// object's own size. A null object means no text.
void Player::FloatText(const std::string& text, const GameObj* at, uint32_t colour, float scale) {
    if (!at) return;
    auto* t = ObjectManager::Create(new AnimatedSpriteText(-1, text), OBJ_HUD_TEXT,
                                    {at->transform.x, at->transform.y}, at->depth + 1,
                                    {at->transform.scaleX * scale, at->transform.scaleY * scale});
    t->color = colour;
}

// Replaces all the marks that cut the two bars into single points. Update calls it again whenever
// MaxHeal or the threshold differs from the values remembered at the end.
void Player::BuildSeparators() {
    for (GameObj* m : healthMarks)
        ObjectManager::DestroyObject(m);
    for (GameObj* m : xpMarks)
        ObjectManager::DestroyObject(m);
    healthMarks.clear();
    xpMarks.clear();
    auto build = [](std::vector<GameObj*>& marks, int32_t count, float y) {
        if (count >= 13) return true; // too many to tell apart: the number is shown instead
        const float width = count > 8 ? 4.0f : 7.0f;
        // Five points give a step of (3.5 + 113) / 5 = 23.3, so four marks stand from x = 569.3 to
        // 639.2. The max avoids a division by zero when the threshold is 0, where the loop makes
        // no marks anyway.
        const float step = (width / 2.0f + 113.0f) / static_cast<float>(std::max(count, 1));
        Texture* barTexture = ResourceManager::GetTexture("SeparationBar");
        for (int32_t i = 1; i < count; ++i)
            marks.push_back(ObjectManager::CreateObject(
                new GameObj(), OBJ_HUD_STAT_TEXT, {kMarkStartX + static_cast<float>(i) * step, y},
                22, {width, 24.0f}, 0.0f, barTexture));
        return false;
    };
    if (build(healthMarks, MaxHeal, kBarY[0])) healthTextPinned = true;
    if (build(xpMarks, XpThreshold(), kBarY[1])) {
        expTextPinned = true;
        if (expText) expText->visible = true;
    }
    shownMaxHeal = MaxHeal;
    shownXpThreshold = XpThreshold();
}

void Player::Update() {
    // Done ahead of the pause check, so the emitter sits on him even while the game is held.
    if (healingEmitter) {
        healingEmitter->transform.x = transform.x;
        healingEmitter->transform.y = transform.y;
    }
    if (Level::paused || Level::tutorialHold) {
        if (animation) SetFrame(0);
        // A lesson page darkens the game but the HUD must still read: a page presented on
        // the first frame would otherwise leave the numbers unwritten and the bars unset.
        if (!Level::paused) {
            UpdateHud();
            UpdateBars();
        }
        return;
    }
    UpdateHud();
    UpdateBars();
    UpdateCoins();

    if (TurnClock::turnPhase == TurnPhase::HeroCombat) {
        if (fightingArmy && mayFight) CombatStep();
    } else if (TurnClock::turnPhase == TurnPhase::HeroTurn) {
        UseKeys();
        Perceive();
        CheckRoomItems();
        Decide();
        // These counters go up once per update spent in the hero's turn. Wandering counts double
        // toward boredom: ten such updates add 20.
        turnsSinceCombat += 1;
        lastCombatGap += 1;
        boredTurns += goal == HeroGoal::Wander ? 2 : 1;
    }
    UpdateMarkers();
    UpdateGoalArrow();
    if (MaxHeal != shownMaxHeal || XpThreshold() != shownXpThreshold) BuildSeparators();
}

void Player::UpdateHud() {
    // Two digits need more room, so the text starts further left. It stays there even if Exp drops
    // below ten again.
    if (Exp > 9 && expText) expText->transform.x = 575.0f;
    if (MaxHeal > 9 && healthText) healthText->transform.x = 577.0f;
    // The numbers are laid out again only when they change.
    const int32_t shown[9] = {health, MaxHeal, Exp,    XpThreshold(), Attack,
                              Level,  Defense, levers, keys};
    if (std::equal(shown, shown + 9, hudShown)) return;
    std::copy(shown, shown + 9, hudShown);
    if (healthText) healthText->SetFraction(shown, 2);
    if (expText) expText->SetFraction(shown + 2, 2);
    if (attackText) attackText->SetNumber(Attack);
    if (levelText) levelText->SetNumber(Level);
    if (defenseText) defenseText->SetNumber(Defense);
    if (leversText) leversText->SetNumber(levers);
    if (keysText) keysText->SetNumber(keys);
}

// Lets both bars glide toward their values at 40 units per second, so a full sweep of 113 units
// takes about 2.8 seconds.
void Player::UpdateBars() {
    const float step = kBarSpeed * FrameTime();
    auto move = [&](GameObj* bar, float fraction) {
        if (!bar) return;
        // Exp may exceed the threshold before the level-up is taken, so the fraction is capped to
        // keep the bar in its frame.
        const float wanted = barWidth * std::min(fraction, 1.0f);
        float& width = bar->transform.scaleX;
        // Within one step of the goal the width is set exactly; otherwise it would swing back and
        // forth around it.
        if (std::fabs(wanted - width) < step)
            width = wanted;
        else
            width += wanted > width ? step : -step;
        // The position is the bar's centre, so it shifts by half the missing width to hold the
        // left edge still. At 56.5 wide the centre is 573.75 and the left edge 545.5, the same as
        // for a full bar.
        bar->transform.x = barX - (barWidth - width) / 2.0f;
    };
    move(healthBar, MaxHeal > 0 ? static_cast<float>(health) / static_cast<float>(MaxHeal) : 0.0f);
    // At the top level there is no next threshold: the bar stays full.
    const int32_t threshold = XpThreshold();
    const float xp = threshold > 0 ? static_cast<float>(Exp) / static_cast<float>(threshold) : 1.0f;
    move(xpBar, xp);
    // With no experience the bar is emptied at once and does not glide down.
    if (xp < 0.00001f && xpBar) {
        xpBar->transform.scaleX = 0.0f;
        xpBar->transform.x = barX - barWidth / 2.0f;
    }
}

void Player::UpdateMarkers() {
    // Each call creates a new marker at his present position and keeps no pointer to it, so a
    // lasting state makes one per update.
    auto marker = [&](const char* key) {
        ObjectManager::CreateObject(new GameObj(), OBJ_HERO_MARKER,
                                    {transform.x, transform.y + 45.0f}, 5, {30.0f, 30.0f}, 0.0f,
                                    ResourceManager::GetTexture(key));
    };
    if (healing) {
        if (healingEmitter) healingEmitter->emitting = true;
        marker("Player_healing");
    } else if (healingEmitter) {
        healingEmitter->emitting = false;
    }
    if (trapped != 0) marker("Player_trapped");
}

// The arrow is made once, directly at its first target, and afterwards only hidden or shown. A new
// target therefore makes it glide over from the old one.
void Player::UpdateGoalArrow() {
    const bool seeking = goal == HeroGoal::SeekObstacle || goal == HeroGoal::SeekDoor ||
                         goal == HeroGoal::SeekFrontier;
    Room* room = seeking ? FindRoom(targetRoom) : nullptr;
    if (!room) {
        if (goalArrow) goalArrow->visible = false;
        return;
    }
    const Vec2 point{room->transform.x + room->transform.scaleX / 2.5f,
                     room->transform.y + room->transform.scaleY / 1.5f};
    if (!goalArrow) {
        const float f = LevelArrowFactor();
        goalArrow = ObjectManager::CreateObject(new GameObj(), OBJ_ARROW_MARKER, point, 5,
                                                {30.0f * f, 75.0f * f}, 270.0f,
                                                ResourceManager::GetTexture("Arrow"));
        goalArrow->SetAnimation("arrow_anim", true, true);
    }
    goalArrow->visible = true;
    const float dx = point.x - goalArrow->transform.x;
    const float dy = point.y - goalArrow->transform.y;
    if (dx * dx + dy * dy < 1.0f) {
        goalArrow->transform.x = point.x;
        goalArrow->transform.y = point.y;
    } else {
        // Covers 8 % of the remaining way per update, whatever the frame time: from 100 units off
        // it moves 8, then 7.36. That alone would never quite arrive, hence the snap within one
        // unit above.
        goalArrow->transform.x += dx * 0.08f;
        goalArrow->transform.y += dy * 0.08f;
    }
}

// Takes at most one level per call and keeps the surplus: with a threshold of 10, 12 Exp leaves 2.
// One draw picks more health, Attack or Defense. Level 6 is the top, as no threshold exists beyond
// level 5.
bool Player::TryLevelUp() {
    if (Level < 1 || Level > 5 || Exp < xpThresholds[Level - 1]) return false;
    switch (GameRandom::Draw() % 3) {
    case 0:
        health += 3;
        MaxHeal += 3;
        FloatText("+3", healthText, kGreen, 1.0f);
        break;
    case 1:
        Attack += 1;
        FloatText("+1", attackText, kGreen, 1.0f);
        break;
    default:
        Defense += 1;
        FloatText("+1", defenseText, kGreen, 1.0f);
        break;
    }
    health = MaxHeal;
    // Must come before Level goes up, or the next level's threshold would be charged.
    Exp -= xpThresholds[Level - 1];
    Level += 1;
    Log::Line("Hero reached level: ", Level);
    FloatText(std::to_string(Level), levelText, kGreen, 2.0f);
    return true;
}

// Handles a death in the order the meter needs: the events first, then the question whether he
// goes on, then the respawn. army and room may be null; the loot is then left alone.
void Player::Die(Army* army, Room* room) {
    Log::Line("Hero died in room: ", currentRoom);
    Fun* fun = Fun::Find();
    // Checked while trapped and healing still hold, as the respawn clears both. With the default
    // amounts an unjust death takes up to 15 + 25 = 40 off the meter before it is asked.
    if (fun && (trapped != 0 || healing)) fun->Raise(FunEvent::Injustice);
    if (fun) fun->Raise(FunEvent::Die);

    const bool lastLevels = Level::levelId >= 6 && Level::levelId <= 9;
    bool goesOn = false;
    if (lastLevels) {
        continueCountdown = 10.0f;
        if (Level::cursor) Level::cursor->disabled = true;
        // One draw decides both when he inserts the coin and whether he goes on at all, so
        // the countdown and the respawn never disagree.
        continueDelay = fun ? fun->ContinueDelay() : -1;
        goesOn = continueDelay != -1;
        if (GameObj* panel = ObjectManager::FindObjectByType(OBJ_PAUSE_SCREEN_PANEL))
            panel->visible = true;
        if (countdownText) {
            countdownText->SetNumber(10);
            countdownText->visible = true;
        }
    } else {
        goesOn = fun && fun->WantsToContinue();
    }
    if (!goesOn) {
        Log::Write("Hero will not go on");
        continueDelay = -1;
        // On levels 6 to 9 ContinueCountdownStep takes this back while the countdown runs and sets
        // it again when it ends.
        Level::gameOver = true;
        return;
    }

    // Lets UpdateCoins show the reward once the coin is in.
    coinSettled = false;
    fightingArmy = nullptr;
    combatStarted = false;
    attacksLeft = 0;
    health = MaxHeal;
    currentRoom = 1;
    nextRoom = 1;
    walkState = HeroWalkState::Idle;
    healing = false;
    trapped = 0;
    if (Room* entrance = FindRoom(1)) {
        transform.x = entrance->transform.x;
        transform.y = entrance->transform.y - 30.0f;
    }
    // Only gold is raised; the gap it leaves to displayedGold is what UpdateCoins later shows as
    // the gain.
    if (Level::cursor) Level::cursor->gold += kRespawnGold[std::clamp(Level, 1, 6) - 1];
    // Tutorials have no countdown, so the coin flies at once; on levels 6 to 9
    // ContinueCountdownStep throws it.
    if (Level::IsTutorial()) ThrowCoin();
    FloatText("+200", levelText, kGreen, 2.0f);
    TurnClock::busy -= 1;
    if (army && room) {
        army->ResetSelection();
        CombatPanel::DropLoot(room);
    }
}

// Has to be called from outside Update, which returns early during the pause this step keeps up. A
// countdown of zero or less means none is running.
void Player::ContinueCountdownStep() {
    if (continueCountdown <= 0.0f) return;
    continueCountdown -= FrameTime();
    // The fraction is cut off, so 3.7 seconds show as 3, and a long last frame cannot show a
    // negative number.
    if (countdownText)
        countdownText->SetNumber(std::max(0, static_cast<int32_t>(continueCountdown)));
    // Both are written anew each frame, so nothing resumes or ends the game before the countdown
    // is decided.
    Level::paused = true;
    Level::gameOver = false;
    if (HeroHooks::darken) HeroHooks::darken(true);

    auto hidePanel = [&] {
        if (GameObj* panel = ObjectManager::FindObjectByType(OBJ_PAUSE_SCREEN_PANEL))
            panel->visible = false;
        if (countdownText) countdownText->visible = false;
        if (HeroHooks::darken) HeroHooks::darken(false);
    };
    // With a delay of 4 the coin comes when fewer than 4 of the 10 seconds remain, about six
    // seconds in. Zeroing the countdown stops this step, and lifting the pause lets Update move
    // the coin.
    if (continueDelay >= 0 && continueCountdown < static_cast<float>(continueDelay)) {
        continueCountdown = 0.0f;
        if (Level::cursor) Level::cursor->disabled = false;
        Level::paused = false;
        coinSettled = false;
        ThrowCoin();
        hidePanel();
    } else if (continueCountdown < 0.0f && continueDelay == -1) {
        continueCountdown = 0.0f;
        Level::gameOver = true;
        hidePanel();
    }
}

// A coin still in flight is replaced, so there is at most one.
void Player::ThrowCoin() {
    if (coin) ObjectManager::DestroyObject(coin);
    coin = ObjectManager::CreateObject(new GameObj(), OBJ_COIN, kCoinStart, 0, {900.0f, 900.0f},
                                       0.0f, ResourceManager::GetTexture("Coin"));
}

// First flies the coin to its slot, then waits three seconds and shows the gold gained. The return
// after the flight part keeps that wait from starting before the coin is gone.
void Player::UpdateCoins() {
    const float dt = FrameTime();
    Cursor* cursor = Level::cursor;
    if (coin) {
        coinSettled = false;
        coin->transform.angle += 500.0f * dt;
        const float dx = kCoinSlot.x - coin->transform.x;
        const float dy = kCoinSlot.y - coin->transform.y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        if (distance > 0.00001f) {
            // The coin covers 6 % of the remaining way per update, so it slows down near the slot;
            // from about 1300 units away it gets within 5 after some 90 updates.
            coin->transform.x += dx * 0.06f;
            coin->transform.y += dy * 0.06f;
        }
        coin->transform.scaleX *= 0.97f;
        coin->transform.scaleY *= 0.97f;
        if (distance < 5.0f) {
            SoundSystem::Play("DropCoin", 1.0f);
            const Vec2 at = cursor && cursor->coinsText ? Vec2{cursor->coinsText->transform.x,
                                                               cursor->coinsText->transform.y}
                                                        : kCoinSlot;
            ObjectManager::CreateObject(new ParticleEmitter(kCoinBurstFile), OBJ_HUD_EMITTER, at,
                                        -2, {1.0f, 1.0f}, 0.0f,
                                        ResourceManager::GetTexture("GoldParticle"));
            if (cursor) cursor->earnedCoins += 1;
            Log::Line("Coin inserted: ", cursor ? cursor->earnedCoins : 0);
            ObjectManager::DestroyObject(coin);
            coin = nullptr;
        }
        return;
    }
    // A respawn clears coinSettled before the countdown is over, so the visible number also holds
    // the reward back.
    if (coinSettled || (countdownText && countdownText->visible)) return;
    coinTimer += dt;
    if (coinTimer < kCoinRewardDelay) return;
    SoundSystem::Play("CoinsDropping", 1.0f);
    // With 460 gold and 200 displayed the text reads +260.
    if (cursor)
        FloatText("+" + std::to_string(cursor->gold - cursor->displayedGold), cursor->goldText,
                  kGreen, 2.0f);
    // Every key advances by one step per continue.
    if (HeroHooks::advanceAchievement)
        for (const char* key : kCoinAchievements)
            HeroHooks::advanceAchievement(key);
    coinSettled = true;
    coinTimer = 0.0f;
}
