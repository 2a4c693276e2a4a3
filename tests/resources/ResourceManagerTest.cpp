/*
 * Tests how ResourceManager loads, caches, queues and releases textures and animations. Each test
 * writes small files under a scratch root, calls the manager, then compares the returned pointers,
 * the public maps and queues, the captured log lines and the calls that reached a fake texture
 * backend. The fake does not decode, so a file holding just "x" serves as an image. A load with
 * false as its last argument happens at once, while true only adds to a queue and returns null.
 * The manager's state is static, so the fixture resets it around each test.
 */
#include "ResourceTestSupport.h"

#include "resources/ResourceManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace {

using restest::FakeTextures;
using restest::LogCapture;
using restest::ScratchRoot;

class ResourceManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResourceManager::Reset();
        FakeTextures::Install();
    }
    // Reset comes first so that textures made by the fake are also released by it.
    void TearDown() override {
        ResourceManager::Reset();
        ResourceManager::UseDefaultTextureBackend();
    }
    // Members are built before SetUp and destroyed after TearDown, so the scratch folder and the
    // log capture are in place for the whole test, both resets included.
    ScratchRoot root;
    LogCapture log;
};

TEST_F(ResourceManagerTest, TextureLoadsOncePerKey) {
    root.Write("assets/textures/Menu/HTPPage.png", "x");
    // The name uses a backslash: the log repeats it as given, while the path used for the file and
    // the maps has forward slashes.
    Texture* first = ResourceManager::LoadTexture("Menu\\HTPPage.png", "HTPPage", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ResourceManager::LoadTexture("Menu\\HTPPage.png", "HTPPage", false), first);
    EXPECT_EQ(ResourceManager::GetTexture("HTPPage"), first);
    EXPECT_EQ(FakeTextures::loads(), 1);
    EXPECT_EQ(log.Count("Load texture: "), 1);
    EXPECT_EQ(restest::LogCapture::lines().front(), "Load texture: Menu\\HTPPage.png");
    const std::string path = root.path + "/assets/textures/Menu/HTPPage.png";
    // The two maps mirror each other: key to full path, and full path back to key.
    EXPECT_EQ(ResourceManager::texturePaths["HTPPage"], path);
    EXPECT_EQ(ResourceManager::textureKeys[path], "HTPPage");
}

TEST_F(ResourceManagerTest, NameHoldingTheTextureFolderIsNotPrefixedAgain) {
    root.Write("assets/textures/a.png", "x");
    const std::string full = root.path + "/assets/textures/a.png";
    ASSERT_NE(ResourceManager::LoadTexture(full, "a", false), nullptr);
    // The backend must receive the path unchanged; prefixing it again would put the texture folder
    // in twice.
    EXPECT_EQ(FakeTextures::paths().back(), full);
}

TEST_F(ResourceManagerTest, MissingTextureWarnsAndStaysUnknown) {
    EXPECT_EQ(ResourceManager::LoadTexture("nothing.png", "nothing", false), nullptr);
    EXPECT_EQ(ResourceManager::GetTexture("nothing"), nullptr);
    // Checked after the lookup above, so it also shows that asking for an unknown key does not
    // insert an empty entry.
    EXPECT_EQ(ResourceManager::textures.count("nothing"), 0u);
    const std::vector<std::string> expected = {
        "Load texture: nothing.png", "", "WARNING!!! the texture \"nothing.png\" failed to load"};
    EXPECT_EQ(LogCapture::lines(), expected);
}

TEST_F(ResourceManagerTest, OverlongTextureNameGivesNullWithoutWarning) {
    // 238 + 18 = 256 is one character too many, and the name is turned down before the backend
    // sees any path.
    EXPECT_EQ(ResourceManager::LoadTexture(std::string(238, 'a'), "long", false), nullptr);
    EXPECT_EQ(FakeTextures::paths().size(), 0u);
    EXPECT_EQ(log.Count("WARNING"), 0);
    root.Write("assets/textures/" + std::string(237, 'b'), "x"); // 237 + 18 = 255 still fits
    EXPECT_NE(ResourceManager::LoadTexture(std::string(237, 'b'), "fits", false), nullptr);
}

