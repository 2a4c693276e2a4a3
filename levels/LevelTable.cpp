/*
 * Holds one constant row per playable level and finds it by state id.
 */
#include "levels/LevelTable.h"

namespace LevelTable {

// Rows must stay in ascending id order without gaps, because Find goes by position and does not
// compare stateId: id 8 gives index 7, the row with scale 0.85 and start view 150.
const LevelInfo levels[kLastLevel] = {
    {1, "Tutorial_1.data", ".\\level_data\\Tutorial_1.lights", 1, "Background1", 1.0f},
    {2, "Tutorial_2.data", ".\\level_data\\Tutorial_2.lights", 2, "Background2", 1.0f},
    {3, "Tutorial_3.data", ".\\level_data\\Tutorial_3.lights", 3, "Background3", 1.0f},
    {4, "Tutorial_4.data", ".\\level_data\\Tutorial_4.lights", 4, "Background4", 1.0f},
    {5, "Tutorial_5.data", ".\\level_data\\Tutorial_5.lights", 5, "Background5", 1.0f},
    {6, "Level_4.data", ".\\level_data\\Level_4.lights", 0, "Background6", 1.0f},
    {7, "Level_5.data", ".\\level_data\\Level_5.lights", 0, "Background7", 0.75f},
    {8, "Level_6.data", ".\\level_data\\Level_6.lights", 0, "Background8", 0.85f, 150.0f},
    {9, "Level_7.data", ".\\level_data\\Level_7.lights", 0, "Background9", 0.65f},
};

const LevelInfo* Find(int32_t stateId) {
    if (stateId < kFirstLevel || stateId > kLastLevel) return nullptr;
    return &levels[stateId - kFirstLevel];
}

} // namespace LevelTable
