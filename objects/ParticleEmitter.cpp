/*
 * Runs a particle effect from settings in a text file: reading fills the ranges and draws the
 * count, Init sizes the pool and the spawn interval from them, and Update purges, spawns and
 * steps. Settings have to be read before Init. The live and dead lists point into the pool and
 * freeSlots tracks its slots, so a change of the pool's size has to renew all three. A dead
 * particle stays listed, and its slot taken, until the next purge.
 */
#include "objects/ParticleEmitter.h"

#include "app/FrameRateController.h"
#include "app/GameRandom.h"
#include "graphics/ColourLerp.h"
#include "graphics/Renderer.h"
#include "objects/Camera.h"
#include "objects/EmitterFile.h"
#include "objects/ObjectManager.h"
#include "resources/ResourceManager.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace {

int EffectDraw() {
    return GameRandom::EffectDraw();
}

} // namespace

const bool* ParticleEmitter::pauseFlag = nullptr;

// The upper end is left out, and a span of 1 or more loses its fraction: 1 to 3.5 makes n 2 and
// gives 1 or 2. A smaller span counts in hundredths: 0 to 0.5 makes n 50 and gives 0.00 to 0.49.
float RandomBetween(float a, float b) {
    if (a == b) return a;
    const float d = b - a;
    if (!(d > 0.0f)) return a; // reversed or not-a-number ranges give the minimum
    if (d >= 1.0f) {
        const double steps = std::min(std::trunc(static_cast<double>(d)), 2147483647.0);
        const int64_t n = static_cast<int64_t>(steps);
        return a + static_cast<float>(EffectDraw() % n);
    }
    const int64_t n = static_cast<int64_t>(std::trunc(d * 100.0f));
    if (n <= 0) return a; // spans below 0.01 have no step
    return a + static_cast<float>(EffectDraw() % n) / 100.0f;
}

// The colours are treated as plain numbers, not channel by channel: between 0xFF000000 and
// 0xFF010000 the result lies in 0xFF000000 to 0xFF00FFFF, so green and blue can vary although both
// ends have them at zero. Equal colours return first, which keeps the modulus above zero.
uint32_t ColourBetween(uint32_t a, uint32_t b) {
    if (a == b) return a;
    const uint32_t lo = std::min(a, b);
    const uint32_t hi = std::max(a, b);
    return lo + static_cast<uint32_t>(EffectDraw()) % (hi - lo);
}

ParticleEmitter::ParticleEmitter() : pool(kInitialPoolSize) {
    liveParticles.reserve(pool.size());
    deadParticles.reserve(pool.size());
    freeSlots.Reset(pool.size());
}

// A derived class's Read cannot be reached while this base constructor runs. A class with its own
// format calls Load from its own constructor body, where the virtual Read resolves to that class.
ParticleEmitter::ParticleEmitter(const std::string& path) : ParticleEmitter() {
    if (const std::string* text = ResourceManager::GetEmitterText(path)) {
        std::istringstream in(*text);
        ParticleEmitter::Read(in);
    }
}

ParticleEmitter::~ParticleEmitter() = default;

void ParticleEmitter::Load(const std::string& path) {
    if (const std::string* text = ResourceManager::GetEmitterText(path)) {
        std::istringstream in(*text);
        Read(in);
    }
}

void ParticleEmitter::Read(std::istream& in) {
    ReadBase(in);
}

void ParticleEmitter::Write(std::ostream& out) const {
    WriteBase(out);
}

