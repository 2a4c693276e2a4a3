// The shipped dungeons: every level file and lights file read by the game's own readers and
// checked for what the game relies on: a consistent graph with door points inside their
// rooms, the obstacles the minion knows standing on the links they close, the rooms the
// tutorial scripts point at, an exit the hero can reach once the lesson's obstacles are
// cleared, and lights that belong to rooms of the level.
#include "LevelTestSupport.h"

#include "graphics/Light.h"
#include "levels/LevelLights.h"
#include "levels/LevelTable.h"
#include "forces/ObstacleTable.h"
#include "levels/Room.h"
#include "resources/AssetCatalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace {

using leveltest::LevelFixture;
using leveltest::LogLines;

constexpr int32_t kBridge = 6, kDoor = 8, kPath = 9;

// The minion's obstacles per level (picture positions before the level's size factor), as
// the minion registers them, and the room it starts in.
struct Obstacle {
    int32_t level, kind, roomA, roomB;
    float x, y;
};
const Obstacle kObstacles[] = {
    {1, kBridge, 4, 5, -287, -18}, {2, kPath, 2, 3, 29, -152},     {2, kDoor, 1, 4, -133, 154},
    {3, kPath, 2, 8, -143, 110},   {3, kPath, 3, 8, -303, -8},     {3, kBridge, 1, 8, -301, 216},
    {4, kDoor, 1, 6, 253, 63},     {6, kPath, 1, 2, 217, -140},    {6, kPath, 16, 17, 469, -62},
    {6, kDoor, 13, 14, 50, 252},   {6, kDoor, 8, 10, -470, 210},   {6, kBridge, 3, 4, -35, -83},
    {7, kPath, 4, 19, 268, 160},   {7, kPath, 16, 17, -336, 32},   {7, kDoor, 10, 11, -158, 39},
    {7, kDoor, 13, 14, -120, 328}, {7, kBridge, 7, 8, -36, -280},  {7, kBridge, 15, 16, -334, 142},
    {8, kPath, 4, 5, 474, -278},   {8, kPath, 16, 17, 56, -130},   {8, kPath, 11, 20, -148, 230},
    {8, kPath, 13, 14, -440, 6},   {8, kDoor, 7, 8, 373, -58},     {8, kDoor, 17, 18, 166, -58},
    {8, kDoor, 20, 23, -258, 110}, {8, kBridge, 3, 17, 163, -204}, {9, kPath, 2, 3, 207, -162},
    {9, kPath, 6, 7, 208, 158},    {9, kPath, 10, 11, -215, 157},  {9, kPath, 14, 15, -215, -162},
    {9, kPath, 21, 22, -5, -162},  {9, kDoor, 1, 2, 66, -50},      {9, kDoor, 1, 6, 70, 50},
    {9, kDoor, 1, 10, -75, 52},    {9, kDoor, 1, 14, -70, -52},
};
const int32_t kMinionStart[10] = {7, 2, 2, 0, 0, 2, 7, 5, 3, 18};

