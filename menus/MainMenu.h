#pragma once
// The MainMenu game state: six plain functions run by the game-state manager.
namespace MainMenu {
void Load();
void Init();
void Update();
void Draw();
void Free();
void Unload();
} // namespace MainMenu
