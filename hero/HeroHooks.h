#pragma once
// What the hero needs from the layers above him (the save slot, achievements, high scores):
// the level state fills these in when a level starts; an empty hook does nothing.
#include <cstdint>
#include <functional>
#include <string>

namespace HeroHooks {

// The level was won: save the slot so that it names the next level.
extern std::function<void()> saveForNextLevel;
// Write the slot's achievement progress.
extern std::function<void()> saveAchievements;
// The last level was won with this many coins: high scores and statistics.
extern std::function<void(int32_t coins)> recordFinishedGame;
// One step of progress on an achievement, with an unlock attempt.
extern std::function<void(const std::string& key)> advanceAchievement;

// Darkens the level behind the continue panel (true) or lifts the darkening (false).
extern std::function<void(bool on)> darken;

void Reset();

} // namespace HeroHooks
