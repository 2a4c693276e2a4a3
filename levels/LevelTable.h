#pragma once
// The nine playable levels by state id: their graph and lights files, tutorial script,
// background and the world scale that shrinks the actors of the larger dungeons.
#include <cstdint>

struct LevelInfo {
    int32_t stateId;
    const char* levelFile;  // under level_data/, for LevelGraph::LoadLevel
    const char* lightsFile; // path from the working folder, for LevelLights::LoadLights
    int32_t tutorial;       // 1..5, or 0 for none
    const char* background; // texture key
    float worldScale;
    // The world camera's height when the level starts. Level 8 uses the whole picture and
    // its minion starts in a southern room that the bottom HUD would cover: the view starts
    // lifted as far as holding S for half a second would lift it.
    float startViewY = 0.0f;
};

namespace LevelTable {

constexpr int32_t kFirstLevel = 1;
constexpr int32_t kLastLevel = 9;

extern const LevelInfo levels[kLastLevel];

// The entry of a state id, or null outside 1..9.
const LevelInfo* Find(int32_t stateId);

} // namespace LevelTable