TEST_F(ResourceManagerTest, QueuedTextureIsUnknownUntilLoaded) {
    root.Write("assets/textures/Coin.png", "x");
    // Null here means "queued", although the file exists; the caller gets the same value as for a
    // failed load.
    EXPECT_EQ(ResourceManager::LoadTexture("Coin.png", "Coin", true), nullptr);
    ASSERT_EQ(ResourceManager::textureQueue.size(), 1u);
    EXPECT_EQ(ResourceManager::textureQueue[0].file, "Coin.png");
    EXPECT_EQ(ResourceManager::textureQueue[0].key, "Coin");
    EXPECT_EQ(ResourceManager::GetTexture("Coin"), nullptr);
    EXPECT_EQ(FakeTextures::loads(), 0);
    Texture* loaded = ResourceManager::LoadTexture("Coin.png", "Coin", false);
    EXPECT_NE(loaded, nullptr);
    EXPECT_EQ(ResourceManager::GetTexture("Coin"), loaded);
}

// Animation data files and what the manager makes of them.
struct AnimationCase {
    const char* what;
    std::string data;
    std::vector<const char*> frameFiles; // images present in the animation's folder
    // Whether LoadAnimation gives an object at all. Missing frame images do not prevent that; a
    // count that reads as zero does.
    bool loads;
    // The count from the file's first line, not the number of frames that loaded.
    int32_t frameCount;
    // Durations of the frames that did load, in order; its size is also the expected number of
    // frames.
    std::vector<float> durations;
    int warnings;
};

// A data file is a count line followed by two lines per frame, the image name and its duration.
TEST_F(ResourceManagerTest, AnimationDataFiles) {
    // Too long for a frame path. The reader must skip the whole record, name and duration, so that
    // b.png is still paired with 0.2.
    const std::string longName(300, 'n');
    // With b.png missing from three frames, frameCount stays 3, durations become 0.1 and 0.3, and
    // one warning is logged. The count 99999999999 is clamped to the int32_t maximum, and reading
    // stops quietly at the end of the data after one frame. The binary case passes its length, 5,
    // because a plain literal would end at the embedded zero byte.
    const std::vector<AnimationCase> cases = {
        {"two frames",
         "2\ncoin_1.png\n0.1\ncoin_2.png\n0.15\n",
         {"coin_1.png", "coin_2.png"},
         true,
         2,
         {0.1f, 0.15f},
         0},
        {"second of three missing",
         "3\na.png\n0.1\nb.png\n0.2\nc.png\n0.3\n",
         {"a.png", "c.png"},
         true,
         3,
         {0.1f, 0.3f},
         1},
        {"CR LF line ends",
         "2\r\na.png\r\n0.1\r\nb.png\r\n0.2\r\n",
         {"a.png", "b.png"},
         true,
         2,
         {0.1f, 0.2f},
         0},
        {"no final newline",
         "2\na.png\n0.1\nb.png\n0.2",
         {"a.png", "b.png"},
         true,
         2,
         {0.1f, 0.2f},
         0},
        {"count beyond the records",
         "99999999999\na.png\n0.1\n",
         {"a.png"},
         true,
         std::numeric_limits<int32_t>::max(),
         {0.1f},
         0},
        {"negative duration kept as written", "1\na.png\n-0.5\n", {"a.png"}, true, 1, {-0.5f}, 0},
        {"frame name too long",
         "2\n" + longName + "\n0.1\nb.png\n0.2\n",
         {"b.png"},
         true,
         2,
         {0.2f},
         1},
        {"junk instead of a count", "abc\na.png\n0.1\n", {"a.png"}, false, 0, {}, 0},
        {"count of zero", "0\n", {}, false, 0, {}, 0},
        {"empty file", "", {}, false, 0, {}, 0},
        {"binary junk", std::string("\x01\xff\r\x00\x7f", 5), {}, false, 0, {}, 0},
    };
    int index = 0;
    for (const AnimationCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Animations are cached by name, so each case needs a new one or it would get an earlier
        // case's result.
        const std::string name = "anim" + std::to_string(index++);
        root.Write("assets/animations/data/" + name, c.data);
        for (const char* frame : c.frameFiles)
            root.Write("assets/animations/" + name + "/" + frame, "x");
        // Drops the lines of earlier cases, so that the counts and front() below belong to this
        // case alone.
        LogCapture::lines().clear();

        Animation* animation = ResourceManager::LoadAnimation(name.c_str(), false);
        // Stops on a mismatch, since the checks further down dereference the pointer.
        ASSERT_EQ(animation != nullptr, c.loads);
        EXPECT_EQ(log.Count("WARNING!!! the animation frame "), c.warnings);
        if (!animation) {
            // A rejected data file is silent: the load line appears only for an animation that is
            // created.
            EXPECT_EQ(log.Count("Load animation: "), 0);
            continue;
        }
        EXPECT_EQ(LogCapture::lines().front(), "Load animation: " + name);
        EXPECT_EQ(animation->name, name);
        EXPECT_EQ(animation->frameCount, c.frameCount);
        EXPECT_EQ(animation->frames.size(), c.durations.size());
        ASSERT_EQ(animation->durations.size(), c.durations.size());
        float total = 0.0f;
        for (std::size_t i = 0; i < c.durations.size(); ++i) {
            EXPECT_FLOAT_EQ(animation->durations[i], c.durations[i]);
            total += c.durations[i];
        }
        // The total covers loaded frames only: 0.1 + 0.3 = 0.4 when the 0.2 frame is missing.
        EXPECT_FLOAT_EQ(animation->totalDuration, total);
        // The second call must return the cached object, even when some of its frames failed.
        EXPECT_EQ(ResourceManager::LoadAnimation(name.c_str(), false), animation);
    }
}

