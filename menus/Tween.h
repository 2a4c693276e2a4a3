#pragma once
// A slide: moves a pair of floats (an object's position or size) between a hidden and a shown
// value over a fixed time along an easing curve.

namespace menus {

// Easing curves map t in 0..1 to the blend factor e.
using Easing = float (*)(float t);
float Smootherstep(float t); // 6t^5 - 15t^4 + 10t^3
float SineOut(float t);      // sin(t * pi / 2)

class Tween {
  public:
    // target: the pair that is written (not owned); from: the hidden value (elapsed 0);
    // the shown value is the target's present value. When placeAtFrom is set the target is
    // put at `from` at once, so a new item starts hidden.
    Tween(float* target, float fromX, float fromY, float duration, Easing easing = Smootherstep,
          bool forward = true, bool active = false, bool placeAtFrom = true);
    // Explicit form: both ends given; the target is not moved until the first Step.
    Tween(float* target, float fromX, float fromY, float toX, float toY, float duration,
          Easing easing, bool forward, bool active);

    // One frame with the frame-rate controller's frameTime.
    void Step();
    // One frame of dt seconds.
    void Step(float dt);
    // Sets the direction and starts the slide; elapsed is kept, so a slide reversed half way
    // returns from where it is.
    void Run(bool forwardDirection);

    Easing easing;
    float* target;
    float from[2];
    float to[2];
    float elapsed = 0.0f;
    float duration;
    bool forward;
    bool active;
    bool pingPong = false;
};

} // namespace menus
