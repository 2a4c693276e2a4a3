#pragma once
// An emitter that spawns particles in the band between two rectangles centred on its origin.
#include "objects/ParticleEmitter.h"

class RectangularEmitter : public ParticleEmitter {
  public:
    float rectMinWidth = 0.0f;
    float rectMinHeight = 0.0f;
    float rectMaxWidth = 0.0f;
    float rectMaxHeight = 0.0f;
    bool velDirFromSpawnPos = false;

    // Loads the default file "Pom.Rectangular" of the particles folder.
    RectangularEmitter();
    explicit RectangularEmitter(const std::string& path);
    ~RectangularEmitter() override;

    Particle* Spawn() override;
    void Read(std::istream& in) override;
    void Write(std::ostream& out) const override;
};
