/*
 * Feeds the fixed asset tables to ResourceManager and SoundSystem through three routines, each
 * guarded by its own flag so that a repeat call adds nothing. Reset clears the flags and the sound
 * groups together, so registering again refills the groups without doubling their keys.
 */
#include "resources/AssetCatalogue.h"

#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

namespace AssetCatalogue {

using namespace SoundGroups;

namespace {
bool texturesRegistered = false;
bool menuAssetsRegistered = false;
bool soundsRegistered = false;
bool catalogueRegistered = false;

// Reset empties just the groups listed here. A group left out would keep its keys and hold them
// twice after the next registration.
std::vector<std::string>* const allGroups[] = {
    &GoblinSelected, &OrcSelected,   &TrollSelected, &OrcHitted,   &TrollHitted,  &GoblinDie,
    &OrcDie,         &TrollDie,      &PlayerBored,   &PlayerEnjoy, &PlayerHitted, &PlayerDie,
    &MinionRepair,   &MinionUnBlock, &OpenDoor,      &Click,       &BgMusic,
};
} // namespace

void RegisterTextures() {
    if (texturesRegistered) return;
    texturesRegistered = true;
    for (std::size_t i = 0; i < gameTextureCount; ++i)
        ResourceManager::LoadTexture(gameTextures[i].file, gameTextures[i].key, true);
    for (std::size_t i = 0; i < gameAnimationCount; ++i)
        ResourceManager::LoadAnimation(gameAnimations[i], true);
}

void RegisterMenuAssets() {
    if (menuAssetsRegistered) return;
    menuAssetsRegistered = true;
    // Animations go before textures here, the reverse of RegisterTextures; loading follows this
    // order.
    for (std::size_t i = 0; i < menuAnimationCount; ++i)
        ResourceManager::LoadAnimation(menuAnimations[i], true);
    for (std::size_t i = 0; i < menuTextureCount; ++i)
        ResourceManager::LoadTexture(menuTextures[i].file, menuTextures[i].key, true);
}

void RegisterSounds() {
    if (soundsRegistered) return;
    soundsRegistered = true;
    for (std::size_t i = 0; i < soundEntryCount; ++i) {
        const SoundEntry& entry = soundEntries[i];
        // Queued only while audio runs; the groups keep their keys either way.
        SoundSystem::LoadSound(entry.file, entry.key, true,
                               entry.music ? SoundKind::Music : SoundKind::Effect);
        if (entry.group) entry.group->push_back(entry.key);
    }
}

void RegisterAll() {
    if (catalogueRegistered) return;
    catalogueRegistered = true;
    // A routine already called on its own returns at once here, because its own flag is set.
    RegisterTextures();
    RegisterMenuAssets();
    RegisterSounds();
}

void Reset() {
    texturesRegistered = false;
    menuAssetsRegistered = false;
    soundsRegistered = false;
    catalogueRegistered = false;
    for (std::vector<std::string>* group : allGroups)
        group->clear();
}

} // namespace AssetCatalogue
