/*
 * Steps the level through its turn phases, at most one phase change per Update call, and shows the
 * planning countdown in a HUD text. Planning holds busy at 1; Resolution then waits for it to
 * reach 0 and either starts the hero's fight, which raises busy again, or goes on to HeroTurn.
 * Start resets these shared values and creates the text; the countdown itself also works while
 * timerText is null.
 */
#include "hero/TurnClock.h"

#include <string>

#include "app/FrameRateController.h"
#include "app/Input.h"
#include "app/Log.h"
#include "forces/Army.h"
#include "forces/Cursor.h"
#include "hero/CombatCamera.h"
#include "hero/Player.h"
#include "levels/LevelContext.h"
#include "levels/Room.h"
#include "objects/ObjectManager.h"
#include "objects/SpriteText.h"

namespace TurnClock {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;

void ClosePlanning() {
    if (Level::cursor) Level::cursor->ClosePlanning();
}

// Below ten seconds a zero goes in front, so 9.7 shows as 09, and the colour swaps whenever more
// than 0.4 s has gathered. A time below zero shows as 00.
void ShowTimeLeft() {
    if (!timerText) return;
    const int32_t seconds = turnTimeLeft > 0.0f ? static_cast<int32_t>(turnTimeLeft) : 0;
    if (turnTimeLeft < 10.0f) {
        timerText->SetText("0" + std::to_string(seconds));
        blinkTimer += static_cast<float>(FrameRateController::frameTime);
        if (blinkTimer > kBlinkSeconds) {
            blinkTimer = 0.0f;
            timerText->color = timerText->color == kRed ? kWhite : kRed;
        }
    } else {
        timerText->SetNumber(seconds);
        timerText->color = kWhite;
        blinkTimer = 0.0f;
    }
}

void UpdatePlanning() {
    // Set in every planning frame so that Resolution has something to wait for until
    // TurnResolution's Arrive step clears it.
    busy = 1;
    if (timerText) timerText->visible = true;
    turnTimeLeft -= static_cast<float>(FrameRateController::frameTime);
    ShowTimeLeft();
    if (turnTimeLeft <= 0.0f || Input::KeyState(Input::KEY_SPACE) == 2) {
        ClosePlanning();
        turnPhase = TurnPhase::Resolution;
    }
}

void UpdateResolution() {
    if (timerText) timerText->visible = false;
    // Arrive updates the hero's currentRoom before it clears busy, so the tests below see the room
    // he has reached.
    if (busy > 0) return;
    Player* hero = Level::hero;
    Level::gameOver = hero && hero->MeetsMinion();
    Room* room = hero ? FindRoom(hero->currentRoom) : nullptr;
    if (room && room->army) {
        busy += 1;
        turnPhase = TurnPhase::HeroCombat;
        if (hero->animation) hero->SetFrame(0);
        hero->animPlaying = false;
        CombatCamera::StartFight(room->army);
        hero->fightingArmy = room->army;
        Log::Line("Fight announced in room: ", hero->currentRoom);
        return;
    }
    // EndPlanning changes only the phase and does not make this call, so it is made here before
    // the hero's turn.
    ClosePlanning();
    turnPhase = TurnPhase::HeroTurn;
    turnTimeLeft = kTurnSeconds;
}

void UpdateHeroCombat() {
    // A fight with nobody left to fight is over, whoever ended it.
    if (!Level::hero || !Level::hero->fightingArmy) busy = 0;
    if (busy > 0) return;
    turnPhase = TurnPhase::HeroTurn;
    turnTimeLeft = kTurnSeconds;
}

} // namespace

TurnPhase turnPhase = TurnPhase::HeroTurn;
int32_t busy = 0;
float turnTimeLeft = kTurnSeconds;
float blinkTimer = 0.0f;
SpriteText* timerText = nullptr;

void Start() {
    busy = 0;
    turnPhase = TurnPhase::HeroTurn;
    turnTimeLeft = kTurnSeconds;
    blinkTimer = 0.0f;
    timerText = ObjectManager::Create(new SpriteText(), OBJ_HUD_TEXT, Vec2{-658.0f, -268.0f}, 24,
                                      Vec2{20.0f, 28.0f});
    timerText->tinted = true;
    timerText->color = kWhite;
    timerText->visible = false;
}

void Update() {
    if (Level::gameOver || Level::paused || Level::tutorialHold) return;
    switch (turnPhase) {
    case TurnPhase::Planning:
        UpdatePlanning();
        break;
    case TurnPhase::Resolution:
        UpdateResolution();
        break;
    case TurnPhase::HeroCombat:
        UpdateHeroCombat();
        break;
    case TurnPhase::HeroTurn:
        // HeroTurn lasts until the next Update that is not held, so code running between the two
        // calls can see it.
        turnPhase = TurnPhase::Planning;
        break;
    }
}

void EndPlanning() {
    if (turnPhase == TurnPhase::Planning) turnPhase = TurnPhase::Resolution;
}

void Reset() {
    turnPhase = TurnPhase::HeroTurn;
    busy = 0;
    turnTimeLeft = kTurnSeconds;
    blinkTimer = 0.0f;
    timerText = nullptr;
}

} // namespace TurnClock
