#include "hero/TurnClock.h"

namespace TurnClock {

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
}

void Update() {}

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
