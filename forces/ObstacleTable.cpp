#include "forces/ObstacleTable.h"

namespace ObstacleTable {

const Level& ForLevel(int32_t) {
    static const Level none{0, 7, 1.0f, nullptr, 0};
    return none;
}

int32_t PictureType(int32_t kind) {
    return kind == kLockedDoor ? 41 : kind == kBlockedPath ? 42 : 43;
}

const char* PictureAnimation(int32_t kind) {
    return kind == kLockedDoor    ? "key_open_anim"
           : kind == kBlockedPath ? "open_blocked_path_anim"
                                  : "repair_bridge_anim";
}

} // namespace ObstacleTable