TEST_F(ResourceManagerTest, RandomBytesNeverBreakTheReader) {
    // A fixed seed repeats the same inputs on each run with the same C library.
    std::srand(1234);
    // Weighted towards characters that mean something to the reader: digits, signs, line ends and
    // slashes, plus a zero byte and 0xFF.
    const char alphabet[] = "0123456789.-\r\n ab\\/\x00\xff";
    for (int i = 0; i < 300; ++i) {
        std::string data;
        const int length = std::rand() % 200;
        // sizeof minus one leaves out just the terminating zero, so the zero byte inside the
        // alphabet can still be drawn.
        for (int j = 0; j < length; ++j)
            data += alphabet[std::rand() % (sizeof(alphabet) - 1)];
        const std::string name = "junk" + std::to_string(i);
        root.Write("assets/animations/data/" + name, data);
        Animation* animation = ResourceManager::LoadAnimation(name.c_str(), false);
        // Null is a proper answer to junk. What does load must have a positive count, one duration
        // per frame, and no more frames than the count states.
        if (!animation) continue;
        EXPECT_GT(animation->frameCount, 0);
        EXPECT_EQ(animation->frames.size(), animation->durations.size());
        EXPECT_LE(animation->frames.size(), static_cast<std::size_t>(animation->frameCount));
    }
}

TEST_F(ResourceManagerTest, MissingFrameWarningIsABlockNamingTheFrame) {
    root.Write("assets/animations/data/door", "1\nopen.png\n0.1\n");
    // The animation exists although its only image is missing; it simply has no frames.
    ASSERT_NE(ResourceManager::LoadAnimation("door", false), nullptr);
    const std::vector<std::string>& lines = LogCapture::lines();
    // The load line, two blank lines, the warning, two blank lines.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3].rfind("WARNING!!! the animation frame ", 0), 0u);
    EXPECT_NE(lines[3].find("/assets/animations/door/open.png"), std::string::npos);
    EXPECT_NE(lines[3].find(" failed to load"), std::string::npos);
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "");
}