struct Rect {
    float x0, y0, x1, y1;
    bool Contains(float x, float y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
    float Distance(float x, float y) const {
        const float dx = std::max({x0 - x, 0.0f, x - x1});
        const float dy = std::max({y0 - y, 0.0f, y - y1});
        return std::sqrt(dx * dx + dy * dy);
    }
};

Rect RoomRect(int32_t id) {
    const Room* room = FindRoom(id);
    if (!room) return Rect{0, 0, 0, 0};
    const Transform& t = room->transform;
    return Rect{t.x - t.scaleX / 2, t.y - t.scaleY / 2, t.x + t.scaleX / 2, t.y + t.scaleY / 2};
}

// The link room -> neighbour, or -1.
int32_t LinkIndex(int32_t room, int32_t neighbour) {
    const RoomNode* node = LevelGraph::Node(room);
    if (!node) return -1;
    for (int32_t i = 0; i < node->linkCount; ++i)
        if (node->neighbours[i] == neighbour) return i;
    return -1;
}

struct PassTuple {
    int32_t hero, minion, army, goblinArmy;
    bool operator==(const PassTuple& o) const {
        return hero == o.hero && minion == o.minion && army == o.army && goblinArmy == o.goblinArmy;
    }
};

PassTuple PassOf(int32_t room, int32_t link) {
    const RoomNode& n = LevelGraph::rooms[static_cast<size_t>(room)];
    return PassTuple{n.heroPass[link], n.minionPass[link], n.armyPass[link],
                     n.goblinArmyPass[link]};
}

PassTuple PassOfKind(int32_t kind) {
    switch (kind) {
    case 5:
        return {5, 1, 1, 1};
    case 6:
        return {6, 6, 6, 6};
    case 8:
        return {8, 8, 8, 8};
    case 9:
        return {9, 1, 9, 9};
    default:
        return {1, 1, 1, 1};
    }
}

const Obstacle* FindObstacle(int32_t level, int32_t a, int32_t b) {
    for (const Obstacle& o : kObstacles)
        if (o.level == level && ((o.roomA == a && o.roomB == b) || (o.roomA == b && o.roomB == a)))
            return &o;
    return nullptr;
}

// Rooms reached from start through links that open(room, link) accepts.
template <class Open> std::set<int32_t> Reach(int32_t start, Open open) {
    std::set<int32_t> seen{start};
    std::vector<int32_t> todo{start};
    while (!todo.empty()) {
        const int32_t r = todo.back();
        todo.pop_back();
        const RoomNode* node = LevelGraph::Node(r);
        if (!node) continue;
        for (int32_t i = 0; i < node->linkCount; ++i) {
            const int32_t m = node->neighbours[i];
            if (!seen.count(m) && open(r, i)) {
                seen.insert(m);
                todo.push_back(m);
            }
        }
    }
    return seen;
}

class LevelFilesTest : public LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        AssetPaths::SetRoot(PENNYWICK_SOURCE_DIR);
    }

    // Loads a shipped level; false (with a failure) when it does not load whole.
    bool Load(const LevelInfo& info) {
        LevelGraph::FreeLevel();
        ObjectManager::DestroyAllObjects();
        EXPECT_EQ(LevelGraph::LoadLevel(info.levelFile), 0) << info.levelFile;
        EXPECT_GE(LevelGraph::roomCount, 3) << info.levelFile;
        for (int32_t id = 0; id < LevelGraph::roomCount; ++id)
            EXPECT_EQ(LevelGraph::rooms[static_cast<size_t>(id)].id, id) << info.levelFile;
        return !::testing::Test::HasFailure();
    }
};

TEST_F(LevelFilesTest, GraphsAreConsistentWithDoorPointsInsideTheirRoomsBothWays) {
    for (const LevelInfo& info : LevelTable::levels) {
        if (!Load(info)) continue;
        SCOPED_TRACE(info.levelFile);
        int32_t links = 0;
        for (int32_t a = 0; a < LevelGraph::roomCount; ++a) {
            const RoomNode& node = LevelGraph::rooms[static_cast<size_t>(a)];
            links += node.linkCount;
            for (int32_t i = 0; i < node.linkCount; ++i) {
                const int32_t b = node.neighbours[i];
                SCOPED_TRACE("link " + std::to_string(a) + "-" + std::to_string(b));
                ASSERT_TRUE(b >= 0 && b < LevelGraph::roomCount && b != a);
                EXPECT_EQ(LinkIndex(a, b), i) << "two links to one neighbour";
                const int32_t back = LinkIndex(b, a);
                ASSERT_GE(back, 0) << "no way back";
                EXPECT_TRUE(PassOf(a, i) == PassOf(b, back)) << "the two directions differ";
                const DoorPoint* door = LevelGraph::FindDoor(a, b);
                ASSERT_NE(door, nullptr);
                EXPECT_TRUE(RoomRect(a).Contains(door->x, door->y)) << door->x << ", " << door->y;
                // The keeper's passages, and only they, join the lair; the hero never passes.
                const bool lair = a == 0 || b == 0;
                EXPECT_EQ(PassOf(a, i) == PassOfKind(5), lair);
            }
        }
        EXPECT_EQ(LevelGraph::doorCount, links);
    }
}

TEST_F(LevelFilesTest, EveryClosedLinkIsAnObstacleOfTheMinionStandingOnItsBorder) {
    for (const LevelInfo& info : LevelTable::levels) {
        if (!Load(info)) continue;
        SCOPED_TRACE(info.levelFile);
        const int32_t level = info.stateId;
        for (const Obstacle& o : kObstacles) {
            if (o.level != level) continue;
            SCOPED_TRACE("obstacle " + std::to_string(o.roomA) + "-" + std::to_string(o.roomB));
            const int32_t ab = LinkIndex(o.roomA, o.roomB);
            const int32_t ba = LinkIndex(o.roomB, o.roomA);
            ASSERT_TRUE(ab >= 0 && ba >= 0);
            EXPECT_TRUE(PassOf(o.roomA, ab) == PassOfKind(o.kind));
            // The picture lies on the wall (or the water) between its two rooms.
            const float reach = o.kind == kBridge ? 70.0f : 50.0f;
            EXPECT_LE(RoomRect(o.roomA).Distance(o.x, o.y), reach);
            EXPECT_LE(RoomRect(o.roomB).Distance(o.x, o.y), reach);
        }
        for (int32_t a = 0; a < LevelGraph::roomCount; ++a) {
            const RoomNode& node = LevelGraph::rooms[static_cast<size_t>(a)];
            for (int32_t i = 0; i < node.linkCount; ++i) {
                const int32_t hero = node.heroPass[i];
                if (hero == 1 || hero == 5) continue;
                EXPECT_NE(FindObstacle(level, a, node.neighbours[i]), nullptr)
                    << "link " << a << "-" << node.neighbours[i] << " is closed by nothing";
            }
        }
        const int32_t minion = kMinionStart[level];
        // Not in the entrance or the exit; the lair, where the hero never comes, will do.
        EXPECT_TRUE((minion == 0 || minion > 1) && minion < LevelGraph::roomCount - 1)
            << "minion starts in " << minion;
    }
}

