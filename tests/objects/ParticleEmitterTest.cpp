// Particle emitters: the random ranges, the emission and life rules, pool exhaustion,
// where particles live and are drawn, and the three file formats.
#include "ObjectsTestSupport.h"

#include "objects/Camera.h"
#include "objects/CircularEmitter.h"
#include "objects/RectangularEmitter.h"
#include "resources/ResourceManager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

using objtest::SceneFixture;

class ParticleTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Emitters draw from std::rand, so a fixed seed makes each test see the same particles on
        // every run with the same library.
        std::srand(1234);
    }
    // An emitter with fixed settings: rate, count, lifetime, speed 100 straight along +x.
    template <class E = ParticleEmitter>
    E* MakeEmitter(uint32_t rate, uint32_t count, float lifetime, Vec2 at = Vec2{0, 0},
                   bool inWorld = false) {
        // The settings go in before Create, because Create calls Init, and Init sizes the pool
        // from the rate and the lifetime.
        auto* e = new E;
        e->emitRate = rate;
        e->toEmit = count;
        // Equal ends make the random draw return exactly that value, which is how the tests get
        // particles they can predict.
        e->lifetimeMin = e->lifetimeMax = lifetime;
        e->velocityStartMin = e->velocityStartMax = 100.0f;
        e->velocityEndMin = e->velocityEndMax = 100.0f;
        e->sizeStartMin = e->sizeStartMax = Vec2{4, 4};
        e->sizeEndMin = e->sizeEndMax = Vec2{2, 2};
        e->colorStartMin = e->colorStartMax = 0xFFFFFFFF;
        e->colorEndMin = e->colorEndMax = 0x00FFFFFF;
        e->emitInWorld = inWorld;
        return ObjectManager::Create(e, OBJ_WORLD_EMITTER, at, 0, Vec2{1, 1});
    }
};

// The upper end is never returned: 1 to 3 gives 1 and 2. Reversed or nearly equal ends fall back
// to the first argument.
TEST(RandomBetweenTest, WholeStepsForWideRangesHundredthsForNarrowOnes) {
    std::srand(99);
    const struct {
        float a, b;
        std::set<float> allowed; // empty: any hundredth in [a, b)
    } cases[] = {
        {1.0f, 3.0f, {1.0f, 2.0f}},
        {2.0f, 2.0f, {2.0f}},
        {10.0f, 20.0f, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {0.5f, 0.8f, {}},
        {5.0f, 1.0f, {5.0f}},   // reversed: the minimum
        {1.0f, 1.005f, {1.0f}}, // below one hundredth: no step
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " .. " + std::to_string(c.b));
        std::set<float> seen;
        for (int i = 0; i < 2000; ++i) {
            const float v = RandomBetween(c.a, c.b);
            seen.insert(v);
            if (c.allowed.empty()) {
                EXPECT_GE(v, c.a);
                EXPECT_LT(v, c.b);
                // Counts the hundredths above the lower end; a value off that grid would leave a
                // fraction here.
                const float hundredths = (v - c.a) * 100.0f;
                EXPECT_NEAR(hundredths, std::round(hundredths), 1e-3f);
            }
        }
        if (!c.allowed.empty()) {
            // Comparing whole sets catches a value that never comes up as well as one that should
            // not. With 2000 draws, missing one of at most 30 values by chance is practically
            // impossible.
            EXPECT_EQ(seen, c.allowed);
        } else {
            EXPECT_EQ(seen.size(), 30u); // 0.50 .. 0.79
        }
    }
}

TEST(RandomBetweenTest, EqualEndsDrawNothing) {
    std::srand(5);
    const int expected = std::rand();
    // The same seed again: if either call below took a number from the generator, the next
    // std::rand would no longer match.
    std::srand(5);
    RandomBetween(2.0f, 2.0f);
    ColourBetween(0xFF112233, 0xFF112233);
    EXPECT_EQ(std::rand(), expected);
}

