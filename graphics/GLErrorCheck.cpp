/*
 * Collects OpenGL errors from one of two sources and funnels them into a single counter, log line
 * and handler call. Enable picks the source: a debug callback where the driver offers it,
 * otherwise polling of the GL error flag. The mode it stores decides which path may record, and
 * Record is the one place that touches the count and the last message. Disable must run while the
 * context still exists if the callback is to be detached.
 */
#include "graphics/GLErrorCheck.h"

#include "app/Log.h"
#include "graphics/GLFunctions.h"
#include "platform/PlatformWindow.h"

#include <cstring>

namespace GLErrorCheck {

namespace {

Mode mode = Mode::Off;
size_t count = 0;
std::string lastMessage;
Handler handler = nullptr;

const char* ErrorName(GLenum error) {
    switch (error) {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
        return "GL_OUT_OF_MEMORY";
    default:
        return "unknown error";
    }
}

// The handler runs last, so it already sees the new count and message through Count and
// LastMessage.
void Record(const std::string& message) {
    ++count;
    lastMessage = message;
    Log::Write("ERROR GraphicsSystem::CheckGLErrors: " + message);
    if (handler) handler(message);
}

void APIENTRY OnDebugMessage(GLenum source, GLenum type, GLuint id, GLenum, GLsizei length,
                             const GLchar* message, const void*) {
    // A shader that does not compile is reported by the game itself, from its info log.
    if (type != GL_DEBUG_TYPE_ERROR || source == GL_DEBUG_SOURCE_SHADER_COMPILER) return;
    // A negative length is taken to mean a null-terminated message, which is then measured.
    const size_t n = length >= 0 ? static_cast<size_t>(length) : std::strlen(message);
    Record(std::string(message, n) + " (id " + std::to_string(id) + ")");
}

bool HasExtension(const char* name) {
    GLint n = 0;
    gl::GetIntegerv(GL_NUM_EXTENSIONS, &n);
    // A core profile lists its extensions only by index, so they are compared one at a time.
    for (GLint i = 0; i < n; ++i) {
        const auto* ext = reinterpret_cast<const char*>(gl::GetStringi(GL_EXTENSIONS, GLuint(i)));
        if (ext && std::strcmp(ext, name) == 0) return true;
    }
    return false;
}

} // namespace

Mode Enable() {
    if (!platform::HasGLContext()) return mode = Mode::Off;
    while (gl::GetError() != GL_NO_ERROR) {
    } // what came before is not ours to judge
    GLint major = 0, minor = 0;
    gl::GetIntegerv(GL_MAJOR_VERSION, &major);
    gl::GetIntegerv(GL_MINOR_VERSION, &minor);
    const bool debugOutput =
        major > 4 || (major == 4 && minor >= 3) || HasExtension("GL_KHR_debug");
    auto callback = reinterpret_cast<PFNGLDEBUGMESSAGECALLBACKPROC>(
        platform::GLGetProcAddress("glDebugMessageCallback"));
    auto control = reinterpret_cast<PFNGLDEBUGMESSAGECONTROLPROC>(
        platform::GLGetProcAddress("glDebugMessageControl"));
    // A loader may return a non-null address for a function the context does not support, so the
    // pointers alone prove nothing; the version or extension check must pass too.
    if (!debugOutput || !callback || !control) return mode = Mode::Poll;
    gl::Enable(GL_DEBUG_OUTPUT);
    gl::Enable(GL_DEBUG_OUTPUT_SYNCHRONOUS); // report inside the call that caused the error
    // The order matters: this call silences every message and the next turns errors back on.
    // Swapped, the errors would be silenced as well.
    control(GL_DONT_CARE, GL_DONT_CARE, GL_DONT_CARE, 0, nullptr, GL_FALSE);
    control(GL_DONT_CARE, GL_DEBUG_TYPE_ERROR, GL_DONT_CARE, 0, nullptr, GL_TRUE);
    callback(OnDebugMessage, nullptr);
    return mode = Mode::Callback;
}

void Disable() {
    if (mode == Mode::Callback && platform::HasGLContext()) {
        auto callback = reinterpret_cast<PFNGLDEBUGMESSAGECALLBACKPROC>(
            platform::GLGetProcAddress("glDebugMessageCallback"));
        if (callback) callback(nullptr, nullptr);
        gl::Disable(GL_DEBUG_OUTPUT);
    }
    mode = Mode::Off;
}

Mode Current() {
    return mode;
}

void EndFrame() {
    if (mode != Mode::Poll) return;
    // A lost context keeps answering with an error; a handful per frame says enough.
    for (int i = 0; i < 8; ++i) {
        // Each read returns one recorded error and clears it, so the loop goes on until nothing is
        // left.
        const GLenum error = gl::GetError();
        if (error == GL_NO_ERROR) break;
        ReportPolled(error, "frame");
    }
}

void ReportPolled(unsigned error, const char* where) {
    if (mode != Mode::Poll || error == GL_NO_ERROR) return;
    Record(std::string(ErrorName(error)) + " before the end of " + where);
}

size_t Count() {
    return count;
}

const std::string& LastMessage() {
    return lastMessage;
}

void SetHandler(Handler h) {
    handler = h;
}

} // namespace GLErrorCheck
