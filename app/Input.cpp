#include "app/Input.h"

#include <cstring>

#include "app/FrameRateController.h"
#include "app/Window.h"

namespace Input {

uint8_t keys[kKeyCount];
uint8_t keysPrev[kKeyCount];
uint8_t mouseButtons[2];
uint8_t mouseButtonsPrev[2];
float mouseX = 0.0f, mouseY = 0.0f;
float mousePrevX = 0.0f, mousePrevY = 0.0f;
float mouseDX = 0.0f, mouseDY = 0.0f;
int32_t wheel = 0;
uint32_t wheelFrame = 0;
bool hasFocus = false;
bool mouseInside = false;
bool clipCursor = false;
bool textEntry = false;

namespace {

constexpr float kVirtualWidth = 1366.0f;
constexpr float kVirtualHeight = 768.0f;

void FocusAndClip() {
    hasFocus = Window::HasFocus();
    Window::ConfinePointer(clipCursor && hasFocus);
}

// 0 -> 0, held since before -> 1, newly held -> 2 for one update.
void Advance(uint8_t& state, uint8_t& prev) {
    if (state == 1 && prev == 0)
        state = 2;
    else if (state == 2)
        state = 1;
    prev = state;
}

} // namespace

bool Reset() {
    std::memset(keys, 0, sizeof keys);
    std::memset(keysPrev, 0, sizeof keysPrev);
    std::memset(mouseButtons, 0, sizeof mouseButtons);
    std::memset(mouseButtonsPrev, 0, sizeof mouseButtonsPrev);
    clipCursor = false;
    textEntry = false;
    FocusAndClip();
    return true;
}

bool HandleMessage(WindowMessage message, uint32_t wParam) {
    switch (message) {
    case MSG_KEYDOWN:
        if (wParam < kKeyCount) keys[wParam] = 1;
        return true;
    case MSG_KEYUP:
        if (wParam < kKeyCount) keys[wParam] = 0;
        return true;
    case MSG_LBUTTONDOWN:
        mouseButtons[MOUSE_LEFT] = 1;
        return true;
    case MSG_LBUTTONUP:
        mouseButtons[MOUSE_LEFT] = 0;
        return true;
    case MSG_RBUTTONDOWN:
        mouseButtons[MOUSE_RIGHT] = 1;
        return true;
    case MSG_RBUTTONUP:
        mouseButtons[MOUSE_RIGHT] = 0;
        return true;
    case MSG_MOUSEWHEEL:
        wheel = static_cast<int32_t>(wParam);
        wheelFrame = FrameRateController::frameCount;
        return true;
    default:
        return false;
    }
}

void Update() {
    FocusAndClip();

    mousePrevX = mouseX;
    mousePrevY = mouseY;
    int px = 0, py = 0;
    Window::GetPointerClient(px, py);
    const int32_t w = Window::width > 0 ? Window::width : 1;
    const int32_t h = Window::height > 0 ? Window::height : 1;
    const int32_t halfW = w / 2;
    const int32_t halfH = h / 2;
    mouseX = (kVirtualWidth / static_cast<float>(w)) * static_cast<float>(px - halfW);
    mouseY = (kVirtualHeight / static_cast<float>(h)) * -static_cast<float>(py - halfH);
    mouseDX = mouseX - mousePrevX;
    mouseDY = mouseY - mousePrevY;

    // Inside the client area, its right and bottom edges included, whatever its size.
    mouseInside = px >= 0 && px <= w && py >= 0 && py <= h;
    if (!mouseInside) {
        mouseButtons[MOUSE_LEFT] = 0;
        mouseButtons[MOUSE_RIGHT] = 0;
    }

    for (int k = 0; k < kKeyCount; ++k)
        Advance(keys[k], keysPrev[k]);
    for (int b = 0; b < 2; ++b)
        Advance(mouseButtons[b], mouseButtonsPrev[b]);

    if (wheelFrame != FrameRateController::frameCount) wheel = 0;
}

int KeyState(int key) {
    return (key >= 0 && key < kKeyCount) ? keys[key] : 0;
}
int MouseLeft() {
    return mouseButtons[MOUSE_LEFT];
}
int MouseRight() {
    return mouseButtons[MOUSE_RIGHT];
}
bool IsTriggered(int key) {
    return KeyState(key) == 2;
}
bool IsDown(int key) {
    return KeyState(key) != 0;
}
bool IsMouseTriggered(int button) {
    return (button == 0 || button == 1) && mouseButtons[button] == 2;
}
bool IsMouseDown(int button) {
    return (button == 0 || button == 1) && mouseButtons[button] != 0;
}

} // namespace Input

bool PointInRect(float px, float py, float cx, float cy, float width, float height) {
    return cx - width * 0.5f <= px && px <= cx + width * 0.5f && cy - height * 0.5f <= py &&
           py <= cy + height * 0.5f;
}
