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
};

namespace LevelTable {

constexpr int32_t kFirstLevel = 1;
constexpr int32_t kLastLevel = 9;

extern const LevelInfo levels[kLastLevel];

// The entry of a state id, or null outside 1..9.
const LevelInfo* Find(int32_t stateId);

} // namespace LevelTable
