// Key and button state machines, the wheel, the pointer in virtual-screen units, focus and
// confinement, on a headless window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/AppTestSupport.h"
#include "app/FrameRateController.h"
#include "app/Input.h"
#include "app/Window.h"

namespace {

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        apptest::ResetCore();
        Window::headless = true;
        ASSERT_TRUE(Window::Create(1366, 768));
        Input::Reset();
    }
    void TearDown() override { apptest::ResetCore(); }

    // One frame as the main loop runs it: messages, input update, frame count.
    void Frame() {
        Window::PumpMessages();
        Input::Update();
        ++FrameRateController::frameCount;
    }
    void Post(WindowMessage m, uint32_t w = 0) { Window::PostMessage(m, w); }
};

} // namespace

// The same sequence of presses and releases for a key and for both mouse buttons: each
// step's messages arrive between two updates, then the state that update gives.
TEST_F(InputTest, KeyAndButtonStatesPerFrameAndTapsWithinOneFrame) {
    enum Edge { Down, Up };
    struct Step {
        std::vector<Edge> edges;
        int state;
    };
    const std::vector<Step> steps = {
        {{Down}, 2},           // went down
        {{Down}, 1},           // auto-repeat changes nothing
        {{}, 1},               // held
        {{Up}, 0},             // up
        {{Down, Up}, 2},       // a tap between two updates is seen as a press ...
        {{}, 0},               // ... and its release in the update after
        {{Down, Up, Down}, 2}, // tapped and pressed again: held from then on
        {{}, 1},
        {{Up, Down, Up}, 2}, // released, then tapped: a new press
        {{}, 0},
        {{Down}, 2},
        {{Up, Down}, 2}, // released and pressed again between two updates: a new press
        {{Up}, 0},
    };
    struct Channel {
        const char* name;
        WindowMessage down, up;
        uint32_t wParam;
        int (*state)();
    };
    const Channel channels[] = {
        {"Space", MSG_KEYDOWN, MSG_KEYUP, Input::KEY_SPACE,
         [] { return Input::KeyState(Input::KEY_SPACE); }},
        {"left", MSG_LBUTTONDOWN, MSG_LBUTTONUP, 0, Input::MouseLeft},
        {"right", MSG_RBUTTONDOWN, MSG_RBUTTONUP, 0, Input::MouseRight},
    };
    Window::SetPointer(600, 300);
    for (const Channel& c : channels) {
        Input::Reset();
        for (size_t i = 0; i < steps.size(); ++i) {
            for (Edge e : steps[i].edges)
                Post(e == Down ? c.down : c.up, c.wParam);
            Frame();
            EXPECT_EQ(c.state(), steps[i].state) << c.name << ", frame " << i;
        }
    }
    EXPECT_EQ(Input::KeyState('A'), 0);
    EXPECT_EQ(Input::MouseLeft(), 0);
}

TEST_F(InputTest, QueriesFollowTheStates) {
    Post(MSG_KEYDOWN, 'A');
    Post(MSG_KEYUP, 'A');
    Post(MSG_KEYDOWN, 'B');
    Frame();
    EXPECT_TRUE(Input::IsTriggered('A'));
    EXPECT_TRUE(Input::IsDown('A'));
    EXPECT_TRUE(Input::IsTriggered('B'));
    Frame();
    EXPECT_FALSE(Input::IsDown('A'));
    EXPECT_FALSE(Input::IsTriggered('B'));
    EXPECT_TRUE(Input::IsDown('B'));
}

