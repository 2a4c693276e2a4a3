#pragma once
// Walks the load queues, textures first, then animations, then sounds, as the loading screen
// does. The queues themselves are left as they are.
#include <cstddef>
#include <functional>

struct QueueLoader {
    // Seconds on a steady clock.
    using Clock = std::function<double()>;

    std::size_t texturesDone = 0;
    std::size_t animationsDone = 0;
    std::size_t soundsDone = 0;

    // Loads the next queued entry. False when every entry has been loaded.
    bool LoadNext();
    // Loads entries in queue order until `budget` seconds of `clock` have passed, and always
    // at least one, so that loading goes on however long one file takes. The clock is read
    // once before the first load and once after each. Returns how many entries it loaded: 0
    // once every entry has been loaded.
    std::size_t LoadWithin(double budget, const Clock& clock);
    // Queued textures + animations + sounds.
    std::size_t Total() const;
    std::size_t Loaded() const { return texturesDone + animationsDone + soundsDone; }
    // Loaded / Total x 100 (100 for empty queues).
    float Progress() const;
};
