// The frame animation step, the per-object state machine and the placement maths of the
// shared draw.
#include "ObjectsTestSupport.h"

#include "objects/Camera.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using objtest::FakeTextures;
using objtest::MakeAnimation;
using objtest::SceneFixture;

class AnimationTest : public SceneFixture {
  protected:
    FakeTextures tex;
};

TEST_F(AnimationTest, NonLoopingAnimationStopsOnItsLastFrameAndCanDestroyItsObject) {
    GameObj* obj = Make();
    obj->SetAnimation(MakeAnimation(tex, 0, 3, 0.1f));
    obj->animPlaying = true;
    obj->destroyOnAnimEnd = true;
    EXPECT_EQ(obj->texture, tex.Get(0));

    // Exactly one frame duration, so each update below moves on by one frame.
    FrameRateController::frameTime = 0.1;
    obj->UpdateAnimation();
    EXPECT_EQ(obj->frame, 1u);
    EXPECT_EQ(obj->texture, tex.Get(1));
    obj->UpdateAnimation();
    EXPECT_EQ(obj->frame, 2u);
    EXPECT_TRUE(obj->alive);
    obj->UpdateAnimation(); // steps past the last frame
    EXPECT_EQ(obj->frame, 2u);
    EXPECT_EQ(obj->texture, tex.Get(2));
    EXPECT_TRUE(obj->animFinished);
    EXPECT_FALSE(obj->animPlaying);
    // The object is only marked as destroyed. Its memory stays valid until a later update walk
    // deletes it, so the fields can still be read here.
    EXPECT_FALSE(obj->alive);
    // The animation was never put in ResourceManager::animations, which is what the fixture's
    // tear-down deletes, so the test has to delete it.
    delete obj->animation;
}

TEST_F(AnimationTest, LongFrameAdvancesOneFrameAndLoopingWraps) {
    GameObj* obj = Make();
    Animation* anim = MakeAnimation(tex, 0, 3, 0.1f);
    obj->SetAnimation(anim);
    obj->animPlaying = true;
    obj->animLoop = true;

    FrameRateController::frameTime = 1.0; // ten frame durations
    obj->UpdateAnimation();
    EXPECT_EQ(obj->frame, 1u);
    // One duration is taken off the clock and the rest is kept: 1.0 - 0.1 = 0.9. The surplus does
    // not skip frames within the same update.
    EXPECT_NEAR(obj->frameClock, 0.9f, 1e-6f);
    obj->UpdateAnimation();
    obj->UpdateAnimation();
    // Frame 1 went to 2 and then, past the end, back to 0.
    EXPECT_EQ(obj->frame, 0u);
    EXPECT_EQ(obj->texture, tex.Get(0));
    EXPECT_TRUE(obj->animPlaying);
    delete anim;
}

TEST_F(AnimationTest, SetFrameAndUnknownKeys) {
    GameObj* obj = Make();
    Animation* anim = MakeAnimation(tex, 0, 3, 0.1f);
    // The count now says 4 while the frame list holds 3 textures, so index 3 passes a check
    // against frameCount but has no entry in the list.
    anim->frameCount = 4; // one frame image failed to load
    obj->SetAnimation(anim);
    obj->SetFrame(2);
    EXPECT_EQ(obj->frame, 2u);
    EXPECT_EQ(obj->texture, tex.Get(2));
    obj->SetFrame(3); // no texture for it
    EXPECT_EQ(obj->frame, 2u);

    obj->texture = tex.Get(9);
    obj->SetAnimation("no_such_animation", true, true);
    // An unknown name clears the current animation but leaves the texture alone, so the object
    // keeps its still image.
    EXPECT_EQ(obj->animation, nullptr);
    EXPECT_EQ(obj->texture, tex.Get(9));
    obj->UpdateAnimation(); // nothing to animate
    EXPECT_EQ(obj->texture, tex.Get(9));
    delete anim;
}

TEST_F(AnimationTest, AnimationRunsInsideTheUpdateWalk) {
    GameObj* obj = Make();
    // 0.01 s is shorter than the fixture's 1/60 s frame, so a single walk is enough to reach frame
    // 1.
    Animation* anim = MakeAnimation(tex, 0, 2, 0.01f);
    obj->SetAnimation(anim);
    obj->animPlaying = true;
    ObjectManager::UpdateObjects();
    EXPECT_EQ(obj->frame, 1u);
    obj->active = false;
    ObjectManager::UpdateObjects();
    EXPECT_EQ(obj->frame, 1u);
    delete anim;
}