// The game's Shift, Ctrl and Alt checks read the shared code, held while either side is.
TEST_F(InputTest, EitherSideOfAModifierHoldsItsSharedCode) {
    const int sides[][3] = {{Input::KEY_LSHIFT, Input::KEY_RSHIFT, Input::KEY_SHIFT},
                            {Input::KEY_LCTRL, Input::KEY_RCTRL, Input::KEY_CTRL},
                            {Input::KEY_LALT, Input::KEY_RALT, Input::KEY_ALT}};
    for (const auto& m : sides) {
        const uint32_t left = static_cast<uint32_t>(m[0]), right = static_cast<uint32_t>(m[1]);
        Post(MSG_KEYDOWN, left);
        Frame();
        EXPECT_EQ(Input::KeyState(m[0]), 2);
        EXPECT_EQ(Input::KeyState(m[2]), 2);
        EXPECT_EQ(Input::KeyState(m[1]), 0);
        Post(MSG_KEYDOWN, right); // the other side too: no new press of the shared code
        Frame();
        EXPECT_EQ(Input::KeyState(m[2]), 1);
        Post(MSG_KEYUP, left); // one side still held
        Frame();
        EXPECT_EQ(Input::KeyState(m[0]), 0);
        EXPECT_EQ(Input::KeyState(m[2]), 1) << m[2];
        Post(MSG_KEYUP, right);
        Frame();
        EXPECT_EQ(Input::KeyState(m[2]), 0) << m[2];
        Post(MSG_KEYDOWN, right); // a tap of one side is a tap of the shared code
        Post(MSG_KEYUP, right);
        Frame();
        EXPECT_EQ(Input::KeyState(m[2]), 2);
        Frame();
        EXPECT_EQ(Input::KeyState(m[2]), 0);
    }
}

TEST_F(InputTest, KeyCodesOutsideTheTableAreIgnored) {
    EXPECT_TRUE(Input::HandleMessage(MSG_KEYDOWN, 256));
    EXPECT_TRUE(Input::HandleMessage(MSG_KEYUP, 0xFFFFFFFFu));
    EXPECT_EQ(Input::KeyState(256), 0);
    EXPECT_EQ(Input::KeyState(-1), 0);
    EXPECT_FALSE(Input::HandleMessage(MSG_MOVE, 0));
}

TEST_F(InputTest, ButtonsFollowTheSameStatesAndStayApart) {
    Post(MSG_LBUTTONDOWN);
    Frame();
    EXPECT_EQ(Input::MouseLeft(), 2);
    EXPECT_TRUE(Input::IsMouseTriggered(Input::MOUSE_LEFT));
    EXPECT_EQ(Input::MouseRight(), 0);
    Post(MSG_RBUTTONDOWN);
    Frame();
    EXPECT_EQ(Input::MouseLeft(), 1);
    EXPECT_EQ(Input::MouseRight(), 2);
    Post(MSG_LBUTTONUP);
    Frame();
    EXPECT_EQ(Input::MouseLeft(), 0);
    EXPECT_TRUE(Input::IsMouseDown(Input::MOUSE_RIGHT));
    EXPECT_FALSE(Input::IsMouseDown(2));
}

TEST_F(InputTest, WheelIsSeenForExactlyOneFrame) {
    Post(MSG_MOUSEWHEEL, kWheelNotchDown);
    Frame();
    EXPECT_LT(Input::wheel, 0);
    Frame();
    EXPECT_EQ(Input::wheel, 0);
    Post(MSG_MOUSEWHEEL, kWheelNotchUp);
    Frame();
    EXPECT_GT(Input::wheel, 0);
    Frame();
    EXPECT_EQ(Input::wheel, 0);
}

TEST_F(InputTest, PointerInVirtualScreenUnits) {
    struct Case {
        int clientW, clientH, px, py;
        float x, y;
    };
    const Case cases[] = {
        {1366, 768, 0, 0, -683.0f, 384.0f}, // top-left pixel
        {1366, 768, 683, 384, 0.0f, 0.0f},
        {1366, 768, 1365, 767, 682.0f, -383.0f},
        {1920, 1080, 0, 0, -683.0f, 384.0f},
        {1920, 1080, 960, 540, 0.0f, 0.0f},
        {1920, 1080, 1440, 270, 341.5f, 192.0f},
        {1280, 720, 1279, 0, 1366.0f / 1280.0f * 639.0f, 384.0f},
    };
    for (const Case& c : cases) {
        Window::width = c.clientW;
        Window::height = c.clientH;
        Window::SetPointer(c.px, c.py);
        Frame();
        EXPECT_FLOAT_EQ(Input::mouseX, c.x) << c.clientW << " " << c.px << "," << c.py;
        EXPECT_FLOAT_EQ(Input::mouseY, c.y) << c.clientW << " " << c.px << "," << c.py;
        EXPECT_TRUE(Input::mouseInside);
    }
    Window::width = 1366;
    Window::height = 768;
    Window::SetPointer(100, 100);
    Frame();
    Window::SetPointer(110, 90);
    Frame();
    EXPECT_FLOAT_EQ(Input::mouseDX, 10.0f);
    EXPECT_FLOAT_EQ(Input::mouseDY, 10.0f);
    EXPECT_FLOAT_EQ(Input::mousePrevX, 100.0f - 683.0f);
}

