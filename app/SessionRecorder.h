#pragma once
// Records a play session as a scenario script (tests/scenarios/README.md) that the scenario
// runner replays to the same game: the input as the window procedure and the input update see
// it (keys, buttons, wheel notches and closing from the messages; the pointer, coalesced per
// frame, and the keyboard focus from each input update), each frame that was not 1/60 s long,
// and a `wait` between frames with input. Lines go to the file as the session goes, so the
// file of a session that crashed still replays up to the last frames written.
//
//   SessionRecorder::Start("session.txt", {"clockstart 1766150000", "desktop 1920 1080"});
//   ... every frame: FrameBegin(), the window's messages, Input::Update, FrameEnd() ...
//   SessionRecorder::Stop();

#include <cstdint>
#include <string>
#include <vector>

#include "app/WindowMessage.h"

namespace SessionRecorder {

// Opens (truncates) the file and writes the script's options, one line each; false when the
// file cannot be written (nothing is recorded then).
bool Start(const std::string& path, const std::vector<std::string>& options);
bool Active();
// Ends the script with a wait for the game to end by itself and closes the file.
void Stop();

void FrameBegin();
void FrameEnd();

// The hooks of the window procedure, the input update and the stepped clock; they do nothing
// unless a recording runs.
void Message(WindowMessage message, uint32_t wParam);
// The pointer in client pixels of a client area of the given size.
void InputRead(int pointerX, int pointerY, int clientWidth, int clientHeight, bool focused);
void Stall(double seconds);
void SlowFrame(double seconds);

// The script's name of a virtual-key code: "A", "7", "Enter", "F5", or "0x%02X".
std::string KeyName(int key);
// The shortest decimal text that reads back as the same double.
std::string ExactNumber(double value);

} // namespace SessionRecorder