TEST(RandomBetweenTest, ColourIsDrawnAsOneNumberBetweenTheEnds) {
    std::srand(7);
    for (int i = 0; i < 500; ++i) {
        // The ends are passed higher first. Unlike RandomBetween, which returns its first argument
        // for reversed ends, this still draws between them, and the higher one stays excluded.
        const uint32_t c = ColourBetween(0xFF000010, 0xFF000000);
        EXPECT_GE(c, 0xFF000000u);
        EXPECT_LT(c, 0xFF000010u);
    }
}

TEST_F(ParticleTest, FastEmitterReleasesTheFramesSavedTimeAtOnceThenStops) {
    // 1000 per second and 5 to emit: the count is tested once per frame, so the first
    // frame of 1/60 s emits 16 particles, and no more follow.
    ParticleEmitter* e = MakeEmitter(1000, 5, 10.0f);
    EXPECT_EQ(e->pool.size(), 10000u); // 1000 per second x 10 s
    e->Update();
    // One particle per millisecond and 16.67 ms in the frame make 16 births, although only 5 were
    // asked for.
    EXPECT_EQ(e->emitted, 16u);
    EXPECT_EQ(e->liveParticles.size(), 16u);
    e->Update();
    EXPECT_EQ(e->emitted, 16u);
}

TEST_F(ParticleTest, ToEmitIsDrawnFromItsRangeWhenTheFileIsRead) {
    std::set<uint32_t> seen;
    for (int i = 0; i < 400; ++i) {
        // The count is drawn anew on each Read, so the test reads the same text many times and
        // looks at the spread: 10 to 19, with 20 excluded.
        std::istringstream in("ParticleEmitterData:\nTo_emit_min_max: 10, 20\n");
        ParticleEmitter e;
        e.Read(in);
        seen.insert(e.toEmit);
    }
    EXPECT_EQ(*seen.begin(), 10u);
    EXPECT_EQ(*seen.rbegin(), 19u);
    EXPECT_EQ(seen.size(), 10u);
}

TEST_F(ParticleTest, EmitterEndsItselfWhenItsCountIsOutAndItsParticlesAreGone) {
    ParticleEmitter* none = MakeEmitter(10, 0, 1.0f); // nothing to emit
    // With 0 to emit the count is used up from the start, and with no live particles the emitter
    // ends at once. Only the persistent flag keeps the next one alive.
    none->Update();
    EXPECT_FALSE(none->alive);

    ParticleEmitter* kept = MakeEmitter(10, 0, 1.0f);
    kept->persistent = true;
    kept->Update();
    EXPECT_TRUE(kept->alive);

    // Infinite but not persistent: its first frame ends before the first interval has
    // passed, with no live particle.
    ParticleEmitter* endless = MakeEmitter(10, 0, 1.0f);
    // At 10 per second the first birth is due after 0.1 s, while the frame lasts only 0.017 s.
    endless->infinite = true;
    endless->Update();
    EXPECT_FALSE(endless->alive);

    ParticleEmitter* burst = MakeEmitter(60, 2, 0.04f);
    int frames = 0;
    // The limit of 100 turns an emitter that never ends into a failed check instead of a hang.
    while (burst->alive && frames < 100) {
        burst->Update();
        ++frames;
    }
    EXPECT_EQ(burst->emitted, 2u);
    // A particle is also stepped in the frame of its birth. The first one is 3/60 = 0.05 s old in
    // frame 3, which is above its 0.04 s lifetime.
    EXPECT_EQ(frames, 5); // born in frames 1 and 2, dead in 3 and 4, purged and done in 5
}

TEST_F(ParticleTest, MissingFileGivesAnEmitterThatEndsInItsFirstUpdate) {
    auto* e = ObjectManager::Create(new CircularEmitter("assets/particles/None.Circular"),
                                    OBJ_WORLD_EMITTER, Vec2{}, 0, Vec2{1, 1});
    // Without a file the settings keep their zero defaults. Update has to cope with a rate of 0,
    // which has no interval between births.
    EXPECT_EQ(e->emitRate, 0u);
    e->Update();
    EXPECT_FALSE(e->alive);
    EXPECT_TRUE(e->liveParticles.empty());
}