namespace {

// The ".Emitter" format, which also closes the ".Circular" and ".Rectangular" ones.
using EmitterFile::Field;
// Reading and writing both take this table, so an entry added, removed or moved changes the file
// layout in both directions.
const Field<ParticleEmitter> kBaseFormat[] = {
    EmitterFile::Header<ParticleEmitter>("ParticleEmitterData:"),
    EmitterFile::Floats("To_emit_min_max:", &ParticleEmitter::toEmitMin,
                        &ParticleEmitter::toEmitMax),
    EmitterFile::Count("Emit_rate:", &ParticleEmitter::emitRate),
    EmitterFile::Floats("Lifetime_min_max:", &ParticleEmitter::lifetimeMin,
                        &ParticleEmitter::lifetimeMax),
    EmitterFile::Blank<ParticleEmitter>(),
    EmitterFile::Floats("Velocity_start_min_max:", &ParticleEmitter::velocityStartMin,
                        &ParticleEmitter::velocityStartMax),
    EmitterFile::Floats("Velocity_end_min_max:", &ParticleEmitter::velocityEndMin,
                        &ParticleEmitter::velocityEndMax),
    EmitterFile::Blank<ParticleEmitter>(),
    EmitterFile::Size("Size_start_min:", &ParticleEmitter::sizeStartMin),
    EmitterFile::Size("Size_start_max:", &ParticleEmitter::sizeStartMax),
    EmitterFile::Size("Size_end_min:", &ParticleEmitter::sizeEndMin),
    EmitterFile::Size("Size_end_max:", &ParticleEmitter::sizeEndMax),
    EmitterFile::Blank<ParticleEmitter>(),
    EmitterFile::Floats("Rotation_speed_min_max:", &ParticleEmitter::rotationSpeedMin,
                        &ParticleEmitter::rotationSpeedMax),
    EmitterFile::Floats("DirectionAngle_min_max:", &ParticleEmitter::directionAngleMin,
                        &ParticleEmitter::directionAngleMax),
    EmitterFile::Blank<ParticleEmitter>(),
    EmitterFile::Colours("Color_start_min_max:", &ParticleEmitter::colorStartMin,
                         &ParticleEmitter::colorStartMax),
    EmitterFile::Colours("Color_end_min_max:", &ParticleEmitter::colorEndMin,
                         &ParticleEmitter::colorEndMax),
    EmitterFile::Blank<ParticleEmitter>(),
    EmitterFile::Flag("Persistent:", &ParticleEmitter::persistent),
    EmitterFile::Flag("Infinite:", &ParticleEmitter::infinite),
    EmitterFile::Flag("Emit_in_world:", &ParticleEmitter::emitInWorld),
    EmitterFile::Flag("Use_blend_mode:", &ParticleEmitter::useBlendMode),
};

} // namespace

void ParticleEmitter::ReadBase(std::istream& in) {
    EmitterFile::ReadFields(in, *this, kBaseFormat);

    emitted = 0;
    // The count is drawn once per read, and Init does not draw it again: 10 to 20 gives 10 to 19.
    // A negative or not-a-number draw becomes 0, and the cap is the largest float below 2^32, so
    // the conversion cannot overflow.
    const float drawn = std::trunc(RandomBetween(toEmitMin, toEmitMax));
    toEmit = drawn > 0.0f ? static_cast<uint32_t>(std::min(drawn, 4294967040.0f)) : 0u;
}

void ParticleEmitter::WriteBase(std::ostream& out) const {
    EmitterFile::WriteFields(out, *this, kBaseFormat);
}

void ParticleEmitter::GrowPool(size_t n) {
    if (n <= pool.size()) return;
    // Growing moves the particles: carry the list entries over by index.
    Particle* oldBase = pool.data();
    std::vector<size_t> live;
    std::vector<size_t> dead;
    for (Particle* p : liveParticles)
        live.push_back(static_cast<size_t>(p - oldBase));
    for (Particle* p : deadParticles)
        dead.push_back(static_cast<size_t>(p - oldBase));
    pool.resize(n);
    liveParticles.clear();
    deadParticles.clear();
    liveParticles.reserve(n);
    deadParticles.reserve(n);
    for (size_t i : live)
        liveParticles.push_back(&pool[i]);
    for (size_t i : dead)
        deadParticles.push_back(&pool[i]);
    RebuildFreeSlots();
}

void ParticleEmitter::RebuildFreeSlots() {
    freeSlots.Reset(pool.size());
    for (size_t i = 0; i < pool.size(); ++i)
        if (pool[i].alive) freeSlots.Take(i);
    // A particle that is dead but still listed counts as taken too; if its slot were handed out,
    // one particle would stand on the live list twice.
    for (const Particle* p : liveParticles)
        freeSlots.Take(static_cast<size_t>(p - pool.data()));
}

// Lifetimes from 1 to 3 seconds at 100 a second give (2.4 + 0.2) * 100 = 260 slots. This is an
// estimate, not a bound: once all slots are taken, Spawn returns null. A not-a-number product
// gives 0.
size_t ParticleEmitter::ExpectedPoolSize() const {
    const double expected =
        (static_cast<double>(lifetimeMax) * 0.8 + static_cast<double>(lifetimeMin) * 0.2) *
        static_cast<double>(emitRate);
    const double n = std::trunc(expected);
    if (!(n > 0.0)) return 0;
    return static_cast<size_t>(std::min(n, static_cast<double>(kMaxPoolSize)));
}

