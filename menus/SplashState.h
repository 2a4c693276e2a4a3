#pragma once
// The SplashState game state: six plain functions run by the game-state manager.
namespace SplashState {
void Load();
void Init();
void Update();
void Draw();
void Free();
void Unload();
} // namespace SplashState
