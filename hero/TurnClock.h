#pragma once
// The turn clock: divides a level into turns. The keeper plans for at most a minute, everybody
// walks, the hero fights an army in his room, then the hero takes his turn step. One per
// level; Start() at the level's start, Update() every frame before the turn resolution.
#include <cstdint>

class SpriteText;

enum class TurnPhase : int32_t { Planning = 0, Resolution = 1, HeroCombat = 2, HeroTurn = 3 };

namespace TurnClock {

constexpr float kTurnSeconds = 60.0f;
constexpr float kBlinkSeconds = 0.4f;

extern TurnPhase turnPhase;
extern int32_t busy; // work of the current phase still running
extern float turnTimeLeft;
extern float blinkTimer;
extern SpriteText* timerText;

void Start();
void Update();
// Ends the planning phase as the end-turn button does.
void EndPlanning();
// Back to the outside-a-level values (tests, level end). Does not destroy timerText.
void Reset();

} // namespace TurnClock
