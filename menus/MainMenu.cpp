#include "menus/MainMenu.h"

// Placeholder until the state is built.
namespace MainMenu {
void Load() {}
void Init() {}
void Update() {}
void Draw() {}
void Free() {}
void Unload() {}
} // namespace MainMenu
