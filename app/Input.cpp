#include "app/Input.h"

#include <cstring>

#include "app/FrameRateController.h"
#include "app/SessionRecorder.h"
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

// What the messages since the last update said about one key or button.
struct Edges {
    bool held = false;    // down at the last message
    bool pressed = false; // went down since the last update
};
Edges keyEdges[kKeyCount];
Edges buttonEdges[2];

void Down(Edges& e) {
    if (!e.held) e.pressed = true; // auto-repeat is no new press
    e.held = true;
}

void Up(Edges& e) {
    e.held = false;
}

// Went down since the last update -> 2 for one update (even if it is already up again);
// then 1 while held, 0 once up.
void Advance(Edges& e, uint8_t& state, uint8_t& prev) {
    state = e.pressed ? 2 : e.held ? 1 : 0;
    e.pressed = false;
    prev = state;
}

} // namespace

bool Reset() {
    std::memset(keys, 0, sizeof keys);
    std::memset(keysPrev, 0, sizeof keysPrev);
    std::memset(mouseButtons, 0, sizeof mouseButtons);
    std::memset(mouseButtonsPrev, 0, sizeof mouseButtonsPrev);
    for (Edges& e : keyEdges)
        e = Edges();
    for (Edges& e : buttonEdges)
        e = Edges();
    clipCursor = false;
    textEntry = false;
    FocusAndClip();
    return true;
}

namespace {

// The shared Shift, Ctrl or Alt code of a modifier's side (0 for other keys), and the other
// side.
int SharedModifier(uint32_t key, uint32_t& otherSide) {
    if (key < KEY_LSHIFT || key > KEY_RALT) return 0;
    otherSide = key ^ 1u;
    return KEY_SHIFT + static_cast<int>(key - KEY_LSHIFT) / 2;
}

void KeyDown(uint32_t key) {
    if (key >= kKeyCount) return;
    Down(keyEdges[key]);
    uint32_t other = 0;
    if (const int shared = SharedModifier(key, other)) Down(keyEdges[shared]);
}

void KeyUp(uint32_t key) {
    if (key >= kKeyCount) return;
    Up(keyEdges[key]);
    uint32_t other = 0;
    if (const int shared = SharedModifier(key, other))
        if (!keyEdges[other].held) Up(keyEdges[shared]);
}

} // namespace

bool HandleMessage(WindowMessage message, uint32_t wParam) {
    switch (message) {
    case MSG_KEYDOWN:
        KeyDown(wParam);
        return true;
    case MSG_KEYUP:
        KeyUp(wParam);
        return true;
    case MSG_LBUTTONDOWN:
        Down(buttonEdges[MOUSE_LEFT]);
        return true;
    case MSG_LBUTTONUP:
        Up(buttonEdges[MOUSE_LEFT]);
        return true;
    case MSG_RBUTTONDOWN:
        Down(buttonEdges[MOUSE_RIGHT]);
        return true;
    case MSG_RBUTTONUP:
        Up(buttonEdges[MOUSE_RIGHT]);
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
    SessionRecorder::InputRead(px, py, w, h, hasFocus);
    mouseX = (kVirtualWidth / static_cast<float>(w)) * static_cast<float>(px - halfW);
    mouseY = (kVirtualHeight / static_cast<float>(h)) * -static_cast<float>(py - halfH);
    mouseDX = mouseX - mousePrevX;
    mouseDY = mouseY - mousePrevY;

    // Inside the client area, its right and bottom edges included, whatever its size.
    mouseInside = px >= 0 && px <= w && py >= 0 && py <= h;
    // A press that leaves the client area is dropped, and stays so when the pointer comes
    // back with the button still down.
    if (!mouseInside) {
        buttonEdges[MOUSE_LEFT] = Edges();
        buttonEdges[MOUSE_RIGHT] = Edges();
    }

    for (int k = 0; k < kKeyCount; ++k)
        Advance(keyEdges[k], keys[k], keysPrev[k]);
    for (int b = 0; b < 2; ++b)
        Advance(buttonEdges[b], mouseButtons[b], mouseButtonsPrev[b]);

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
