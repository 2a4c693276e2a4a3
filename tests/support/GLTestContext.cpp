/*
 * Makes one hidden window with an OpenGL context for the whole test process and reuses it for
 * drawn tests. The first Acquire does the work and stores the outcome, later calls repeat the
 * stored answer, and an exit handler tears down a context that was made. BeginFrame and PixelAt
 * then bracket what a test draws.
 */
#include "support/GLTestContext.h"

#include "app/Log.h"
#include "graphics/GLErrorCheck.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/Renderer.h"
#include "graphics/Screenshot.h"
#include "objects/Scene.h"
#include "platform/PlatformWindow.h"

#include <cstdlib>

namespace GLTestContext {
namespace {
enum class State { Untried, Ready, Failed };
State g_state = State::Untried;
std::string g_why;
std::vector<std::string> g_creationLog;

void Collect(const std::string& line) {
    g_creationLog.push_back(line);
}

// Every OpenGL error fails the test that caused it. The callback reports inside the GL call,
// so the failure is the running test's.
void FailOnGLError(const std::string& message) {
    // A non-fatal failure lets the test run on, so one test can report several errors.
    ADD_FAILURE() << "OpenGL error: " << message;
}

void Shutdown() {
    // What was built on the context goes first, then the context, then the video system it rests
    // on.
    Scene::Release();
    GraphicsSystem::Release();
    GraphicsSystem::DestroyContext();
    platform::VideoQuit();
}
} // namespace

const std::vector<std::string>& CreationLog() {
    return g_creationLog;
}

bool DisplayRequired() {
    const char* value = std::getenv("PENNYWICK_REQUIRE_DISPLAY");
    return value && *value && std::string(value) != "0";
}

bool Acquire(std::string& why) {
    if (g_state == State::Untried) {
        // Assumes failure first, so whichever step fails stays recorded and later tests skip or
        // fail at once without trying again.
        g_state = State::Failed;
        Log::SetObserver(Collect);
        platform::WindowDesc desc;
        desc.title = "Pennywick tests";
        desc.width = kWidth;
        desc.height = kHeight;
        desc.hidden = true;
        desc.borderless = true;
        if (!platform::VideoInit()) {
            g_why = "no display";
        } else if (!platform::CreateNativeWindow(desc)) {
            g_why = "no window";
        } else if (GraphicsSystem::CreateContext() != 0) {
            g_why = "no OpenGL 3.3 core context";
        } else {
            FailTestsOnGLErrors();
            Renderer::Init(kWidth, kHeight);
            GraphicsSystem::Init();
            g_state = State::Ready;
            std::atexit(Shutdown);
        }
        Log::SetObserver(nullptr);
    }
    why = g_why;
    return g_state == State::Ready;
}

void FailTestsOnGLErrors() {
    GLErrorCheck::SetHandler(FailOnGLError);
}

void BeginFrame() {
    GLErrorCheck::EndFrame(); // where no callback exists, errors are read here
    // Windowless tests in the same process may have left the caches out of step with GL.
    Renderer::blendMode = 3;
    Renderer::currentProgram = nullptr;
    Renderer::renderTarget = nullptr;
    Renderer::setScreenViewport(0, 0, kWidth, kHeight);
    Renderer::BeginFrame();
    // The clear colour is borrowed for this one clear and put back, so a test still sees the
    // renderer's own setting.
    const uint32_t saved = Renderer::clearColour;
    Renderer::clearColour = 0xFF000000;
    Renderer::Clear();
    Renderer::clearColour = saved;
}

Pixel PixelAt(int x, int y) {
    uint8_t p[4] = {};
    EXPECT_TRUE(Screenshot::ReadPixel(x, y, p));
    return Pixel{p[0], p[1], p[2], p[3]};
}

} // namespace GLTestContext
