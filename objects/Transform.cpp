/*
 * Builds the 3 x 3 matrices that place objects and cameras, composing them from elementary ones
 * that start as the identity and fill in only their own cells.
 */
#include "objects/Transform.h"

#include <cmath>

Mat3 Mat3::Translation(float x, float y) {
    Mat3 r;
    r.m[2] = x;
    r.m[5] = y;
    return r;
}

Mat3 Mat3::Rotation(float degrees) {
    const float rad = DegToRad(degrees);
    const float c = std::cos(rad);
    const float s = std::sin(rad);
    Mat3 r;
    r.m[0] = c;
    r.m[1] = -s;
    r.m[3] = s;
    r.m[4] = c;
    return r;
}

Mat3 Mat3::Scale(float sx, float sy) {
    Mat3 r;
    r.m[0] = sx;
    r.m[4] = sy;
    return r;
}

// The right-hand matrix acts on a point first, so in Transform::Matrix a point is scaled, then
// rotated, then moved.
Mat3 Mat3::operator*(const Mat3& rhs) const {
    Mat3 r;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 3; ++k)
                sum += m[row * 3 + k] * rhs.m[k * 3 + col];
            r.m[row * 3 + col] = sum;
        }
    }
    return r;
}

Vec2 Mat3::Apply(Vec2 p) const {
    return Vec2{m[0] * p.x + m[1] * p.y + m[2], m[3] * p.x + m[4] * p.y + m[5]};
}

Mat3 Transform::Matrix() const {
    return Mat3::Translation(x, y) * Mat3::Rotation(angle) * Mat3::Scale(scaleX, scaleY);
}

// Undoes the steps of Matrix in reverse order: with x 10, scaleX 2 and angle 0, a point at x 14
// becomes (14 - 10) / 2 = 2.
Mat3 Transform::InverseMatrix() const {
    float invX = 0.0f;
    float invY = 0.0f;
    // Zero factors avoid a division by zero and send every point to the origin.
    if (scaleX != 0.0f && scaleY != 0.0f) {
        invX = 1.0f / scaleX;
        invY = 1.0f / scaleY;
    }
    return Mat3::Scale(invX, invY) * Mat3::Rotation(-angle) * Mat3::Translation(-x, -y);
}
