#pragma once
// The one native window of the game and its OpenGL 3.3 core context, on SDL2.
// Nothing outside platform/ sees SDL; the rest of the game talks to this small interface.

namespace platform {

struct DesktopSize {
    int width = 0;
    int height = 0;
};

// Starts the video subsystem (idempotent). Returns false when no display can be reached.
bool VideoInit();
void VideoQuit();

// The desktop's size in pixels (the right and bottom edges of the desktop rectangle).
DesktopSize GetDesktopSize();

struct WindowDesc {
    const char* title = "Pennywick";
    int x = 0;
    int y = 0;
    int width = 1366; // client size in pixels
    int height = 768;
    bool borderless = true; // full-screen form: a pop-up covering the given rectangle
    bool hidden = false;    // for tests that only need a context
};

// Creates the game window. Only one exists at a time. Returns false on failure.
bool CreateNativeWindow(const WindowDesc& desc);
bool HasNativeWindow();
void DestroyNativeWindow();

// Switches between the borderless pop-up form and a framed window with the given client size,
// keeping the same window and therefore the same GL context.
void SetNativeWindowGeometry(bool borderless, int x, int y, int width, int height);
void GetNativeWindowClientSize(int& width, int& height);
void GetNativeWindowPosition(int& x, int& y);
// True when the game window has the keyboard focus.
bool NativeWindowHasFocus();
// Asks the window system to raise the window and give it the keyboard focus.
void RequestNativeWindowFocus();

// The pointer relative to the window's client area in pixels (0, 0 = top-left pixel); it
// may lie outside the window. False without a window.
bool GetPointerInWindow(int& x, int& y);
// Moves the pointer to client pixels of the window.
void WarpPointerInWindow(int x, int y);
// Confines the pointer to the rectangle of client pixels (x, y, width, height) while the
// window has focus; width or height 0 frees it.
void ConfinePointerToWindow(int x, int y, int width, int height);
// Shows or hides the system pointer over the window.
void ShowSystemCursor(bool show);
// Sets the window icon from 8-bit RGBA pixels, rows top first. False when it cannot.
bool SetNativeWindowIcon(const unsigned char* rgba, int width, int height);

// OpenGL 3.3 core, forward compatible. Returns false on failure.
bool CreateGLContext();
void DestroyGLContext();
bool HasGLContext();
void* GLGetProcAddress(const char* name);
// Returns what the driver answered: 0 on success, -1 when unsupported (normal under Xvfb).
int GLSetSwapInterval(int interval);
void GLSwapBuffers();

} // namespace platform
