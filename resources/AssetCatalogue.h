#pragma once
// The fixed list of every texture, frame animation and sound of the game, each under the key
// by which the rest of the program asks for it, and the sound groups from which one key is
// picked at random. Registering puts the entries into the load queues; the loading screen
// loads them.
#include <cstddef>
#include <string>
#include <vector>

namespace AssetCatalogue {

struct TextureEntry {
    const char* key;
    const char* file; // relative to the textures folder
};

struct SoundEntry {
    const char* key;
    const char* file;                // relative to the sounds folder
    std::vector<std::string>* group; // the group the key joins, or null
    bool music = false;              // a tune: streamed while it plays
};

// Registration order, which is also the loading order.
extern const TextureEntry gameTextures[]; // first routine
extern const std::size_t gameTextureCount;
extern const char* const gameAnimations[]; // first routine
extern const std::size_t gameAnimationCount;
extern const char* const menuAnimations[]; // second routine
extern const std::size_t menuAnimationCount;
extern const TextureEntry menuTextures[]; // second routine
extern const std::size_t menuTextureCount;
extern const SoundEntry soundEntries[]; // third routine
extern const std::size_t soundEntryCount;

// Loaded directly by the splash state, not queued.
extern const TextureEntry splashTextures[];
extern const std::size_t splashTextureCount;
extern const char* const splashAnimations[];
extern const std::size_t splashAnimationCount;

// The three routines; each runs at most once per run.
void RegisterTextures();
void RegisterMenuAssets();
void RegisterSounds();
// Runs the three in order unless they have already run (splash Load and level Load call it).
void RegisterAll();

// Forgets that anything was registered and empties the sound groups (tests).
void Reset();

} // namespace AssetCatalogue

// Interchangeable sound keys, filled in registration order by RegisterSounds and played with
// SoundSystem::PlayRandom.
namespace SoundGroups {
extern std::vector<std::string> GoblinSelected;
extern std::vector<std::string> OrcSelected;
extern std::vector<std::string> TrollSelected;
extern std::vector<std::string> OrcHitted;
extern std::vector<std::string> TrollHitted;
extern std::vector<std::string> GoblinDie;
extern std::vector<std::string> OrcDie;
extern std::vector<std::string> TrollDie;
extern std::vector<std::string> PlayerBored;
extern std::vector<std::string> PlayerEnjoy;
extern std::vector<std::string> PlayerHitted;
extern std::vector<std::string> PlayerDie;
extern std::vector<std::string> MinionRepair;
extern std::vector<std::string> MinionUnBlock;
extern std::vector<std::string> OpenDoor;
extern std::vector<std::string> Click;
extern std::vector<std::string> BgMusic;
} // namespace SoundGroups