// The handlers below are free functions with no state of their own, so they report into this
// shared list. A test clears it before it steps the machine.
std::vector<std::string> steps;

template <int N> void Enter(GameObj*) {
    steps.push_back("enter" + std::to_string(N));
}
template <int N> void Exit(GameObj*) {
    steps.push_back("exit" + std::to_string(N));
}
template <int N> void Advance(GameObj* owner) {
    steps.push_back("update" + std::to_string(N));
    // Only asks for the next state. Step makes the change after this handler has returned.
    owner->states.nextState = owner->states.currentState + 1;
}

TEST(ObjectStateMachineTest, StepRunsUpdateThenExitThenEnter) {
    steps.clear();
    GameObj obj;
    EXPECT_EQ(obj.states.owner, &obj);
    EXPECT_EQ(obj.states.AddState(Enter<0>, Advance<0>, Exit<0>), 0);
    EXPECT_EQ(obj.states.AddState(Enter<1>, Advance<1>, nullptr), 1);
    obj.states.Step();
    // enter0 is missing because the machine starts out in state 0 and never moves into it.
    EXPECT_EQ(steps, (std::vector<std::string>{"update0", "exit0", "enter1"}));
    steps.clear();
    obj.states.Step();
    // State 2 was never added: moving there finds empty handlers and runs nothing.
    EXPECT_EQ(steps, (std::vector<std::string>{"update1"}));
    EXPECT_EQ(obj.states.currentState, 2);
    obj.states.Step();
    EXPECT_EQ(steps.size(), 1u);
}

TEST(ObjectStateMachineTest, EmptyOrOwnerlessMachineDoesNothing) {
    ObjectStateMachine machine;
    machine.nextState = 3;
    // The pending move to state 3 is not carried out either, so currentState keeps its initial 0.
    machine.Step();
    EXPECT_EQ(machine.currentState, 0);
    EXPECT_TRUE(machine.handlers.empty());
}

void ExpectNear(const Mat3& a, const Mat3& b) {
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(a.m[i], b.m[i], 1e-4f) << "element " << i;
}

TEST(TransformTest, InverseUndoesTheMatrixAndZeroScaleGivesZero) {
    Transform t{30.0f, -12.0f, 2.0f, 4.0f, 35.0f};
    ExpectNear(t.InverseMatrix() * t.Matrix(), Mat3::Identity());
    // Checks the order of scale, turn, move: 0.5 is scaled by 2 to 1, turned by 35 degrees to (cos
    // 35, sin 35), then shifted by (30, -12).
    const Vec2 p = t.Matrix().Apply(Vec2{0.5f, 0.0f});
    EXPECT_NEAR(p.x, 30.0f + std::cos(DegToRad(35.0f)), 1e-4f);
    EXPECT_NEAR(p.y, -12.0f + std::sin(DegToRad(35.0f)), 1e-4f);

    // A zero scale on one axis has no inverse. The result must be zeros on both axes, not the
    // infinity a division would give.
    Transform flat{1.0f, 1.0f, 0.0f, 3.0f, 0.0f};
    const Mat3 inv = flat.InverseMatrix();
    EXPECT_EQ(inv.m[0], 0.0f);
    EXPECT_EQ(inv.m[4], 0.0f);
}

TEST(TransformTest, DrawMatrixComposesCameraParentAndObject) {
    // Composing the three transforms as matrices must give the same placement as the draw's
    // closed form, for a camera and a parent that both turn, move and scale.
    Camera cam("c");
    cam.transform = Transform{100.0f, -50.0f, 0.5f, 0.5f, 90.0f};
    GameObj obj;
    obj.parentTransform = Transform{20.0f, 10.0f, 2.0f, 2.0f, 45.0f};
    obj.transform = Transform{5.0f, -3.0f, 8.0f, 6.0f, 10.0f};
    // The rightmost matrix acts first: object, then parent, then camera. Without a camera the
    // leftmost factor simply drops out.
    const Mat3 expected =
        cam.transform.Matrix() * obj.parentTransform.Matrix() * obj.transform.Matrix();
    ExpectNear(obj.DrawMatrix(&cam), expected);
    ExpectNear(obj.DrawMatrix(nullptr), obj.parentTransform.Matrix() * obj.transform.Matrix());
}

} // namespace
