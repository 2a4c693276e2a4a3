// The minion: signs and pulses over obstacles, clearing the ones next to its room, locked
// doors opened for the hero, loot pickup, the per-level obstacles and its reach.
#include "ForcesTestSupport.h"

#include "forces/ObstacleTable.h"
#include "menus/Tween.h"
#include "objects/ParticleEmitter.h"

namespace {

using forcestest::ForcesFixture;

// Drives the minion through whole frames of a small dungeon, then checks the links of the level
// graph, the live objects and the sizes of pictures and signs. A test calls CreateForces before
// RegisterDungeonObstacles, because the obstacles are registered on the minion. Point and
// RightClick supply the input, Frame lets the game react, and Pass reads back one direction of a
// link, or -1 where the two rooms are not linked. The level graph, the objects and the level id
// are static state, so a test that needs another dungeon clears the first one before loading.
int32_t Pass(int32_t room, int32_t neighbour, int32_t column) {
    const RoomNode* n = LevelGraph::Node(room);
    for (int32_t i = 0; i < n->linkCount; ++i) {
        if (n->neighbours[i] != neighbour) continue;
        switch (column) {
        case 0:
            return n->heroPass[i];
        case 1:
            return n->minionPass[i];
        case 2:
            return n->armyPass[i];
        default:
            return n->goblinArmyPass[i];
        }
    }
    return -1;
}
// Column numbers for Pass; GOBLINS has no case of its own there and is served by the default
// branch.
enum { HERO = 0, MINION = 1, ARMY = 2, GOBLINS = 3 };

// SetUp loads the dungeon but creates no forces, so each test picks the minion's room itself. The
// three pictures stay null until RegisterDungeonObstacles runs.
class MinionTest : public ForcesFixture {
  protected:
    void SetUp() override {
        ForcesFixture::SetUp();
        LoadDungeon();
    }
    // The obstacles of the test dungeon: the blocked path 1-3, the broken bridge 2-3 and the
    // locked door 3-4, each drawn halfway between its rooms.
    void RegisterDungeonObstacles() {
        // The slots must exist before the calls below fill them. Their order gives the indices the
        // tests use: 0 path, 1 bridge, 2 door.
        minion->obstacles.resize(3);
        minion->obstacleCount = 3;
        path = Picture(OBJ_BLOCKED_PATH_WORK, 1, 3, 80, 80, "open_blocked_path_anim");
        // The first number is the kind while closed, the second the kind once cleared: 9 becomes 1
        // here, and the bridge goes from 6 to 7.
        minion->RegisterObstacle(9, 1, 1, 3, path);
        bridge = Picture(OBJ_BRIDGE_WORK, 2, 3, 135, 40, "repair_bridge_anim");
        minion->RegisterObstacle(6, 7, 2, 3, bridge);
        door = Picture(OBJ_LOCKED_DOOR_WORK, 3, 4, 120, 120, "key_open_anim");
        minion->RegisterObstacle(8, 1, 3, 4, door);
    }
    GameObj* Picture(int32_t type, int32_t a, int32_t b, float w, float h, const char* anim) {
        const Vec2 ca = Centre(a), cb = Centre(b);
        GameObj* p = ObjectManager::CreateObject(
            new GameObj(), type, Vec2{(ca.x + cb.x) / 2, (ca.y + cb.y) / 2}, 10, Vec2{w, h});
        p->SetAnimation(anim, false, false);
        return p;
    }
    Vec2 At(const GameObj* o) { return Vec2{o->transform.x, o->transform.y}; }

