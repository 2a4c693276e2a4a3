/*
 * Changes the hero's fun within 0 to 100 and shows it as a gauge, a portrait, a hero texture and a
 * chat log. Raise() turns an event into a phrase, a sound and a change of fun; Update() then reads
 * the result, so gauge, mood and log catch up with changes made earlier in the frame. Update()
 * also ends the level once the hero is in the exit. WantsToContinue() and ContinueDelay() turn the
 * value into a chance and a delay.
 */
#include "hero/Fun.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/FrameRateController.h"
#include "app/GameRandom.h"
#include "app/GameStateManager.h"
#include "app/Log.h"
#include "forces/Cursor.h"
#include "hero/HeroHooks.h"
#include "hero/Player.h"
#include "levels/LevelContext.h"
#include "objects/ObjectManager.h"
#include "objects/SpriteText.h"
#include "resources/AssetCatalogue.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

namespace {

constexpr float kChatX = 512.0f;
constexpr float kChatTopY = -314.0f;
constexpr float kChatLineGap = 28.0f;
constexpr float kChatBottomY = -398.0f; // a line scrolled this far comes back at the top
// A line gap of 28 takes 7 frames, which brings the third line from -370 exactly to kChatBottomY.
constexpr float kChatScrollStep = 4.0f; // units per frame
constexpr float kChatSlideSpeed = 150.0f;
constexpr float kChatSlideIn = 50.0f;
constexpr Vec2 kDial{589.0f, 268.0f};
constexpr Vec2 kDialSize{175.0f, 175.0f};

enum class Sound { None, Good, Bad, Death };

struct EventRow {
    const char* prefix; // null: he says nothing
    int32_t count;
    Sound sound;
    // A member pointer, so Raise() reads the amount from the Fun object at that moment and not
    // from a copy made with the table.
    int32_t Fun::*amount;
};

// The event's integer value is the index and is not checked, so the rows must follow the order of
// FunEvent, and a new event needs its row at the same position.
const EventRow& RowOf(FunEvent e) {
    static const EventRow rows[] = {
        {"PS-NZ-", 3, Sound::None, &Fun::newZoneFun},
        {"PS-CA-", 6, Sound::Good, &Fun::combatAfterTurnsFun},
        {"NG-TC-", 5, Sound::Bad, &Fun::tooMuchCombatFun},
        {"PS-KF-", 4, Sound::Good, &Fun::keyFoundFun},
        {"NG-WD-", 2, Sound::None, &Fun::whatDidThatFun},
        {"PS-SR-", 3, Sound::Good, &Fun::seeReactionFun},
        {"NG-WF-", 3, Sound::None, &Fun::whatTheFunFun},
        {"PS-LU-", 4, Sound::Good, &Fun::levelUpFun},
        {"NG-IJ-", 4, Sound::Bad, &Fun::injusticeFun},
        {"NG-DI-", 5, Sound::Death, &Fun::dieFun},
        {"NG-RX-", 6, Sound::Bad, &Fun::reexploreFun},
        {nullptr, 0, Sound::None, &Fun::levelEndFun},
    };
    return rows[static_cast<int>(e)];
}

// Maps 0 to 0 degrees, 25 to -45 and 100 to -180. One point of fun is thus 1.8 degrees, the factor
// UpdateGauge() uses for its speed.
float AngleOf(int32_t v) {
    return static_cast<float>(v) / 100.0f * -180.0f;
}

GameObj* Sprite(int32_t type, Vec2 at, int32_t depth, Vec2 size, const char* texture) {
    return ObjectManager::CreateObject(new GameObj(), type, at, depth, size, 0.0f,
                                       texture ? ResourceManager::GetTexture(texture) : nullptr);
}

} // namespace

Fun::~Fun() = default;

void Fun::Init() {
    scrolling = false;
    shownPhraseCount = 0;
    levelEnded = false;
    previousFun = fun;
    for (int i = 0; i < 3; ++i) {
        chatLines[i] =
            Sprite(OBJ_HUD_STAT_TEXT, {kChatX, kChatTopY - kChatLineGap * static_cast<float>(i)},
                   22, {340.0f, 26.0f}, nullptr);
        chatLines[i]->visible = false; // nothing said yet
    }
    chatHighlight =
        Sprite(OBJ_HUD_STAT_TEXT, {kChatX, kChatTopY}, 23, {340.0f, 26.0f}, "ChatLogHL");
    chatHighlight->visible = false;
    Sprite(OBJ_FUN_BAR_SEGMENT, kDial, 16, kDialSize, "funbar4");
    valueNeedle = Sprite(OBJ_FUN_BAR_SEGMENT, kDial, 18, kDialSize, "funbar3");
    lossNeedle = Sprite(OBJ_FUN_BAR_SEGMENT, kDial, 17, kDialSize, "funbar2");
    gainNeedle = Sprite(OBJ_FUN_BAR_SEGMENT, kDial, 19, kDialSize, "funbar");
    for (GameObj* needle : {valueNeedle, lossNeedle, gainNeedle})
        needle->transform.angle = AngleOf(fun);
    // The gauge's frame; the HUD background carries it when the catalogue has no picture.
    if (ResourceManager::GetTexture("HUD"))
        Sprite(OBJ_HUD_SPRITE, {585.0f, 200.0f}, 20, {175.0f, 350.0f}, "HUD");
    portrait = Sprite(OBJ_HUD_SPRITE, {586.0f, 316.0f}, 30, {185.0f, 185.0f}, "PlayerNormalHUD");
}

