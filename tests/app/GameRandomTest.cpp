/*
 * Checks the game's random numbers against the C library's generator, using a hand-set clock in
 * place of real time. Expected values come from seeding std::rand directly with a whole second and
 * are then compared with what GameRandom returns at that time. Both sides share the one global
 * generator, so each test computes its expectations before it draws.
 */
#include "app/GameRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

class GameRandomTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameRandom::Reset();
        GameRandom::SetClock([this] { return now; });
    }
    void TearDown() override { GameRandom::Reset(); }
    double now = 1000.0;
};

// Leaves the global generator reseeded and n draws along. The modulo keeps the low 15 bits, so
// 32768 becomes 0 where RAND_MAX is larger.
std::vector<int> SequenceAfterSeed(unsigned seed, int n) {
    std::srand(seed);
    std::vector<int> values;
    for (int i = 0; i < n; ++i)
        values.push_back(std::rand() % 32768);
    return values;
}

TEST_F(GameRandomTest, ReseedsOnlyWhenTheWholeSecondChanges) {
    const std::vector<int> at1000 = SequenceAfterSeed(1000, 3);
    const std::vector<int> at1001 = SequenceAfterSeed(1001, 1);
    std::srand(77); // whatever state the generator had

    EXPECT_EQ(GameRandom::Draw(), at1000[0]); // first draw seeds
    now = 1000.5;                             // same second: the sequence goes on
    EXPECT_EQ(GameRandom::Draw(), at1000[1]);
    now = 1000.999;
    EXPECT_EQ(GameRandom::Draw(), at1000[2]);
    now = 1001.0; // a new second reseeds
    EXPECT_EQ(GameRandom::Draw(), at1001[0]);
}

TEST_F(GameRandomTest, EffectDrawsNeverReseed) {
    const std::vector<int> at1000 = SequenceAfterSeed(1000, 3);
    GameRandom::Draw();
    now = 2000.0;
    // A reseed here would give the first value of seed 2000 instead of the second of seed 1000.
    EXPECT_EQ(GameRandom::EffectDraw(), at1000[1]);
    float unit = GameRandom::EffectUnit();
    EXPECT_FLOAT_EQ(unit, at1000[2] / 32767.0f);
}

TEST_F(GameRandomTest, DrawsStayWithinFifteenBits) {
    for (int i = 0; i < 2000; ++i) {
        int game = GameRandom::Draw();
        int effect = GameRandom::EffectDraw();
        ASSERT_GE(game, 0);
        ASSERT_LE(game, GameRandom::kRandMax);
        ASSERT_GE(effect, 0);
        ASSERT_LE(effect, GameRandom::kRandMax);
        float unit = GameRandom::EffectUnit();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
}

TEST_F(GameRandomTest, RandomRangeFollowsTheModuloRule) {
    const std::vector<int> at1000 = SequenceAfterSeed(1000, 2);
    // The modulus is hi - lo + 1, both ends included: 3 values for 3..5, 9 for -4..4.
    EXPECT_EQ(GameRandom::RandomRange(3, 5), 3 + at1000[0] % 3);
    EXPECT_EQ(GameRandom::RandomRange(-4, 4), -4 + at1000[1] % 9);

    struct Case {
        int lo, hi, min, max;
    };
    // The reversed pair 5, 2 must cover 2 to 5 just as 2, 5 would.
    const Case cases[] = {{7, 7, 7, 7}, {0, 1, 0, 1}, {5, 2, 2, 5}, {-10, -8, -10, -8}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) {
            int v = GameRandom::RandomRange(c.lo, c.hi);
            ASSERT_GE(v, c.min) << c.lo << ".." << c.hi;
            ASSERT_LE(v, c.max) << c.lo << ".." << c.hi;
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min + 1) << c.lo << ".." << c.hi;
    }
}

TEST_F(GameRandomTest, PickIndexOfOneTakesNoDraw) {
    const std::vector<int> at1000 = SequenceAfterSeed(1000, 1);
    // Rewinds to the start of seed 1000, so PickIndex(4) matching the first value shows that the
    // calls with 1 and 0 consumed nothing.
    GameRandom::ReseedIfSecondChanged();
    EXPECT_EQ(GameRandom::PickIndex(1), 0);
    EXPECT_EQ(GameRandom::PickIndex(0), -1);
    EXPECT_EQ(GameRandom::PickIndex(4), at1000[0] % 4);
}

} // namespace
