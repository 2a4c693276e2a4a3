#include "objects/CircularEmitter.h"

#include <istream>
#include <ostream>
#include <string>

namespace {

void Skip(std::istream& in) {
    std::string word;
    in >> word;
}

float ReadFloatValue(std::istream& in) {
    float v = 0.0f;
    return (in >> v) ? v : 0.0f;
}

} // namespace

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
    Skip(in); // "CircularEmitterData:"
    Skip(in);
    radiusMin = ReadFloatValue(in);
    Skip(in);
    radiusMax = ReadFloatValue(in);
    Skip(in);
    int flag = 0;
    velDirFromSpawnPos = (in >> flag) && flag != 0;
    ReadBase(in);
}

void CircularEmitter::Write(std::ostream& out) const {
    out << "CircularEmitterData:\n";
    out << "Radius_min_max: " << radiusMin << ", " << radiusMax << "\n";
    out << "Vel_dir_depend_on_spawn_pos " << (velDirFromSpawnPos ? 1 : 0) << "\n";
    out << "\n";
    WriteBase(out);
}
