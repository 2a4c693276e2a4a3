#pragma once
// A level's dungeon: rooms joined by links, each link with the passability it has for the
// hero, the minion and armies, and a door point where an actor stands to take it. Loaded from
// a ".data" file under level_data/ when a level starts; only passabilities change until it is
// freed.
#include <cstdint>
#include <vector>

constexpr int32_t kMaxLinks = 12; // links a room can have

struct RoomNode {
    int32_t id = -1; // -1 while the slot is unfilled
    int32_t linkCount = 0;
    int32_t neighbours[kMaxLinks] = {};
    // 1 = open; any other value is the link kind that closes the link.
    int32_t heroPass[kMaxLinks] = {};
    int32_t minionPass[kMaxLinks] = {};
    int32_t armyPass[kMaxLinks] = {};       // an army move whose selection has no goblins
    int32_t goblinArmyPass[kMaxLinks] = {}; // an army move with at least one goblin
};

struct DoorPoint {
    float x = 0.0f;
    float y = 0.0f;
    int32_t toRoom = -1;
    int32_t inRoom = -1;
};

namespace LevelGraph {

extern std::vector<RoomNode> rooms; // rooms[id]
extern int32_t roomCount;
extern std::vector<DoorPoint> doors; // file order
extern int32_t doorCount;

// Reads level_data/<fileName>, builds the graph and creates one Room object per room.
// 0 on success, -1 when the file cannot be opened (the graph is then left as it was).
int32_t LoadLevel(const char* fileName);
// Gives the link room -> neighbour a new kind (the last such link when there are several).
void SetLinkKind(int32_t kind, int32_t room, int32_t neighbour);
// Releases the graph; does nothing when none is loaded.
void FreeLevel();

// The door point for leaving room inRoom towards toRoom, or null.
const DoorPoint* FindDoor(int32_t inRoom, int32_t toRoom);
// The room node of id, or null when id is outside the graph or the slot is unfilled.
const RoomNode* Node(int32_t id);

} // namespace LevelGraph
