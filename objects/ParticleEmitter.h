#pragma once
// A scene object that owns a fixed pool of particles, spawns them at a steady rate with
// randomised properties read from a small text file, moves and fades them, draws them as
// quads and destroys itself once it has emitted its count and all its particles are gone.
// No particle is allocated while an effect runs: the pool is sized once in Init.
#include "objects/FreeSlots.h"
#include "objects/GameObj.h"
#include "objects/Particle.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class ParticleEmitter : public GameObj {
  public:
    bool persistent = false;      // stays alive after its particles are exhausted
    bool runsWhilePaused = false; // goes on while pauseFlag is set (a screen over the paused game)
    bool infinite = false;        // emits without a count limit
    bool emitInWorld = false;     // particles live in world coordinates instead of emitter-local
    bool useBlendMode = false;    // additive blending
    bool emitting = false;
    uint32_t toEmit = 0;
    float toEmitMin = 0.0f;
    float toEmitMax = 0.0f;
    uint32_t emitted = 0;
    uint32_t emitRate = 0; // particles per second
    float emitInterval = 0.0f;
    float emitTimer = 0.0f;
    float lifetimeMin = 0.0f;
    float lifetimeMax = 0.0f;
    float velocityStartMin = 0.0f;
    float velocityStartMax = 0.0f;
    float velocityEndMin = 0.0f;
    float velocityEndMax = 0.0f;
    Vec2 sizeStartMin;
    Vec2 sizeStartMax;
    Vec2 sizeEndMin;
    Vec2 sizeEndMax;
    float rotationSpeedMin = 0.0f;
    float rotationSpeedMax = 0.0f;
    float directionAngleMin = 0.0f;
    float directionAngleMax = 0.0f;
    uint32_t colorStartMin = 0;
    uint32_t colorStartMax = 0;
    uint32_t colorEndMin = 0;
    uint32_t colorEndMax = 0;
    std::vector<Particle> pool;
    // In spawn order. Both lists hold pointers into pool and keep a capacity of the pool's
    // size, so adding to them never allocates.
    std::vector<Particle*> liveParticles;
    std::vector<Particle*> deadParticles;

    static constexpr uint32_t kInitialPoolSize = 100;
    // Upper bound of a pool, so that a mistyped rate or lifetime in a data file cannot ask
    // for gigabytes of particles.
    static constexpr size_t kMaxPoolSize = 65536;
    // Most particles one update spawns, so that one frame's spawning stays within a frame's
    // time whatever the rate. Effects spawn at most a few hundred a frame.
    static constexpr uint32_t kMaxSpawnsPerFrame = 4096;

    ParticleEmitter();
    // Reads the file (kept by the resource manager) with the base (".Emitter") reader,
    // whatever the object's class.
    explicit ParticleEmitter(const std::string& path);
    ~ParticleEmitter() override;

    void Init() override;
    // The pool size Init gives the settings read: the particles alive at once at the rate,
    // with a lifetime weighted 0.8 towards the maximum, capped at kMaxPoolSize.
    size_t ExpectedPoolSize() const;
    void Update() override;
    void Draw(Camera* camera) override;

    // Takes a free particle from the pool and gives it its random properties; null when the
    // pool is exhausted.
    virtual Particle* Spawn();
    virtual void Read(std::istream& in);
    virtual void Write(std::ostream& out) const;

    // Runs the class's own reader on the file, as the resource manager keeps it (read from disk
    // once per path); a missing file changes nothing.
    void Load(const std::string& path);
    void KillParticle(Particle* p);
    // Where Draw puts a particle: the emitter's transform (its position taken as the origin
    // when emitting in world) and then the camera, if any, applied to the particle.
    Transform ParticleTransform(const Particle& p, const Camera* camera) const;
    // Takes every particle that is no longer alive off the live list, queued or not.
    void PurgeDead();

    // Level pause seam: when it points at true, emitters purge but neither emit nor move
    // (unless runsWhilePaused).
    // The level state points it at its paused flag; null means never paused.
    static const bool* pauseFlag;

  protected:
    void ReadBase(std::istream& in);
    void WriteBase(std::ostream& out) const;
    // Makes the direction of a spawned particle point away from the emitter's origin.
    void DirectionFromSpawnPosition(Particle* p) const;
    void GrowPool(size_t n);

  private:
    // Marks free every slot that is neither alive nor listed; called whenever the pool's size
    // changes.
    void RebuildFreeSlots();

    // The pool's slots that Spawn may hand out: not alive and no longer listed.
    FreeSlots freeSlots;
};

// A file range drawn with the effect random draw: a when a equals b; whole steps above a for
// spans of at least 1; otherwise steps of 0.01 above a.
float RandomBetween(float a, float b);
// A packed colour between two, drawn as one 32-bit number: lo + draw mod (hi - lo).
uint32_t ColourBetween(uint32_t a, uint32_t b);
