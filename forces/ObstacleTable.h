#pragma once
// Where the minion starts and which obstacles stand between which rooms, per level. Plain
// data with no dependencies, so the level files and backgrounds can be checked against it.
#include <cstdint>

namespace ObstacleTable {

// Link kinds of the closed obstacles and of cleared ones.
constexpr int32_t kBrokenBridge = 6;
constexpr int32_t kRepairedBridge = 7;
constexpr int32_t kLockedDoor = 8;
constexpr int32_t kBlockedPath = 9;
constexpr int32_t kOpen = 1;

struct Entry {
    int32_t kind; // kBrokenBridge, kLockedDoor or kBlockedPath
    int32_t roomA;
    int32_t roomB;
    float x, y;          // picture position in world units, before the level's scaling
    float width, height; // picture size before scaling
    float angle;         // degrees
    uint32_t startFrame; // animation frame shown until cleared
};

struct Level {
    int32_t levelId;
    int32_t minionRoom;
    float scale; // multiplies every picture size (positions stay as listed)
    const Entry* entries;
    int32_t count;
};

// The record of a level id 1..9; for any other id a record with no obstacles and the minion
// in room 7.
const Level& ForLevel(int32_t levelId);

// Cleared kind of an obstacle kind: a repaired bridge for a broken one, open otherwise.
inline int32_t ClearedKind(int32_t kind) {
    return kind == kBrokenBridge ? kRepairedBridge : kOpen;
}

// Object type of an obstacle picture: 41 locked door, 42 blocked path, 43 bridge.
int32_t PictureType(int32_t kind);
// Animation of an obstacle picture.
const char* PictureAnimation(int32_t kind);

} // namespace ObstacleTable