TEST_F(ParticleTest, ParticleDiesOnlyWhenItsAgeIsStrictlyAboveItsLifetime) {
    Particle p;
    p.lifetime = 0.5f;
    p.Activate();
    // 0.25 and 0.5 are exact in binary, so two steps land precisely on the lifetime and really
    // test the equal case.
    EXPECT_TRUE(p.Step(0.25f));
    EXPECT_TRUE(p.Step(0.25f)); // age equals lifetime: still alive
    EXPECT_FALSE(p.Step(0.01f));
    EXPECT_FALSE(p.alive);

    Particle zero;
    zero.lifetime = 0.0f;
    zero.Activate();
    // With no lifetime at all, any step longer than zero ends the particle.
    EXPECT_FALSE(zero.Step(1.0f / 60.0f));
    Particle frozen; // a zero step on a zero lifetime must not divide by zero
    frozen.Activate();
    EXPECT_TRUE(frozen.Step(0.0f));
    EXPECT_FALSE(std::isnan(frozen.sizeX));
}

TEST_F(ParticleTest, ParticleMovesGrowsAndFadesBetweenItsEnds) {
    Particle p;
    p.lifetime = 1.0f;
    p.dirX = 1.0f;
    p.startSpeed = 100.0f;
    p.endSpeed = 0.0f;
    p.sizeStartX = p.sizeStartY = 10.0f;
    p.rotationSpeed = 90.0f;
    p.colorStart = 0xFF000000;
    p.colorEnd = 0x00000000;
    p.Activate();
    EXPECT_TRUE(p.Step(0.5f));
    EXPECT_FLOAT_EQ(p.speed, 50.0f);
    // The speed is updated before the move: 50 x 0.5 = 25. Moving at the old speed would give 50,
    // and at the average of the two 37.5.
    EXPECT_FLOAT_EQ(p.x, 25.0f);
    EXPECT_FLOAT_EQ(p.sizeX, 5.0f);
    EXPECT_FLOAT_EQ(p.angle, 45.0f);
    // Half of 255 is 127.5, and the fraction is cut off rather than rounded.
    EXPECT_EQ(p.color >> 24, 127u);
}

TEST_F(ParticleTest, ExhaustedPoolStallsUntilParticlesDie) {
    // 60 per second for 2 s lives, but only 10 slots: the pool is not grown past what Init
    // chose, so emission stalls at 10 until the first particles expire.
    ParticleEmitter* e = MakeEmitter(600, 1000, 2.0f);
    e->pool.resize(10); // as if Init had sized it for 10 (the lists keep their capacity)
    e->infinite = true;
    // At 600 per second, two frames call for about 20 births, twice what the pool can hold.
    e->Update();
    e->Update();
    EXPECT_EQ(e->liveParticles.size(), 10u);
    EXPECT_EQ(e->emitted, 10u);
    for (int i = 0; i < 60; ++i)
        e->Update(); // one more second: nobody dies yet
    // 62 frames have passed, about 1.03 s of the 2 s lifetime, so all slots are still taken.
    EXPECT_EQ(e->emitted, 10u);
    // This brings the total to 124 frames, or 2.07 s. The first particles have expired and been
    // purged by then, and their slots are filled again.
    for (int i = 0; i < 62; ++i)
        e->Update();
    EXPECT_GT(e->emitted, 10u);
    EXPECT_LE(e->liveParticles.size(), 10u);
}

