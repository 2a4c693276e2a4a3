// The minion's obstacle table against the shipped level files: every obstacle closes an
// existing link with its own kind in both directions, every closed link of a file is one of
// the table's obstacles, and the minion starts in a room of the level.
#include "forces/ObstacleTable.h"
#include "levels/LevelGraph.h"
#include "levels/LevelTable.h"
#include "objects/ObjectManager.h"
#include "resources/AssetPaths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int32_t HeroPass(int32_t a, int32_t b) {
    const RoomNode* n = LevelGraph::Node(a);
    if (!n) return -1;
    for (int32_t i = 0; i < n->linkCount; ++i)
        if (n->neighbours[i] == b) return n->heroPass[i];
    return -1;
}

bool InTable(const ObstacleTable::Level& level, int32_t a, int32_t b) {
    for (int32_t i = 0; i < level.count; ++i) {
        const ObstacleTable::Entry& e = level.entries[i];
        if ((e.roomA == a && e.roomB == b) || (e.roomA == b && e.roomB == a)) return true;
    }
    return false;
}

TEST(ObstacleTableTest, AgreesWithTheShippedLevelFiles) {
    AssetPaths::SetRoot(PENNYWICK_SOURCE_DIR);
    for (const LevelInfo& info : LevelTable::levels) {
        SCOPED_TRACE(info.levelFile);
        ASSERT_EQ(LevelGraph::LoadLevel(info.levelFile), 0);
        const ObstacleTable::Level& level = ObstacleTable::ForLevel(info.stateId);
        EXPECT_EQ(level.levelId, info.stateId);
        EXPECT_NE(LevelGraph::Node(level.minionRoom), nullptr) << "minion room";
        for (int32_t i = 0; i < level.count; ++i) {
            const ObstacleTable::Entry& e = level.entries[i];
            SCOPED_TRACE(std::to_string(e.roomA) + "-" + std::to_string(e.roomB));
            EXPECT_EQ(HeroPass(e.roomA, e.roomB), e.kind);
            EXPECT_EQ(HeroPass(e.roomB, e.roomA), e.kind);
        }
        for (int32_t a = 0; a < LevelGraph::roomCount; ++a) {
            const RoomNode& n = LevelGraph::rooms[static_cast<size_t>(a)];
            for (int32_t i = 0; i < n.linkCount; ++i) {
                const int32_t kind = n.heroPass[i];
                if (kind == ObstacleTable::kBrokenBridge || kind == ObstacleTable::kLockedDoor ||
                    kind == ObstacleTable::kBlockedPath) {
                    EXPECT_TRUE(InTable(level, a, n.neighbours[i]))
                        << "closed link " << a << "-" << n.neighbours[i];
                }
            }
        }
        LevelGraph::FreeLevel();
        ObjectManager::DestroyAllObjects();
    }
    AssetPaths::SetRoot(".");
}

} // namespace
