#pragma once
// What the hero's fight and the battles between armies share on the combat panel: icon
// speeds and colours, icons, floating numbers, bursts, the death sounds of the unit kinds,
// and the loot a fight leaves in its room.
#include <cstdint>
#include <string>
#include <vector>

#include "objects/Transform.h"

class GameObj;
class Room;

namespace CombatPanel {

constexpr uint32_t kTint = 0xFFFF0000; // shows only on a tinted icon: a wounded unit
constexpr uint32_t kHitColour = 0xFF0000FF;
constexpr uint32_t kLossColour = 0xFFFF0000;
constexpr float kReturnSpeed = 750.0f; // also the arrival distance per second of every move
constexpr float kStrikeSpeed = 576.923f;
constexpr float kStrikeStop = 75.0f;
constexpr const char* kHealingFile = "assets\\particles\\PlayerHealing.Circular";
constexpr const char* kHitEnemiesFile = "assets\\particles\\CombatHitEnemies.Emitter";
constexpr const char* kKindTexture[3] = {"Goblin", "Orc", "Troll"};

Vec2 At(const GameObj* o);
float Distance(const GameObj* o, Vec2 p);
// A panel icon (HUD sprite) with the panel's tint colour.
GameObj* Icon(const char* texture, Vec2 at, int32_t depth, Vec2 size);
// A floating number on an icon at half its size; slow ones drift a third as fast and last
// three times as long.
void Float(const std::string& text, const GameObj* icon, uint32_t colour, bool slow);
// A smoke burst just below the icon.
void Burst(const char* file, const GameObj* at);
// The death sounds of a unit kind (0 goblin, 1 orc, 2 troll).
const std::vector<std::string>& DeathSounds(int kind);
// The loot sprite at the room's top-left corner, once the room holds loot and has none.
void DropLoot(Room* room);

} // namespace CombatPanel