void ParticleEmitter::Init() {
    color = 0xFFFFFFFF;
    emitted = 0;
    emitTimer = 0.0f;
    GrowPool(ExpectedPoolSize());
    emitting = true;
    // A rate of 0 gives an infinite interval, which emitTimer does not reach, so nothing is
    // emitted and nothing is divided by zero.
    emitInterval = emitRate > 0 ? 1.0f / static_cast<float>(emitRate) : INFINITY;
}

// The ranges take their values one after another from the effect draw, so the order of these lines
// decides which property gets which number. The particle is listed here but not yet alive: without
// Activate, the next purge takes it off again.
Particle* ParticleEmitter::Spawn() {
    // A pool resized from outside (rather than through GrowPool) is picked up here.
    if (freeSlots.Size() != pool.size()) RebuildFreeSlots();
    const size_t slot = freeSlots.TakeLowest();
    if (slot == FreeSlots::kNone) return nullptr;
    Particle* p = &pool[slot];

    p->lifetime = RandomBetween(lifetimeMin, lifetimeMax);
    p->startSpeed = RandomBetween(velocityStartMin, velocityStartMax);
    p->endSpeed = RandomBetween(velocityEndMin, velocityEndMax);
    p->colorStart = ColourBetween(colorStartMin, colorStartMax);
    p->colorEnd = ColourBetween(colorEndMin, colorEndMax);
    p->rotationSpeed = RandomBetween(rotationSpeedMin, rotationSpeedMax);

    const float a = RandomBetween(directionAngleMin, directionAngleMax);
    const float r = a * 3.1415927f / 180.0f;
    float dx = std::cos(r);
    float dy = std::sin(r);
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len > 0.0f) {
        dx /= len;
        dy /= len;
    } else {
        dx = dy = 0.0f;
    }
    p->dirX = dx;
    p->dirY = dy;

    // In world mode the particle keeps the spot the emitter had at this moment and does not follow
    // it afterwards; otherwise it starts at the local origin and the emitter's position is added
    // when it is placed.
    if (emitInWorld) {
        p->x = transform.x;
        p->y = transform.y;
    } else {
        p->x = 0.0f;
        p->y = 0.0f;
    }

    p->sizeStartX = RandomBetween(sizeStartMin.x, sizeStartMax.x);
    p->sizeStartY = RandomBetween(sizeStartMin.y, sizeStartMax.y);
    p->sizeEndX = RandomBetween(sizeEndMin.x, sizeEndMax.x);
    p->sizeEndY = RandomBetween(sizeEndMin.y, sizeEndMax.y);

    p->texture = texture;
    p->mesh = mesh;
    liveParticles.push_back(p);
    return p;
}

void ParticleEmitter::DirectionFromSpawnPosition(Particle* p) const {
    // The origin has to match the start position Spawn used, so that the difference is just the
    // offset added since. An offset of (3, 4) has length 5 and gives (0.6, 0.8); no offset gives
    // no direction.
    const float ox = emitInWorld ? transform.x : 0.0f;
    const float oy = emitInWorld ? transform.y : 0.0f;
    const float vx = p->x - ox;
    const float vy = p->y - oy;
    const float len = std::sqrt(vx * vx + vy * vy);
    if (len > 0.0f) {
        p->dirX = vx / len;
        p->dirY = vy / len;
    } else {
        p->dirX = 0.0f;
        p->dirY = 0.0f;
    }
}

void ParticleEmitter::KillParticle(Particle* p) {
    if (p == nullptr || !p->alive) return; // a dead particle is already queued
    p->alive = false;
    deadParticles.push_back(p);
}

void ParticleEmitter::PurgeDead() {
    // A particle can also die without being queued (its owner stepped it to the end of its
    // life), so the pass looks at every particle; it keeps the spawn order of the rest.
    const Particle* base = pool.data();
    liveParticles.erase(std::remove_if(liveParticles.begin(), liveParticles.end(),
                                       [this, base](const Particle* p) {
                                           if (p->alive) return false;
                                           // remove_if shifts the pointers, not the particles, so
                                           // the distance from the pool's start is still the slot
                                           // number. The slot becomes free just as its entry
                                           // leaves the list.
                                           freeSlots.Free(static_cast<size_t>(p - base));
                                           return true;
                                       }),
                        liveParticles.end());
    deadParticles.clear();
}

