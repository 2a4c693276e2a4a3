/*
 * Opens the hidden window that the GL runs draw in, counts the GL errors that occur while it is
 * open and takes everything down again. The log observer and the reader of GL's own queue share
 * one counter and one first message, so logged and queued errors end in a single total.
 * OpenGLWindow resets both and has to succeed before anything is drawn.
 */
#include "ObjBench.h"

#include "app/Log.h"
#include "graphics/GLFunctions.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/Program.h"
#include "graphics/Renderer.h"
#include "objects/Scene.h"
#include "platform/PlatformWindow.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace objbench {

namespace {

std::size_t errorLines = 0;
std::string firstErrorLine;

void WatchLog(const std::string& line) {
    // Matches only at the start of the line; the word further along does not count.
    if (line.rfind("ERROR", 0) != 0) return;
    if (errorLines++ == 0) firstErrorLine = line;
}

bool ProgramLinked(const char* name) {
    const Program* program = GraphicsSystem::getProgram(name);
    return program && program->id != 0;
}

} // namespace

bool OpenGLWindow(std::string& why) {
    // The game's log goes to a file beside the other temporary files: a failing GL call is
    // counted and reported once, not printed a million times between the figures.
    std::error_code ignored;
    const std::string logPath =
        (std::filesystem::temp_directory_path(ignored) / "pennywick_objbench.log").string();
    Log::OpenAt(logPath);
    Log::SetObserver(WatchLog);
    errorLines = 0;
    firstErrorLine.clear();

    platform::WindowDesc desc;
    desc.title = "Pennywick object bench";
    desc.hidden = true;
    if (!platform::VideoInit() || !platform::CreateNativeWindow(desc)) {
        why = "no display";
        return false;
    }
    if (GraphicsSystem::CreateContext() != 0) {
        platform::DestroyNativeWindow();
        why = "no OpenGL 3.3 context";
        return false;
    }
    Renderer::Init(desc.width, desc.height);
    GraphicsSystem::Init();
    if (!ProgramLinked("Default") || !ProgramLinked("Water_effect") || !ProgramLinked("Light")) {
        std::error_code cwdError;
        why = "the shaders under assets/shaders/ did not load from " +
              std::filesystem::current_path(cwdError).string() +
              " (run it from the repository folder; see " + logPath + ")";
        // By now the renderer and the shaders exist, so the full teardown is needed; the earlier
        // failures had less to undo.
        CloseGLWindow();
        return false;
    }
    return true;
}

std::size_t GLErrors(std::string& first) {
    // Errors the renderer has not already reported are still queued in GL.
    for (int i = 0; i < 64; ++i) {
        // GL hands out one error per call, hence the loop. The limit keeps a context that reports
        // errors without end from hanging the bench.
        const GLenum error = gl::GetError();
        if (error == GL_NO_ERROR) break;
        if (errorLines++ == 0) {
            char text[64];
            std::snprintf(text, sizeof text, "GL error 0x%04X", static_cast<unsigned>(error));
            firstErrorLine = text;
        }
    }
    first = firstErrorLine;
    return errorLines;
}

void CloseGLWindow() {
    // GL objects are released while their context still exists, and the context goes before its
    // window.
    Scene::Release();
    GraphicsSystem::Release();
    GraphicsSystem::DestroyContext();
    platform::DestroyNativeWindow();
    platform::VideoQuit();
    Log::SetObserver(nullptr);
    Log::Close();
}

} // namespace objbench
