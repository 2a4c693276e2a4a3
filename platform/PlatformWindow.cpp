/*
 * Keeps one window, one GL context and a started flag in file-level variables and drives SDL2
 * through them. CreateNativeWindow starts video itself when needed, CreateGLContext requires an
 * existing window, and VideoQuit takes everything down in the reverse order. The geometry, focus
 * and pointer functions do nothing, or give zeros or false, while no window exists.
 */
#include "platform/PlatformWindow.h"

#include <SDL.h>

namespace platform {
namespace {
SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;
bool g_videoStarted = false;
} // namespace

bool VideoInit() {
    if (g_videoStarted) return true;
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // With this hint the click that focuses the window also arrives as an ordinary button event
    // instead of being swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    // Set only after success, so a failed start is tried again on the next call.
    g_videoStarted = true;
    return true;
}

void VideoQuit() {
    if (!g_videoStarted) return;
    // The context goes first because DestroyGLContext still passes the window to SDL, and the
    // window goes before the subsystem that owns it.
    DestroyGLContext();
    DestroyNativeWindow();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    g_videoStarted = false;
}

DesktopSize GetDesktopSize() {
    DesktopSize size;
    // Callers may ask before any window exists. If video cannot start, or the query for display 0
    // fails, the result stays 0 x 0.
    if (!VideoInit()) return size;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        size.width = mode.w;
        size.height = mode.h;
    }
    return size;
}

bool CreateNativeWindow(const WindowDesc& desc) {
    // An existing window is kept and desc is ignored; SetNativeWindowGeometry is the way to change
    // its shape.
    if (g_window) return true;
    if (!VideoInit()) return false;
    // SDL reads the buffer attributes when it creates the window and the version attributes when
    // it creates the context, so all of them must be set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // 2D only: no depth test anywhere
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= desc.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (desc.borderless) flags |= SDL_WINDOW_BORDERLESS;
    g_window = SDL_CreateWindow(desc.title, desc.x, desc.y, desc.width, desc.height, flags);
    return g_window != nullptr;
}

bool HasNativeWindow() {
    return g_window != nullptr;
}

void DestroyNativeWindow() {
    if (!g_window) return;
    SDL_DestroyWindow(g_window);
    g_window = nullptr;
}

void SetNativeWindowGeometry(bool borderless, int x, int y, int width, int height) {
    if (!g_window) return;
    SDL_SetWindowBordered(g_window, borderless ? SDL_FALSE : SDL_TRUE);
    // SDL sizes the client area, so a frame lies outside width x height.
    SDL_SetWindowSize(g_window, width, height);
    SDL_SetWindowPosition(g_window, x, y);
}

void GetNativeWindowClientSize(int& width, int& height) {
    width = 0;
    height = 0;
    if (g_window) SDL_GetWindowSize(g_window, &width, &height);
}

void GetNativeWindowPosition(int& x, int& y) {
    x = 0;
    y = 0;
    if (g_window) SDL_GetWindowPosition(g_window, &x, &y);
}

bool NativeWindowHasFocus() {
    // The window test matters: with no window and no focus both pointers would be null and compare
    // equal.
    return g_window && SDL_GetKeyboardFocus() == g_window;
}

void RequestNativeWindowFocus() {
    if (!g_window) return;
    SDL_RaiseWindow(g_window);
    SDL_SetWindowInputFocus(g_window);
}

bool GetPointerInWindow(int& x, int& y) {
    x = 0;
    y = 0;
    if (!g_window) return false;
    // While the pointer is over the window, the window's own motion events give its place.
    // Elsewhere ask the desktop, so a pointer outside the window reads as outside.
    if (SDL_GetMouseFocus() == g_window) {
        SDL_GetMouseState(&x, &y);
        return true;
    }
    int globalX = 0, globalY = 0, windowX = 0, windowY = 0;
    SDL_GetGlobalMouseState(&globalX, &globalY);
    SDL_GetWindowPosition(g_window, &windowX, &windowY);
    // Desktop to client pixels: a pointer at 500, 300 with the window at 520, 280 gives -20, 20,
    // which is left of the window.
    x = globalX - windowX;
    y = globalY - windowY;
    return true;
}

void WarpPointerInWindow(int x, int y) {
    if (!g_window) return;
    // On X11 a pointer confined to the window ignores warps: lift the confinement for the
    // jump and put it back afterwards.
    SDL_Rect confined{};
    const SDL_Rect* rect = SDL_GetWindowMouseRect(g_window);
    // Copied by value because SDL returns a pointer to its own record, which the next call clears.
    // After that, rect serves only as a flag that a confinement existed.
    if (rect) confined = *rect;
    if (rect) SDL_SetWindowMouseRect(g_window, nullptr);
    SDL_WarpMouseInWindow(g_window, x, y);
    // The window's pointer place follows the motion the warp causes; take it in now so the
    // next read sees the new place.
    SDL_PumpEvents();
    if (rect) SDL_SetWindowMouseRect(g_window, &confined);
}

void ConfinePointerToWindow(int x, int y, int width, int height) {
    if (!g_window) return;
    if (width <= 0 || height <= 0) {
        SDL_SetWindowMouseRect(g_window, nullptr);
        return;
    }
    SDL_Rect rect{x, y, width, height};
    SDL_SetWindowMouseRect(g_window, &rect);
}

void ShowSystemCursor(bool show) {
    if (g_videoStarted) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

bool SetNativeWindowIcon(const unsigned char* rgba, int width, int height) {
    if (!g_window || !rgba || width <= 0 || height <= 0) return false;
    // The surface borrows the caller's pixels without copying them, with rows tightly packed: a 32
    // pixel wide icon has 128 bytes a row. SDL_SetWindowIcon makes its own copy, so the surface
    // can be freed at once and rgba need not outlive the call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<unsigned char*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_SetWindowIcon(g_window, surface);
    SDL_FreeSurface(surface);
    return true;
}

bool CreateGLContext() {
    if (g_context) return true;
    if (!g_window) return false;
    g_context = SDL_GL_CreateContext(g_window);
    if (!g_context) return false;
    SDL_GL_MakeCurrent(g_window, g_context);
    return true;
}

void DestroyGLContext() {
    if (!g_context) return;
    // Unbinds the context from the calling thread before deleting it.
    SDL_GL_MakeCurrent(g_window, nullptr);
    SDL_GL_DeleteContext(g_context);
    g_context = nullptr;
}

bool HasGLContext() {
    return g_context != nullptr;
}

void* GLGetProcAddress(const char* name) {
    if (!g_videoStarted) return nullptr;
    return SDL_GL_GetProcAddress(name);
}

int GLSetSwapInterval(int interval) {
    return SDL_GL_SetSwapInterval(interval);
}

void GLSwapBuffers() {
    if (g_window) SDL_GL_SwapWindow(g_window);
}

} // namespace platform
