/*
 * Keeps the obstacles of each level as compile-time arrays and gathers them, with the minion's
 * room and a picture scale, into one list searched by level id. Three small builders fill in what
 * entries of one kind share, so an array row shows only what differs. Lookups hand out references
 * into this static data, which stay valid for the whole program run.
 */
#include "forces/ObstacleTable.h"

namespace ObstacleTable {

namespace {

// Picture sizes of the three kinds (a bridge lists its own).
constexpr float kDoorSize = 120.0f;
constexpr float kPathSize = 80.0f;

constexpr Entry Path(int32_t a, int32_t b, float x, float y) {
    return Entry{kBlockedPath, a, b, x, y, kPathSize, kPathSize, 0.0f, 0};
}
constexpr Entry Door(int32_t a, int32_t b, float x, float y) {
    return Entry{kLockedDoor, a, b, x, y, kDoorSize, kDoorSize, 0.0f, 0};
}
// Bridges come in two sizes, 135 by 40 and 80 by 80, so each row gives its own, together with its
// start frame. The angle is used once, in level 7 between rooms 15 and 16.
constexpr Entry Bridge(int32_t a, int32_t b, float x, float y, float w, float h,
                       uint32_t startFrame, float angle = 0.0f) {
    return Entry{kBrokenBridge, a, b, x, y, w, h, angle, startFrame};
}

constexpr Entry kLevel1[] = {
    Bridge(4, 5, -287.0f, -18.0f, 135.0f, 40.0f, 1),
};
constexpr Entry kLevel2[] = {
    Path(2, 3, 29.0f, -152.0f),
    Door(1, 4, -133.0f, 154.0f),
};
constexpr Entry kLevel3[] = {
    Path(2, 8, -143.0f, 110.0f),
    Path(3, 8, -303.0f, -8.0f),
    Bridge(1, 8, -301.0f, 216.0f, 80.0f, 80.0f, 0),
};
constexpr Entry kLevel4[] = {
    Door(1, 6, 253.0f, 63.0f),
};
constexpr Entry kLevel6[] = {
    Path(1, 2, 217.0f, -140.0f),
    Path(16, 17, 469.0f, -62.0f),
    Door(13, 14, 50.0f, 252.0f),
    Door(8, 10, -470.0f, 210.0f),
    Bridge(3, 4, -35.0f, -83.0f, 80.0f, 80.0f, 0),
};
constexpr Entry kLevel7[] = {
    Path(4, 19, 268.0f, 160.0f),
    Path(16, 17, -336.0f, 32.0f),
    Door(10, 11, -158.0f, 39.0f),
    Door(13, 14, -120.0f, 328.0f),
    Bridge(7, 8, -36.0f, -280.0f, 135.0f, 40.0f, 1),
    Bridge(15, 16, -334.0f, 142.0f, 135.0f, 40.0f, 1, 90.0f),
};
constexpr Entry kLevel8[] = {
    Path(4, 5, 474.0f, -278.0f),   Path(16, 17, 56.0f, -130.0f),
    Path(11, 20, -148.0f, 230.0f), Path(13, 14, -440.0f, 6.0f),
    Door(7, 8, 373.0f, -58.0f),    Door(17, 18, 166.0f, -58.0f),
    Door(20, 23, -258.0f, 110.0f), Bridge(3, 17, 163.0f, -204.0f, 80.0f, 80.0f, 0),
};
constexpr Entry kLevel9[] = {
    Path(2, 3, 207.0f, -162.0f),    Path(6, 7, 208.0f, 158.0f),   Path(10, 11, -215.0f, 157.0f),
    Path(14, 15, -215.0f, -162.0f), Path(21, 22, -5.0f, -162.0f), Door(1, 2, 66.0f, -50.0f),
    Door(1, 6, 70.0f, 50.0f),       Door(1, 10, -75.0f, 52.0f),   Door(1, 14, -70.0f, -52.0f),
};

// Deduces the length from the array's type, so a row added above is counted without touching the
// level list; a plain pointer does not compile here.
template <int32_t N> constexpr int32_t CountOf(const Entry (&)[N]) {
    return N;
}

// The two largest dungeons draw their obstacles smaller.
constexpr float kSmallDungeon = 0.75f;

// A level without obstacles pairs a null pointer with count 0, so readers must loop by count. At
// scale 0.75 a 135 by 40 bridge becomes 101.25 by 30.
const Level kLevels[] = {
    {1, 2, 1.0f, kLevel1, CountOf(kLevel1)},
    {2, 2, 1.0f, kLevel2, CountOf(kLevel2)},
    {3, 0, 1.0f, kLevel3, CountOf(kLevel3)},
    {4, 0, 1.0f, kLevel4, CountOf(kLevel4)},
    {5, 2, 1.0f, nullptr, 0},
    {6, 7, 1.0f, kLevel6, CountOf(kLevel6)},
    {7, 5, kSmallDungeon, kLevel7, CountOf(kLevel7)},
    {8, 3, 1.0f, kLevel8, CountOf(kLevel8)},
    {9, 18, kSmallDungeon, kLevel9, CountOf(kLevel9)},
};

const Level kNoLevel{0, 7, 1.0f, nullptr, 0};

} // namespace

const Level& ForLevel(int32_t levelId) {
    for (const Level& level : kLevels)
        if (level.levelId == levelId) return level;
    return kNoLevel;
}

// Whatever is neither a door nor a path counts as a bridge, even a cleared kind such as 1, so
// callers need to pass the closed kind.
int32_t PictureType(int32_t kind) {
    return kind == kLockedDoor ? 41 : kind == kBlockedPath ? 42 : 43;
}

const char* PictureAnimation(int32_t kind) {
    return kind == kLockedDoor    ? "key_open_anim"
           : kind == kBlockedPath ? "open_blocked_path_anim"
                                  : "repair_bridge_anim";
}

} // namespace ObstacleTable
