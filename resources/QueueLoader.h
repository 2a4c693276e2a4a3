#pragma once
// Walks the load queues, textures first, then animations, then sounds, as the loading screen
// does. The queues themselves are left as they are.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "resources/ResourceManager.h"

struct QueueLoader {
    // Seconds on a steady clock.
    using Clock = std::function<double()>;

    // Entries loaded so far; an animation counts once its last frame image is loaded.
    std::size_t texturesDone = 0;
    std::size_t animationsDone = 0;
    std::size_t soundsDone = 0;

    // One step of loading: the next queued texture, one frame image of the next queued
    // animation, or the next queued sound. False when every entry has been loaded.
    bool Step();
    // Steps until the next queued entry is loaded whole. False when every entry has been
    // loaded.
    bool LoadNext();
    // Steps until `budget` seconds of `clock` have passed, and always at least one, so that
    // loading goes on however long one file takes. The clock is read once before the first
    // step and once after each. Returns the number of steps taken: 0 once every entry has
    // been loaded. With waitForDecodeAhead false, the steps end early at a picture or a sound
    // that is still being decoded ahead (ResourceManager::DecodeQueuesAhead,
    // SoundSystem::DecodeQueueAhead), even before the first: the frame then goes on while it
    // is decoded, and 0 steps need not mean Finished.
    std::size_t LoadWithin(double budget, const Clock& clock, bool waitForDecodeAhead = true);
    // Every queued entry has been loaded.
    bool Finished() const;
    // Queued textures + animations + sounds.
    std::size_t Total() const;
    std::size_t Loaded() const { return texturesDone + animationsDone + soundsDone; }
    // Loaded / Total x 100 (100 for empty queues).
    float Progress() const;

  private:
    // The next Step would not wait for the decode ahead.
    bool NextReady();
    // The picture file the next Step decodes, or null when it decodes none.
    const std::string* NextPicture();
    // The animation being loaded, while it has frames left.
    std::unique_ptr<ResourceManager::AnimationLoad> animation_;
    std::string picture_;
};