TEST_F(ParticleTest, WorldParticlesStayWhereTheyWereBornLocalOnesFollowTheEmitter) {
    Camera cam("cam");
    cam.transform = Transform{10.0f, 0.0f, 2.0f, 2.0f, 0.0f};
    for (bool inWorld : {true, false}) {
        SCOPED_TRACE(inWorld ? "in world" : "local");
        ParticleEmitter* e = MakeEmitter(60, 2, 5.0f, Vec2{100, 50}, inWorld);
        // With no speed of its own, a particle can only appear to move because the emitter did.
        e->velocityStartMin = e->velocityStartMax = 0.0f;
        e->velocityEndMin = e->velocityEndMax = 0.0f;
        e->Update();
        ASSERT_EQ(e->liveParticles.size(), 1u);
        const Particle& p = *e->liveParticles.front();
        // A world particle stores its place in the world, a local one its offset from the emitter.
        // Code that reads x directly has to know which kind it has.
        EXPECT_EQ(p.x, inWorld ? 100.0f : 0.0f);

        e->transform.x = 300.0f; // the owner moves the emitter
        e->transform.y = -20.0f;
        const Transform drawn = e->ParticleTransform(p, nullptr);
        EXPECT_FLOAT_EQ(drawn.x, inWorld ? 100.0f : 300.0f);
        EXPECT_FLOAT_EQ(drawn.y, inWorld ? 50.0f : -20.0f);
        // The particle is one frame into its 5 s life, so it has gone 1/300 of the way from size 4
        // to size 2.
        EXPECT_FLOAT_EQ(drawn.scaleX, 4.0f * (1.0f - 1.0f / 300.0f) + 2.0f / 300.0f);
        // The camera scales by 2 and then shifts by 10, so x = 100 is seen at 210 and x = 300 at
        // 610.
        const Transform viewed = e->ParticleTransform(p, &cam);
        EXPECT_FLOAT_EQ(viewed.x, 10.0f + 2.0f * drawn.x);
        EXPECT_FLOAT_EQ(viewed.scaleX, 2.0f * drawn.scaleX);

        e->Update();
        ASSERT_EQ(e->liveParticles.size(), 2u);
        const Particle& q = *e->liveParticles.back();
        EXPECT_EQ(e->ParticleTransform(q, nullptr).x, 300.0f) << "a new particle is born here";
    }
}

TEST_F(ParticleTest, CircularEmitterWithoutRadiusKeepsParticlesWhereTheyAreBorn) {
    auto* e = MakeEmitter<CircularEmitter>(600, 20, 1.0f, Vec2{40, 40}, true);
    // With a radius of 0 each particle is born right at the centre, where the offset has no
    // direction to take. Dividing by its zero length would give NaN.
    e->velDirFromSpawnPos = true;
    e->directionAngleMin = 0.0f;
    e->directionAngleMax = 360.0f;
    for (int i = 0; i < 5; ++i)
        e->Update();
    ASSERT_FALSE(e->liveParticles.empty());
    // The speed is still 100, so the particles can only stay put if their direction came out as
    // zero.
    for (const Particle* p : e->liveParticles) {
        EXPECT_EQ(p->x, 40.0f);
        EXPECT_EQ(p->y, 40.0f);
    }
}

TEST_F(ParticleTest, CircularAndRectangularBirthPlaces) {
    auto* ring = MakeEmitter<CircularEmitter>(6000, 100, 1.0f);
    ring->radiusMin = 20.0f;
    ring->radiusMax = 30.0f;
    ring->velDirFromSpawnPos = true;
    ring->directionAngleMin = 0.0f;
    ring->directionAngleMax = 360.0f;
    // Particles are stepped in the frame they are born in, so the speed has to be zero for their
    // positions to still show the birth places.
    ring->velocityStartMin = ring->velocityStartMax = 0.0f;
    ring->velocityEndMin = ring->velocityEndMax = 0.0f;
    ring->Update();
    ASSERT_FALSE(ring->liveParticles.empty());
    for (const Particle* p : ring->liveParticles) {
        const float r = std::hypot(p->x, p->y);
        // The small slack allows for float rounding in turning angle and radius into x and y and
        // back.
        EXPECT_GE(r, 19.99f);
        EXPECT_LT(r, 30.0f);
        // Pointing away from the centre.
        EXPECT_NEAR(p->dirX * p->y - p->dirY * p->x, 0.0f, 1e-3f);
        // The cross product above is also zero for a direction straight towards the centre; a
        // positive dot product rules that out.
        EXPECT_GT(p->dirX * p->x + p->dirY * p->y, 0.0f);
    }

    auto* band = MakeEmitter<RectangularEmitter>(6000, 100, 1.0f);
    // The sizes are full widths and heights centred on the emitter, so the limits below are
    // halves: 50 and 30 for the inner rectangle, 100 and 60 for the outer.
    band->rectMinWidth = 100.0f;
    band->rectMinHeight = 60.0f;
    band->rectMaxWidth = 200.0f;
    band->rectMaxHeight = 120.0f;
    band->velocityStartMin = band->velocityStartMax = 0.0f;
    band->velocityEndMin = band->velocityEndMax = 0.0f;
    band->Update();
    ASSERT_FALSE(band->liveParticles.empty());
    bool sides[4] = {};
    for (const Particle* p : band->liveParticles) {
        EXPECT_LE(std::fabs(p->x), 100.0f);
        EXPECT_LE(std::fabs(p->y), 60.0f);
        // Being clear of the inner rectangle on one axis is enough: a particle at (0, 40) lies in
        // the top or bottom strip.
        EXPECT_TRUE(std::fabs(p->x) >= 50.0f || std::fabs(p->y) >= 30.0f)
            << "inside the inner rectangle at " << p->x << ", " << p->y;
        // The flags add up over all particles, and one in a corner sets two of them. All four must
        // be set in the end, so births cannot favour one side.
        sides[0] |= p->x <= -50.0f;
        sides[1] |= p->x >= 50.0f;
        sides[2] |= p->y <= -30.0f;
        sides[3] |= p->y >= 30.0f;
    }
    EXPECT_TRUE(sides[0] && sides[1] && sides[2] && sides[3]);
}