void Fun::AddFun(int32_t amount) {
    fun = std::clamp(fun + amount, 0, 100);
}

void Fun::Say(const std::string& prefix, int32_t count) {
    // The newest phrase goes in front, where UpdateChatLog() looks for it. The result is also a
    // texture name: PS-NZ- with a draw of 2 gives PS-NZ-2.
    phrases.insert(phrases.begin(), prefix + std::to_string(GameRandom::RandomRange(1, count)));
}

void Fun::Raise(FunEvent event) {
    const EventRow& row = RowOf(event);
    if (row.prefix) Say(row.prefix, row.count);
    switch (row.sound) {
    case Sound::Good:
        SoundSystem::PlayRandom(SoundGroups::PlayerEnjoy, 1.0f);
        break;
    case Sound::Bad:
        SoundSystem::PlayRandom(SoundGroups::PlayerBored, 1.0f);
        break;
    case Sound::Death:
        SoundSystem::PlayRandom(SoundGroups::PlayerDie, 1.0f);
        break;
    case Sound::None:
        break;
    }
    AddFun(this->*row.amount);
}

// Above 25 he goes on for certain, at 0 he does not; in between the chance falls in steps, so 18
// gives 50 percent. Calls in that range draw anew and may differ, so ask once and keep the answer.
bool Fun::WantsToContinue() const {
    int32_t percent = 0;
    if (fun > 25)
        return true;
    else if (fun >= 21)
        percent = 75;
    else if (fun >= 16)
        percent = 50;
    else if (fun >= 11)
        percent = 25;
    else if (fun >= 1)
        percent = 10;
    else
        return false;
    // This draw does not reseed.
    const float p = static_cast<float>(GameRandom::EffectDraw()) /
                    static_cast<float>(GameRandom::kRandMax) * 100.0f;
    return p <= static_cast<float>(percent);
}

int32_t Fun::ContinueDelay() const {
    // -1 means he does not go on, so callers must test for it before using the result as a delay.
    if (!WantsToContinue()) return -1;
    if (fun > 50) return GameRandom::RandomRange(6, 8);
    if (fun > 30) return GameRandom::RandomRange(4, 6);
    return GameRandom::RandomRange(1, 4);
}

// A bound belongs to the lower mood: 80 is still Enjoyed and 20 already Angry.
Mood Fun::MoodOf(int32_t v) {
    if (v > 80) return Mood::VeryHappy;
    if (v > 60) return Mood::Enjoyed;
    if (v > 40) return Mood::Normal;
    if (v > 20) return Mood::Bored;
    return Mood::Angry;
}

const char* Fun::HeroTexture(Mood mood) {
    // Picked by the mood's integer value, so the order here and in PortraitTexture() must match
    // Mood.
    static const char* const keys[] = {"PVH", "PE", "PN", "PB", "PA"};
    return keys[static_cast<int>(mood)];
}

const char* Fun::PortraitTexture(Mood mood) {
    static const char* const keys[] = {"PlayerVeryHappyHUD", "PlayerEnjoyedHUD", "PlayerNormalHUD",
                                       "PlayerBoredHUD", "PlayerAngryHUD"};
    return keys[static_cast<int>(mood)];
}

Fun* Fun::Find() {
    // The cast is unchecked, so only a Fun object may carry the type OBJ_FUN_METER.
    return static_cast<Fun*>(ObjectManager::FindObjectByType(OBJ_FUN_METER));
}

void Fun::EndLevel() {
    Log::Line("Hero reached the exit of level: ", Level::levelId);
    // Comes before the save hook, so a hook that reads the fun gets the value with this level's
    // share.
    AddFun(levelEndFun);
    if (HeroHooks::saveForNextLevel) HeroHooks::saveForNextLevel();
    if (HeroHooks::saveAchievements) HeroHooks::saveAchievements();
    // Below 9 the next level's number is the next state: 4 leads to 5. From 9 on the game closes
    // with a screen showing the earned coins, or 0 without a cursor.
    if (Level::levelId < 9) {
        GameStateManager::next = Level::levelId + 1;
    } else {
        const int32_t coins = Level::cursor ? Level::cursor->earnedCoins : 0;
        if (Level::cursor) Level::cursor->visible = false;
        if (HeroHooks::recordFinishedGame) HeroHooks::recordFinishedGame(coins);
        GameObj* screen =
            Sprite(OBJ_HUD_SCREEN_PANEL, {0.0f, 0.0f}, 60, {1366.0f, 768.0f}, "CongratScreen");
        if (Level::hero) Level::hero->congratScreen = screen;
        auto* text = ObjectManager::Create(new SpriteText(coins), OBJ_HUD_TEXT, {-210.0f, -140.0f},
                                           62, {23.4f, 40.3f});
        text->color = 0xFFFFFFFF;
    }
    // Keeps Update() from ending the level again while the hero stays in the exit.
    levelEnded = true;
}

