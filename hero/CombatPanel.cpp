/*
 * Supplies the shared drawing pieces of the combat panel: icons, floating numbers, smoke bursts
 * and the loot sprite. The functions keep no state of their own; they create objects through
 * ObjectManager, and the numbers and bursts take place and depth from the icon they are given.
 */
#include "hero/CombatPanel.h"

#include <cmath>

#include "levels/Room.h"
#include "objects/AnimatedSpriteText.h"
#include "objects/ObjectManager.h"
#include "objects/ParticleEmitter.h"
#include "resources/AssetCatalogue.h"
#include "resources/ResourceManager.h"

namespace CombatPanel {

Vec2 At(const GameObj* o) {
    return Vec2{o->transform.x, o->transform.y};
}

float Distance(const GameObj* o, Vec2 p) {
    const float dx = p.x - o->transform.x;
    const float dy = p.y - o->transform.y;
    return std::sqrt(dx * dx + dy * dy);
}

GameObj* Icon(const char* texture, Vec2 at, int32_t depth, Vec2 size) {
    return ObjectManager::CreateObject(new GameObj(), OBJ_HUD_SPRITE, at, depth, size, 0.0f,
                                       ResourceManager::GetTexture(texture), kTint);
}

void Float(const std::string& text, const GameObj* icon, uint32_t colour, bool slow) {
    if (!icon) return;
    auto* t = ObjectManager::Create(new AnimatedSpriteText(-1, text), OBJ_HUD_TEXT, At(icon),
                                    icon->depth + 2,
                                    {icon->transform.scaleX / 2.0f, icon->transform.scaleY / 2.0f});
    t->color = colour;
    if (slow) {
        // Speed divided by three and lifetime times three keep the distance the same: 30 units a
        // second for 1 s becomes 10 for 3 s.
        t->velocityX /= 3.0f;
        t->velocityY /= 3.0f;
        t->lifetime *= 3.0f;
    }
}

void Burst(const char* file, const GameObj* at) {
    if (!at) return;
    ObjectManager::CreateObject(new ParticleEmitter(file), OBJ_HUD_EMITTER, At(at), at->depth - 1,
                                {1.0f, 1.0f}, 0.0f, ResourceManager::GetTexture("Smoke"));
}

// Any kind other than 0 or 1 gets the troll sounds.
const std::vector<std::string>& DeathSounds(int kind) {
    return kind == 0   ? SoundGroups::GoblinDie
           : kind == 1 ? SoundGroups::OrcDie
                       : SoundGroups::TrollDie;
}

void DropLoot(Room* room) {
    // A room that already has its sprite is left alone, so repeated calls do not stack loot.
    if (!room || room->loot || room->lootValue <= 0) return;
    // The transform marks the centre: a room at (100, 50) of size 40 by 20 gets its loot at (80,
    // 60).
    room->loot =
        ObjectManager::CreateObject(new GameObj(), OBJ_LOOT,
                                    {room->transform.x - room->transform.scaleX / 2.0f,
                                     room->transform.y + room->transform.scaleY / 2.0f},
                                    14, {30.0f, 30.0f}, 0.0f, ResourceManager::GetTexture("Loot"));
}

} // namespace CombatPanel
