// The real window: the switch between the borderless full-screen window and the framed
// 1366 x 768 window keeps the same window and GL context. Needs a display (Xvfb in CI).
#include <gtest/gtest.h>

#include <SDL_keycode.h>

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

TEST(VirtualKeys, SdlKeysMapToTheGamesCodes) {
    struct Case {
        int sdlKey;
        int vk;
    };
    const Case cases[] = {
        {SDLK_a, 'A'},      {SDLK_f, 'F'},          {SDLK_z, 'Z'},         {SDLK_0, '0'},
        {SDLK_3, '3'},      {SDLK_RETURN, 0x0D},    {SDLK_KP_ENTER, 0x0D}, {SDLK_ESCAPE, 0x1B},
        {SDLK_SPACE, 0x20}, {SDLK_LSHIFT, 0x10},    {SDLK_RSHIFT, 0x10},   {SDLK_LCTRL, 0x11},
        {SDLK_RCTRL, 0x11}, {SDLK_LEFT, 0x25},      {SDLK_UP, 0x26},       {SDLK_RIGHT, 0x27},
        {SDLK_DOWN, 0x28},  {SDLK_BACKSPACE, 0x08}, {SDLK_F1, 0x70},       {SDLK_F12, 0x7B},
        {SDLK_KP_0, 0x60},  {SDLK_KP_9, 0x69},      {SDLK_SLASH, 0},       {SDLK_LALT, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::VirtualKeyFromSdlKey(c.sdlKey), c.vk) << c.sdlKey;
    EXPECT_EQ(Input::KEY_F, 0x46);
}
