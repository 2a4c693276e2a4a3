// Level graph files: rooms, their links and kinds, and the door points.
#include "FuzzSupport.h"

#include "levels/LevelGraph.h"
#include "objects/ObjectManager.h"
#include "resources/AssetPaths.h"

#include <sys/stat.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    AssetPaths::SetRoot(fuzz::ScratchFolder());
    mkdir((fuzz::ScratchFolder() + "/level_data").c_str(), 0755);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteScratchFile("level_data/fuzz.data", data, size);
    if (LevelGraph::LoadLevel("fuzz.data") == 0) {
        FUZZ_CHECK(LevelGraph::roomCount >= 0 && LevelGraph::roomCount <= 1000);
        FUZZ_CHECK(LevelGraph::rooms.size() == static_cast<size_t>(LevelGraph::roomCount));
        FUZZ_CHECK(LevelGraph::doorCount == static_cast<int32_t>(LevelGraph::doors.size()));
        // Never more door points than the rooms can have links.
        FUZZ_CHECK(LevelGraph::doors.size() <= static_cast<size_t>(1000 * kMaxLinks));
        for (const RoomNode& node : LevelGraph::rooms)
            FUZZ_CHECK(node.linkCount >= 0 && node.linkCount <= kMaxLinks);
        for (const DoorPoint& door : LevelGraph::doors)
            FUZZ_CHECK(fuzz::Finite(door.x) && fuzz::Finite(door.y));
        // Block s of the file fills slot s whatever number it gives; lookups stay in range.
        FUZZ_CHECK(LevelGraph::Node(-1) == nullptr);
        FUZZ_CHECK(LevelGraph::Node(LevelGraph::roomCount) == nullptr);
    }
    LevelGraph::FreeLevel();
    ObjectManager::DestroyAllObjects();
    return 0;
}
