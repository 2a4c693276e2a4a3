/*
 * Draws 15-bit random numbers from two separate generators. Game draws and effect draws share
 * std::rand, so each effect draw also moves the sequence game draws take from until the next
 * reseed. Sound draws advance soundState alone.
 */
#include "app/GameRandom.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace GameRandom {

namespace {

Clock timeSource;
bool seeded = false;
long long lastSeedSecond = 0;

bool soundSeeded = false;
uint32_t soundState = 0;

// The runtime generator may reach far beyond 32767; every draw keeps 15 bits.
int Draw15() {
    return std::rand() % (kRandMax + 1);
}

} // namespace

void SetClock(Clock newClock) {
    timeSource = std::move(newClock);
}

double Now() {
    return timeSource ? timeSource() : static_cast<double>(std::time(nullptr));
}

void ReseedIfSecondChanged() {
    long long second = static_cast<long long>(std::floor(Now()));
    // Without the seeded flag, a first call at second 0 would match the initial lastSeedSecond and
    // skip seeding.
    if (seeded && second == lastSeedSecond) return;
    seeded = true;
    lastSeedSecond = second;
    std::srand(static_cast<unsigned>(second));
}

int Draw() {
    ReseedIfSecondChanged();
    return Draw15();
}

int RandomRange(int lo, int hi) {
    if (lo == hi) return lo;
    if (hi < lo) {
        int swap = lo;
        lo = hi;
        hi = swap;
    }
    // Widened first, because hi - lo can overflow int. For 3..7 the span is 5, and a draw of 12
    // gives 3 + 2 = 5. Spans above 32768 never reach their upper end.
    long long span = static_cast<long long>(hi) - lo + 1;
    return static_cast<int>(lo + Draw() % span);
}

int PickIndex(int n) {
    if (n < 1) return -1;
    if (n == 1) return 0;
    return Draw() % n;
}

int EffectDraw() {
    return Draw15();
}

float EffectUnit() {
    return static_cast<float>(Draw15()) / static_cast<float>(kRandMax);
}

int SoundDraw() {
    if (!soundSeeded) {
        soundSeeded = true;
        soundState = static_cast<uint32_t>(static_cast<long long>(std::floor(Now())));
    }
    // A linear congruential step; its high bits are the draw.
    soundState = soundState * 1103515245u + 12345u;
    return static_cast<int>((soundState >> 16) & static_cast<uint32_t>(kRandMax));
}

void Reset() {
    timeSource = Clock();
    seeded = false;
    lastSeedSecond = 0;
    soundSeeded = false;
    soundState = 0;
}

} // namespace GameRandom
