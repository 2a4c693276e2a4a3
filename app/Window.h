#pragma once
// The one game window: created full-screen (a borderless window covering the desktop) or
// windowed (a framed 1366 x 768 client area centred on the desktop), switched at any time
// while keeping the same window and GL context. Also the message pump and window procedure.
//
// A headless window has no native window behind it: messages come only from PostMessage,
// the pointer from SetPointer and focus from SetFocus. The scenario runner uses it.

#include <cstdint>

#include "app/WindowMessage.h"

namespace Window {

constexpr int kWindowedWidth = 1366;
constexpr int kWindowedHeight = 768;

extern bool fullscreen;       // true at start
extern bool alive;            // true after creation, false once the window was destroyed
extern bool headless;         // set before Create: no native window
extern int32_t width, height; // current client size in pixels
extern int32_t desktopWidth, desktopHeight;
extern int32_t windowedX, windowedY;

// Creates the window with the given client size, full-screen or windowed as `fullscreen`
// says. Reads the desktop size (or keeps an override set with SetDesktopSizeOverride).
bool Create(int clientWidth, int clientHeight);

// The desktop size the platform reports (1920 x 1080 for a headless window), or the override
// when one is set (tests, runner).
void GetDesktopSize(int& w, int& h);
void SetDesktopSizeOverride(int w, int h); // 0, 0 removes it

// Delivers every pending message (platform events and posted ones); never blocks.
void PumpMessages();
// The window procedure. Input messages go to Input::HandleMessage first.
int64_t Procedure(WindowMessage message, uint32_t wParam);
// Queues a message for the next PumpMessages, in order after the platform's events.
void PostMessage(WindowMessage message, uint32_t wParam = 0);

// Switches the mode and then reports the new client size to the resize handler.
void SetFullscreen(bool on);

// Called with the client size in pixels whenever the window changes size; start-up hands in
// the renderer's viewport. Null: nothing is told.
using ResizeHandler = void (*)(int32_t width, int32_t height);
void SetResizeHandler(ResizeHandler handler);

// Destroys the native window and stops the platform's video; the window is gone after it.
void UnregisterClass();

// Keyboard focus and the pointer position in client pixels (0, 0 = top-left pixel).
bool HasFocus();
void GetPointerClient(int& px, int& py);
// Moves the pointer to client pixels (headless: the simulated pointer; otherwise the real
// pointer is warped there).
void SetPointer(int px, int py);
// Headless only: simulated keyboard focus (true after Create).
void SetFocus(bool focused);

// Confines the pointer to the client area (on) or frees it; repeated calls are cheap.
void ConfinePointer(bool on);
bool PointerConfined();

// Sets the window icon from an image file; false (and nothing changes) when it cannot be read.
bool SetIcon(const char* pngPath);
void ShowSystemCursor(bool show);

// Back to the state before Create (tests).
void Reset();

} // namespace Window
