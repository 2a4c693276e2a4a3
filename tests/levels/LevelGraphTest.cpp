// The level graph: reading a level file (rooms, links, kinds, door points, the log trace and
// the Room objects), changing link kinds, and files that break the format's limits.
#include "LevelTestSupport.h"

#include "levels/Room.h"

namespace {

using leveltest::LevelFixture;

// Three rooms: room 1 has two links to room 2, with kinds that close them for different
// movers; room 2's link back is closed for everybody (kind 4).
const char* const kThreeRooms = "2 5 \n"
                                "0 0 0 100 80 1 1 \n"
                                "1 \n"
                                "10 0 \n"
                                "\n"
                                "1 200 0 100 80 3 0 2 2 \n"
                                "5 9 7 \n"
                                "190 10 210 0 220 -10.5 \n"
                                "\n"
                                "2 400 -50 120 60 1 1 \n"
                                "4 \n"
                                "390 -40 \n"
                                "\n";

struct Pass {
    int32_t hero, minion, army, goblinArmy;
};

Pass PassOf(int32_t room, int32_t link) {
    const RoomNode& n = LevelGraph::rooms[static_cast<size_t>(room)];
    return Pass{n.heroPass[link], n.minionPass[link], n.armyPass[link], n.goblinArmyPass[link]};
}

void ExpectPass(const Pass& got, const Pass& want, const std::string& what) {
    EXPECT_EQ(got.hero, want.hero) << what;
    EXPECT_EQ(got.minion, want.minion) << what;
    EXPECT_EQ(got.army, want.army) << what;
    EXPECT_EQ(got.goblinArmy, want.goblinArmy) << what;
}

class LevelGraphTest : public LevelFixture {};

TEST_F(LevelGraphTest, LoadsRoomsLinksDoorsAndOneRoomObjectPerRoom) {
    WriteLevelFile("three.data", kThreeRooms);
    ASSERT_EQ(LevelGraph::LoadLevel("three.data"), 0);

    ASSERT_EQ(LevelGraph::roomCount, 3);
    ASSERT_EQ(LevelGraph::doorCount, 5);
    const RoomNode* one = LevelGraph::Node(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->linkCount, 3);
    EXPECT_EQ(one->neighbours[0], 0);
    EXPECT_EQ(one->neighbours[2], 2);

    // Door points in file order, each in the room that lists it.
    const DoorPoint& last = LevelGraph::doors[3];
    EXPECT_FLOAT_EQ(last.x, 220.0f);
    EXPECT_FLOAT_EQ(last.y, -10.5f);
    EXPECT_EQ(last.inRoom, 1);
    EXPECT_EQ(last.toRoom, 2);
    ASSERT_NE(LevelGraph::FindDoor(2, 1), nullptr);
    EXPECT_FLOAT_EQ(LevelGraph::FindDoor(2, 1)->x, 390.0f);
    EXPECT_EQ(LevelGraph::FindDoor(0, 2), nullptr);

    // Room number = object id; the rooms are invisible rectangles of the room's size.
    for (int32_t id = 0; id < 3; ++id) {
        Room* room = FindRoom(id);
        ASSERT_NE(room, nullptr) << id;
        EXPECT_FALSE(room->visible);
        EXPECT_EQ(room->depth, 5);
        EXPECT_EQ(room->color, 0xFF00FFFFu);
    }
    EXPECT_FLOAT_EQ(FindRoom(2)->transform.x, 400.0f);
    EXPECT_FLOAT_EQ(FindRoom(2)->transform.scaleX, 120.0f);
    EXPECT_FLOAT_EQ(FindRoom(2)->transform.scaleY, 60.0f);

    // The trace: the file, then one line per link in room and link order.
    EXPECT_EQ(LinesStartingWith("LOADING LEVEL FROM FILE: "),
              std::vector<std::string>{"LOADING LEVEL FROM FILE: three.data"});
    EXPECT_EQ(LinesStartingWith("Printing level NODES: ").size(), 1u);
    const std::vector<std::string> trace{"Location: 0\tDestiny: 1", "Location: 1\tDestiny: 0",
                                         "Location: 1\tDestiny: 2", "Location: 1\tDestiny: 2",
                                         "Location: 2\tDestiny: 1"};
    EXPECT_EQ(LinesStartingWith("Location: "), trace);
}

TEST_F(LevelGraphTest, LinkKindsGiveTheirFourPassabilities) {
    // One room whose links carry the kinds 1 to 9 and two outside that range.
    WriteLevelFile("kinds.data", "0 11 \n"
                                 "0 0 0 10 10 11 1 2 3 4 5 6 7 8 9 10 11 \n"
                                 "1 2 3 4 5 6 7 8 9 0 42 \n"
                                 "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 \n"
                                 "\n");
    ASSERT_EQ(LevelGraph::LoadLevel("kinds.data"), 0);
    const Pass want[] = {
        {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {4, 4, 4, 4}, {5, 1, 1, 1}, {6, 6, 6, 6},
        {1, 1, 1, 7}, {8, 8, 8, 8}, {9, 1, 9, 9}, {1, 1, 1, 1}, {1, 1, 1, 1},
    };
    for (int32_t i = 0; i < 11; ++i)
        ExpectPass(PassOf(0, i), want[i], "link " + std::to_string(i));
}

TEST_F(LevelGraphTest, SetLinkKindChangesTheLastLinkToTheNeighbourAndKindFourOpens) {
    WriteLevelFile("three.data", kThreeRooms);
    ASSERT_EQ(LevelGraph::LoadLevel("three.data"), 0);

    LevelGraph::SetLinkKind(8, 1, 2); // two links 1 -> 2: only the second changes
    ExpectPass(PassOf(1, 1), {9, 1, 9, 9}, "first link to 2");
    ExpectPass(PassOf(1, 2), {8, 8, 8, 8}, "second link to 2");

    LevelGraph::SetLinkKind(4, 2, 1); // loaded as kind 4 (closed); set to 4 it opens
    ExpectPass(PassOf(2, 0), {1, 1, 1, 1}, "2 -> 1 opened");

    LevelGraph::SetLinkKind(6, 0, 2); // no such link
    LevelGraph::SetLinkKind(6, 7, 0); // no such room
    LevelGraph::SetLinkKind(6, -1, 0);
    ExpectPass(PassOf(0, 0), {1, 1, 1, 1}, "0 -> 1 untouched");
}

TEST_F(LevelGraphTest, HeaderEndsTheLoadAtTheLastRoomsId) {
    WriteLevelFile("short.data", "2 2 \n"
                                 "0 0 0 10 10 1 2 \n"
                                 "1 \n"
                                 "1 1 \n"
                                 "\n"
                                 "2 50 0 10 10 1 0 \n"
                                 "1 \n"
                                 "2 2 \n"
                                 "\n"
                                 "1 90 0 10 10 0 \n"
                                 "\n"
                                 "\n"
                                 "\n");
    ASSERT_EQ(LevelGraph::LoadLevel("short.data"), 0);
    EXPECT_EQ(LevelGraph::roomCount, 3);
    EXPECT_EQ(LevelGraph::rooms[1].id, 2);
    EXPECT_EQ(LevelGraph::rooms[2].id, -1);
    EXPECT_EQ(LevelGraph::rooms[2].linkCount, 0);
    EXPECT_EQ(LevelGraph::Node(2), nullptr);
    EXPECT_EQ(ObjectManager::objects.size(), 2u); // two blocks, two Room objects
}

TEST_F(LevelGraphTest, MissingFileLeavesTheLoadedGraphAndCreatesNothing) {
    WriteLevelFile("three.data", kThreeRooms);
    ASSERT_EQ(LevelGraph::LoadLevel("three.data"), 0);
    const size_t objects = ObjectManager::objects.size();

    EXPECT_EQ(LevelGraph::LoadLevel("nowhere.data"), -1);
    EXPECT_EQ(LevelGraph::roomCount, 3);
    EXPECT_EQ(ObjectManager::objects.size(), objects);
    EXPECT_FALSE(LinesStartingWith("ERROR LevelGraph::LoadLevel: ").empty());

    LevelGraph::FreeLevel();
    LevelGraph::FreeLevel(); // twice is harmless
    EXPECT_EQ(LevelGraph::roomCount, 0);
    EXPECT_EQ(LevelGraph::Node(0), nullptr);
}

TEST_F(LevelGraphTest, FilesBeyondTheFormatsLimitsLoadSafely) {
    // Fourteen links (two more than a room can hold), a 30-digit neighbour, a 40-character
    // float, and a header that counts 2 doors where the rooms have 15.
    std::string big = "1 2 \n0 0 0 10 10 14 1 123456789012345678901234567890";
    for (int i = 0; i < 12; ++i)
        big += " 1";
    big += " \n1 1 1 1 1 1 1 1 1 1 1 1 6 6 \n";
    for (int i = 0; i < 14; ++i)
        big += std::to_string(i) + " 0 ";
    big += "\n\n1 1234567890123456789012345678901234567890 0 10 10 1 0 \n8 \n5 5 \n\n";
    WriteLevelFile("big.data", big);

    ASSERT_EQ(LevelGraph::LoadLevel("big.data"), 0);
    const RoomNode* zero = LevelGraph::Node(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->linkCount, kMaxLinks);
    EXPECT_EQ(zero->neighbours[1], 2147483647);
    EXPECT_FALSE(LinesStartingWith("WARNING LevelGraph::LoadLevel: room 0 has 14 links").empty());

    // The next room is read from its own lines, whatever the first one held.
    const RoomNode* one = LevelGraph::Node(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->linkCount, 1);
    EXPECT_EQ(one->heroPass[0], 8);
    // Every door point is kept although the header counted two.
    EXPECT_EQ(LevelGraph::doorCount, kMaxLinks + 1);
    ASSERT_NE(LevelGraph::FindDoor(1, 0), nullptr);
    EXPECT_FLOAT_EQ(LevelGraph::FindDoor(1, 0)->x, 5.0f);
    EXPECT_FLOAT_EQ(LevelGraph::doors[11].x, 11.0f);

    // A header asking for an absurd number of rooms is refused before anything is made.
    WriteLevelFile("huge.data", "99999999999 1 \n");
    EXPECT_EQ(LevelGraph::LoadLevel("huge.data"), -1);
    EXPECT_EQ(LevelGraph::roomCount, 2);

    // A header counting two thousand million doors gets no more than its rooms can have.
    WriteLevelFile("doors.data", "0 99999999999 \n0 0 0 10 10 1 0 \n1 \n3 4 \n\n");
    ASSERT_EQ(LevelGraph::LoadLevel("doors.data"), 0);
    EXPECT_EQ(LevelGraph::doorCount, kMaxLinks);
    EXPECT_EQ(LevelGraph::FindDoor(0, 0)->x, 3.0f);

    // An empty file has no rooms.
    WriteLevelFile("empty.data", "");
    EXPECT_EQ(LevelGraph::LoadLevel("empty.data"), 0);
    EXPECT_EQ(LevelGraph::roomCount, 0);
}

} // namespace