TEST_F(LevelFilesTest, TheExitIsReachedOnceTheMinionClearsAndKeysOpenWhatTheyCan) {
    for (const LevelInfo& info : LevelTable::levels) {
        if (!Load(info)) continue;
        SCOPED_TRACE(info.levelFile);
        const int32_t level = info.stateId;
        const int32_t exitRoom = LevelGraph::roomCount - 1;
        // Obstacles are cleared in rounds: the minion clears the paths and bridges next to
        // the rooms it can walk to, the hero opens the locked doors next to his, and each
        // opened link may lead either of them further.
        std::set<const Obstacle*> cleared;
        auto isCleared = [&](int32_t r, int32_t i) {
            const Obstacle* o =
                FindObstacle(level, r, LevelGraph::rooms[static_cast<size_t>(r)].neighbours[i]);
            return o && cleared.count(o);
        };
        std::set<int32_t> hero;
        for (;;) {
            hero = Reach(1, [&](int32_t r, int32_t i) {
                return LevelGraph::rooms[static_cast<size_t>(r)].heroPass[i] == 1 ||
                       isCleared(r, i);
            });
            const std::set<int32_t> minion = Reach(kMinionStart[level], [&](int32_t r, int32_t i) {
                return LevelGraph::rooms[static_cast<size_t>(r)].minionPass[i] == 1 ||
                       isCleared(r, i);
            });
            const size_t before = cleared.size();
            for (const Obstacle& o : kObstacles) {
                if (o.level != level) continue;
                const std::set<int32_t>& by = o.kind == kDoor ? hero : minion;
                if (by.count(o.roomA) || by.count(o.roomB)) cleared.insert(&o);
            }
            if (cleared.size() == before) break;
        }
        EXPECT_TRUE(hero.count(exitRoom)) << "the exit stays out of reach";
        EXPECT_FALSE(hero.count(0)) << "the hero can walk into the lair";
    }
}

TEST_F(LevelFilesTest, TutorialRoomsAreWhereTheScriptsPointAndLessonsNeedTheirTool) {
    auto open = [](int32_t a, int32_t b, bool minion) {
        const int32_t i = LinkIndex(a, b);
        if (i < 0) return false;
        const RoomNode& n = LevelGraph::rooms[static_cast<size_t>(a)];
        return (minion ? n.minionPass[i] : n.heroPass[i]) == 1;
    };
    auto heroReach = [](int32_t from) {
        return Reach(from, [](int32_t r, int32_t i) {
            return LevelGraph::rooms[static_cast<size_t>(r)].heroPass[i] == 1;
        });
    };
    auto minionReach = [](int32_t from) {
        return Reach(from, [](int32_t r, int32_t i) {
            return LevelGraph::rooms[static_cast<size_t>(r)].minionPass[i] == 1;
        });
    };

    // Lesson 1: the minion goes 2 -> 3, reaches the bridge 4-5 without crossing it and goes
    // home to room 0 from there; the hero cannot reach the exit before the bridge is mended.
    ASSERT_TRUE(Load(LevelTable::levels[0]));
    EXPECT_TRUE(open(2, 3, true));
    std::set<int32_t> m = minionReach(2);
    EXPECT_TRUE(m.count(4) || m.count(5));
    EXPECT_TRUE(open(4, 0, true) || open(5, 0, true));
    EXPECT_FALSE(heroReach(1).count(LevelGraph::roomCount - 1));

    // Lesson 2: the hero can leave room 1 (so a key can be dropped there) and come back; the
    // locked door of room 1 is the way on.
    ASSERT_TRUE(Load(LevelTable::levels[1]));
    EXPECT_TRUE(open(1, 2, false));
    EXPECT_FALSE(heroReach(1).count(LevelGraph::roomCount - 1));

    // Lesson 3: the lever room 3 is one the hero reaches; the exit is room 8, closed on all
    // three sides by the obstacles of the lesson.
    ASSERT_TRUE(Load(LevelTable::levels[2]));
    EXPECT_EQ(LevelGraph::roomCount - 1, 8);
    EXPECT_TRUE(heroReach(1).count(3));
    EXPECT_FALSE(heroReach(1).count(8));
    EXPECT_EQ(LevelGraph::Node(8)->linkCount, 3);

    // Lesson 4: the key room 2 is on the hero's side of the door 1-6.
    ASSERT_TRUE(Load(LevelTable::levels[3]));
    EXPECT_TRUE(heroReach(1).count(2));
    EXPECT_FALSE(heroReach(1).count(LevelGraph::roomCount - 1));

    // Lesson 5: the goblins' room 5 lies on the hero's way and the way is open; the trolls'
    // room 3, which he could not survive, only the keeper's passage reaches.
    ASSERT_TRUE(Load(LevelTable::levels[4]));
    const std::set<int32_t> h = heroReach(1);
    EXPECT_TRUE(h.count(5) && h.count(LevelGraph::roomCount - 1));
    EXPECT_FALSE(h.count(3));
}

