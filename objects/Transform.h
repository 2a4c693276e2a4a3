#pragma once
// Placement of scene objects and cameras, and the small 2-D matrix maths they share.
#include <cstdint>

// A pair of floats: positions and sizes passed to calls.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

// 3 x 3 matrix, row-major: m[row * 3 + column]. Points are column vectors (x, y, 1).
struct Mat3 {
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

    static Mat3 Identity() { return Mat3{}; }
    static Mat3 Translation(float x, float y);
    static Mat3 Rotation(float degrees); // counter-clockwise, y up
    static Mat3 Scale(float sx, float sy);

    Mat3 operator*(const Mat3& rhs) const;
    Vec2 Apply(Vec2 p) const; // transforms the point (p.x, p.y, 1)
    const float* Data() const { return m; }
};

// Position, size of the unit quad and rotation (degrees, counter-clockwise, y up).
struct Transform {
    float x = 0.0f;
    float y = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float angle = 0.0f;

    // translation(x, y) x rotation(angle) x scale(scaleX, scaleY)
    Mat3 Matrix() const;
    // scale(1/scaleX, 1/scaleY) x rotation(-angle) x translation(-x, -y); both inverse scale
    // factors are 0 when either scale is 0. Turns screen positions into positions seen
    // through a camera.
    Mat3 InverseMatrix() const;
};

// Degrees to radians with the constant the draw code uses throughout.
inline float DegToRad(float degrees) {
    return degrees * 6.2831855f / 360.0f;
}