TEST_F(ParticleTest, ExpiredParticleIsStillListedForTheFramesDrawThenPurged) {
    ParticleEmitter* e = MakeEmitter(60, 1, 0.02f);
    // Keeps the emitter from ending itself once its single particle is gone, so the lists can
    // still be checked.
    e->persistent = true;
    e->Update(); // born
    e->Update(); // age 0.033 > 0.02: dies this frame
    // Death only clears the flag and queues the particle. The live list changes at the next
    // update, so code that walks it must expect dead entries.
    ASSERT_EQ(e->liveParticles.size(), 1u);
    EXPECT_FALSE(e->liveParticles.front()->alive);
    EXPECT_EQ(e->deadParticles.size(), 1u);
    e->Update();
    EXPECT_TRUE(e->liveParticles.empty());
    EXPECT_TRUE(e->deadParticles.empty());
}

TEST_F(ParticleTest, ParticleSteppedToItsEndByItsOwnerIsPurgedThoughNeverQueued) {
    // An owner that drives the particles itself (the loot flight) steps them past their
    // lifetime without queueing them; the purge must still take them off the live list.
    ParticleEmitter* e = MakeEmitter(60, 2, 0.02f);
    e->persistent = true;
    e->Update();
    ASSERT_EQ(e->liveParticles.size(), 1u);
    Particle* p = e->liveParticles.front();
    // Called on the particle directly, so the emitter never learns of the death. The purge has to
    // go by the alive flag and not only by the queue.
    EXPECT_FALSE(p->Step(0.05f));
    ASSERT_TRUE(e->deadParticles.empty());
    e->PurgeDead();
    EXPECT_TRUE(e->liveParticles.empty());
}

TEST_F(ParticleTest, KilledParticleIsQueuedOnceAndItsSlotReused) {
    ParticleEmitter* e = MakeEmitter(60, 3, 5.0f);
    e->persistent = true;
    e->Update();
    Particle* first = e->liveParticles.front();
    e->KillParticle(first);
    // A second kill must not queue the particle again, or the purge would handle its slot twice.
    // Null is ignored.
    e->KillParticle(first);
    e->KillParticle(nullptr);
    EXPECT_EQ(e->deadParticles.size(), 1u);
    e->Update(); // purged, and its slot is the first free one again
    ASSERT_EQ(e->liveParticles.size(), 1u);
    // The purge comes before the births of the same update, and births take the lowest free slot,
    // so the very same particle object comes back to life. A pointer kept to a dead particle may
    // therefore refer to a new one.
    EXPECT_EQ(e->liveParticles.front(), first);
    EXPECT_TRUE(first->alive);
}

