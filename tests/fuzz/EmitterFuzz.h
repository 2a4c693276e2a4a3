#pragma once
// The one property set of the three emitter formats: every number read is finite, writing
// what was read and reading it again gives the same file, the pool stays within its cap, and
// spawned particles have a unit (or zero) direction and finite places.
#include "FuzzSupport.h"

#include "objects/ParticleEmitter.h"

#include <sstream>
#include <string>

namespace fuzz {

inline void CheckBaseFields(const ParticleEmitter& e) {
    const float values[] = {
        e.toEmitMin,        e.toEmitMax,        e.lifetimeMin,       e.lifetimeMax,
        e.velocityStartMin, e.velocityStartMax, e.velocityEndMin,    e.velocityEndMax,
        e.sizeStartMin.x,   e.sizeStartMin.y,   e.sizeStartMax.x,    e.sizeStartMax.y,
        e.sizeEndMin.x,     e.sizeEndMin.y,     e.sizeEndMax.x,      e.sizeEndMax.y,
        e.rotationSpeedMin, e.rotationSpeedMax, e.directionAngleMin, e.directionAngleMax};
    for (float v : values)
        FUZZ_CHECK(Finite(v));
}

template <class Emitter, class CheckOwn>
void FuzzEmitter(const uint8_t* data, size_t size, CheckOwn checkOwn) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Emitter first;
    {
        std::istringstream in(text);
        first.Read(in);
    }
    CheckBaseFields(first);
    checkOwn(first);

    std::ostringstream written;
    first.Write(written);
    Emitter second;
    {
        std::istringstream in(written.str());
        second.Read(in);
    }
    std::ostringstream rewritten;
    second.Write(rewritten);
    FUZZ_CHECK(written.str() == rewritten.str());

    // Growing a pool to its cap costs milliseconds; the burst test covers that, so the
    // runs here stay fast by spawning only from pools of modest size.
    FUZZ_CHECK(first.ExpectedPoolSize() <= ParticleEmitter::kMaxPoolSize);
    if (first.ExpectedPoolSize() > 4096) return;
    first.Init();
    FUZZ_CHECK(first.pool.size() >= ParticleEmitter::kInitialPoolSize);
    FUZZ_CHECK(first.pool.size() <= ParticleEmitter::kMaxPoolSize);
    FUZZ_CHECK(first.emitInterval > 0.0f);
    for (int i = 0; i < 8; ++i) {
        Particle* p = first.Spawn();
        if (!p) break;
        const float length2 = p->dirX * p->dirX + p->dirY * p->dirY;
        FUZZ_CHECK(length2 == 0.0f || (length2 > 0.999f && length2 < 1.001f));
        FUZZ_CHECK(Finite(p->x) && Finite(p->y));
        FUZZ_CHECK(Finite(p->lifetime) && Finite(p->startSpeed) && Finite(p->endSpeed));
    }
    FUZZ_CHECK(first.liveParticles.size() <= first.pool.size());
}

} // namespace fuzz