TEST_F(ResourceManagerTest, AnimationNamesOutOfBoundsGiveNull) {
    // A null name is accepted in both modes, and the queueing call must not leave an entry behind.
    EXPECT_EQ(ResourceManager::LoadAnimation(nullptr, false), nullptr);
    EXPECT_EQ(ResourceManager::LoadAnimation(nullptr, true), nullptr);
    EXPECT_TRUE(ResourceManager::animationQueue.empty());
    EXPECT_EQ(ResourceManager::LoadAnimation(std::string(231, 'a').c_str(), false), nullptr);
    EXPECT_EQ(ResourceManager::LoadAnimation("never_written", false), nullptr);
    // None of these refusals is logged, unlike a missing texture or frame.
    EXPECT_TRUE(LogCapture::lines().empty());
}

TEST_F(ResourceManagerTest, GetLoadsOnFirstUseAndFindOnlyKnownNames) {
    root.Write("assets/animations/data/cursor", "1\nc.png\n0.1\n");
    root.Write("assets/animations/cursor/c.png", "x");

    EXPECT_EQ(ResourceManager::FindAnimation("cursor"), nullptr); // never seen: not loaded
    EXPECT_EQ(FakeTextures::paths().size(), 0u);
    EXPECT_EQ(ResourceManager::animations.count("cursor"), 0u);

    Animation* cursor = ResourceManager::GetAnimation("cursor");
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(ResourceManager::FindAnimation("cursor"), cursor);
    EXPECT_EQ(ResourceManager::GetAnimation("cursor"), cursor);
    // One backend load for all the lookups above: the later ones return the cached object.
    EXPECT_EQ(FakeTextures::loads(), 1);

    // A failed GetAnimation leaves an empty entry; FindAnimation then tries again.
    EXPECT_EQ(ResourceManager::GetAnimation("late"), nullptr);
    // The entry holds null but makes the name known, which is what lets FindAnimation retry once
    // the files exist, where it ignored "cursor" earlier.
    ASSERT_EQ(ResourceManager::animations.count("late"), 1u);
    root.Write("assets/animations/data/late", "1\nl.png\n0.2\n");
    root.Write("assets/animations/late/l.png", "x");
    Animation* late = ResourceManager::FindAnimation("late");
    ASSERT_NE(late, nullptr);
    // The retry fills the existing entry, so later lookups get the same object.
    EXPECT_EQ(ResourceManager::animations["late"], late);
}

TEST_F(ResourceManagerTest, QueuedAnimationIsNotLoaded) {
    root.Write("assets/animations/data/okay", "1\no.png\n0.1\n");
    EXPECT_EQ(ResourceManager::LoadAnimation("okay", true), nullptr);
    EXPECT_EQ(ResourceManager::animationQueue, std::vector<std::string>{"okay"});
    // Waiting in the queue does not make a name known, so this lookup does not trigger the load
    // even though the data file is there.
    EXPECT_EQ(ResourceManager::FindAnimation("okay"), nullptr);
    EXPECT_TRUE(LogCapture::lines().empty());
}

TEST_F(ResourceManagerTest, ResetReleasesEveryTextureAndFrame) {
    root.Write("assets/textures/t.png", "x");
    root.Write("assets/animations/data/a", "2\n1.png\n0.1\n2.png\n0.1\n");
    root.Write("assets/animations/a/1.png", "x");
    root.Write("assets/animations/a/2.png", "x");
    ResourceManager::LoadTexture("t.png", "t", false);
    ResourceManager::LoadAnimation("a", false);
    ResourceManager::Reset();
    // One texture and two animation frames; frames are released through the same backend as
    // textures.
    EXPECT_EQ(FakeTextures::releases(), 3);
    EXPECT_TRUE(ResourceManager::textures.empty());
    EXPECT_TRUE(ResourceManager::animations.empty());
}

} // namespace
