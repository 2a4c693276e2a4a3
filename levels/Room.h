#pragma once
// One room of the level graph as a scene object (type 37): an invisible rectangle (the room
// highlight) that records what the keeper and the fights have put into the room, animates a
// newly placed lever or key and carries loot coins to the gold counter. Room number = object
// id.
#include <cstdint>

#include "objects/GameObj.h"

class Army;
class ParticleEmitter;

class Room : public GameObj {
  public:
    float itemWidth = 35.0f; // final size of a placed lever or key sprite
    float itemHeight = 35.0f;
    bool hasLever = false;
    bool hasKey = false; // cleared when the hero takes it
    bool hasTrap = false;
    int32_t lootValue = 0;    // gold carried by the room's loot
    int32_t lootArrivals = 0; // loot coins that reached the counter since the last sound
    Army* army = nullptr;     // the army stationed in the room
    GameObj* lever = nullptr;
    GameObj* key = nullptr;
    GameObj* trap = nullptr;
    GameObj* loot = nullptr;
    ParticleEmitter* lootEmitter = nullptr; // the coin burst flying to the gold counter

    void Update() override;
    void PlaceLever();
    void PlaceKey();

    // One frame of the loot coins' flight toward target (in the coins' own coordinates):
    // young coins fly freely, older ones home in, speeding up, and arrive within 20 units.
    void FlyLoot(Vec2 target, float dt);

  private:
    GameObj* CreateItem(int32_t itemType, Vec2 position, const char* textureKey);
    // Shrinks a newly placed item toward its final size; a burst of coins when it gets there.
    void ShrinkItem(GameObj* item, float dt);
    // The HUD gold counter (null outside a level) and the purse it shows.
    static GameObj* GoldCounter();
    static void AddGold(int32_t amount);
};

// The room object of a room number, or null.
Room* FindRoom(int32_t id);
