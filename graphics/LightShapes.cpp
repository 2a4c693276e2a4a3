/*
 * Builds the light meshes through the triangle-list builder of GraphicsSystem. BuildDisc and
 * BuildCorner each run a full TriStart to TriEnd sequence, so neither may be called while another
 * list is being filled, or its vertices are dropped. The soft edges come from blending vertex
 * colours between white and transparent across each triangle.
 */
#include "graphics/LightShapes.h"

#include "graphics/GraphicsSystem.h"

#include <cmath>

namespace LightShapes {
namespace {
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kClear = 0x00000000;
constexpr float kAngleStep = 0.062831856f; // 2 pi / 100

// Texture coordinates follow the position, with v = 0 at the top.
void Vertex(float x, float y, uint32_t colour) {
    // The corner (-0.5, 0.5) maps to (0, 0) and (0.5, -0.5) to (1, 1).
    GraphicsSystem::TriAdd(x, y, colour, x + 0.5f, 0.5f - y);
}
} // namespace

const Disc* DiscOf(int32_t shape) {
    // Static, so the returned pointers stay valid after the call and must not be freed.
    static const Disc kFull{100, 0.5f}, kHalf{50, 0.5f}, kQuarter{25, 0.5f}, kSmallCore{100, 0.2f};
    switch (shape) {
    case 4:
        return &kFull;
    case 5:
        return &kHalf;
    case 7:
        return &kQuarter;
    case 8:
        return &kSmallCore;
    default:
        return nullptr;
    }
}

Mesh* BuildDisc(int32_t divisor, float core) {
    GraphicsSystem::TriStart();
    // Integer division: divisor 4 gives 25 steps. A divisor of 0 is not allowed.
    const int32_t steps = 100 / divisor;
    float prevX = 0.5f, prevY = 0.0f;
    // The pass for i = 0 begins and ends at angle 0, so its triangles have no area; the visible
    // segments come from passes 1 to steps.
    for (int32_t i = 0; i <= steps; ++i) {
        const float a = static_cast<float>(i) * kAngleStep;
        const float x = 0.5f * std::cos(a);
        const float y = 0.5f * std::sin(a);
        // Solid core.
        Vertex(0.0f, 0.0f, kWhite);
        Vertex(core * prevX, core * prevY, kWhite);
        Vertex(core * x, core * y, kWhite);
        // Soft band from the core out to the rim.
        Vertex(core * prevX, core * prevY, kWhite);
        Vertex(prevX, prevY, kClear);
        Vertex(x, y, kClear);
        Vertex(core * prevX, core * prevY, kWhite);
        Vertex(x, y, kClear);
        Vertex(core * x, core * y, kWhite);
        prevX = x;
        prevY = y;
    }
    return GraphicsSystem::TriEnd();
}

Mesh* BuildCorner(int32_t shape) {
    // Counter-clockwise corners of each wedge; the lit corner is marked.
    struct Corner {
        float x, y;
        bool lit;
    };
    // The row index is the shape. Its lit corner is the one Light::Animate holds in place while
    // the size changes.
    static const Corner kWedges[4][3] = {
        {{0.5f, 0.5f, false}, {-0.5f, 0.5f, true}, {-0.5f, -0.5f, false}},
        {{0.5f, 0.5f, true}, {-0.5f, 0.5f, false}, {0.5f, -0.5f, false}},
        {{-0.5f, 0.5f, false}, {-0.5f, -0.5f, true}, {0.5f, -0.5f, false}},
        {{0.5f, 0.5f, false}, {-0.5f, -0.5f, false}, {0.5f, -0.5f, true}},
    };
    if (shape < 0 || shape > 3) return nullptr;
    GraphicsSystem::TriStart();
    for (const Corner& c : kWedges[shape])
        Vertex(c.x, c.y, c.lit ? kWhite : kClear);
    return GraphicsSystem::TriEnd();
}

} // namespace LightShapes
