#include "levels/LevelState.h"

// Placeholder until the state is built.
namespace LevelState {
void Load() {}
void Init() {}
void Update() {}
void Draw() {}
void Free() {}
void Unload() {}
} // namespace LevelState
