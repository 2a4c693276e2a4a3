/*
 * Checks what AssetCatalogue puts into the static load queues of ResourceManager and SoundSystem,
 * and how QueueLoader then works through them. Registering only fills the queues and the
 * SoundGroups lists, so the first two tests read those directly and load nothing; the last one
 * drains the queues with a fake texture backend and a scratch asset folder. The sound queue is
 * filled only once the sound system is up, so a loader sees 289 entries with audio and 228
 * without. The queues and lists outlive a test, so the fixture resets them before and after.
 */
#include "ResourceTestSupport.h"

#include "resources/AssetCatalogue.h"
#include "resources/QueueLoader.h"
#include "resources/SoundSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

namespace {

using restest::FakeTextures;
using restest::LogCapture;
using restest::ScratchRoot;

class AssetCatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResourceManager::Reset();
        SoundSystem::Reset();
        AssetCatalogue::Reset();
        FakeTextures::Install();
    }
    // The default backend returns last: Reset has to hand the fake textures back to the fake that
    // made them.
    void TearDown() override {
        AssetCatalogue::Reset();
        SoundSystem::Reset();
        ResourceManager::Reset();
        ResourceManager::UseDefaultTextureBackend();
    }
};

TEST_F(AssetCatalogueTest, RegistersEverythingOnceInOrder) {
    // SDL's dummy driver lets Init succeed on a machine without a sound device; the 1 overrides a
    // driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(SoundSystem::Init());
    AssetCatalogue::RegisterAll();
    EXPECT_EQ(ResourceManager::textureQueue.size(), 182u);
    EXPECT_EQ(ResourceManager::animationQueue.size(), 46u);
    EXPECT_EQ(SoundSystem::soundQueue.size(), 61u);
    QueueLoader loader;
    // 182 textures + 46 animations + 61 sounds.
    EXPECT_EQ(loader.Total(), 289u);

    EXPECT_EQ(ResourceManager::textureQueue.front().key, "Background1");
    EXPECT_EQ(ResourceManager::textureQueue[180].key, "Background9");
    EXPECT_EQ(ResourceManager::textureQueue.back().key, "Tear");
    EXPECT_EQ(ResourceManager::animationQueue.front(), "delete_file");
    // Two neighbours in the middle pin the order: an entry added or lost before them moves both,
    // even when the first and last names stay right.
    EXPECT_EQ(ResourceManager::animationQueue[17], "tools");
    EXPECT_EQ(ResourceManager::animationQueue[18], "sound_no");
    EXPECT_EQ(ResourceManager::animationQueue.back(), "resume_newgame");
    EXPECT_EQ(SoundSystem::soundQueue.front().key, "GoblinSelected_1");
    EXPECT_EQ(SoundSystem::soundQueue.back().key, "LootGain");

    // Keys are unique apart from the one duplicate phrase entry.
    std::map<std::string, std::vector<std::string>> files;
    // Keeps every file listed for a key, in queue order, so a repeated key shows as a list of two:
    // 182 entries give 181 keys.
    for (const auto& entry : ResourceManager::textureQueue)
        files[entry.key].push_back(entry.file);
    EXPECT_EQ(files.size(), 181u);
    const std::vector<std::string> duplicate = {"PlayerPhrases/Negative/Reexplore/6.jpg",
                                                "PlayerPhrases/Negative/Reexplore/7.jpg"};
    // The order matters, because the first file queued for a key is the one that gets loaded.
    EXPECT_EQ(files["NG-RX-6"], duplicate);

    // A few rows that the rest of the game and the content rely on.
    EXPECT_EQ(files["HTPPage"][0], "Menu/HTPPage.png");
    EXPECT_EQ(files["PS-KF-1"][0], "PlayerPhrases/Positive/KeyFound/1.jpg");
    EXPECT_EQ(files["FunHighlight"][0], "HUD/InfoSigns/InfoHighLights/FunHighlight.png");
    EXPECT_EQ(files["Background6"][0], "Backgrounds/Level1_Background.png");
    EXPECT_EQ(files["Trap"][0], "PlacedTrap.png");
    std::map<std::string, std::string> sounds;
    for (const auto& entry : SoundSystem::soundQueue)
        sounds[entry.key] = entry.file;
    // As many keys as queue entries, so no sound key is used twice.
    EXPECT_EQ(sounds.size(), 61u);
    EXPECT_EQ(sounds["Achievement Unlock"], "Achievement Unlock.wav");
    EXPECT_EQ(sounds["OpenDoor"], "Hero/Open door/OpenDoor.mp3");
    EXPECT_EQ(sounds["StartPlaying"], "Machine/Machine_Powerup01.wav");
    // The nine tunes stream; every other sound is decoded whole.
    std::set<std::string> tunes;
    for (const auto& entry : SoundSystem::soundQueue)
        if (entry.kind == SoundKind::Music) tunes.insert(entry.key);
    // MenuMusic is a tune but not a member of SoundGroups::BgMusic, which holds the other eight.
    EXPECT_EQ(tunes, (std::set<std::string>{"BgMusic_1", "BgMusic_2", "BgMusic_3", "BgMusic_4",
                                            "BgMusic_5", "BgMusic_6", "BgMusic_7", "BgMusic_8",
                                            "MenuMusic"}));

    // Registering again (a level entered after the menu) adds nothing.
    AssetCatalogue::RegisterAll();
    // The separate registration calls must also notice that their part has been done, not just
    // RegisterAll.
    AssetCatalogue::RegisterTextures();
    AssetCatalogue::RegisterMenuAssets();
    AssetCatalogue::RegisterSounds();
    EXPECT_EQ(loader.Total(), 289u);
    // The groups must not grow either: a second append would leave Click with two equal keys.
    EXPECT_EQ(SoundGroups::Click.size(), 1u);
}

