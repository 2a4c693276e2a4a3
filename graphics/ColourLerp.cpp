/*
 * Blends and unpacks packed colours by shifting out one byte at a time, so the blend treats alpha
 * exactly like the colour channels.
 */
#include "graphics/ColourLerp.h"

uint32_t ColourLerp(uint32_t from, uint32_t to, float t) {
    if (!(t >= 0.0f)) t = 0.0f; // also catches NaN
    if (t > 1.0f) t = 1.0f;
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float a = static_cast<float>((from >> shift) & 0xFFu);
        const float b = static_cast<float>((to >> shift) & 0xFFu);
        // From 0 to 255 at t = 0.5 this gives 127.5, stored as 127; at t = 1 it is exactly b.
        float value = a + (b - a) * t;
        int channel = static_cast<int>(value); // truncates toward zero
        if (channel < 0) channel = 0;
        if (channel > 255) channel = 255;
        result |= static_cast<uint32_t>(channel) << shift;
    }
    return result;
}

void UnpackARGB(uint32_t argb, float out[4]) {
    out[0] = static_cast<float>((argb >> 16) & 0xFFu) / 255.0f;
    out[1] = static_cast<float>((argb >> 8) & 0xFFu) / 255.0f;
    out[2] = static_cast<float>(argb & 0xFFu) / 255.0f;
    out[3] = static_cast<float>((argb >> 24) & 0xFFu) / 255.0f;
}