TEST_F(LevelFilesTest, LightsParseAndBelongToRoomsOfTheirLevel) {
    for (const LevelInfo& info : LevelTable::levels) {
        if (!Load(info)) continue;
        SCOPED_TRACE(info.lightsFile);
        Scene::Clear();
        LogLines().clear();
        ASSERT_TRUE(LevelLights::LoadLights(info.lightsFile));
        EXPECT_TRUE(LinesStartingWith("WARNING").empty()) << LogLines().front();
        std::set<int32_t> lit;
        for (const Light* light : Scene::lights) {
            EXPECT_TRUE(light->room >= 0 && light->room < LevelGraph::roomCount) << light->id;
            lit.insert(light->room);
            // Only the lair is lit before the hero explores.
            EXPECT_EQ(light->on, light->room == 0) << light->id;
        }
        EXPECT_EQ(static_cast<int32_t>(lit.size()), LevelGraph::roomCount);
    }
}

// The minion registers its obstacles from its own table: it must be the one the level files
// were checked against above.
TEST(LevelObstaclesTest, TheMinionsTableIsTheOneTheLevelsWereBuiltFor) {
    for (int32_t level = 1; level <= 9; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const ObstacleTable::Level& table = ObstacleTable::ForLevel(level);
        EXPECT_EQ(table.minionRoom, kMinionStart[level]);
        std::vector<const Obstacle*> mine;
        for (const Obstacle& o : kObstacles)
            if (o.level == level) mine.push_back(&o);
        ASSERT_EQ(static_cast<size_t>(table.count), mine.size());
        for (int32_t i = 0; i < table.count; ++i) {
            const ObstacleTable::Entry& e = table.entries[i];
            const bool sameRooms = (e.roomA == mine[i]->roomA && e.roomB == mine[i]->roomB) ||
                                   (e.roomA == mine[i]->roomB && e.roomB == mine[i]->roomA);
            EXPECT_TRUE(sameRooms) << e.roomA << "-" << e.roomB;
            EXPECT_EQ(e.kind, mine[i]->kind);
            EXPECT_FLOAT_EQ(e.x, mine[i]->x);
            EXPECT_FLOAT_EQ(e.y, mine[i]->y);
        }
    }
}

// The background pictures are drawn from the level files; each records the hash of the file
// it was drawn from, so a level changed without its picture is caught here.
TEST(LevelBackgroundsTest, EveryBackgroundWasDrawnFromItsLevelFileAsItStands) {
    for (const LevelInfo& info : LevelTable::levels) {
        SCOPED_TRACE(info.background);
        const char* picture = nullptr;
        for (size_t i = 0; i < AssetCatalogue::gameTextureCount; ++i)
            if (std::string(AssetCatalogue::gameTextures[i].key) == info.background)
                picture = AssetCatalogue::gameTextures[i].file;
        ASSERT_NE(picture, nullptr);
        std::string stampPath = std::string(PENNYWICK_SOURCE_DIR) + "/assets/textures/" + picture;
        stampPath = stampPath.substr(0, stampPath.rfind('.')) + ".level";
        std::ifstream stamp(stampPath);
        std::string file, method, digest;
        ASSERT_TRUE(static_cast<bool>(stamp >> file >> method >> digest)) << stampPath;
        EXPECT_EQ(file, info.levelFile);
        EXPECT_EQ(method, "fnv1a64");

        std::ifstream level(std::string(PENNYWICK_SOURCE_DIR) + "/level_data/" + info.levelFile,
                            std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(level)),
                                std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.empty());
        uint64_t h = 0xCBF29CE484222325ull;
        for (unsigned char c : bytes)
            h = (h ^ c) * 0x100000001B3ull;
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
        EXPECT_EQ(digest, hex) << "redraw it: /usr/bin/python3 tools/art/game/backgrounds.py";
    }
}

} // namespace
