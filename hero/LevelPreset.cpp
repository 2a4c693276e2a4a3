/*
 * Overwrites hero, meter and cursor with fixed starting values on levels 1 to 6; any of the three
 * may be null and is then skipped.
 */
#include "hero/LevelPreset.h"

#include "forces/Cursor.h"
#include "hero/Fun.h"
#include "hero/Player.h"

namespace LevelPreset {

void Apply(int32_t levelId, Player* hero, Fun* fun, Cursor* cursor) {
    if (levelId < 1 || levelId > 6) return; // the last three levels keep the saved values
    const bool secondTutorialStage = levelId == 5;
    if (hero) {
        hero->Level = secondTutorialStage ? 2 : 1;
        hero->MaxHeal = hero->health = secondTutorialStage ? 8 : 5;
        // Level 5 leaves his Attack and Defense as they were.
        if (!secondTutorialStage) {
            hero->Attack = 1;
            hero->Defense = 0;
        }
    }
    if (fun) fun->fun = levelId == 5 ? 15 : levelId == 6 ? 50 : 75;
    if (cursor) {
        cursor->gold = 200;
        cursor->displayedGold = 200;
    }
}

} // namespace LevelPreset
