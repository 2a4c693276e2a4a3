/*
 * Adds a radial offset to the base emitter's spawning and a few lines ahead of its file format.
 * One table drives both Read and Write, so the two stay in step.
 */
#include "objects/CircularEmitter.h"

#include "objects/EmitterFile.h"

#include <istream>
#include <ostream>
#include <string>

CircularEmitter::CircularEmitter() = default;

CircularEmitter::CircularEmitter(const std::string& path) {
    Load(path);
}

CircularEmitter::~CircularEmitter() = default;

Particle* CircularEmitter::Spawn() {
    Particle* p = ParticleEmitter::Spawn();
    // The base may yield no particle; the caller then gets null as well.
    if (p == nullptr) return nullptr;
    const float d = RandomBetween(radiusMin, radiusMax);
    // With direction (0, 1) and a radius of 5, a particle at (2, 3) moves to (2, 8).
    p->x += p->dirX * d;
    p->y += p->dirY * d;
    // Runs after the offset so that it sees the particle's final position.
    if (velDirFromSpawnPos) DirectionFromSpawnPosition(p);
    return p;
}

namespace {

// The ".Circular" format: these lines, then the ".Emitter" ones.
const EmitterFile::Field<CircularEmitter> kCircularFormat[] = {
    EmitterFile::Header<CircularEmitter>("CircularEmitterData:"),
    EmitterFile::Floats("Radius_min_max:", &CircularEmitter::radiusMin,
                        &CircularEmitter::radiusMax),
    EmitterFile::Flag("Vel_dir_depend_on_spawn_pos", &CircularEmitter::velDirFromSpawnPos),
    EmitterFile::Blank<CircularEmitter>(),
};

} // namespace

void CircularEmitter::Read(std::istream& in) {
    EmitterFile::ReadFields(in, *this, kCircularFormat);
    ReadBase(in);
}

void CircularEmitter::Write(std::ostream& out) const {
    EmitterFile::WriteFields(out, *this, kCircularFormat);
    WriteBase(out);
}
