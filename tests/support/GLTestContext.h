#pragma once
// A real OpenGL 3.3 core context for drawn tests: a hidden window, the entry points loaded,
// the renderer and the graphics system's default meshes and programs. Made once per test
// process and kept until it ends.
//
//   TEST(Drawing, Something) {
//       PENNYWICK_REQUIRE_GL();      // skips without a display unless one is required
//       ...
//   }
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace GLTestContext {

constexpr int32_t kWidth = 1366;
constexpr int32_t kHeight = 768;

// True when the context exists (creating it on the first call). When it cannot be made,
// `why` says so.
bool Acquire(std::string& why);
// The log lines written while the context was made (empty before Acquire succeeded).
const std::vector<std::string>& CreationLog();
// True when PENNYWICK_REQUIRE_DISPLAY is set: a missing context is then a failure.
bool DisplayRequired();
// Makes every OpenGL error a failure of the running test (done when the context is made).
void FailTestsOnGLErrors();
// Puts the renderer into its start-of-frame state and clears the window to opaque black.
void BeginFrame();

struct Pixel {
    int r, g, b, a;
};
// The window pixel at (x, y), counted from the top-left; a failed read fails the test.
Pixel PixelAt(int x, int y);

} // namespace GLTestContext

#define PENNYWICK_REQUIRE_GL()                                                                     \
    do {                                                                                           \
        std::string pwGlWhy;                                                                       \
        if (!GLTestContext::Acquire(pwGlWhy)) {                                                    \
            if (GLTestContext::DisplayRequired()) FAIL() << pwGlWhy;                               \
            GTEST_SKIP() << pwGlWhy;                                                               \
        }                                                                                          \
    } while (0)
