#include "ResourceTestSupport.h"

#include "resources/QueueLoader.h"
#include "resources/SoundSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Loading a texture "takes" the time its file name gives in milliseconds ("t3_5.png": 3 ms)
// on a clock that only moves when something loads.
long fakeNowMs = 0;
double FakeNow() {
    return static_cast<double>(fakeNowMs) / 1000.0;
}
std::vector<std::string> loadOrder;

Texture* TimedLoad(const std::string& path, const char*) {
    loadOrder.push_back(path.substr(path.rfind('/') + 1));
    const std::size_t t = path.rfind("/t");
    fakeNowMs += std::stol(path.substr(t + 2));
    return nullptr;
}
void NoRelease(Texture*) {}

class QueueLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResourceManager::Reset();
        SoundSystem::Reset();
        ResourceManager::SetTextureBackend(TimedLoad, NoRelease);
        fakeNowMs = 0;
        loadOrder.clear();
    }
    void TearDown() override {
        ResourceManager::Reset();
        ResourceManager::UseDefaultTextureBackend();
    }
};

TEST_F(QueueLoaderTest, LoadsWhatFitsInTheBudgetAndAtLeastOneInQueueOrder) {
    struct Case {
        std::vector<int> costs;          // milliseconds per queued texture
        std::vector<std::size_t> frames; // entries loaded by each call with an 8 ms budget
    };
    const Case cases[] = {
        {{3, 3, 3, 3, 3, 3, 3}, {3, 3, 1, 0}}, // the load that crosses the budget is the last
        {{2, 2, 2, 2, 2}, {4, 1, 0}},          // exactly 8 ms ends the frame
        {{20, 40, 1}, {1, 1, 1, 0}},           // a slow file still moves the loading on
        {{1, 1, 1, 10, 1, 1}, {4, 2, 0}},      // ...and takes the rest of its frame's budget
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {9, 0}}, // instant files all go in one frame
        {{}, {0}},                             // nothing queued
    };
    for (const Case& c : cases) {
        SetUp();
        std::vector<std::string> queued;
        for (std::size_t i = 0; i < c.costs.size(); ++i) {
            queued.push_back("t" + std::to_string(c.costs[i]) + "_" + std::to_string(i) + ".png");
            ResourceManager::LoadTexture(queued.back(), "K" + std::to_string(i), true);
        }
        QueueLoader loader;
        std::vector<std::size_t> frames;
        for (std::size_t n = 1; n != 0 && frames.size() < 20;) {
            n = loader.LoadWithin(0.008, FakeNow);
            frames.push_back(n);
        }
        EXPECT_EQ(frames, c.frames) << c.costs.size() << " entries";
        EXPECT_EQ(loadOrder, queued);
        EXPECT_EQ(loader.Loaded(), c.costs.size());
    }
}

TEST_F(QueueLoaderTest, BudgetCoversTexturesThenAnimationsThenSounds) {
    restest::ScratchRoot root;
    restest::LogCapture log;
    ResourceManager::LoadTexture("t1_a.png", "A", true);
    ResourceManager::LoadAnimation("missing_animation", true);
    ResourceManager::LoadTexture("t1_b.png", "B", true);
    ResourceManager::animationQueue.push_back("other_missing");
    SoundSystem::soundQueue.push_back({"x.wav", "X"}); // without audio: counted, not loaded
    QueueLoader loader;
    EXPECT_EQ(loader.LoadWithin(1.0, FakeNow), 5u);
    EXPECT_EQ(loadOrder, (std::vector<std::string>{"t1_a.png", "t1_b.png"}));
    EXPECT_EQ(loader.texturesDone, 2u);
    EXPECT_EQ(loader.animationsDone, 2u);
    EXPECT_EQ(loader.soundsDone, 1u);
    EXPECT_EQ(log.Count("Load texture: "), 2);
    EXPECT_EQ(loader.LoadWithin(1.0, FakeNow), 0u);
}

TEST_F(QueueLoaderTest, AnAnimationSpreadsOverFramesAndCountsWhenWhole) {
    restest::ScratchRoot root;
    restest::LogCapture log;
    root.Write("assets/animations/data/walk", "3\nt5_0.png\n0.1\nt5_1.png\n0.1\nt5_2.png\n0.2\n");
    ResourceManager::LoadTexture("t1_a.png", "A", true);
    ResourceManager::LoadAnimation("walk", true);
    QueueLoader loader;
    // 1 ms of texture, then the animation's frames of 5 ms each: the second crosses 8 ms.
    EXPECT_EQ(loader.LoadWithin(0.008, FakeNow), 3u);
    EXPECT_EQ(loader.Loaded(), 1u); // the animation is not whole yet
    EXPECT_EQ(ResourceManager::animations.count("walk"), 0u);
    EXPECT_EQ(loader.LoadWithin(0.008, FakeNow), 1u);
    EXPECT_EQ(loader.Loaded(), 2u);
    ASSERT_EQ(ResourceManager::animations.count("walk"), 1u);
    EXPECT_EQ(ResourceManager::animations["walk"]->frameCount, 3);
    EXPECT_EQ(loader.LoadWithin(0.008, FakeNow), 0u);
    EXPECT_EQ(loadOrder,
              (std::vector<std::string>{"t1_a.png", "t5_0.png", "t5_1.png", "t5_2.png"}));
    // The same lines as a load in one go: the animation once, then each failed frame.
    EXPECT_EQ(log.Count("Load animation: walk"), 1);
    EXPECT_EQ(log.Count("WARNING!!! the animation frame "), 3);

    // Loading it again, or walking whole entries, loads nothing more.
    ResourceManager::animationQueue.push_back("walk");
    QueueLoader again;
    EXPECT_TRUE(again.LoadNext());
    EXPECT_TRUE(again.LoadNext());
    EXPECT_TRUE(again.LoadNext());
    EXPECT_FALSE(again.LoadNext());
    EXPECT_EQ(log.Count("Load animation: walk"), 1);
    EXPECT_EQ(loadOrder.size(), 5u); // only the texture "A" a second time
}

} // namespace
