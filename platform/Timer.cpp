/*
 * Reads SDL's performance counter, converts it to seconds and sleeps through the standard library.
 */
#include "platform/Timer.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace platform {

uint64_t CounterTicks() {
    return SDL_GetPerformanceCounter();
}

uint64_t CounterFrequency() {
    return SDL_GetPerformanceFrequency();
}

double CounterSeconds() {
    const uint64_t frequency = CounterFrequency();
    const uint64_t count = CounterTicks();
    if (frequency == 0) return 0.0;
    // At 10 ticks a second, a count of 25 gives 2 whole seconds plus 5 / 10, so 2.5.
    return static_cast<double>(count / frequency) +
           static_cast<double>(count % frequency) / static_cast<double>(frequency);
}

void SleepSeconds(double seconds) {
    if (seconds <= 0.0) return;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace platform
