#pragma once
// The screen fade around a change of game state: a veil blended from one colour to another (it
// reaches the second after one second and holds it). A change requested while the state runs
// is held back until the fade has run its length; the colours then turn round for the next
// fade.
#include <cstdint>

namespace menus {

constexpr uint32_t kFadeOutFrom = 0x00FFFFFF, kFadeOutTo = 0xFF000000;
constexpr uint32_t kFadeInFrom = 0xFF000000, kFadeInTo = 0x00000000;

struct StateFade {
    bool fading = false;
    float time = 0.0f; // seconds into the fade
    uint32_t from = kFadeInFrom, to = kFadeInTo;
    int32_t target = 0; // the state to switch to when the fade ends

    // Starts a fade that stays in the current state (the fade in on entering it).
    void Begin(uint32_t fromColour, uint32_t toColour);
    // Takes back a change of state requested this frame and lets the fade perform it. Returns
    // true when it is a new change: the change this fade already performs, asked for again,
    // is taken back just the same but does not count.
    bool HoldStateChange();
    // Draws this frame's veil over the scene. After `length` seconds the held state is
    // requested, the fade stops and its colours turn round.
    void Draw(float length);
};

} // namespace menus
