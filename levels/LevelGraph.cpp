#include "levels/LevelGraph.h"

#include <cstdio>
#include <string>

#include "app/Log.h"
#include "app/TextReaders.h"
#include "levels/Room.h"
#include "objects/ObjectManager.h"
#include "resources/AssetPaths.h"
#include "resources/ResourceManager.h"

namespace LevelGraph {

std::vector<RoomNode> rooms;
int32_t roomCount = 0;
std::vector<DoorPoint> doors;
int32_t doorCount = 0;

namespace {

// The path of a level file is built in a buffer of this many characters.
constexpr size_t kPathBuffer = 500;
// A header asking for more rooms than this is taken for a damaged file.
constexpr int32_t kMaxRooms = 1000;

constexpr int32_t kRoomDepth = 5;
constexpr uint32_t kRoomColour = 0xFF00FFFF;

// Skips the rest of the current line however long it is.
void SkipWholeLine(FILE* file) {
    char buffer[256];
    while (SkipLine(file, buffer, static_cast<int32_t>(sizeof buffer)) != 1) {
    }
}

// The four passabilities a link kind gives (hero, minion, army, army with goblins).
void PassFromKind(int32_t kind, int32_t& hero, int32_t& minion, int32_t& army,
                  int32_t& goblinArmy) {
    hero = minion = army = goblinArmy = 1;
    switch (kind) {
    case 4:
    case 6:
    case 8:
        hero = minion = army = goblinArmy = kind;
        break;
    case 5:
        hero = 5;
        break;
    case 7:
        goblinArmy = 7;
        break;
    case 9:
        hero = army = goblinArmy = 9;
        break;
    default: // 1, 2, 3 and anything outside 1..9 are open
        break;
    }
}

void SetPass(RoomNode& node, int32_t link, int32_t kind) {
    PassFromKind(kind, node.heroPass[link], node.minionPass[link], node.armyPass[link],
                 node.goblinArmyPass[link]);
}

} // namespace

int32_t LoadLevel(const char* fileName) {
    const std::string name = fileName ? fileName : "";
    Log::Write("LOADING LEVEL FROM FILE: " + name);
    Log::Write("Printing level NODES: ");
    Texture* highlight = ResourceManager::GetTexture("RoomHighLight");

    const std::string path = AssetPaths::Root() + "/level_data/" + name;
    if (path.size() >= kPathBuffer) {
        Log::Write("ERROR LevelGraph::LoadLevel: file name too long: " + name);
        return -1;
    }
    FILE* file = std::fopen(AssetPaths::Native(path).c_str(), "r");
    if (!file) {
        Log::Write("ERROR LevelGraph::LoadLevel: cannot open " + path);
        return -1;
    }

    int32_t lastRoom = -1;
    int32_t headerDoors = -1;
    // ReadInt has no sign: a missing value stays -1, anything read is 0 or more.
    ReadInt(file, lastRoom);
    ReadInt(file, headerDoors);
    SkipWholeLine(file);
    if (lastRoom >= kMaxRooms) {
        Log::Line("ERROR LevelGraph::LoadLevel: last room ", lastRoom, " is beyond the limit of ",
                  kMaxRooms, " rooms");
        std::fclose(file);
        return -1;
    }

    FreeLevel();
    rooms.assign(static_cast<size_t>(lastRoom + 1), RoomNode{});
    roomCount = lastRoom + 1;
    // The rooms can have at most kMaxLinks door points each: a header counting more (a damaged
    // file can claim two thousand million) is held to that.
    const int32_t mostDoors = roomCount * kMaxLinks;
    if (headerDoors > mostDoors) headerDoors = mostDoors;
    if (headerDoors > 0) doors.assign(static_cast<size_t>(headerDoors), DoorPoint{});
    doorCount = static_cast<int32_t>(doors.size());
    bool warnedDoors = false;

    size_t d = 0;
    int32_t s = 0;
    for (int32_t r = 0; r <= lastRoom; ++r) {
        int32_t id = 0;
        float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
        ReadInt(file, id);
        ReadFloat(file, x);
        ReadFloat(file, y);
        ReadFloat(file, width);
        ReadFloat(file, height);

        GameObj* room =
            ObjectManager::CreateObject(new Room(), OBJ_ROOM, Vec2{x, y}, kRoomDepth,
                                        Vec2{width, height}, 0.0f, highlight, kRoomColour);
        room->visible = false;

        int32_t k = 0;
        ReadInt(file, k);
        if (k > kMaxLinks) {
            Log::Line("WARNING LevelGraph::LoadLevel: room ", id, " has ", k,
                      " links; only the first ", kMaxLinks, " are kept");
        }
        const int32_t links = k < kMaxLinks ? k : kMaxLinks;
        RoomNode& node = rooms[static_cast<size_t>(s)];
        for (int32_t i = 0; i < links; ++i)
            ReadInt(file, node.neighbours[i]);
        SkipWholeLine(file);

        int32_t kinds[kMaxLinks] = {};
        for (int32_t i = 0; i < links; ++i)
            ReadInt(file, kinds[i]);
        SkipWholeLine(file);

        for (int32_t i = 0; i < links; ++i) {
            float px = 0.0f, py = 0.0f;
            ReadFloat(file, px);
            ReadFloat(file, py);
            Log::Line("Location: ", id, "\tDestiny: ", node.neighbours[i]);
            if (d + static_cast<size_t>(i) >= doors.size()) {
                // The header counted fewer doors than the rooms have: keep the level whole.
                if (!warnedDoors) {
                    Log::Line("WARNING LevelGraph::LoadLevel: the header counts ", headerDoors,
                              " doors; the rooms have more");
                    warnedDoors = true;
                }
                doors.resize(d + static_cast<size_t>(i) + 1);
            }
            doors[d + static_cast<size_t>(i)] = DoorPoint{px, py, node.neighbours[i], id};
        }
        d += static_cast<size_t>(links);
        SkipWholeLine(file);
        SkipWholeLine(file);

        node.id = id;
        node.linkCount = links;
        for (int32_t i = 0; i < links; ++i)
            SetPass(node, i, kinds[i]);
        ++s;
        if (id == lastRoom) break;
    }
    doorCount = static_cast<int32_t>(doors.size());
    std::fclose(file);
    return 0;
}

void SetLinkKind(int32_t kind, int32_t room, int32_t neighbour) {
    if (room < 0 || room >= roomCount || static_cast<size_t>(room) >= rooms.size()) return;
    RoomNode& node = rooms[static_cast<size_t>(room)];
    for (int32_t i = node.linkCount - 1; i >= 0; --i) {
        if (node.neighbours[i] != neighbour) continue;
        // Opening a closed link is written as kind 4.
        SetPass(node, i, kind == 4 ? 1 : kind);
        return;
    }
}

void FreeLevel() {
    rooms.clear();
    rooms.shrink_to_fit();
    doors.clear();
    doors.shrink_to_fit();
    roomCount = 0;
    doorCount = 0;
}

const DoorPoint* FindDoor(int32_t inRoom, int32_t toRoom) {
    for (const DoorPoint& door : doors)
        if (door.inRoom == inRoom && door.toRoom == toRoom) return &door;
    return nullptr;
}

const RoomNode* Node(int32_t id) {
    if (id < 0 || id >= roomCount || static_cast<size_t>(id) >= rooms.size()) return nullptr;
    const RoomNode& node = rooms[static_cast<size_t>(id)];
    return node.id == -1 ? nullptr : &node;
}

} // namespace LevelGraph
