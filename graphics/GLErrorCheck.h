#pragma once
// Watching for OpenGL errors. Checked builds (the test builds) switch it on as the context is
// made: with GL 4.3 or KHR_debug the driver reports each error through a debug callback at
// the call that caused it; otherwise glGetError is read once per frame. Every error is logged
// and handed to the handler, so drawn tests and playthroughs fail on it.
#include <cstddef>
#include <string>

namespace GLErrorCheck {

enum class Mode { Off, Callback, Poll };

// Starts watching on the current context. Returns the mode it could set up.
Mode Enable();
// Stops watching (the context is going away).
void Disable();
Mode Current();

// Called once per frame: reads glGetError when no callback exists.
void EndFrame();
// An error that other code read with glGetError; counted only while polling, since with a
// callback the driver has already reported it.
void ReportPolled(unsigned error, const char* where);

// Errors seen since watching began.
size_t Count();
// The most recent error's message.
const std::string& LastMessage();

// Called with each error's message, after it is logged; null for none.
using Handler = void (*)(const std::string& message);
void SetHandler(Handler handler);

} // namespace GLErrorCheck
