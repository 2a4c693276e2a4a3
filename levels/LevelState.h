#pragma once
// The LevelState game state: six plain functions run by the game-state manager.
namespace LevelState {
void Load();
void Init();
void Update();
void Draw();
void Free();
void Unload();
} // namespace LevelState
