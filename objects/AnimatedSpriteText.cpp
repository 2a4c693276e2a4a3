/*
 * Picks a random drift and growth for a text when it is constructed, then moves and scales it
 * every frame until its age reaches lifetime and it hands itself to ObjectManager for destruction.
 */
#include "objects/AnimatedSpriteText.h"

#include "app/FrameRateController.h"
#include "app/GameRandom.h"
#include "objects/ObjectManager.h"

namespace {

// Drift speed in units per second for a velocity fraction of 1.
constexpr float kDriftSpeed = 150.0f;

float UnitDraw() {
    return static_cast<float>(GameRandom::EffectDraw()) / static_cast<float>(GameRandom::kRandMax);
}

} // namespace

AnimatedSpriteText::AnimatedSpriteText(int32_t caret, const std::string& s) : SpriteText(caret, s) {
    RandomiseDrift();
}

AnimatedSpriteText::AnimatedSpriteText(int32_t number) : SpriteText(number) {
    RandomiseDrift();
}

AnimatedSpriteText::~AnimatedSpriteText() = default;

void AnimatedSpriteText::RandomiseDrift() {
    // Three successive draws, in this order.
    const float r1 = UnitDraw();
    const float r2 = UnitDraw();
    const float r3 = UnitDraw();
    // A draw of 0 gives 0.25 and a draw of 1 gives 0.6, which is 37.5 to 90 units per second at
    // kDriftSpeed.
    velocityX = r1 * 0.35f + 0.25f;
    velocityY = r2 * 0.35f + 0.25f;
    growth = 1.0f + r3 * 0.0069999695f;
}

void AnimatedSpriteText::Update() {
    const float dt = static_cast<float>(FrameRateController::frameTime);
    age += dt;
    transform.x += velocityX * kDriftSpeed * dt;
    transform.y += velocityY * kDriftSpeed * dt;
    // Growth compounds once per frame and takes no account of dt, unlike the drift above.
    transform.scaleX *= growth;
    transform.scaleY *= growth;
    if (age >= lifetime) ObjectManager::DestroyObject(this);
}
