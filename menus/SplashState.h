#pragma once
// The splash state: three full-screen pictures with fades through black, then the loading
// screen that loads every queued asset one per frame, then a fade to the main menu.
#include <cstdint>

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
} // namespace SplashState