void ParticleEmitter::Update() {
    // Purging first gives this update's spawns the slots of the particles that died, and it goes
    // on during a pause.
    PurgeDead();
    if (pauseFlag != nullptr && *pauseFlag && !runsWhilePaused) return;

    const float dt = static_cast<float>(FrameRateController::frameTime);
    if (emitting) {
        emitTimer += dt;
        // Time left over stays in emitTimer: an interval of 0.02 and a step of 0.05 spawn two
        // particles and carry 0.01 over. The count is tested before the loop and not after each
        // spawn, so with 9 of 10 emitted and three intervals due the total ends at 12.
        if ((infinite || emitted < toEmit) && emitTimer >= emitInterval) {
            uint32_t spawned = 0;
            do {
                emitTimer -= emitInterval;
                Particle* p = Spawn();
                if (p == nullptr) break;
                p->Activate();
                ++emitted;
                if (++spawned == kMaxSpawnsPerFrame) {
                    // A rate no effect needs: the frame's share is spent and the rest of
                    // its time is dropped rather than saved up without end.
                    emitTimer = 0.0f;
                    break;
                }
            } while (emitTimer >= emitInterval);
        }
    }

    // Particles born above get their first step now. One that died since the purge (killed
    // by its owner) is already queued and stands still until the next purge.
    for (Particle* p : liveParticles) {
        if (!p->alive) continue;
        if (!p->Update()) deadParticles.push_back(p);
    }

    // A particle that died in the walk above is still listed, so the emitter waits for the next
    // update's purge before it ends itself. DestroyObject queues the object without deleting it,
    // so this stays valid here.
    if (liveParticles.empty() && emitted >= toEmit && !persistent)
        ObjectManager::DestroyObject(this);
}

namespace {

// The emitter's and the camera's part of a particle's placement, worked out once per draw.
struct ParticleFrame {
    float ex, ey, esx, esy, ea, ce, se;
    bool hasView;
    float vx, vy, vsx, vsy, va, cv, sv;

    ParticleFrame(const Transform& e, bool inWorld, const Camera* camera)
        : ex(inWorld ? 0.0f : e.x), ey(inWorld ? 0.0f : e.y), esx(e.scaleX), esy(e.scaleY),
          ea(e.angle), ce(std::cos(DegToRad(e.angle))), se(std::sin(DegToRad(e.angle))),
          hasView(camera != nullptr), vx(0), vy(0), vsx(1), vsy(1), va(0), cv(1), sv(0) {
        if (camera == nullptr) return;
        const Transform& v = camera->transform;
        vx = v.x;
        vy = v.y;
        vsx = v.scaleX;
        vsy = v.scaleY;
        va = v.angle;
        cv = std::cos(DegToRad(v.angle));
        sv = std::sin(DegToRad(v.angle));
    }

    // Scales, turns, then shifts, first by the emitter and then by the camera. With an emitter at
    // (100, 50), scale 2 and angle 90, a local particle at (10, 0) lands at (100, 70). When
    // emitting in world, the emitter's scale and angle still apply to the particle's coordinates.
    Transform Place(const Particle& p) const {
        Transform l;
        l.scaleX = p.sizeX * esx;
        l.scaleY = p.sizeY * esy;
        l.angle = p.angle + ea;
        const float u = esx * p.x;
        const float v = esy * p.y;
        l.x = ex + ce * u - se * v;
        l.y = ey + se * u + ce * v;
        if (!hasView) return l;
        Transform w;
        w.scaleX = vsx * l.scaleX;
        w.scaleY = vsy * l.scaleY;
        w.angle = va + l.angle;
        const float wu = vsx * l.x;
        const float wv = vsy * l.y;
        w.x = vx + cv * wu - sv * wv;
        w.y = vy + sv * wu + cv * wv;
        return w;
    }
};

} // namespace

Transform ParticleEmitter::ParticleTransform(const Particle& p, const Camera* camera) const {
    return ParticleFrame(transform, emitInWorld, camera).Place(p);
}

void ParticleEmitter::Draw(Camera* camera) {
    if (!visible) return;
    // The mode found here is put back at the end, so additive blending does not carry over into
    // what is drawn next.
    const int32_t previousBlend = Renderer::blendMode;
    if (useBlendMode && previousBlend != Renderer::BLEND_ADDITIVE)
        Renderer::setBlendMode(Renderer::BLEND_ADDITIVE);

    const ParticleFrame placement(transform, emitInWorld, camera);
    for (const Particle* p : liveParticles) {
        if (p->mesh == nullptr) continue;
        const Transform l = placement.Place(*p);
        const Mat3 m = l.Matrix();
        Renderer::setObjectMatrix(m.Data());
        Renderer::setTexture1(p->texture);
        Renderer::setObjectColorARGB(p->color);
        Renderer::Draw(p->mesh);
    }

    Renderer::setBlendMode(previousBlend);
}
