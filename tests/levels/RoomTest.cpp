// Rooms: placing a lever or a key (size, place, shrink and burst) and the loot coins' flight.
#include "LevelTestSupport.h"

#include "forces/Cursor.h"
#include "forces/ForcesHooks.h"
#include "levels/Room.h"
#include "objects/ParticleEmitter.h"
#include "objects/SpriteText.h"

#include <cmath>
#include <vector>

namespace {

using leveltest::LevelFixture;

class RoomTest : public LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        ForcesHooks::addAchievement = [this](const std::string& key, int32_t amount) {
            achievements.push_back(key + " " + std::to_string(amount));
        };
    }
    void TearDown() override {
        ForcesHooks::Reset();
        LevelFixture::TearDown();
    }
    std::vector<std::string> achievements;
    Room* MakeRoom() {
        return ObjectManager::Create(new Room(), OBJ_ROOM, Vec2{100, 50}, 5, Vec2{200, 120});
    }
    static size_t CountType(int32_t type) {
        std::vector<GameObj*> found;
        ObjectManager::CollectObjectsByType(found, type);
        return found.size();
    }
};

TEST_F(RoomTest, PlacedItemsStartLargeAtTheTopRightCornerAndShrinkIntoABurst) {
    struct Case {
        bool key;
        bool hovered;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        Room* room = MakeRoom();
        c.key ? room->PlaceKey() : room->PlaceLever();
        GameObj* item = c.key ? room->key : room->lever;
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(c.key ? room->hasKey : room->hasLever);
        EXPECT_EQ(item->type, c.key ? OBJ_ROOM_KEY : OBJ_ROOM_LEVER);
        EXPECT_EQ(item->depth, 14);
        EXPECT_FLOAT_EQ(item->transform.scaleX, 87.5f);
        EXPECT_FLOAT_EQ(item->transform.x, 200.0f);
        // A key lies under the lever's place.
        EXPECT_FLOAT_EQ(item->transform.y, c.key ? 110.0f - 35.0f - 4.375f : 110.0f);
        const std::vector<std::string> counted =
            c.key ? std::vector<std::string>{"Key1 1", "Key10 1", "Key25 1"}
                  : std::vector<std::string>{"Button1 1", "Button10 1", "Button25 1"};
        EXPECT_EQ(achievements, counted);
        achievements.clear();
        item->hovered = c.hovered;

        // 120 units a second: 2 a frame, so 26 frames leave it just above 35.
        for (int i = 0; i < 26; ++i)
            room->Update();
        EXPECT_NEAR(item->transform.scaleX, 35.5f, 1e-3f);
        EXPECT_EQ(CountType(OBJ_WORLD_EMITTER), 0u);
        room->Update();
        EXPECT_NEAR(item->transform.scaleX, 33.5f, 1e-3f); // not snapped to 35
        EXPECT_EQ(CountType(OBJ_WORLD_EMITTER), c.hovered ? 0u : 1u);
        room->Update();
        EXPECT_NEAR(item->transform.scaleX, 33.5f, 1e-3f); // done shrinking, one burst only
        EXPECT_EQ(CountType(OBJ_WORLD_EMITTER), c.hovered ? 0u : 1u);
        ObjectManager::DestroyAllObjects();
    }
}

// A loot emitter that has emitted all its coins, each placed and aged by the test.
class LootFlightTest : public RoomTest {
  protected:
    void SetUp() override {
        RoomTest::SetUp();
        room = MakeRoom();
        emitter = new ParticleEmitter();
        emitter->emitInWorld = true;
        emitter->lifetimeMin = emitter->lifetimeMax = 3.0f;
        ObjectManager::Create(emitter, OBJ_WORLD_EMITTER, Vec2{0, 0}, 50, Vec2{1, 1});
        room->lootEmitter = emitter;
        room->lootValue = 12;
    }
    Particle* AddCoin(float x, float y, float age, float speed) {
        Particle* p = emitter->Spawn();
        p->Activate();
        p->x = x;
        p->y = y;
        p->age = age;
        p->speed = speed;
        ++emitter->emitted;
        emitter->toEmit = emitter->emitted;
        return p;
    }
    Room* room = nullptr;
    ParticleEmitter* emitter = nullptr;
};

