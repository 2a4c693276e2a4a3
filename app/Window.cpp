/*
 * Holds the state of the single game window in namespace variables and routes what happens to it.
 * PumpMessages turns platform events into window messages, then drains the posted queue; both
 * paths end in Procedure, where the recorder sees a message first, the input code second and the
 * window's own state last. Outside start-up and shutdown, the native window is touched only when
 * HasNative says there is one, so a headless run goes through the same code on the stored focus
 * and pointer. fullscreen, headless and a desktop override must be set before Create, which reads
 * them.
 */
#include "app/Window.h"

#include <deque>
#include <utility>

#include "app/Input.h"
#include "app/Log.h"
#include "app/SessionRecorder.h"
#include "platform/Events.h"
#include "platform/ImageFile.h"
#include "platform/PlatformWindow.h"

namespace Window {

bool fullscreen = true;
bool alive = false;
bool headless = false;
int32_t width = 0, height = 0;
int32_t desktopWidth = 0, desktopHeight = 0;
int32_t windowedX = 0, windowedY = 0;

namespace {

constexpr int kHeadlessDesktopWidth = 1920;
constexpr int kHeadlessDesktopHeight = 1080;
int overrideDesktopWidth = 0;
int overrideDesktopHeight = 0;
bool focusFlag = true;
int pointerX = 0, pointerY = 0; // the simulated pointer of a headless window

// The confinement last handed to the platform, so it is only changed when it must be.
struct Confinement {
    // The size is part of the comparison because a mode switch changes it: confined at 1920 x 1080
    // and then at 1366 x 768 are two different requests, although both are "on".
    bool on = false;
    int width = 0;
    int height = 0;
    bool operator==(const Confinement& o) const {
        return on == o.on && width == o.width && height == o.height;
    }
};
Confinement confinement;

std::deque<std::pair<WindowMessage, uint32_t>> posted;
ResizeHandler resizeHandler = nullptr;

bool HasNative() {
    return !headless && platform::HasNativeWindow();
}

void PlaceNative() {
    if (fullscreen)
        platform::SetNativeWindowGeometry(true, 0, 0, width, height);
    else
        platform::SetNativeWindowGeometry(false, windowedX, windowedY, width, height);
}

void Deliver(const platform::Event& e) {
    switch (e.type) {
    case platform::EventType::KeyDown:
        Procedure(MSG_KEYDOWN, static_cast<uint32_t>(e.key));
        break;
    case platform::EventType::KeyUp:
        Procedure(MSG_KEYUP, static_cast<uint32_t>(e.key));
        break;
    case platform::EventType::ButtonDown:
        Procedure(e.button == 0 ? MSG_LBUTTONDOWN : MSG_RBUTTONDOWN, 0);
        break;
    case platform::EventType::ButtonUp:
        Procedure(e.button == 0 ? MSG_LBUTTONUP : MSG_RBUTTONUP, 0);
        break;
    case platform::EventType::Wheel:
        // The wheel word: the signed distance in its high 16 bits, 120 per notch.
        Procedure(MSG_MOUSEWHEEL, static_cast<uint32_t>(e.wheel * 120) << 16);
        break;
    case platform::EventType::Close:
        Procedure(MSG_CLOSE, 0);
        break;
    case platform::EventType::FocusGained:
        Procedure(MSG_FOCUS_GAINED, 0);
        break;
    case platform::EventType::FocusLost:
        Procedure(MSG_FOCUS_LOST, 0);
        break;
    case platform::EventType::Moved:
        Procedure(MSG_MOVE, 0);
        break;
    case platform::EventType::None:
        break;
    }
}

} // namespace

void SetDesktopSizeOverride(int w, int h) {
    overrideDesktopWidth = w;
    overrideDesktopHeight = h;
}

void GetDesktopSize(int& w, int& h) {
    // Both sides must be positive for the override to count, and it wins over the headless default
    // as well.
    if (overrideDesktopWidth > 0 && overrideDesktopHeight > 0) {
        w = overrideDesktopWidth;
        h = overrideDesktopHeight;
        return;
    }
    if (headless) {
        // No display is asked for: a headless window stands on a common desktop.
        w = kHeadlessDesktopWidth;
        h = kHeadlessDesktopHeight;
        return;
    }
    const platform::DesktopSize size = platform::GetDesktopSize();
    w = size.width;
    h = size.height;
}

bool Create(int clientWidth, int clientHeight) {
    width = clientWidth;
    height = clientHeight;
    GetDesktopSize(desktopWidth, desktopHeight);
    // Centres the 1366 x 768 client area: a 1920 x 1080 desktop gives 960 - 683 = 277 and 540 -
    // 384 = 156. Worked out for a full-screen start too, so that a later switch to windowed mode
    // has a place to go.
    windowedX = static_cast<int32_t>(static_cast<float>(desktopWidth) * 0.5f - 683.0f);
    windowedY = static_cast<int32_t>(static_cast<float>(desktopHeight) * 0.5f - 384.0f);
    focusFlag = true;
    pointerX = width / 2;
    pointerY = height / 2;
    confinement = Confinement();
    posted.clear();

    if (!headless) {
        platform::WindowDesc desc;
        desc.title = "Pennywick";
        desc.width = width;
        desc.height = height;
        desc.borderless = fullscreen;
        desc.x = fullscreen ? 0 : windowedX;
        desc.y = fullscreen ? 0 : windowedY;
        // On failure alive is not set and MSG_CREATE is not sent, though the sizes above have
        // already changed.
        if (!platform::CreateNativeWindow(desc)) return false;
        platform::RequestNativeWindowFocus();
    }
    alive = true;
    Procedure(MSG_CREATE, 0);
    return true;
}

void PumpMessages() {
    platform::Event event;
    while (HasNative() && platform::PollEvent(event))
        Deliver(event);
    // Each message is copied and removed before it is handled, because handling may post more.
    // Those join the back of the queue and are still delivered in this pump.
    while (!posted.empty()) {
        const auto message = posted.front();
        posted.pop_front();
        Procedure(message.first, message.second);
    }
}

int64_t Procedure(WindowMessage message, uint32_t wParam) {
    // Recording comes before the input code, since a message that HandleMessage takes returns on
    // the next line and would be lost to the recording.
    SessionRecorder::Message(message, wParam);
    if (Input::HandleMessage(message, wParam)) return 0;
    switch (message) {
    case MSG_CREATE:
        return 0;
    case MSG_CLOSE:
        // Closing destroys the window; the main loop quits at the end of the frame.
        return Procedure(MSG_DESTROY, 0);
    case MSG_DESTROY:
        // Only the flag changes here; the platform's video is shut down separately by
        // UnregisterClass.
        alive = false;
        return 0;
    case MSG_FOCUS_GAINED:
        focusFlag = true;
        return 0;
    case MSG_FOCUS_LOST:
        focusFlag = false;
        return 0;
    default:
        return 0;
    }
}

void PostMessage(WindowMessage message, uint32_t wParam) {
    posted.emplace_back(message, wParam);
}

// The new size is stored before PlaceNative and the resize handler run, as PlaceNative reads it
// from the globals. Full-screen uses the desktop size read in Create; it is not asked for again.
// Asking for the current mode does nothing, so the handler is not called either.
void SetFullscreen(bool on) {
    if (on == fullscreen) return;
    if (on) {
        width = desktopWidth;
        height = desktopHeight;
    } else {
        width = kWindowedWidth;
        height = kWindowedHeight;
    }
    fullscreen = on;
    if (HasNative()) PlaceNative();
    Log::Write(on ? "Changed to Fullscreen" : "Changed to Windowed");
    if (resizeHandler) resizeHandler(width, height);
}

void SetResizeHandler(ResizeHandler handler) {
    resizeHandler = handler;
}

void UnregisterClass() {
    // Forgetting the confinement makes a later ConfinePointer(true) reach the platform again
    // instead of being taken for a repeat.
    confinement = Confinement();
    platform::VideoQuit();
}

bool HasFocus() {
    // With a native window both the last focus message and the platform's own answer must agree; a
    // headless one has only the flag, and loses focus once it is destroyed.
    if (HasNative()) return focusFlag && platform::NativeWindowHasFocus();
    return alive && focusFlag;
}

void SetFocus(bool focused) {
    focusFlag = focused;
}

void GetPointerClient(int& px, int& py) {
    // Falls back to the stored pointer when headless or when the platform gives no position: the
    // centre set by Create, or the last SetPointer.
    if (HasNative() && platform::GetPointerInWindow(px, py)) return;
    px = pointerX;
    py = pointerY;
}

void SetPointer(int px, int py) {
    pointerX = px;
    pointerY = py;
    if (HasNative()) platform::WarpPointerInWindow(px, py);
}

void ConfinePointer(bool on) {
    Confinement wanted;
    wanted.on = on;
    // When off, the size stays 0 x 0, so that two requests to free the pointer compare equal and
    // the platform receives an empty area.
    if (on) {
        wanted.width = width;
        wanted.height = height;
    }
    if (wanted == confinement) return;
    confinement = wanted;
    if (HasNative()) platform::ConfinePointerToWindow(0, 0, wanted.width, wanted.height);
}

bool PointerConfined() {
    return confinement.on;
}

bool SetIcon(const char* pngPath) {
    if (!HasNative()) return false;
    platform::DecodedImage icon;
    if (!pngPath || !platform::DecodeImageFile(pngPath, icon)) return false;
    return platform::SetNativeWindowIcon(icon.rgba.data(), icon.width, icon.height);
}

void ShowSystemCursor(bool show) {
    if (HasNative()) platform::ShowSystemCursor(show);
}

// Resets the variables only; no platform call is made, so a native window is not closed by this.
void Reset() {
    fullscreen = true;
    alive = false;
    headless = false;
    width = height = 0;
    desktopWidth = desktopHeight = 0;
    windowedX = windowedY = 0;
    focusFlag = true;
    pointerX = pointerY = 0;
    confinement = Confinement();
    posted.clear();
    overrideDesktopWidth = overrideDesktopHeight = 0;
    resizeHandler = nullptr;
}

} // namespace Window
