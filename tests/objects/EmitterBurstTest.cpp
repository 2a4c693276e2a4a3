// An emitter file can ask for any rate. One with an absurd rate spawns a bounded number of
// particles a frame until its (capped) pool is full, and again as its particles die; such a
// frame must cost time in proportion to the particles it spawns, not to the pool squared. The
// figures are printed, not checked: time depends on the machine and the sanitizers.
#include "ObjectsTestSupport.h"

#include "objects/ParticleEmitter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using objtest::SceneFixture;

class EmitterBurstTest : public SceneFixture {};

double MillisecondsOf(ParticleEmitter* e) {
    const auto start = std::chrono::steady_clock::now();
    e->Update();
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count();
}

TEST_F(EmitterBurstTest, AbsurdRateSpawnsABoundedShareEachFrameUntilThePoolIsFull) {
    auto* e = new ParticleEmitter;
    e->emitRate = 4000000000u;
    e->infinite = true;
    e->persistent = true;
    e->lifetimeMin = e->lifetimeMax = 1.0f;
    e->velocityStartMin = 10.0f;
    e->velocityStartMax = 90.0f;
    e->directionAngleMax = 360.0f;
    e->sizeStartMin = e->sizeStartMax = Vec2{4, 4};
    e->colorStartMin = 0xFF000000;
    e->colorStartMax = 0xFFFFFFFF;
    ObjectManager::Create(e, OBJ_WORLD_EMITTER, Vec2{0, 0}, 0, Vec2{1, 1});
    const size_t capacity = e->pool.size();
    ASSERT_EQ(capacity, ParticleEmitter::kMaxPoolSize);
    const uint32_t share = ParticleEmitter::kMaxSpawnsPerFrame;

    double worst = 0.0, total = 0.0;
    int frames = 0;
    // The pool fills a share at a time, the last frames against an almost full pool.
    while (e->liveParticles.size() < capacity && frames < 100) {
        const uint32_t before = e->emitted;
        const double ms = MillisecondsOf(e);
        worst = std::max(worst, ms);
        total += ms;
        ++frames;
        EXPECT_EQ(e->emitted - before, share);
    }
    EXPECT_EQ(e->liveParticles.size(), capacity);
    EXPECT_EQ(frames, static_cast<int>(capacity / share));
    // Full: nothing more until particles die.
    MillisecondsOf(e);
    EXPECT_EQ(e->emitted, capacity);

    std::printf("[ figure ] pool of %zu filled %u a frame: worst frame %.2f ms, mean %.2f ms\n",
                capacity, share, worst, total / frames);
    RecordProperty("worst_frame_us", static_cast<int>(worst * 1000));
}

} // namespace
