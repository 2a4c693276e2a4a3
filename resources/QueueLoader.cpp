#include "resources/QueueLoader.h"

#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

bool QueueLoader::LoadNext() {
    if (texturesDone < ResourceManager::textureQueue.size()) {
        const ResourceManager::QueuedTexture& entry = ResourceManager::textureQueue[texturesDone++];
        ResourceManager::LoadTexture(entry.file, entry.key, false);
        return true;
    }
    if (animationsDone < ResourceManager::animationQueue.size()) {
        ResourceManager::LoadAnimation(ResourceManager::animationQueue[animationsDone++].c_str(),
                                       false);
        return true;
    }
    if (soundsDone < SoundSystem::soundQueue.size()) {
        const SoundSystem::QueuedSound& entry = SoundSystem::soundQueue[soundsDone++];
        SoundSystem::LoadSound(entry.file, entry.key, false, entry.kind);
        return true;
    }
    return false;
}

std::size_t QueueLoader::LoadWithin(double budget, const Clock& clock) {
    const double start = clock();
    std::size_t loaded = 0;
    while (LoadNext()) {
        ++loaded;
        if (clock() - start >= budget) break;
    }
    return loaded;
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
