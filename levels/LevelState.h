#pragma once
// The level state: the six operations shared by the nine playable levels (ids 1 to 9). A
// level loads its graph and lights, creates the HUD, the hero, the minion, the cursor and the
// reserve army, runs the turns, pauses on Escape or focus loss, fades the screen around every
// change of state and shows the game-over screen. Its Load is also the main menu's.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "menus/StateFade.h"
#include "menus/Tween.h"
#include "menus/YesNoDialog.h"

class GameObj;
class ParticleEmitter;
struct ChannelSlot;

namespace LevelState {

void Load();
void Init();
void Update();
void Draw();
void Free();
void Unload();

// One entry of the pause menu: its object and the slide that brings it in from 1000 units to
// the left of its place ("ThePixel", the darkening, is only shown or hidden).
struct PauseItem {
    std::string name;
    GameObj* object = nullptr;
    std::unique_ptr<menus::Tween> slide;
};

// The running level's own objects and state, valid from Init to Free.
extern GameObj* fadeOverlay;    // full-screen darkening behind a presented tutorial page
extern GameObj* welcomeMessage; // the welcome of the first real level, or null
extern GameObj* okayButton;
extern ParticleEmitter* tears[2]; // the game-over screen's, or null
extern ChannelSlot* musicSlot;    // the background music; runs on across levels
extern menus::StateFade fade;     // the fade in on entering and the fade out on leaving
extern std::vector<PauseItem> pauseItems;
extern menus::YesNoDialog exitDialog; // "ExitWindow": back to the main menu?

// The pause menu is fully shown (true) or on its way in; false while hidden or leaving.
bool PauseMenuOpen();

} // namespace LevelState
