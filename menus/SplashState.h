#pragma once
// The splash state: three full-screen pictures with fades through black, then the loading
// screen that loads every queued asset, as many per frame as fit in a few milliseconds, then a
// fade to the main menu.
#include <cstddef>
#include <cstdint>
#include <functional>

class GameObj;
class SpriteText;

namespace SplashState {
void Load();
void Init();
void Update();
void Draw();
void Free();
void Unload();

// State of the sequence, readable by tests and tools.
extern float splashTime;
extern bool transitioning;
extern float transitionTime;
extern uint32_t fadeFrom, fadeTo;
extern bool loadingDone;
extern uint32_t texturesLoaded, animationsLoaded, soundsLoaded;
extern uint32_t loadingFrames; // frames the loading screen has run
extern GameObj* loadScreen;
extern GameObj* loadingCoin;
extern GameObj* firstPicture;
extern GameObj* secondPicture;
extern GameObj* titlePicture;
extern SpriteText* progressText;
// The percentage shown by the loading screen.
int32_t ShownPercentage();

// Each loading frame loads queued assets until this much time has passed (and at least one),
// so that the coin keeps turning smoothly while the loading takes few frames.
constexpr double kLoadBudgetSeconds = 0.008;
// Decoded pictures that the decode ahead may hold before the loading screen takes them.
constexpr std::size_t kDecodeAheadBytes = std::size_t{48} << 20;
// The main menu's background animation, queued last so that the loading screen loads it.
constexpr const char* kMenuBackground = "Insert_coin";
// The clock, in seconds, that the budget is measured on; empty: the platform's counter. A
// scripted run hands in its own so that the same assets load in the same frames every time.
void SetLoadClock(std::function<double()> clock);
} // namespace SplashState
