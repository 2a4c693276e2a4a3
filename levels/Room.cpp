#include "levels/Room.h"

#include <cmath>

#include "app/FrameRateController.h"
#include "levels/LevelContext.h"
#include "objects/AnimatedSpriteText.h"
#include "objects/Camera.h"
#include "objects/ObjectManager.h"
#include "objects/ParticleEmitter.h"
#include "objects/SpriteLayer.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"
#include "forces/Cursor.h"
#include "forces/ForcesHooks.h"
#include "objects/SpriteText.h"

namespace {

constexpr const char* kPlaceBurstFile = "assets\\particles\\PlaceButtonKey.Emitter";
constexpr float kItemStartFactor = 2.5f;   // a placed item starts this many times its final size
constexpr float kItemShrinkSpeed = 120.0f; // units per second
constexpr int32_t kItemDepth = 14;
constexpr float kLootHomingAge = 0.8f;      // seconds a coin flies freely before it homes
constexpr float kLootTopSpeed = 1000.0f;    // homing speeds up by half each frame below it
constexpr float kLootArrivalRadius = 20.0f; // a coin this close to the counter arrives
constexpr int32_t kArrivalsPerSound = 4;

float FrameTime() {
    return static_cast<float>(FrameRateController::frameTime);
}

} // namespace

Room* FindRoom(int32_t id) {
    GameObj* obj = ObjectManager::FindObjectById(id);
    return obj && obj->type == OBJ_ROOM ? static_cast<Room*>(obj) : nullptr;
}

GameObj* Room::CreateItem(int32_t itemType, Vec2 position, const char* textureKey) {
    return ObjectManager::CreateObject(
        new GameObj(), itemType, position, kItemDepth,
        Vec2{itemWidth * kItemStartFactor, itemHeight * kItemStartFactor}, 0.0f,
        ResourceManager::GetTexture(textureKey), 0);
}

void Room::PlaceLever() {
    hasLever = true;
    ForcesHooks::AddToAll({"Button1", "Button10", "Button25"}, 1);
    // The room's top right corner.
    const Vec2 corner{transform.x + transform.scaleX * 0.5f, transform.y + transform.scaleY * 0.5f};
    lever = CreateItem(OBJ_ROOM_LEVER, corner, "Button");
}

void Room::PlaceKey() {
    hasKey = true;
    ForcesHooks::AddToAll({"Key1", "Key10", "Key25"}, 1);
    // Under the lever's place, so that both fit in one room.
    const Vec2 spot{transform.x + transform.scaleX * 0.5f,
                    transform.y + transform.scaleY * 0.5f - itemWidth - itemWidth * 0.125f};
    key = CreateItem(OBJ_ROOM_KEY, spot, "Key");
}

void Room::ShrinkItem(GameObj* item, float dt) {
    if (!item || !(item->transform.scaleX > itemWidth)) return;
    item->transform.scaleX -= kItemShrinkSpeed * dt;
    item->transform.scaleY -= kItemShrinkSpeed * dt;
    if (item->transform.scaleX > itemWidth || item->hovered) return;
    // It has just reached its size: a little burst of coins.
    ObjectManager::CreateObject(new ParticleEmitter(kPlaceBurstFile), OBJ_WORLD_EMITTER,
                                Vec2{item->transform.x, item->transform.y}, item->depth - 1,
                                Vec2{1.0f, 1.0f}, 0.0f, ResourceManager::GetTexture("Coin"));
}

void Room::Update() {
    const float dt = FrameTime();
    ShrinkItem(lever, dt);
    ShrinkItem(key, dt);
    if (!lootEmitter || lootEmitter->emitted < lootEmitter->toEmit) return;

    // Every coin is out: the room flies them to the gold counter itself.
    lootEmitter->active = false;
    Vec2 target{};
    GameObj* counter = GoldCounter();
    if (counter) {
        target = Vec2{counter->transform.x, counter->transform.y};
        if (lootEmitter->layer && lootEmitter->layer->camera)
            target = lootEmitter->layer->camera->transform.InverseMatrix().Apply(target);
    }
    FlyLoot(target, dt);
    if (!lootEmitter->liveParticles.empty()) return;

    ObjectManager::DestroyObject(lootEmitter);
    lootEmitter = nullptr;
    if (counter) {
        auto* gain = new AnimatedSpriteText(lootValue);
        ObjectManager::CreateObject(
            gain, OBJ_HUD_STAT_TEXT, Vec2{counter->transform.x, counter->transform.y}, 23,
            Vec2{counter->transform.scaleX * 1.5f, counter->transform.scaleY * 1.5f});
        gain->color = 0xFF00FF00;
        gain->SetText("+" + gain->GetText());
    }
    AddGold(lootValue);
    lootValue = 0;
}

void Room::FlyLoot(Vec2 target, float dt) {
    ParticleEmitter& emitter = *lootEmitter;
    for (Particle* p : emitter.liveParticles) {
        if (!p->alive || p->age <= kLootHomingAge) {
            p->Update();
            continue;
        }
        const float dx = target.x - p->x;
        const float dy = target.y - p->y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        if (p->speed < kLootTopSpeed) p->speed *= 1.5f;
        if (distance > 0.0f) {
            p->x += dx / distance * p->speed * dt;
            p->y += dy / distance * p->speed * dt;
        }
        if (distance < kLootArrivalRadius) {
            emitter.KillParticle(p);
            if (++lootArrivals >= kArrivalsPerSound) {
                SoundSystem::Play("LootGain", 1.0f);
                lootArrivals = 0;
            }
        }
    }
    // Coins that arrived and coins whose time ran out during the flight both leave.
    emitter.PurgeDead();
}

GameObj* Room::GoldCounter() {
    return Level::cursor ? Level::cursor->goldText : nullptr;
}

void Room::AddGold(int32_t amount) {
    if (Level::cursor) Level::cursor->gold += amount;
}
