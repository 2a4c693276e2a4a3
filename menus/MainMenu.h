#pragma once
// The main menu (game state 0): five buttons, the option toggles, the slot page, the how-to-
// play, credits, high-score and achievements pages, and the exit question. Its Load, like the
// level state's, registers the asset catalogue.
namespace MainMenu {
void Load();
void Init();
void Update();
void Draw();
void Free();
void Unload();
} // namespace MainMenu
