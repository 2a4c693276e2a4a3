#pragma once
// Packed colours 0xAARRGGBB and the helpers that take them apart and blend them.
#include <cstdint>

// Blends two packed colours channel by channel: from + (to - from) * t in single precision,
// truncated toward zero and clamped to 0..255; t is clamped to 0..1.
uint32_t ColourLerp(uint32_t from, uint32_t to, float t);

// 0xAARRGGBB to red, green, blue, alpha in 0..1.
void UnpackARGB(uint32_t argb, float out[4]);