TEST_F(InputTest, PointerLeavingTheWindowDropsTheButtons) {
    Window::SetPointer(600, 300);
    Post(MSG_LBUTTONDOWN);
    Post(MSG_RBUTTONDOWN);
    Frame();
    EXPECT_EQ(Input::MouseLeft(), 2);
    Window::SetPointer(1400, 300); // right of the client area
    Frame();
    EXPECT_FALSE(Input::mouseInside);
    EXPECT_EQ(Input::MouseLeft(), 0);
    EXPECT_EQ(Input::MouseRight(), 0);
    Window::SetPointer(600, 300); // back in: the press stays lost
    Frame();
    EXPECT_TRUE(Input::mouseInside);
    EXPECT_EQ(Input::MouseLeft(), 0);
    Window::SetPointer(600, -2); // above
    Frame();
    EXPECT_FALSE(Input::mouseInside);
}

TEST_F(InputTest, EdgesOfALargeOrSmallClientAreNotOutside) {
    // The whole client area is inside whatever its size in pixels.
    for (int w : {1280, 1920}) {
        const int h = w * 9 / 16;
        Window::width = w;
        Window::height = h;
        for (const auto& p : {std::pair<int, int>{0, 0}, {w - 1, h - 1}, {w - 1, 0}}) {
            Window::SetPointer(p.first, p.second);
            Post(MSG_LBUTTONDOWN);
            Frame();
            EXPECT_TRUE(Input::mouseInside) << w << ": " << p.first << "," << p.second;
            EXPECT_EQ(Input::MouseLeft(), 2) << w << ": " << p.first << "," << p.second;
            Post(MSG_LBUTTONUP);
            Frame();
        }
        Window::SetPointer(w + w / 50, h / 2);
        Frame();
        EXPECT_FALSE(Input::mouseInside) << w;
    }
}

TEST_F(InputTest, ConfinementNeedsClipCursorAndFocusAndLosingFocusFreesAtOnce) {
    Frame();
    EXPECT_TRUE(Input::hasFocus);
    EXPECT_FALSE(Window::PointerConfined());
    Input::clipCursor = true;
    Frame();
    EXPECT_TRUE(Window::PointerConfined());
    Post(MSG_FOCUS_LOST);
    Frame();
    EXPECT_FALSE(Input::hasFocus);
    EXPECT_FALSE(Window::PointerConfined());
    Post(MSG_FOCUS_GAINED);
    Frame();
    EXPECT_TRUE(Window::PointerConfined());
    Input::Reset(); // clears clipCursor and frees the pointer
    EXPECT_FALSE(Input::clipCursor);
    EXPECT_FALSE(Window::PointerConfined());
}

TEST(PointInRect, EdgesCountAsInside) {
    struct Case {
        float px, py;
        bool inside;
    };
    // Rectangle centred on (10, -20), 40 wide and 10 high.
    const Case cases[] = {
        {10, -20, true},      {-10, -20, true},     {30, -20, true},      {10, -15, true},
        {10, -25, true},      {30, -15, true},      {30.01f, -20, false}, {-10.01f, -20, false},
        {10, -14.99f, false}, {10, -25.01f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointInRect(c.px, c.py, 10.0f, -20.0f, 40.0f, 10.0f), c.inside)
            << c.px << ", " << c.py;
    struct V {
        float x, y;
    };
    EXPECT_TRUE(PointInRect(V{0, 0}, V{1, 1}, 2.0f, 2.0f));
}
