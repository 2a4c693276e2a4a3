#pragma once
// The nine light shapes, all in the unit square -0.5..0.5, coloured only opaque white and
// transparent black: four corner wedges, soft discs and parts of discs, and the plain quad.
#include <cstdint>

class Mesh;

namespace LightShapes {

// A soft disc: steps segments of 2 pi / 100 from angle 0, white out to radius 0.5 * core.
struct Disc {
    int32_t steps;
    float core;
};
// The disc of light shapes 4 (full), 5 (half), 7 (quarter) and 8 (full, small core); null for
// the other shapes.
const Disc* DiscOf(int32_t shape);

// A disc fading from white at radius 0.5 * core to transparent at 0.5, over 100 / divisor
// steps of 2 pi / 100 (divisor 1: full disc, 2: half, 4: quarter).
Mesh* BuildDisc(int32_t divisor, float core);
// One triangle of shapes 0 to 3, white only in its lit corner.
Mesh* BuildCorner(int32_t shape);

} // namespace LightShapes
