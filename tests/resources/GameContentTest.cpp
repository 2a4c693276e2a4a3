// The real content: every file the catalogue names is present under assets/ and decodes.
#include "ResourceTestSupport.h"

#include "support/GLTestContext.h"

#include "resources/AssetCatalogue.h"
#include "resources/QueueLoader.h"
#include "resources/SoundSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using restest::LogCapture;

// Asset warnings come with either three or two exclamation marks. Searching backwards from
// position 0 can only match at the start of the line, so this is a prefix test.
bool IsAssetWarning(const std::string& line) {
    return line.rfind("WARNING!!! ", 0) == 0 || line.rfind("WARNING!! ", 0) == 0;
}

// Gathers every fault into one string before failing, so a single run lists all the files that
// need attention.
TEST(GameContentTest, EveryCatalogueEntryLoads) {
    PENNYWICK_REQUIRE_GL();
    // The 0 keeps an audio driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ResourceManager::Reset();
    ResourceManager::UseDefaultTextureBackend();
    SoundSystem::Reset();
    AssetCatalogue::Reset();
    AssetPaths::SetRoot(PENNYWICK_SOURCE_DIR);
    // Without audio no sounds would be queued, and the total below would be 228.
    ASSERT_TRUE(SoundSystem::Init());

    // Starts before the splash assets load, so their warnings are collected too.
    LogCapture log;
    // Splash assets are loaded at once and never queued, so they do not count towards the 289.
    for (std::size_t i = 0; i < AssetCatalogue::splashTextureCount; ++i)
        ResourceManager::LoadTexture(AssetCatalogue::splashTextures[i].file,
                                     AssetCatalogue::splashTextures[i].key, false);
    for (std::size_t i = 0; i < AssetCatalogue::splashAnimationCount; ++i)
        ResourceManager::LoadAnimation(AssetCatalogue::splashAnimations[i], false);
    AssetCatalogue::RegisterAll();
    QueueLoader loader;
    EXPECT_EQ(loader.Total(), 289u);
    while (loader.LoadNext()) {
    }

    std::string problems;
    for (const std::string& line : LogCapture::lines())
        if (IsAssetWarning(line)) problems += "\n  " + line;
    for (const auto& entry : ResourceManager::textureQueue)
        if (!ResourceManager::GetTexture(entry.key))
            problems += "\n  texture " + entry.key + " (" + entry.file + ") did not load";
    for (const std::string& name : ResourceManager::animationQueue) {
        // A frame that fails is left out of frames while frameCount keeps the number in the data
        // file, so a gap shows as, say, 2 of 3.
        Animation* animation = ResourceManager::FindAnimation(name);
        if (!animation)
            problems += "\n  animation " + name + ": no data file or no frame count";
        else if (animation->frames.size() != static_cast<std::size_t>(animation->frameCount))
            problems += "\n  animation " + name + ": " + std::to_string(animation->frames.size()) +
                        " of " + std::to_string(animation->frameCount) + " frames loaded";
    }
    for (const auto& entry : SoundSystem::soundQueue)
        if (!SoundSystem::sounds.count(entry.key))
            problems += "\n  sound " + entry.key + " (" + entry.file + ") did not load";
    EXPECT_TRUE(problems.empty()) << "catalogue content problems:" << problems;
    EXPECT_EQ(SoundSystem::loadedCount, 61);

    // The asset root and the loaded assets are static and would carry over into later tests in the
    // same process.
    SoundSystem::Reset();
    AssetCatalogue::Reset();
    ResourceManager::Reset();
    AssetPaths::SetRoot(".");
}

} // namespace
