/*
 * Steps tweens by hand and reads the two-float position they write into. The constructor takes the
 * hidden value, while the shown value is what the array held at that moment. Run picks the
 * direction, and Step moves along the slide until it rests at an end, or turns round there when
 * pingPong is set.
 */
#include <gtest/gtest.h>

#include "menus/Tween.h"

using menus::Tween;

namespace {

// Runs the tween in frames of 1/60 s until it stops; returns the time taken.
float RunToRest(Tween& t, int maxFrames = 10000) {
    float time = 0.0f;
    // The frame limit ends the loop for a tween that never rests, such as one with pingPong set.
    for (int i = 0; i < maxFrames && t.active; ++i) {
        t.Step(1.0f / 60.0f);
        time += 1.0f / 60.0f;
    }
    return time;
}

} // namespace

TEST(Tween, NewSlideStartsHiddenAndArrivesExactly) {
    float pos[2] = {-350.0f, 80.0f};
    Tween t(pos, -850.0f, 80.0f, 0.6f);
    EXPECT_FLOAT_EQ(pos[0], -850.0f); // placed at the hidden value at once
    EXPECT_FALSE(t.active);
    t.Step(0.5f);
    EXPECT_FLOAT_EQ(pos[0], -850.0f); // stopped slides do not move

    t.Run(true);
    t.Step(0.3f); // half way: smootherstep(0.5) = 0.5
    EXPECT_NEAR(pos[0], -600.0f, 1e-3f);
    EXPECT_NEAR(RunToRest(t), 0.3f, 1.0f / 60.0f + 1e-4f);
    EXPECT_FLOAT_EQ(pos[0], -350.0f);
    EXPECT_FLOAT_EQ(pos[1], 80.0f);
}

TEST(Tween, ReversedHalfWayReturnsFromWhereItIs) {
    float pos[2] = {0.0f, 0.0f};
    Tween t(pos, -600.0f, 0.0f, 0.6f, menus::Smootherstep, true, true);
    for (int i = 0; i < 12; ++i)
        t.Step(1.0f / 60.0f); // 0.2 s
    const float reachedX = pos[0];
    EXPECT_GT(reachedX, -600.0f);
    EXPECT_LT(reachedX, 0.0f);

    t.Run(false);
    EXPECT_NEAR(t.elapsed, 0.2f, 1e-4f); // Run keeps elapsed
    t.Step(1.0f / 60.0f);
    EXPECT_LT(pos[0], reachedX); // heads back at once, no jump
    EXPECT_GT(pos[0], -600.0f);
    // The way back lasts as long as the way out had run, 0.2 s and not the full 0.6 s; the frame
    // already stepped above is counted in.
    const float back = 1.0f / 60.0f + RunToRest(t);
    EXPECT_NEAR(back, 0.2f, 1.0f / 60.0f + 1e-4f);
    EXPECT_FLOAT_EQ(pos[0], -600.0f);
}

TEST(Tween, ZeroDurationJumpsToTheEndItRunsToward) {
    float pos[2] = {10.0f, 20.0f};
    Tween t(pos, 100.0f, 200.0f, 0.0f, menus::Smootherstep, true, true);
    t.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(pos[0], 10.0f);
    EXPECT_FLOAT_EQ(pos[1], 20.0f);
    EXPECT_FALSE(t.active);
    t.Run(false);
    t.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(pos[0], 100.0f);
    EXPECT_FLOAT_EQ(pos[1], 200.0f);
}

// Smootherstep at 0.25 is 6t^5 - 15t^4 + 10t^3 = 0.00586 - 0.05859 + 0.15625 = 0.10352.
TEST(Tween, EasingCurves) {
    struct Case {
        menus::Easing easing;
        float t, e;
    } cases[] = {
        {menus::Smootherstep, 0.0f, 0.0f}, {menus::Smootherstep, 0.25f, 0.103516f},
        {menus::Smootherstep, 1.0f, 1.0f}, {menus::SineOut, 0.0f, 0.0f},
        {menus::SineOut, 0.5f, 0.707107f}, {menus::SineOut, 1.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.easing(c.t), c.e, 1e-5f) << c.t;
}

TEST(Tween, PingPongReversesAtTheEnds) {
    float pos[2] = {1.0f, 0.0f};
    Tween t(pos, 0.0f, 0.0f, 0.1f, menus::SineOut, true, true);
    t.pingPong = true;
    // A step of twice the duration stops at the end and only flips the direction; the 0.1 s left
    // over is not played backwards.
    t.Step(0.2f);
    EXPECT_FLOAT_EQ(pos[0], 1.0f);
    EXPECT_TRUE(t.active);
    EXPECT_FALSE(t.forward);
    t.Step(0.2f);
    EXPECT_FLOAT_EQ(pos[0], 0.0f);
    EXPECT_TRUE(t.forward);
}
