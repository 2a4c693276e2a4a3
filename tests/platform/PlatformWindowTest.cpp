#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/PlatformWindow.h"

// A hidden window with a real GL 3.3 core context; skipped when no display is reachable
// unless the run insists on one.
TEST(PlatformWindow, CreatesCoreContextOnHiddenWindow) {
    if (!platform::VideoInit()) {
        if (std::getenv("PENNYWICK_REQUIRE_DISPLAY")) FAIL() << "no display";
        GTEST_SKIP() << "no display";
    }
    platform::WindowDesc desc;
    desc.hidden = true;
    desc.width = 64;
    desc.height = 32;
    ASSERT_TRUE(platform::CreateNativeWindow(desc));
    ASSERT_TRUE(platform::CreateGLContext());
    EXPECT_NE(platform::GLGetProcAddress("glGetIntegerv"), nullptr);
    int w = 0, h = 0;
    platform::GetNativeWindowClientSize(w, h);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    platform::VideoQuit();
    EXPECT_FALSE(platform::HasNativeWindow());
}
