// The real window: the switch between the borderless full-screen window and the framed
// 1366 x 768 window keeps the same window and GL context. Needs a display (Xvfb in CI).
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Input.h"
#include "app/Window.h"
#include "platform/Events.h"
#include "platform/PlatformWindow.h"

namespace {

bool DisplayOrSkip() {
    if (platform::VideoInit()) return true;
    if (std::getenv("PENNYWICK_REQUIRE_DISPLAY")) ADD_FAILURE() << "no display";
    return false;
}

} // namespace

TEST(DisplaySwitch, KeepsTheWindowAndContextAndPlacesEachMode) {
    if (!DisplayOrSkip()) GTEST_SKIP() << "no display";
    const platform::DesktopSize desktop = platform::GetDesktopSize();
    ASSERT_GT(desktop.width, 0);
    const int startW = desktop.width > 1920 || desktop.height > 1080 ? 1920 : desktop.width;
    const int startH = desktop.width > 1920 || desktop.height > 1080 ? 1080 : desktop.height;

    Window::Reset();
    Window::fullscreen = true;
    ASSERT_TRUE(Window::Create(startW, startH));
    ASSERT_TRUE(platform::CreateGLContext());
    int w = 0, h = 0, x = -1, y = -1;
    platform::GetNativeWindowClientSize(w, h);
    platform::GetNativeWindowPosition(x, y);
    EXPECT_EQ(w, startW);
    EXPECT_EQ(h, startH);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    for (int round = 0; round < 2; ++round) {
        Window::SetFullscreen(false);
        Window::PumpMessages();
        platform::GetNativeWindowClientSize(w, h);
        platform::GetNativeWindowPosition(x, y);
        EXPECT_EQ(w, 1366);
        EXPECT_EQ(h, 768);
        EXPECT_EQ(x, Window::windowedX);
        EXPECT_EQ(y, Window::windowedY);

        Window::SetFullscreen(true);
        Window::PumpMessages();
        platform::GetNativeWindowClientSize(w, h);
        platform::GetNativeWindowPosition(x, y);
        EXPECT_EQ(w, desktop.width);
        EXPECT_EQ(h, desktop.height);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
    }
    EXPECT_TRUE(platform::HasNativeWindow());
    EXPECT_TRUE(platform::HasGLContext());
    EXPECT_NE(platform::GLGetProcAddress("glClear"), nullptr);

    // The pointer is read back from the window system in client pixels.
    Window::SetPointer(10, 20);
    int px = 0, py = 0;
    Window::GetPointerClient(px, py);
    EXPECT_EQ(px, 10);
    EXPECT_EQ(py, 20);

    Window::UnregisterClass();
    EXPECT_FALSE(platform::HasNativeWindow());
    Window::Reset();
}

TEST(VirtualKeys, AsciiKeysMapToTheirCapitalCodes) {
    struct Case {
        int sdlKey;
        int vk;
    };
    // SDL's codes for these keys are their ASCII characters.
    const Case cases[] = {{'a', 'A'},   {'f', 'F'},   {'z', 'Z'}, {'0', '0'},
                          {'3', '3'},   {'\r', 0x0D}, {27, 0x1B}, {' ', 0x20},
                          {'\b', 0x08}, {'\t', 0x09}, {'/', 0},   {'=', 0}};
    for (const Case& c : cases)
        EXPECT_EQ(platform::VirtualKeyFromSdlKey(c.sdlKey), c.vk) << c.sdlKey;
    EXPECT_EQ(Input::KEY_F, 0x46);
}
