/*
 * Turns the load queues into small steps that a loading screen can run between its frames. The
 * three done counters are cursors into queues that loading leaves unchanged, so an entry is
 * finished by moving its cursor on. Step does the work, and LoadNext and LoadWithin repeat it
 * until one entry or a time budget is used up. NextReady looks ahead through NextPicture, which
 * may itself begin an animation or pass over entries, so asking can change the state.
 */
#include "resources/QueueLoader.h"

#include "platform/ImageFile.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

bool QueueLoader::Step() {
    if (texturesDone < ResourceManager::textureQueue.size()) {
        // The cursor moves before the load and the result is ignored, so a file that fails counts
        // as done and is not tried again.
        const ResourceManager::QueuedTexture& entry = ResourceManager::textureQueue[texturesDone++];
        ResourceManager::LoadTexture(entry.file, entry.key, false);
        return true;
    }
    if (animationsDone < ResourceManager::animationQueue.size()) {
        if (!animation_) animation_ = std::make_unique<ResourceManager::AnimationLoad>();
        // An entry with nothing to load (loaded already, no data file) counts at once.
        if (!animation_->Busy() &&
            !animation_->Begin(ResourceManager::animationQueue[animationsDone])) {
            ++animationsDone;
            return true;
        }
        if (animation_->Step()) ++animationsDone;
        return true;
    }
    if (soundsDone < SoundSystem::soundQueue.size()) {
        const SoundSystem::QueuedSound& entry = SoundSystem::soundQueue[soundsDone++];
        SoundSystem::LoadSound(entry.file, entry.key, false, entry.kind);
        return true;
    }
    return false;
}

bool QueueLoader::LoadNext() {
    const std::size_t before = Loaded();
    while (Loaded() == before)
        if (!Step()) return false;
    return true;
}

bool QueueLoader::NextReady() {
    const std::string* picture = NextPicture();
    if (picture) return platform::ImageFileReady(*picture);
    // Compared after NextPicture, which may have moved animationsDone. No picture with entries
    // left means the next Step decodes no image, so there is nothing to wait for.
    if (texturesDone < ResourceManager::textureQueue.size() ||
        animationsDone < ResourceManager::animationQueue.size())
        return true;
    return soundsDone >= SoundSystem::soundQueue.size() ||
           SoundSystem::QueuedSoundReady(SoundSystem::soundQueue[soundsDone]);
}

const std::string* QueueLoader::NextPicture() {
    if (texturesDone < ResourceManager::textureQueue.size()) {
        const ResourceManager::QueuedTexture& entry = ResourceManager::textureQueue[texturesDone];
        if (ResourceManager::GetTexture(entry.key)) return nullptr;
        // Kept in a member because the caller receives a pointer to it; a later call may overwrite
        // it.
        picture_ = ResourceManager::TextureFilePath(entry.file);
        return &picture_;
    }
    if (animationsDone < ResourceManager::animationQueue.size()) {
        // The animation is begun here (as Step would begin it) to learn its first frame.
        if (!animation_) animation_ = std::make_unique<ResourceManager::AnimationLoad>();
        if (!animation_->Busy() &&
            !animation_->Begin(ResourceManager::animationQueue[animationsDone])) {
            ++animationsDone;
            return NextPicture();
        }
        return animation_->NextFile();
    }
    return nullptr;
}

bool QueueLoader::Finished() const {
    return texturesDone >= ResourceManager::textureQueue.size() &&
           animationsDone >= ResourceManager::animationQueue.size() &&
           soundsDone >= SoundSystem::soundQueue.size();
}

std::size_t QueueLoader::LoadWithin(double budget, const Clock& clock, bool waitForDecodeAhead) {
    const double start = clock();
    std::size_t steps = 0;
    for (;;) {
        if (!waitForDecodeAhead && !NextReady()) break;
        if (!Step()) break;
        ++steps;
        // Tested after the step, so a budget of 0 still takes one. With a budget of 0.010 s and
        // steps of 0.004 s, the third ends at 0.012 s and 3 is returned.
        if (clock() - start >= budget) break;
    }
    return steps;
}

std::size_t QueueLoader::Total() const {
    return ResourceManager::textureQueue.size() + ResourceManager::animationQueue.size() +
           SoundSystem::soundQueue.size();
}

float QueueLoader::Progress() const {
    std::size_t total = Total();
    if (total == 0) return 100.0f;
    return static_cast<float>(Loaded()) / static_cast<float>(total) * 100.0f;
}
