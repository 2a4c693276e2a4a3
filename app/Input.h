#pragma once
// Keyboard and mouse input: per-frame key states (0 up, 1 held, 2 went down this frame), the
// pointer in virtual-screen units (1366 x 768, origin at the centre, y up), the wheel for one
// frame, keyboard focus and confining the pointer to the window.

#include <cstdint>

#include "app/WindowMessage.h"

namespace Input {

// Virtual-key codes.
constexpr int KEY_ENTER = 0x0D;
constexpr int KEY_SHIFT = 0x10;
constexpr int KEY_CTRL = 0x11;
constexpr int KEY_ALT = 0x12;
constexpr int KEY_ESCAPE = 0x1B;
constexpr int KEY_SPACE = 0x20;
constexpr int KEY_LEFT = 0x25;
constexpr int KEY_UP = 0x26;
constexpr int KEY_RIGHT = 0x27;
constexpr int KEY_DOWN = 0x28;
// Each side of a modifier; while either side is held, the shared code above is held too.
constexpr int KEY_LSHIFT = 0xA0;
constexpr int KEY_RSHIFT = 0xA1;
constexpr int KEY_LCTRL = 0xA2;
constexpr int KEY_RCTRL = 0xA3;
constexpr int KEY_LALT = 0xA4;
constexpr int KEY_RALT = 0xA5;
// Digits and capital letters are their ASCII codes.
constexpr int KEY_0 = '0';
constexpr int KEY_1 = '1';
constexpr int KEY_2 = '2';
constexpr int KEY_3 = '3';
constexpr int KEY_A = 'A';
constexpr int KEY_B = 'B';
constexpr int KEY_D = 'D';
constexpr int KEY_F = 'F';
constexpr int KEY_H = 'H';
constexpr int KEY_M = 'M';
constexpr int KEY_S = 'S';
constexpr int KEY_T = 'T';
constexpr int KEY_W = 'W';

constexpr int kKeyCount = 256;
constexpr int MOUSE_LEFT = 0;
constexpr int MOUSE_RIGHT = 1;

// The states the game reads, set by Update. The messages between two updates only record
// whether a key is held and whether it went down: a press and its release between two
// updates still read 2 in the next frame, and the release shows in the update after.
extern uint8_t keys[kKeyCount];
extern uint8_t keysPrev[kKeyCount];
extern uint8_t mouseButtons[2];
extern uint8_t mouseButtonsPrev[2];
extern float mouseX, mouseY;
extern float mousePrevX, mousePrevY;
extern float mouseDX, mouseDY;
extern int32_t wheel;
extern uint32_t wheelFrame;
extern bool hasFocus;
extern bool mouseInside;
extern bool clipCursor; // written by states: confine the pointer while focus is held
// Written by states: the player is typing text, so the letter keys are not shortcuts (the F
// display switch waits).
extern bool textEntry;

// Clears keys and buttons, frees the pointer; always true.
bool Reset();
// Called first by the window procedure; true when the message was an input message.
bool HandleMessage(WindowMessage message, uint32_t wParam);
// Once per frame after the message pump.
void Update();

int KeyState(int key);
int MouseLeft();
int MouseRight();
bool IsTriggered(int key);
bool IsDown(int key);
bool IsMouseTriggered(int button);
bool IsMouseDown(int button);

} // namespace Input

// True when (px, py) lies in the rectangle of the given centre and size; edges count as
// inside.
bool PointInRect(float px, float py, float cx, float cy, float width, float height);

// The same for any point types with x and y members.
template <class P, class C> bool PointInRect(const P& p, const C& c, float width, float height) {
    return PointInRect(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(c.x),
                       static_cast<float>(c.y), width, height);
}
