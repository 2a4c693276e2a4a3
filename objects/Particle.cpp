#include "objects/Particle.h"

#include "app/FrameRateController.h"
#include "graphics/ColourLerp.h"

void Particle::Activate() {
    age = 0.0f;
    alive = true;
    color = 0xFFFFFFFF;
}

bool Particle::Update() {
    return Step(static_cast<float>(FrameRateController::frameTime));
}

bool Particle::Step(float dt) {
    age += dt;
    if (age > lifetime) {
        alive = false;
        return false;
    }
    // A zero lifetime only survives a zero-length step; treat it as the end of life rather
    // than dividing by zero.
    const float t = lifetime > 0.0f ? age / lifetime : 1.0f;
    angle += rotationSpeed * dt;
    speed = startSpeed * (1.0f - t) + endSpeed * t;
    x += dirX * speed * dt;
    y += dirY * speed * dt;
    sizeX = sizeStartX * (1.0f - t) + sizeEndX * t;
    sizeY = sizeStartY * (1.0f - t) + sizeEndY * t;
    color = ColourLerp(colorStart, colorEnd, t);
    return alive;
}