TEST_F(ParticleTest, PausedLevelFreezesEmittersAndSwitchingEmissionOffStopsBirths) {
    bool paused = true;
    // The flag is a static pointer to a local variable, so it has to be cleared before the test
    // returns. No ASSERT stands in between that could skip that.
    ParticleEmitter::pauseFlag = &paused;
    ParticleEmitter* e = MakeEmitter(60, 10, 5.0f);
    e->Update();
    EXPECT_EQ(e->emitted, 0u);
    // A paused emitter has no live particles either, yet it must not take that as a reason to end
    // itself.
    EXPECT_TRUE(e->alive);
    paused = false;
    e->Update();
    EXPECT_EQ(e->emitted, 1u);
    ParticleEmitter::pauseFlag = nullptr;

    e->emitting = false;
    e->Update();
    EXPECT_EQ(e->emitted, 1u);
}

// Serves as input and as expected output, so it has to match Write to the character: blank lines,
// spacing, number format and colours without leading zeros.
const char* const kEmitterText = "ParticleEmitterData:\n"
                                 "To_emit_min_max: 10, 20\n"
                                 "Emit_rate: 120\n"
                                 "Lifetime_min_max: 0.5, 1.25\n"
                                 "\n"
                                 "Velocity_start_min_max: 50, 100\n"
                                 "Velocity_end_min_max: 0, 10\n"
                                 "\n"
                                 "Size_start_min: 8, 8\n"
                                 "Size_start_max: 12.5, 12.5\n"
                                 "Size_end_min: 0, 0\n"
                                 "Size_end_max: 2, 2\n"
                                 "\n"
                                 "Rotation_speed_min_max: -90, 90\n"
                                 "DirectionAngle_min_max: 0, 360\n"
                                 "\n"
                                 "Color_start_min_max: 0xFFFFD700, 0xFFFFE97F\n"
                                 "Color_end_min_max: 0xFF4500, 0x0\n"
                                 "\n"
                                 "Persistent: 0\n"
                                 "Infinite: 1\n"
                                 "Emit_in_world: 1\n"
                                 "Use_blend_mode: 1\n";

template <class E> std::string RoundTrip(const std::string& text) {
    std::istringstream in(text);
    E e;
    e.Read(in);
    std::ostringstream out;
    // Write puts out the range of the particle count, not the number drawn from it on reading;
    // otherwise the text would differ from run to run.
    e.Write(out);
    return out.str();
}

// The circular and rectangular formats put their own block in front of the common one. The
// direction key has a colon in one and none in the other, and the writers must keep that
// difference.
TEST(EmitterFileTest, EachFormatWritesBackWhatItRead) {
    const std::string circular = std::string("CircularEmitterData:\n"
                                             "Radius_min_max: 5, 40\n"
                                             "Vel_dir_depend_on_spawn_pos 1\n"
                                             "\n") +
                                 kEmitterText;
    const std::string rectangular = std::string("RectangularEmitterData:\n"
                                                "Rectangle_min_size: 300, 100\n"
                                                "Rectangle_max_size: 420, 180\n"
                                                "Vel_dir_depend_on_spawn_pos: 0\n"
                                                "\n") +
                                    kEmitterText;
    EXPECT_EQ(RoundTrip<ParticleEmitter>(kEmitterText), kEmitterText);
    EXPECT_EQ(RoundTrip<CircularEmitter>(circular), circular);
    EXPECT_EQ(RoundTrip<RectangularEmitter>(rectangular), rectangular);
}

TEST(EmitterFileTest, ReaderWorksOnTokensAndReadsTheValuesInOrder) {
    // Any white space between tokens; the keys themselves are not checked.
    std::string squeezed = kEmitterText;
    for (char& c : squeezed)
        if (c == '\n') c = ' ';
    // Shortened keys, a detached comma and a carriage return must all read the same. A key still
    // has to be there, since it takes up one token; leaving one out would shift every later value.
    std::istringstream in("CircularEmitterData:  R: 2 ,  3  V 0\r\n" + squeezed);
    CircularEmitter e;
    e.Read(in);
    EXPECT_EQ(e.radiusMin, 2.0f);
    EXPECT_EQ(e.radiusMax, 3.0f);
    EXPECT_FALSE(e.velDirFromSpawnPos);
    EXPECT_EQ(e.emitRate, 120u);
    EXPECT_EQ(e.lifetimeMax, 1.25f);
    EXPECT_EQ(e.sizeStartMax.x, 12.5f);
    EXPECT_EQ(e.rotationSpeedMin, -90.0f);
    EXPECT_EQ(e.colorStartMin, 0xFFFFD700u);
    // A colour of six digits gets an alpha of 0, not an opaque one.
    EXPECT_EQ(e.colorEndMin, 0x00FF4500u);
    EXPECT_EQ(e.colorEndMax, 0u);
    EXPECT_TRUE(e.infinite);
    EXPECT_TRUE(e.emitInWorld);
    EXPECT_TRUE(e.useBlendMode);
    EXPECT_FALSE(e.persistent);
}

