/*
 * Spawns particles in the band between an inner and an outer rectangle centred on the emitter.
 * Spawn lets the base class prepare a particle, then shifts it by a random offset; the file holds
 * the rectangle lines first and the base settings after them.
 */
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
    // k runs from -100 to 99 and picks the pair of bands. With a width of 100 to 200 and a height
    // of up to 120, the side bands put ox at 50 to 99 on either side and oy at -60 to 59.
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
    // Has to follow the shift, since the direction is worked out from the particle's position.
    if (velDirFromSpawnPos) DirectionFromSpawnPosition(p);
    return p;
}

namespace {

// The ".Rectangular" format: these lines, then the ".Emitter" ones.
const EmitterFile::Field<RectangularEmitter> kRectangularFormat[] = {
    EmitterFile::Header<RectangularEmitter>("RectangularEmitterData:"),
    EmitterFile::Floats("Rectangle_min_size:", &RectangularEmitter::rectMinWidth,
                        &RectangularEmitter::rectMinHeight),
    EmitterFile::Floats("Rectangle_max_size:", &RectangularEmitter::rectMaxWidth,
                        &RectangularEmitter::rectMaxHeight),
    EmitterFile::Flag("Vel_dir_depend_on_spawn_pos:", &RectangularEmitter::velDirFromSpawnPos),
    EmitterFile::Blank<RectangularEmitter>(),
};

} // namespace

void RectangularEmitter::Read(std::istream& in) {
    EmitterFile::ReadFields(in, *this, kRectangularFormat);
    // Goes on in the same stream after the rectangle lines, so the order has to match Write.
    ReadBase(in);
}

void RectangularEmitter::Write(std::ostream& out) const {
    EmitterFile::WriteFields(out, *this, kRectangularFormat);
    WriteBase(out);
}
