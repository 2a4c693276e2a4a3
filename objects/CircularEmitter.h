#pragma once
// An emitter that pushes each particle out along its own direction by a random radius.
#include "objects/ParticleEmitter.h"

class CircularEmitter : public ParticleEmitter {
  public:
    float radiusMin = 0.0f;
    float radiusMax = 0.0f;
    bool velDirFromSpawnPos = false;

    CircularEmitter();
    explicit CircularEmitter(const std::string& path);
    ~CircularEmitter() override;

    Particle* Spawn() override;
    void Read(std::istream& in) override;
    void Write(std::ostream& out) const override;
};
