#pragma once
// What the forces need from the layers above them: the level state points these at the
// achievements of the running slot when a level starts; an empty hook does nothing.
#include <cstdint>
#include <functional>
#include <string>

namespace ForcesHooks {

// Adds amount to the achievement's progress and tries to unlock it.
extern std::function<void(const std::string& key, int32_t amount)> addAchievement;

// addAchievement for each key, in order.
void AddToAll(std::initializer_list<const char*> keys, int32_t amount);

void Reset();

} // namespace ForcesHooks