void Fun::Update() {
    Player* hero = Level::hero;
    if (hero && hero->InExit() && !levelEnded) EndLevel();
    if (hero && hero->boredTurns > 3) {
        Log::Write("Hero is bored");
        Raise(FunEvent::Reexplore);
        // Cleared so that he complains once and not in every frame.
        hero->boredTurns = 0;
    }
    UpdateGauge(static_cast<float>(FrameRateController::frameTime));

    const Mood mood = MoodOf(fun);
    if (portrait) portrait->texture = ResourceManager::GetTexture(PortraitTexture(mood));
    if (hero) hero->texture = ResourceManager::GetTexture(HeroTexture(mood));

    UpdateChatLog(static_cast<float>(FrameRateController::frameTime));
}

void Fun::UpdateGauge(float dt) {
    if (!gainNeedle || !lossNeedle || !valueNeedle) return;
    const int32_t d = fun - previousFun;
    if (d != 0) {
        lastDelta = d;
        // A change can come while a needle is still sweeping. The lagging needle is first put at
        // the old value so that the new sweep starts there: if fun goes to 65 during the sweep
        // from 50 to 60, the gain needle jumps to the angle of 60.
        if (gainNeedle->transform.angle != valueNeedle->transform.angle)
            gainNeedle->transform.angle = AngleOf(fun - d);
        if (gainNeedle->transform.angle != lossNeedle->transform.angle)
            lossNeedle->transform.angle = AngleOf(fun - lastDelta);
    }
    const float goal = AngleOf(fun);
    valueNeedle->transform.angle = goal;
    // The needle that trails the change sweeps to the new value in one second.
    auto sweep = [&](GameObj* needle) {
        // Ten points span 18 degrees and so move at 18 degrees a second: from 50 to 60 the gain
        // needle sweeps from -90 to -108, while the other two are there at once.
        const float step = static_cast<float>(std::abs(lastDelta)) * 1.8f * dt;
        float& a = needle->transform.angle;
        if (std::fabs(goal - a) <= step)
            a = goal;
        else
            a += goal > a ? step : -step;
    };
    if (lastDelta > 0) {
        lossNeedle->transform.angle = goal;
        sweep(gainNeedle);
    } else if (lastDelta < 0) {
        gainNeedle->transform.angle = goal;
        sweep(lossNeedle);
    } else {
        // No change seen yet (the meter may have been set from the save): all three agree.
        gainNeedle->transform.angle = lossNeedle->transform.angle = goal;
    }
    previousFun = fun;
}

void Fun::UpdateChatLog(float dt) {
    // Has to be compared before the list is cut: with three phrases shown, a fourth is noticed
    // only because the size is 4 for the moment.
    if (phrases.size() != shownPhraseCount) {
        if (chatHighlight) chatHighlight->visible = true;
        scrolling = true;
    }
    while (phrases.size() > 3)
        phrases.pop_back();
    shownPhraseCount = static_cast<uint32_t>(phrases.size());
    if (!chatLines[0] || !chatLines[1] || !chatLines[2]) return;

    if (scrolling) {
        int wrapped = -1;
        for (int i = 2; i >= 0; --i) {
            GameObj* line = chatLines[i];
            line->transform.y -= kChatScrollStep;
            if (line->transform.y > kChatBottomY) continue;
            scrolling = false;
            line->texture =
                phrases.empty() ? nullptr : ResourceManager::GetTexture(phrases.front());
            line->visible = !phrases.empty();
            // Starts 50 units to the left, at 462 for a line at rest on 512; the loop below brings
            // it back in a third of a second.
            line->transform.x -= kChatSlideIn;
            line->transform.y = kChatTopY;
            wrapped = i;
        }
        // The line that came back is now the top one.
        if (wrapped > 0) std::rotate(chatLines, chatLines + wrapped, chatLines + wrapped + 1);
    } else if (chatHighlight) {
        // The highlight goes out here first; the loop below lights it again while a line is still
        // sliding.
        chatHighlight->visible = false;
    }
    for (GameObj* line : chatLines) {
        // A line within 2 units of kChatX counts as arrived and may come to rest at 511, for
        // example.
        if (line->transform.x >= 510.0f) continue;
        line->transform.x = std::min(kChatX, line->transform.x + kChatSlideSpeed * dt);
        if (chatHighlight) {
            chatHighlight->visible = true;
            chatHighlight->transform.x = line->transform.x;
            chatHighlight->transform.y = line->transform.y;
        }
    }
}
