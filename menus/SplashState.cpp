#include "menus/SplashState.h"

// Placeholder until the state is built.
namespace SplashState {
void Load() {}
void Init() {}
void Update() {}
void Draw() {}
void Free() {}
void Unload() {}
} // namespace SplashState
