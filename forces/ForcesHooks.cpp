/*
 * Holds the one achievement callback, empty until set; AddToAll reports the same amount under
 * several keys through it.
 */
#include "forces/ForcesHooks.h"

namespace ForcesHooks {

std::function<void(const std::string& key, int32_t amount)> addAchievement;

void AddToAll(std::initializer_list<const char*> keys, int32_t amount) {
    if (!addAchievement) return;
    for (const char* key : keys)
        addAchievement(key, amount);
}

void Reset() {
    addAchievement = nullptr;
}

} // namespace ForcesHooks
