#pragma once
// The high-resolution counter and sleeping, for frame pacing.

#include <cstdint>

namespace platform {

// The performance counter in seconds: whole seconds from an integer division plus the
// remainder over the frequency, so no precision is lost for large counts.
double CounterSeconds();
// The raw counter and its frequency (ticks per second).
uint64_t CounterTicks();
uint64_t CounterFrequency();
// Sleeps the calling thread for about `seconds` (may wake a little late, never early by much).
void SleepSeconds(double seconds);

} // namespace platform
