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

// Every key of a full-size keyboard reaches the game with its virtual-key code; punctuation
// the layout gives no ASCII key code for is known by its place on the keyboard.
TEST(VirtualKeys, EveryKeyOfAFullKeyboardHasItsCode) {
    struct Case {
        int sdlKey;
        int scancode;
        int vk;
    };
    const Case cases[] = {
        // letters, digits, function keys
        {SDLK_a, 0, 'A'},
        {SDLK_z, 0, 'Z'},
        {SDLK_0, 0, '0'},
        {SDLK_9, 0, '9'},
        {SDLK_F1, 0, 0x70},
        {SDLK_F12, 0, 0x7B},
        {SDLK_F13, 0, 0x7C},
        {SDLK_F24, 0, 0x87},
        // editing and navigation
        {SDLK_BACKSPACE, 0, 0x08},
        {SDLK_TAB, 0, 0x09},
        {SDLK_RETURN, 0, 0x0D},
        {SDLK_PAUSE, 0, 0x13},
        {SDLK_CAPSLOCK, 0, 0x14},
        {SDLK_ESCAPE, 0, 0x1B},
        {SDLK_SPACE, 0, 0x20},
        {SDLK_PAGEUP, 0, 0x21},
        {SDLK_PAGEDOWN, 0, 0x22},
        {SDLK_END, 0, 0x23},
        {SDLK_HOME, 0, 0x24},
        {SDLK_LEFT, 0, 0x25},
        {SDLK_UP, 0, 0x26},
        {SDLK_RIGHT, 0, 0x27},
        {SDLK_DOWN, 0, 0x28},
        {SDLK_PRINTSCREEN, 0, 0x2C},
        {SDLK_INSERT, 0, 0x2D},
        {SDLK_DELETE, 0, 0x2E},
        {SDLK_NUMLOCKCLEAR, 0, 0x90},
        {SDLK_SCROLLLOCK, 0, 0x91},
        {SDLK_APPLICATION, 0, 0x5D},
        // modifiers, each side its own code (Input adds the shared Shift, Ctrl and Alt)
        {SDLK_LSHIFT, 0, 0xA0},
        {SDLK_RSHIFT, 0, 0xA1},
        {SDLK_LCTRL, 0, 0xA2},
        {SDLK_RCTRL, 0, 0xA3},
        {SDLK_LALT, 0, 0xA4},
        {SDLK_RALT, 0, 0xA5},
        {SDLK_LGUI, 0, 0x5B},
        {SDLK_RGUI, 0, 0x5C},
        {SDLK_MODE, 0, 0xA5},
        // keypad
        {SDLK_KP_0, 0, 0x60},
        {SDLK_KP_9, 0, 0x69},
        {SDLK_KP_MULTIPLY, 0, 0x6A},
        {SDLK_KP_PLUS, 0, 0x6B},
        {SDLK_KP_MINUS, 0, 0x6D},
        {SDLK_KP_PERIOD, 0, 0x6E},
        {SDLK_KP_DIVIDE, 0, 0x6F},
        {SDLK_KP_ENTER, 0, 0x0D},
        // punctuation
        {SDLK_SEMICOLON, 0, 0xBA},
        {SDLK_EQUALS, 0, 0xBB},
        {SDLK_COMMA, 0, 0xBC},
        {SDLK_MINUS, 0, 0xBD},
        {SDLK_PERIOD, 0, 0xBE},
        {SDLK_SLASH, 0, 0xBF},
        {SDLK_BACKQUOTE, 0, 0xC0},
        {SDLK_LEFTBRACKET, 0, 0xDB},
        {SDLK_BACKSLASH, 0, 0xDC},
        {SDLK_RIGHTBRACKET, 0, 0xDD},
        {SDLK_QUOTE, 0, 0xDE},
        // a layout's own characters: by place (the key right of L, the key left of Z)
        {0xF6, SDL_SCANCODE_SEMICOLON, 0xBA},
        {SDLK_LESS, SDL_SCANCODE_NONUSBACKSLASH, 0xE2},
        {SDLK_HASH, SDL_SCANCODE_NONUSHASH, 0xDC},
        // media keys
        {SDLK_AUDIOMUTE, 0, 0xAD},
        {SDLK_VOLUMEDOWN, 0, 0xAE},
        {SDLK_VOLUMEUP, 0, 0xAF},
        {SDLK_AUDIOPLAY, 0, 0xB3},
        {SDLK_AC_BACK, 0, 0xA6},
        // keys without a code
        {SDLK_UNKNOWN, 0, 0},
        {SDLK_KP_EQUALSAS400, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::VirtualKeyFromSdlKey(c.sdlKey, c.scancode), c.vk)
            << "key " << c.sdlKey << ", scancode " << c.scancode;
    EXPECT_EQ(Input::KEY_F, 0x46);
}
