#pragma once
// One light of the dungeon: a coloured shape drawn additively into the light map. Lights are
// owned by the scene's light list; the level's lights file fills it.
#include <cstdint>

class Mesh;

enum LightPulse : int32_t { LIGHT_GROWING = 0, LIGHT_SHRINKING = 1, LIGHT_STATIC = 2 };
enum LightArchetype : int32_t { LIGHT_PLAIN = 0, LIGHT_TORCH = 1, LIGHT_BLINKING = 2 };

struct Light {
    float x = 0.0f; // anchor position
    float y = 0.0f;
    float startWidth = 0.0f; // size at the start of the current pulse
    float startHeight = 0.0f;
    float targetWidth = 0.0f; // size at the end of the current pulse
    float targetHeight = 0.0f;
    uint32_t color = 0xFFFFFFFF; // 0xFFRRGGBB
    int32_t id = 0;
    int32_t room = 0;
    float drawX = 0.0f; // position drawn
    float drawY = 0.0f;
    float width = 0.0f; // size drawn
    float height = 0.0f;
    float angle = 0.0f; // degrees
    uint32_t drawColor = 0xFFFFFFFF;
    int32_t pulse = LIGHT_GROWING;
    int32_t shape = 0; // 0..8: the light mesh, and how the light grows
    int32_t archetype = LIGHT_PLAIN;
    float pulseDuration = 5.0f; // seconds for one pulse
    float pulseTime = 0.0f;
    bool on = false;
    Mesh* mesh = nullptr;
    Light* parent = nullptr; // drives this light's colour with its pulse

    // Turns the pulse around: the current size becomes the start, the target is 0.8 times
    // (shrinking) or 1 / 0.8 times (growing) the current size, with a new random duration.
    // Lights of shape 2 keep their pulse.
    void StartPulse();
    // One frame of the frame time: pulse, colour from the parent, anchoring by shape.
    void Animate();
    // As Animate with an explicit step in seconds.
    void Animate(float dt);
};

// Each channel of a packed colour multiplied by factor, truncated and clamped to 255.
uint32_t ScaleColor(uint32_t colour, float factor);
