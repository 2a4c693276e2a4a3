#pragma once
// One particle of an emitter's pool. Held by value; it moves, grows, turns and fades between
// its start and end values over its lifetime.
#include <cstdint>

class Mesh;
class Texture;

class Particle {
  public:
    float x = 0.0f;
    float y = 0.0f;
    float sizeX = 1.0f;
    float sizeY = 1.0f;
    float angle = 0.0f;
    float dirX = 0.0f;
    float dirY = 0.0f;
    float speed = 0.0f;
    uint32_t color = 0;
    Mesh* mesh = nullptr;
    Texture* texture = nullptr;
    float sizeStartX = 0.0f;
    float sizeStartY = 0.0f;
    float sizeEndX = 0.0f;
    float sizeEndY = 0.0f;
    float startSpeed = 0.0f;
    float endSpeed = 0.0f;
    uint32_t colorStart = 0;
    uint32_t colorEnd = 0;
    float rotationSpeed = 0.0f;
    float lifetime = 0.0f;
    float age = 0.0f;
    bool alive = false;

    virtual ~Particle() = default;

    // age 0, alive, colour opaque white.
    virtual void Activate();
    // One step of the frame time. Returns false (and leaves everything else as it was) once
    // the age is strictly above the lifetime.
    virtual bool Update();
    // The same step with an explicit time.
    bool Step(float dt);
};
