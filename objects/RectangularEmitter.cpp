#include "objects/RectangularEmitter.h"

#include "app/GameRandom.h"
#include "objects/EmitterFile.h"

#include <istream>
#include <ostream>
#include <string>

namespace {

// -1 or +1, from a draw in -100..99 that is not 0.
float DrawSign() {
    int s = 0;
    do {
        s = GameRandom::EffectDraw() % 200 - 100;
    } while (s == 0);
    return s > 0 ? -1.0f : 1.0f;
}

} // namespace

RectangularEmitter::RectangularEmitter() {
    Load("assets/particles/Pom.Rectangular");
}

RectangularEmitter::RectangularEmitter(const std::string& path) {
    Load(path);
}

RectangularEmitter::~RectangularEmitter() = default;

Particle* RectangularEmitter::Spawn() {
    Particle* p = ParticleEmitter::Spawn();
    if (p == nullptr) return nullptr;
    const float signX = DrawSign();
    const float signY = DrawSign();
    const int k = GameRandom::EffectDraw() % 200 - 100;
    float ox = 0.0f;
    float oy = 0.0f;
    if (k <= 0) { // left or right band
        ox = RandomBetween(rectMinWidth / 2.0f, rectMaxWidth / 2.0f) * signX;
        oy = RandomBetween(-rectMaxHeight / 2.0f, rectMaxHeight / 2.0f);
    } else { // top or bottom band
        ox = RandomBetween(-rectMaxWidth / 2.0f, rectMaxWidth / 2.0f);
        oy = RandomBetween(rectMinHeight / 2.0f, rectMaxHeight / 2.0f) * signY;
    }
    p->x += ox;
    p->y += oy;
    if (velDirFromSpawnPos) DirectionFromSpawnPosition(p);
    return p;
}

void RectangularEmitter::Read(std::istream& in) {
    using namespace EmitterFile;
    Skip(in); // "RectangularEmitterData:"
    Skip(in);
    ReadPair(in, rectMinWidth, rectMinHeight);
    Skip(in);
    ReadPair(in, rectMaxWidth, rectMaxHeight);
    Skip(in);
    velDirFromSpawnPos = ReadFlag(in);
    ReadBase(in);
}

void RectangularEmitter::Write(std::ostream& out) const {
    out << "RectangularEmitterData:\n";
    out << "Rectangle_min_size: " << rectMinWidth << ", " << rectMinHeight << "\n";
    out << "Rectangle_max_size: " << rectMaxWidth << ", " << rectMaxHeight << "\n";
    out << "Vel_dir_depend_on_spawn_pos: " << (velDirFromSpawnPos ? 1 : 0) << "\n";
    out << "\n";
    WriteBase(out);
}
