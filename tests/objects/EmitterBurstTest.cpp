// An emitter file can ask for any rate: one with an absurd rate fills its whole (capped) pool
// in a single frame, and again every time its particles die together. Such a frame must cost
// time in proportion to the particles it spawns. The figures are printed, not checked: time
// depends on the machine and the sanitizers.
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

TEST_F(EmitterBurstTest, AbsurdRateFillsThePoolInOneFrameAndRefillsItAfterEachDeath) {
    auto* e = new ParticleEmitter;
    e->emitRate = 4000000000u;
    e->infinite = true;
    e->persistent = true;
    // Every particle lives three frames, so the pool empties and refills again and again.
    e->lifetimeMin = e->lifetimeMax = 0.04f;
    e->velocityStartMin = 10.0f;
    e->velocityStartMax = 90.0f;
    e->directionAngleMax = 360.0f;
    e->sizeStartMin = e->sizeStartMax = Vec2{4, 4};
    e->colorStartMin = 0xFF000000;
    e->colorStartMax = 0xFFFFFFFF;
    ObjectManager::Create(e, OBJ_WORLD_EMITTER, Vec2{0, 0}, 0, Vec2{1, 1});
    const size_t capacity = e->pool.size();
    ASSERT_GT(capacity, 1000u);

    const double first = MillisecondsOf(e);
    EXPECT_EQ(e->liveParticles.size(), capacity); // the burst stops at the pool's end
    EXPECT_EQ(e->emitted, capacity);

    double worst = first;
    uint32_t refills = 0;
    for (int frame = 0; frame < 12; ++frame) {
        const uint32_t before = e->emitted;
        worst = std::max(worst, MillisecondsOf(e));
        if (e->emitted - before == capacity) ++refills;
        EXPECT_LE(e->liveParticles.size(), capacity);
    }
    EXPECT_GE(refills, 3u); // whole pools were spawned again after the deaths

    std::printf("[ figure ] %zu particles: first frame %.2f ms, worst of 13 frames %.2f ms\n",
                capacity, first, worst);
    RecordProperty("first_frame_ms", static_cast<int>(first));
    RecordProperty("worst_frame_ms", static_cast<int>(worst));
}

} // namespace
