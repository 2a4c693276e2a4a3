#pragma once
// Walks the load queues one entry per call, textures first, then animations, then sounds,
// as the loading screen does. The queues themselves are left as they are.
#include <cstddef>

struct QueueLoader {
    std::size_t texturesDone = 0;
    std::size_t animationsDone = 0;
    std::size_t soundsDone = 0;

    // Loads the next queued entry. False when every entry has been loaded.
    bool LoadNext();
    // Queued textures + animations + sounds.
    std::size_t Total() const;
    std::size_t Loaded() const { return texturesDone + animationsDone + soundsDone; }
    // Loaded / Total x 100 (100 for empty queues).
    float Progress() const;
};
