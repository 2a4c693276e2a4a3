/*
 * Holds the callbacks, empty at first; calling an empty std::function throws, so callers must test
 * it, and Reset also releases whatever the functions captured.
 */
#include "hero/HeroHooks.h"

namespace HeroHooks {

std::function<void()> saveForNextLevel;
std::function<void()> saveAchievements;
std::function<void(int32_t coins)> recordFinishedGame;
std::function<void(const std::string& key)> advanceAchievement;
std::function<void(bool on)> darken;

void Reset() {
    saveForNextLevel = nullptr;
    saveAchievements = nullptr;
    recordFinishedGame = nullptr;
    advanceAchievement = nullptr;
    darken = nullptr;
}

} // namespace HeroHooks