TEST_F(AssetCatalogueTest, SoundGroupsHoldTheirKeysEvenWithoutAudio) {
    AssetCatalogue::RegisterAll(); // no sound system
    EXPECT_TRUE(SoundSystem::soundQueue.empty());
    QueueLoader loader;
    // 182 textures + 46 animations, with no sounds queued.
    EXPECT_EQ(loader.Total(), 228u);
    // Pairs a live group with the exact keys expected in it; the comparison covers order as well
    // as content.
    const std::vector<std::pair<const std::vector<std::string>*, std::vector<std::string>>> groups =
        {
            {&SoundGroups::GoblinSelected,
             {"GoblinSelected_1", "GoblinSelected_2", "GoblinSelected_3"}},
            {&SoundGroups::OrcHitted, {"OrcHitted_1", "OrcHitted_2"}},
            {&SoundGroups::TrollDie, {"TrollDie_1", "TrollDie_2", "TrollDie_3", "TrollDie_4"}},
            {&SoundGroups::PlayerDie, {"PlayerDie_1", "PlayerDie_2", "PlayerDie_3", "PlayerDie_4"}},
            {&SoundGroups::MinionUnBlock, {"MinionUnBlock"}},
            {&SoundGroups::Click, {"Click"}},
            {&SoundGroups::BgMusic,
             {"BgMusic_1", "BgMusic_2", "BgMusic_3", "BgMusic_4", "BgMusic_5", "BgMusic_6",
              "BgMusic_7", "BgMusic_8"}},
        };
    for (const auto& group : groups)
        EXPECT_EQ(*group.first, group.second);
    // Adds up all 17 groups, so a key added to or lost from a group not spelled out above still
    // changes the sum, which must be 49.
    std::size_t grouped = 0;
    for (const auto* group :
         {&SoundGroups::GoblinSelected, &SoundGroups::OrcSelected, &SoundGroups::TrollSelected,
          &SoundGroups::OrcHitted, &SoundGroups::TrollHitted, &SoundGroups::GoblinDie,
          &SoundGroups::OrcDie, &SoundGroups::TrollDie, &SoundGroups::PlayerBored,
          &SoundGroups::PlayerEnjoy, &SoundGroups::PlayerHitted, &SoundGroups::PlayerDie,
          &SoundGroups::MinionRepair, &SoundGroups::MinionUnBlock, &SoundGroups::OpenDoor,
          &SoundGroups::Click, &SoundGroups::BgMusic})
        grouped += group->size();
    EXPECT_EQ(grouped, 61u - 12u); // twelve sounds are played by key only
}

TEST_F(AssetCatalogueTest, LoaderWalksTheQueuesAndTheDuplicateLoadsNothing) {
    ScratchRoot root;
    LogCapture log;
    // Every texture file exists; the duplicate's own file does not need to.
    for (std::size_t i = 0; i < AssetCatalogue::gameTextureCount; ++i)
        root.Write(std::string("assets/textures/") + AssetCatalogue::gameTextures[i].file, "x");
    AssetCatalogue::RegisterAll();
    QueueLoader loader;
    // Counts entries, not successes: a missing file or a repeated key still uses up one step, so
    // the walk ends after 182 + 46 = 228 and progress reaches 100.
    int steps = 0;
    while (loader.LoadNext())
        ++steps;
    EXPECT_EQ(steps, 228);
    EXPECT_FLOAT_EQ(loader.Progress(), 100.0f);
    EXPECT_EQ(log.Count("Load texture: "), 181);       // the duplicate key is already loaded
    EXPECT_EQ(log.Count("WARNING!!! the texture"), 1); // "Tear" is not written above
    // 182 queued, less the repeated key, less the missing "Tear".
    EXPECT_EQ(FakeTextures::loads(), 180);
    EXPECT_NE(ResourceManager::GetTexture("NG-RX-6"), nullptr);
    // The path on record stays that of the first file, 6.jpg; the later entry for 7.jpg does not
    // replace it.
    EXPECT_EQ(ResourceManager::texturePaths["NG-RX-6"],
              root.path + "/assets/textures/PlayerPhrases/Negative/Reexplore/6.jpg");
}

} // namespace
