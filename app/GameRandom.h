#pragma once
// Random numbers of the game. Game decisions reseed the shared generator with the current
// time in whole seconds whenever that second differs from the last seeding; visual effects
// draw from the same generator without reseeding; sounds draw from one of their own. The clock
// can be replaced so that a scripted run replays the same game.
#include <cstdint>
#include <functional>

namespace GameRandom {

constexpr int kRandMax = 32767; // draws are 15-bit: 0..32767

// Seconds since some epoch; the default is the wall clock (time()).
using Clock = std::function<double()>;
void SetClock(Clock clock); // an empty function restores the wall clock
double Now();

// Reseeds when the current whole second differs from the last seeding.
void ReseedIfSecondChanged();

// Game decision draw: reseeding rule, then 0..32767.
int Draw();
// lo when lo == hi, else lo + Draw() mod (hi - lo + 1). Bounds given the wrong way round are
// swapped.
int RandomRange(int lo, int hi);
// Index 0..n-1 of one of n elements in list order (0 without a draw when n is 1, -1 when n < 1).
int PickIndex(int n);

// Visual-effect draws: no reseeding. 0..32767, and the same scaled to 0..1.
int EffectDraw();
float EffectUnit();

// Draws for picking sounds: a generator of their own, seeded from the clock on first use, so
// that whether a sound plays (or whether there is sound at all) never moves a game decision
// or an effect. 0..32767.
int SoundDraw();

// Forgets the last seeding and restores the wall clock (tests).
void Reset();

} // namespace GameRandom
