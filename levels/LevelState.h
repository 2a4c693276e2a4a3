#pragma once
// The level state: the six operations shared by the nine playable levels (ids 1 to 9). Its
// Load is also the main menu's.
namespace LevelState {
void Load();
void Init();
void Update();
void Draw();
void Free();
void Unload();
} // namespace LevelState