    GameObj* path = nullptr;
    GameObj* bridge = nullptr;
    GameObj* door = nullptr;
};

TEST_F(MinionTest, StandsAtItsSpotAndStartsInTheLevelsRoom) {
    CreateForces(3);
    const Room* r = RoomAt(3);
    // The spot is off the room's centre: 0.275 * 200 = 55 in x and 0.288 * 150 = 43.2 in y.
    EXPECT_FLOAT_EQ(minion->transform.x, r->transform.x - 0.275f * 200.0f);
    EXPECT_FLOAT_EQ(minion->transform.y, r->transform.y - 0.288f * 150.0f);
    EXPECT_NE(minion->texture, nullptr); // its animation's first frame, not an empty picture
    // A minion takes its room from the level id when it is built, so the id is set first. The
    // target equals the room, so it starts with nowhere to go.
    Level::levelId = 9;
    Minion onNine;
    EXPECT_EQ(onNine.node, 18);
    EXPECT_EQ(onNine.target, 18);
    Level::levelId = 42;
    Minion elsewhere;
    EXPECT_EQ(elsewhere.node, 7);
}

TEST_F(MinionTest, BlockedPathNextToItsRoomPulsesAndIsClearedByARightClick) {
    CreateForces(1);
    RegisterDungeonObstacles();
    Point(path->transform.x, path->transform.y);
    for (int i = 0; i < 12; ++i)
        Frame();
    // Twelve frames are enough for the full pulse: 80 * 1.5 = 120.
    EXPECT_NEAR(path->transform.scaleX, 120.0f, 1e-3); // grown to 1.5 times
    EXPECT_EQ(cursor->frame, kPointerPossible);
    EXPECT_FLOAT_EQ(minion->repairSign->transform.scaleX, 0.0f);

    RightClick(path->transform.x, path->transform.y);
    // The record lets go of its picture at once, while the picture itself plays on. The test
    // therefore follows it through its own pointer.
    EXPECT_EQ(minion->obstacles[0].animation, nullptr);
    EXPECT_EQ(minion->obstacles[0].currentKind, 1);
    // Each room stores its own side of a link, so both directions have to be opened.
    for (auto [a, b] : {std::pair{1, 3}, std::pair{3, 1}}) {
        EXPECT_EQ(Pass(a, b, HERO), 1);
        EXPECT_EQ(Pass(a, b, GOBLINS), 1);
    }
    ASSERT_EQ(minion->pathWorks.size(), 1u);
    EXPECT_EQ(OfType(OBJ_WORLD_EMITTER).size(), 2u); // the sparks
    EXPECT_TRUE(path->animPlaying);

    // Frame 7 of the animation: a burst, and the sparks go.
    for (int i = 0; i < 60 && !minion->pathWorks.empty(); ++i)
        Frame();
    EXPECT_TRUE(minion->pathWorks.empty());
    EXPECT_EQ(path->frame, 7u);
    // The two spark emitters are gone and the burst is the one that remains.
    EXPECT_EQ(OfType(OBJ_WORLD_EMITTER).size(), 1u);
    // The limit of 60 frames turns an animation that never ends into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 60 && path->alive; ++i)
        Frame();
    EXPECT_FALSE(path->alive); // the picture went at the end of its animation
    for (int i = 0; i < 3; ++i)
        Frame(); // nothing left pointing at it
}

TEST_F(MinionTest, ObstaclesAwayFromItsRoomAndLockedDoorsOnlyShowTheirSign) {
    struct Case {
        int32_t minionRoom;
        int32_t obstacle; // 0 path, 1 bridge, 2 door
        bool closedSign;
    } cases[] = {
        {4, 0, false}, // a blocked path two rooms away
        {3, 2, true},  // a locked door next to it
        {1, 1, false}, // a broken bridge away from it
    };
    // Each case gets a new dungeon and minion, so no sign, pulse or link carries over from the one
    // before.
    for (const Case& c : cases) {
        ObjectManager::DestroyAllObjects();
        LevelGraph::FreeLevel();
        LoadDungeon();
        CreateForces(c.minionRoom);
        RegisterDungeonObstacles();
        GameObj* picture = minion->obstacles[static_cast<size_t>(c.obstacle)].animation;
        // The widths differ by obstacle (80, 135 and 120), so the size before pointing is kept for
        // comparison.
        const float size = picture->transform.scaleX;
        Point(picture->transform.x, picture->transform.y);
        for (int i = 0; i < 12; ++i)
            Frame();
        GameObj* shown = c.closedSign ? minion->closedSign : minion->repairSign;
        GameObj* other = c.closedSign ? minion->repairSign : minion->closedSign;
        EXPECT_FLOAT_EQ(shown->transform.scaleX, 160.0f) << c.obstacle;
        EXPECT_FLOAT_EQ(other->transform.scaleX, 0.0f) << c.obstacle;
        EXPECT_FLOAT_EQ(shown->transform.y, picture->transform.y + 47.0f);
        EXPECT_EQ(cursor->frame, kPointerNotPossible);
        EXPECT_FLOAT_EQ(picture->transform.scaleX, size) << "no pulse";

        RightClick(picture->transform.x, picture->transform.y);
        // The record still holds its picture, which shows that the click cleared nothing.
        EXPECT_EQ(minion->obstacles[static_cast<size_t>(c.obstacle)].animation, picture);

        // Moving off closes the sign again.
        Point(600, -100);
        for (int i = 0; i < 12; ++i)
            Frame();
        EXPECT_FLOAT_EQ(shown->transform.scaleX, 0.0f);
    }
}

TEST_F(MinionTest, RepairedBridgeLetsTheMinionHeroAndGoblinFreeArmiesAcross) {
    CreateForces(2);
    RegisterDungeonObstacles();
    EXPECT_FALSE(minion->CanReach(3));
    // Clearing returns the new kind, 7, which lets the minion across; a record already cleared
    // gives -1.
    EXPECT_EQ(minion->ClearObstacle(minion->obstacles[1]), 7);
    EXPECT_TRUE(minion->CanReach(3));
    EXPECT_EQ(Pass(3, 2, HERO), 1);
    // The picture changes within the call, before any frame runs: its width drops from 135 to 80.
    EXPECT_EQ(bridge->frame, 2u);
    EXPECT_FLOAT_EQ(bridge->transform.scaleX, 80.0f);

    auto* army = ObjectManager::Create(new Army(), OBJ_ARMY, Centre(2), 15, Vec2{60, 60});
    army->node = 2;
    army->state = ArmyState::Stationed;
    army->orcs = army->trolls = army->goblins = 1;
    // Only the selected units decide. The army has a goblin from the start, yet it is refused only
    // once that goblin is selected.
    army->selectedOrcs = army->selectedTrolls = 1;
    EXPECT_TRUE(army->CanMoveTo(3));
    army->selectedGoblins = 1;
    EXPECT_FALSE(army->CanMoveTo(3));

    // A cleared record keeps its place and cannot be cleared twice.
    EXPECT_EQ(minion->ClearObstacle(minion->obstacles[1]), -1);
    // The original kind stays in the record; clearing shows in currentKind.
    EXPECT_EQ(minion->obstacles[1].kind, 6);

    // At frame 10 of the repair the finishing burst comes.
    for (int i = 0; i < 60 && !minion->playingWorks.empty(); ++i)
        Frame();
    EXPECT_TRUE(minion->playingWorks.empty());
    EXPECT_EQ(OfType(OBJ_WORLD_EMITTER).size(), 1u);
}

TEST_F(MinionTest, OneKeyOpensExactlyOneOfSeveralLockedDoors) {
    LevelGraph::FreeLevel();
    ObjectManager::DestroyAllObjects();
    // The links are two rooms and a kind: 0-1 is open, while 0-2, 0-3 and 2-1 are locked with kind
    // 8.
    LoadDungeon({{0, 0, 100, 100}, {0, 200, 100, 100}, {200, 0, 100, 100}, {0, -200, 100, 100}},
                {{0, 1, 1}, {0, 2, 8}, {0, 3, 8}, {2, 1, 8}});
    CreateForces(1);
    minion->obstacles.resize(3);
    minion->RegisterObstacle(8, 1, 0, 2, nullptr);
    // Room 0 comes second here, so the search for a door has to match either end of a record.
    minion->RegisterObstacle(8, 1, 3, 0, nullptr);
    minion->RegisterObstacle(8, 1, 2, 1, nullptr);

    std::vector<int32_t> opened;
    for (int k = 0; k < 2; ++k) {
        const int32_t other = minion->OpenLockedDoor(0);
        // Either door may open first; what counts is that the second key opens the other one.
        ASSERT_TRUE(other == 2 || other == 3);
        EXPECT_EQ(Pass(0, other, HERO), 1);
        EXPECT_EQ(Pass(other, 0, HERO), 1);
        opened.push_back(other);
    }
    EXPECT_NE(opened[0], opened[1]);
    EXPECT_EQ(minion->OpenLockedDoor(0), -1) << "no locked door is left around room 0";
    EXPECT_EQ(Pass(2, 1, HERO), 8) << "the door elsewhere stays shut";
}

TEST_F(MinionTest, CollectedLootCountsTowardEveryRichAchievement) {
    CreateForces(1);
    Room* room = RoomAt(1);
    room->lootValue = 12;
    room->loot =
        ObjectManager::CreateObject(new GameObj(), OBJ_LOOT, Vec2{-230, 310}, 14, Vec2{30, 30});
    // Kept because the room drops its pointer when the loot is taken.
    GameObj* loot = room->loot;
    Frame();
    EXPECT_EQ(room->loot, nullptr);
    EXPECT_FALSE(loot->alive);
    ASSERT_NE(room->lootEmitter, nullptr);
    EXPECT_FLOAT_EQ(room->lootEmitter->transform.x, -230.0f);
    for (const char* key : {"Rich200", "Rich500", "Rich1000"})
        EXPECT_EQ(Progress(key), 12);
    // A second pickup would raise the progress to 24.
    Frame();
    EXPECT_EQ(Progress("Rich200"), 12) << "taken once";
}

TEST_F(MinionTest, LevelObstaclesAreScaledOnTheTwoLargestDungeons) {
    CreateForces(1);
    struct Case {
        int32_t level;
        uint32_t count;
        float firstWidth;
    } cases[] = {{1, 1, 135}, {5, 0, 0}, {7, 6, 80 * 0.75f}, {9, 9, 80 * 0.75f}};
    for (const Case& c : cases) {
        Level::levelId = c.level;
        // Each call replaces the earlier set: the list would otherwise outgrow the count of the
        // level.
        minion->CreateLevelObstacles(c.level);
        EXPECT_EQ(minion->obstacleCount, c.count) << c.level;
        ASSERT_EQ(minion->obstacles.size(), c.count);
        if (c.count == 0) continue;
        EXPECT_FLOAT_EQ(minion->obstacles[0].animation->transform.scaleX, c.firstWidth);
    }
    minion->CreateLevelObstacles(7);
    const GameObj* turned = minion->obstacles[5].animation;
    EXPECT_EQ(turned->type, OBJ_BRIDGE_WORK);
    EXPECT_FLOAT_EQ(turned->transform.angle, 90.0f);
    // The scale applies to the turned bridge too: 135 * 0.75 = 101.25, and the door below goes
    // from 120 to 90.
    EXPECT_FLOAT_EQ(turned->transform.scaleX, 135 * 0.75f);
    EXPECT_EQ(turned->frame, 1u);
    EXPECT_EQ(minion->obstacles[2].animation->type, OBJ_LOCKED_DOOR_WORK);
    EXPECT_FLOAT_EQ(minion->obstacles[2].animation->transform.scaleX, 90.0f);
}

TEST_F(MinionTest, DoorArrowWhileWaitingAtTheDoor) {
    CreateForces(1);
    minion->state = MinionState::AtDoor;
    minion->target = 2;
    Frame();
    ASSERT_NE(minion->arrow, nullptr);
    // The test changes only the phase, so the arrow depends on it as well as on the minion's
    // state.
    TurnClock::turnPhase = TurnPhase::Resolution;
    Frame();
    EXPECT_EQ(minion->arrow, nullptr);
}

} // namespace
