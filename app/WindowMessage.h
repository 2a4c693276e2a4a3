#pragma once
// The messages the platform layer delivers to the window procedure, one per event.
// Key messages carry a virtual-key code (Input::KEY_*) as their parameter; the wheel message
// carries the wheel word (positive: turned away from the user, 120 per notch, in the high
// 16 bits).

#include <cstdint>

enum WindowMessage : uint32_t {
    MSG_NONE = 0,
    MSG_CREATE,
    MSG_DESTROY,
    MSG_CLOSE,
    MSG_MOVE,
    MSG_KEYDOWN,
    MSG_KEYUP,
    MSG_LBUTTONDOWN,
    MSG_LBUTTONUP,
    MSG_RBUTTONDOWN,
    MSG_RBUTTONUP,
    MSG_MOUSEWHEEL,
    MSG_FOCUS_GAINED,
    MSG_FOCUS_LOST,
};

// One wheel notch away from the user / towards the user, as a wheel message parameter.
constexpr uint32_t kWheelNotchUp = 120u << 16;
constexpr uint32_t kWheelNotchDown = static_cast<uint32_t>(-120) << 16;