TEST_F(LootFlightTest, OldCoinsHomeSpeedingUpAndArriveWithinTwentyUnits) {
    Particle* young = AddCoin(0, 0, 0.5f, 0);
    Particle* far = AddCoin(300, 400, 1.0f, 100); // 500 from the target at the origin
    Particle* fast = AddCoin(0, 600, 1.0f, 1200); // at top speed already
    Particle* near = AddCoin(12, 16, 1.0f, 100);  // 20 away: not yet
    const float dt = 1.0f / 60.0f;

    room->FlyLoot(Vec2{0, 0}, dt);
    EXPECT_FLOAT_EQ(young->age, 0.5f + dt); // flies freely: an ordinary particle step
    EXPECT_FLOAT_EQ(far->speed, 150.0f);
    EXPECT_NEAR(far->x, 300.0f - 0.6f * 150.0f * dt, 1e-3f);
    EXPECT_NEAR(far->y, 400.0f - 0.8f * 150.0f * dt, 1e-3f);
    EXPECT_FLOAT_EQ(fast->speed, 1200.0f);
    EXPECT_NEAR(fast->y, 600.0f - 20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(far->age, 1.0f); // homing coins do not age
    EXPECT_TRUE(near->alive);
    EXPECT_EQ(room->lootArrivals, 0);

    // Measured before its move, the near coin is now under 20 away and arrives.
    room->FlyLoot(Vec2{0, 0}, dt);
    EXPECT_FALSE(near->alive);
    EXPECT_EQ(room->lootArrivals, 1);
    EXPECT_EQ(emitter->liveParticles.size(), 3u);
}

TEST_F(LootFlightTest, EveryFourthArrivalSoundsAndTheLastCoinEndsTheFlight) {
    // The gold counter stands in for the cursor's.
    Cursor cursor;
    cursor.gold = 100;
    cursor.goldText =
        ObjectManager::Create(new SpriteText(100), OBJ_HUD_TEXT, Vec2{1, 1}, 21, Vec2{20, 28});
    Level::cursor = &cursor;
    for (int i = 0; i < 5; ++i)
        AddCoin(1, 1, 1.0f, 10);
    room->Update();
    EXPECT_FALSE(emitter->active);    // the room runs the coins now
    EXPECT_EQ(room->lootArrivals, 1); // four arrivals sounded and started the count again
    EXPECT_TRUE(emitter->liveParticles.empty());
    EXPECT_EQ(room->lootEmitter, nullptr);
    EXPECT_FALSE(emitter->alive); // destroyed
    EXPECT_EQ(room->lootValue, 0);
    EXPECT_EQ(cursor.gold, 112);
    // A green "+12" rises from the counter at one and a half times its size.
    std::vector<GameObj*> texts;
    ObjectManager::CollectObjectsByType(texts, OBJ_HUD_STAT_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(static_cast<SpriteText*>(texts[0])->GetText(), "+12");
    EXPECT_EQ(texts[0]->color, 0xFF00FF00u);
    EXPECT_FLOAT_EQ(texts[0]->transform.scaleX, 30.0f);
    Level::cursor = nullptr;
}

TEST_F(LootFlightTest, CoinWhoseTimeRunsOutDuringTheFlightLeavesTheLiveList) {
    Particle* dying = AddCoin(0, 0, 0.79f, 0);
    dying->lifetime = 0.8f;
    Particle* homing = AddCoin(500, 0, 1.0f, 10);
    room->Update(); // the dying coin's own step ends its life
    ASSERT_EQ(emitter->liveParticles.size(), 1u);
    EXPECT_EQ(emitter->liveParticles.front(), homing);
    EXPECT_NE(room->lootEmitter, nullptr);
}

TEST_F(LootFlightTest, CoinsWaitWhileTheEmitterStillHasCoinsToEmit) {
    AddCoin(1, 1, 1.0f, 10);
    emitter->toEmit = 3;
    room->Update();
    EXPECT_TRUE(emitter->active);
    EXPECT_EQ(emitter->liveParticles.size(), 1u);
    EXPECT_EQ(room->lootValue, 12);
}

} // namespace
