#pragma once
// Window-system events, translated from SDL into the game's own terms: keys as virtual-key
// codes (letters and digits as their ASCII capitals, Enter 0x0D, Escape 0x1B, Space 0x20,
// arrows 0x25 to 0x28, the keypad 0x60 to 0x6F, F1 0x70 ..., punctuation 0xBA to 0xE2, and the
// modifiers by side: left and right Shift 0xA0 and 0xA1, Ctrl 0xA2 and 0xA3, Alt 0xA4 and 0xA5),
// the left and right mouse buttons, wheel notches, the window closing, focus and moves.

namespace platform {

enum class EventType {
    None,
    KeyDown, // key: virtual-key code (auto-repeat delivers KeyDown again)
    KeyUp,
    ButtonDown, // button: 0 left, 1 right
    ButtonUp,
    Wheel, // wheel: notches, positive when turned away from the user
    Close, // the user or the system asked the window to close
    FocusGained,
    FocusLost,
    Moved,
};

struct Event {
    EventType type = EventType::None;
    int key = 0;
    int button = 0;
    int wheel = 0;
};

// Takes the next pending event; false when none is left. Never blocks. Events the game does
// not use (the middle button, keys without a code, Alt combinations) are skipped.
bool PollEvent(Event& event);

// The virtual-key code of an SDL key code, or 0 when the game has none for it. A punctuation
// key of the layout's own (no ASCII key code) is known by its scancode, when one is given.
int VirtualKeyFromSdlKey(int sdlKey, int sdlScancode = 0);

} // namespace platform
