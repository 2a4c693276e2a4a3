/*
 * Moves a pair of floats between two ends by means of one clock, elapsed, which runs up toward the
 * end in to or down toward the one in from. Step advances the clock, stops or turns round at an
 * end, and otherwise writes the eased blend. Run only sets the direction and wakes the slide.
 */
#include "menus/Tween.h"

#include <cmath>

#include "app/FrameRateController.h"

namespace menus {

float Smootherstep(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float SineOut(float t) {
    return std::sin(t * 3.14159265f / 2.0f);
}

Tween::Tween(float* target_, float fromX, float fromY, float duration_, Easing easing_,
             bool forward_, bool active_, bool placeAtFrom)
    : easing(easing_ ? easing_ : Smootherstep), target(target_), duration(duration_),
      forward(forward_), active(active_) {
    from[0] = fromX;
    from[1] = fromY;
    // The target's present value becomes the shown end, so it must be read before placeAtFrom
    // overwrites it below.
    to[0] = target ? target[0] : 0.0f;
    to[1] = target ? target[1] : 0.0f;
    if (placeAtFrom && target) {
        target[0] = from[0];
        target[1] = from[1];
    }
}

Tween::Tween(float* target_, float fromX, float fromY, float toX, float toY, float duration_,
             Easing easing_, bool forward_, bool active_)
    : easing(easing_ ? easing_ : Smootherstep), target(target_), duration(duration_),
      forward(forward_), active(active_) {
    from[0] = fromX;
    from[1] = fromY;
    to[0] = toX;
    to[1] = toY;
}

void Tween::Step() {
    Step(static_cast<float>(FrameRateController::frameTime));
}

void Tween::Step(float dt) {
    if (!active) return;
    elapsed += forward ? dt : -dt;
    // Reaching an end puts the pair exactly on that end; a slide of no length therefore
    // jumps to the end it runs toward in its first step.
    const float* reached = nullptr;
    if (forward && elapsed >= duration) {
        elapsed = duration;
        reached = to;
        if (pingPong)
            forward = false;
        else
            active = false;
    } else if (!forward && elapsed <= 0.0f) {
        elapsed = 0.0f;
        reached = from;
        if (pingPong)
            forward = true;
        else
            active = false;
    }
    // Without a target the clock and the flags above still run; only the writing is skipped.
    if (!target) return;
    if (reached) {
        target[0] = reached[0];
        target[1] = reached[1];
        return;
    }
    const float e = easing(duration > 0.0f ? elapsed / duration : 0.0f);
    // Half way, Smootherstep gives 0.125 * (0.5 * (3 - 15) + 10) = 0.5, so a slide from 700 to 0
    // writes 350.
    target[0] = from[0] * (1.0f - e) + to[0] * e;
    target[1] = from[1] * (1.0f - e) + to[1] * e;
}

void Tween::Run(bool forwardDirection) {
    forward = forwardDirection;
    active = true;
}

} // namespace menus