TEST(EmitterFileTest, TruncatedOrJunkFilesReadWithoutHarm) {
    // In turn: nothing at all, a pair cut off in the middle, words and a negative rate where
    // counts belong, and numbers too large for a 32-bit count.
    const char* inputs[] = {
        "",
        "ParticleEmitterData:\nTo_emit_min_max: 5",
        "ParticleEmitterData:\nTo_emit_min_max: x, y\nEmit_rate: -40\n",
        "ParticleEmitterData:\nTo_emit_min_max: 1, 1e30\nEmit_rate: 99999999999\n"
        "Lifetime_min_max: 1e9, 1e9\n",
    };
    for (const char* text : inputs) {
        SCOPED_TRACE(text);
        std::istringstream in(text);
        ParticleEmitter e;
        e.Read(in);
        // Rate times lifetime would ask for an enormous pool in the last case; Init limits it to
        // 65536 slots.
        e.Init(); // the pool stays within reason whatever the file says
        EXPECT_LE(e.pool.size(), 65536u);
    }
}

TEST(EmitterFileTest, EachFileIsReadOnceAndLaterCreationsReuseIt) {
    // The settings cache is static and may hold entries from earlier tests, so it is emptied
    // first.
    ResourceManager::Reset();
    const std::string path = testing::TempDir() + "emitter_cache_test.Circular";
    const std::string absent = testing::TempDir() + "emitter_cache_absent.Circular";
    // A file left over from an earlier run would spoil the missing-file case below.
    std::remove(absent.c_str());
    {
        // The inner block closes the stream, so the text is on disk before the emitter reads it.
        std::ofstream out(path);
        out << "CircularEmitterData:\nRadius_min_max: 5, 40\nVel_dir_depend_on_spawn_pos 1\n\n"
            << kEmitterText;
    }
    CircularEmitter first(path);
    ASSERT_EQ(first.radiusMax, 40.0f);

    // Without the file on disk the next emitter still gets its settings...
    ASSERT_EQ(std::remove(path.c_str()), 0);
    CircularEmitter second(path);
    EXPECT_EQ(second.radiusMax, 40.0f);
    EXPECT_TRUE(second.velDirFromSpawnPos);
    EXPECT_EQ(second.emitRate, first.emitRate);
    EXPECT_EQ(second.colorStartMin, first.colorStartMin);

    // ...and a file that was missing stays missing: no second look on disk.
    CircularEmitter none(absent);
    { std::ofstream(absent) << "CircularEmitterData:\nRadius_min_max: 7, 9\n"; }
    CircularEmitter still(absent);
    // The file exists by now, with a maximum of 9, but the failed lookup was remembered too, so
    // the default of 0 stays.
    EXPECT_EQ(still.radiusMax, 0.0f);
    std::remove(absent.c_str());

    // A reset (a new run) reads the disk again.
    ResourceManager::Reset();
    // The file was deleted above, so falling back to 0 shows that the cached settings are gone.
    CircularEmitter fresh(path);
    EXPECT_EQ(fresh.radiusMax, 0.0f);
}

TEST(EmitterFileTest, RectangularEmitterLoadsItsDefaultFile) {
    // Reads a real asset, so the test needs the particles folder within reach. It checks only that
    // values are above zero, which leaves the file free to be tuned.
    RectangularEmitter pom; // "Pom.Rectangular" of the particles folder
    EXPECT_GT(pom.emitRate, 0u);
    EXPECT_GT(pom.rectMaxWidth, 0.0f);
}

} // namespace
