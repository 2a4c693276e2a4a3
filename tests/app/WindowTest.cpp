// The window's sizes and placement, the display switch and closing, on a headless window.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "support/AppTestSupport.h"
#include "app/Window.h"

namespace {

std::vector<std::pair<int32_t, int32_t>> resizes;
void RecordResize(int32_t width, int32_t height) {
    resizes.emplace_back(width, height);
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        apptest::ResetCore();
        Window::headless = true;
    }
    void TearDown() override { apptest::ResetCore(); }
};

} // namespace

TEST_F(WindowTest, WindowedPositionCentresA1366By768ClientArea) {
    struct Case {
        int desktopW, desktopH, x, y;
    };
    const Case cases[] = {
        {1920, 1080, 277, 156}, {1366, 768, 0, 0}, {3840, 2160, 1237, 696},
        {1280, 720, -43, -24},  {1365, 767, 0, 0}, // -0.5 truncates toward zero
    };
    for (const Case& c : cases) {
        Window::SetDesktopSizeOverride(c.desktopW, c.desktopH);
        ASSERT_TRUE(Window::Create(c.desktopW, c.desktopH));
        EXPECT_EQ(Window::windowedX, c.x) << c.desktopW;
        EXPECT_EQ(Window::windowedY, c.y) << c.desktopW;
        EXPECT_EQ(Window::desktopWidth, c.desktopW);
    }
}

TEST_F(WindowTest, SwitchGivesA1366By768WindowOrTheWholeDesktopAndLogsIt) {
    Window::SetDesktopSizeOverride(3840, 2160);
    ASSERT_TRUE(Window::Create(1920, 1080)); // the start-up size is clamped
    resizes.clear();
    Window::SetResizeHandler(RecordResize);
    apptest::LogCapture log;
    Window::SetFullscreen(true); // already full screen: nothing happens
    EXPECT_TRUE(log.Lines().empty());
    Window::SetFullscreen(false);
    EXPECT_FALSE(Window::fullscreen);
    EXPECT_EQ(Window::width, 1366);
    EXPECT_EQ(Window::height, 768);
    Window::SetFullscreen(true);
    EXPECT_EQ(Window::width, 3840); // full screen again covers the whole desktop
    EXPECT_EQ(Window::height, 2160);
    Window::SetFullscreen(false);
    EXPECT_EQ(Window::width, 1366);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Changed to Windowed", "Changed to Fullscreen",
                                                     "Changed to Windowed"}));
    // Every real switch, and only those, tells the handler the new client size.
    EXPECT_EQ(resizes,
              (std::vector<std::pair<int32_t, int32_t>>{{1366, 768}, {3840, 2160}, {1366, 768}}));
}

TEST_F(WindowTest, ClosingDestroysTheWindowAndPumpingNeverBlocks) {
    ASSERT_TRUE(Window::Create(1366, 768));
    EXPECT_TRUE(Window::alive);
    Window::PumpMessages(); // nothing pending
    EXPECT_TRUE(Window::alive);
    Window::PostMessage(MSG_CLOSE);
    EXPECT_TRUE(Window::alive); // delivered by the next pump
    Window::PumpMessages();
    EXPECT_FALSE(Window::alive);
    EXPECT_FALSE(Window::HasFocus());
}
