/*
 * Animates a light's size and derives its drawn colour and position from it. Animate advances the
 * pulse, calls StartPulse when its time is up, then tints the light from its parent and places it
 * by shape. A child reads its parent's current size, so the order in which the two are animated
 * decides whether it follows this frame or the last.
 */
#include "graphics/Light.h"

#include "app/FrameRateController.h"
#include "app/GameRandom.h"

namespace {
constexpr int32_t kShapeFixedSize = 6; // the plain quad does not pulse
constexpr int32_t kShapeRepeating = 2; // repeats one pulse from its start size
constexpr float kPulseShrink = 0.8f;

float RandomPulseDuration() {
    // A draw of 0 gives 5 seconds, a draw of kRandMax gives 15.
    return 5.0f + 10.0f * static_cast<float>(GameRandom::EffectDraw()) /
                      static_cast<float>(GameRandom::kRandMax);
}
} // namespace

uint32_t ScaleColor(uint32_t colour, float factor) {
    if (!(factor > 0.0f)) factor = 0.0f; // also catches NaN
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        float value = static_cast<float>((colour >> shift) & 0xFFu) * factor;
        if (value > 255.0f) value = 255.0f;
        result |= static_cast<uint32_t>(value) << shift;
    }
    return result;
}

void Light::StartPulse() {
    if (shape == kShapeRepeating) return;
    startWidth = width;
    startHeight = height;
    pulseDuration = RandomPulseDuration();
    if (pulse == LIGHT_GROWING) {
        pulse = LIGHT_SHRINKING;
        targetWidth = width * kPulseShrink;
        targetHeight = height * kPulseShrink;
    } else {
        pulse = LIGHT_GROWING;
        // Dividing undoes the shrink: 10 shrinks to 8, and 8 / 0.8 grows back to 10.
        targetWidth = width / kPulseShrink;
        targetHeight = height / kPulseShrink;
    }
}

void Light::Animate() {
    Animate(static_cast<float>(FrameRateController::frameTime));
}

void Light::Animate(float dt) {
    if (shape != kShapeFixedSize && pulse != LIGHT_STATIC) {
        pulseTime += dt;
        const float f = pulseDuration > 0.0f ? pulseTime / pulseDuration : 1.0f;
        width = startWidth + (targetWidth - startWidth) * f;
        height = startHeight + (targetHeight - startHeight) * f;
        if (f > 1.0f) {
            // Lands exactly on the target first, because StartPulse takes the current size as its
            // next start and would otherwise carry the overshoot along.
            width = targetWidth;
            height = targetHeight;
            pulseTime = 0.0f;
            StartPulse();
        }
    }

    if (parent) {
        const float span = parent->targetWidth - parent->startWidth;
        // A parent that does not change size gives its full colour.
        float p = span != 0.0f ? (parent->targetWidth - parent->width) / span : 1.0f;
        if (parent->pulse == LIGHT_GROWING) p = 1.0f - p;
        drawColor = ScaleColor(color, p + 0.3f);
    }

    // Half the size change moves the centre so that the lit corner stays put during a pulse. For
    // shape 0 growing from 10 to 12, ox is 1 and the left edge stays at x + 1 - 6 = x - 5.
    const float ox = (width - startWidth) * 0.5f;
    const float oy = (height - startHeight) * 0.5f;
    switch (shape) {
    case 0:
        drawX = x + ox;
        drawY = y - oy;
        break;
    case 1:
        drawX = x - ox;
        drawY = y - oy;
        break;
    case 2:
        drawX = x + ox;
        drawY = y + oy;
        break;
    case 3:
        drawX = x - ox;
        drawY = y + oy;
        break;
    default:
        break;
    }
}
