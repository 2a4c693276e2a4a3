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
    if (p == nullptr) return nullptr;
    const float d = RandomBetween(radiusMin, radiusMax);
    p->x += p->dirX * d;
    p->y += p->dirY * d;
    if (velDirFromSpawnPos) DirectionFromSpawnPosition(p);
    return p;
}

void CircularEmitter::Read(std::istream& in) {
    using namespace EmitterFile;
    Skip(in); // "CircularEmitterData:"
    Skip(in);
    ReadPair(in, radiusMin, radiusMax);
    Skip(in);
    velDirFromSpawnPos = ReadFlag(in);
    ReadBase(in);
}

void CircularEmitter::Write(std::ostream& out) const {
    out << "CircularEmitterData:\n";
    out << "Radius_min_max: " << radiusMin << ", " << radiusMax << "\n";
    out << "Vel_dir_depend_on_spawn_pos " << (velDirFromSpawnPos ? 1 : 0) << "\n";
    out << "\n";
    WriteBase(out);
}
