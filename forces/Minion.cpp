/*
 * Places the minion in its room, lets it clear the works that block links to neighbouring rooms,
 * and collects the loot where it stands. Init makes the two HUD signs and fills the obstacle
 * records, which Update then goes through during planning. Clearing an obstacle leaves its picture
 * to play out, drops the record's picture and pulse, and rewrites the link in LevelGraph, so
 * records, graph and cursor highlights stay in step. UpdateEndEffects follows the pictures still
 * playing and starts their bursts.
 */
#include "forces/Minion.h"

#include <algorithm>
#include <cmath>

#include "app/GameRandom.h"
#include "app/Log.h"
#include "forces/Army.h"
#include "forces/Cursor.h"
#include "forces/ForcesCommon.h"
#include "forces/ForcesHooks.h"
#include "forces/ObstacleTable.h"
#include "hero/TurnClock.h"
#include "levels/LevelContext.h"
#include "levels/LevelGraph.h"
#include "levels/Room.h"
#include "menus/Tween.h"
#include "objects/CircularEmitter.h"
#include "objects/ObjectManager.h"
#include "objects/ParticleEmitter.h"
#include "objects/Scene.h"
#include "resources/AssetCatalogue.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

// Defined here, where menus::Tween is a complete type, because destroying or moving the record's
// unique_ptr needs it.
Obstacle::Obstacle() = default;
Obstacle::~Obstacle() = default;
Obstacle::Obstacle(Obstacle&&) noexcept = default;
Obstacle& Obstacle::operator=(Obstacle&&) noexcept = default;

namespace {

constexpr float kSignWidth = 160.0f;
constexpr float kSignHeight = 64.0f;
constexpr float kSignPopSeconds = 0.15f;
constexpr float kSignLift = 47.0f;
constexpr float kPulseGrowth = 1.5f;
constexpr float kPulseSeconds = 0.15f;
constexpr uint32_t kDoorBridgeEffectFrame = 10;
constexpr uint32_t kPathEffectFrame = 7;
constexpr float kSparkOffsetX = 42.0f;
constexpr float kSparkOffsetY = 27.0f;

bool Touches(const Obstacle& o, int32_t room) {
    return o.roomA == room || o.roomB == room;
}

// The finishing burst over a cleared obstacle.
void FinishingBurst(const GameObj* picture) {
    auto* burst = new CircularEmitter(Forces::ParticlePath("LockedDoor.Circular"));
    ObjectManager::CreateObject(
        burst, OBJ_WORLD_EMITTER, Vec2{picture->transform.x, picture->transform.y},
        picture->depth + 1, Vec2{1.0f, 1.0f}, 0.0f, ResourceManager::GetTexture("plus"));
}

// The picture plays its animation through once and goes.
void PlayOnceAndGo(GameObj* picture) {
    // Turned upright whatever angle the table gave it. The picture is destroyed when the animation
    // ends, so callers must drop their record's pointer to it.
    picture->transform.angle = 0.0f;
    picture->animLoop = false;
    picture->animPlaying = true;
    picture->animFinished = false;
    picture->destroyOnAnimEnd = true;
}

float ObstacleScale() {
    return ObstacleTable::ForLevel(Level::levelId).scale;
}

} // namespace

Minion::Minion() {
    // The starting room comes from the level's table, so Level::levelId must be set before a
    // Minion is constructed.
    node = target = ObstacleTable::ForLevel(Level::levelId).minionRoom;
}

Minion::~Minion() = default;

Vec2 Minion::StandingPoint(int32_t roomId) {
    const Room* room = FindRoom(roomId);
    if (!room) return Vec2{};
    // The point lies off the room's centre by fractions of its size: a room 400 by 300 at 1000,
    // 500 gives 890, 413.6.
    return Vec2{room->transform.x - 0.275f * room->transform.scaleX,
                room->transform.y - 0.288f * room->transform.scaleY};
}

void Minion::Init() {
    // The minion's picture is its animation's first frame.
    if (!animation) SetAnimation("minion", false, false);
    // StandingPoint gives a default point for an unknown room; the check leaves the minion where
    // it was created instead.
    if (FindRoom(node)) {
        const Vec2 spot = StandingPoint(node);
        transform.x = spot.x;
        transform.y = spot.y;
    }

    const auto makeSign = [](const char* key) {
        return ObjectManager::CreateObject(new GameObj(), OBJ_HUD_EMITTER, Vec2{0.0f, 0.0f}, 50,
                                           Vec2{kSignWidth, kSignHeight}, 0.0f,
                                           ResourceManager::GetTexture(key));
    };
    closedSign = makeSign("ClosedError");
    repairSign = makeSign("RepairError");
    // Each tween starts from nothing and pops the sign open to its full size; creating it
    // shrinks the sign to nothing.
    closedSignTween = std::make_unique<menus::Tween>(&closedSign->transform.scaleX, 0.0f, 0.0f,
                                                     kSignPopSeconds, menus::SineOut, true, false);
    repairSignTween = std::make_unique<menus::Tween>(&repairSign->transform.scaleX, 0.0f, 0.0f,
                                                     kSignPopSeconds, menus::SineOut, true, false);

    CreateLevelObstacles(Level::levelId);
}

void Minion::RegisterObstacle(int32_t kind, int32_t clearedKind, int32_t roomA, int32_t roomB,
                              GameObj* picture) {
    // A full array takes one record more: the list of records grows with what is registered.
    const bool full = std::none_of(obstacles.begin(), obstacles.end(),
                                   [](const Obstacle& o) { return o.kind == -1; });
    // Growing moves the records, but each pulse lives behind a unique_ptr and targets the
    // picture's own scale, so pulseUnderPointer and the tween's target stay valid.
    if (full) {
        obstacles.emplace_back();
        obstacleCount = static_cast<uint32_t>(obstacles.size());
    }
    for (Obstacle& o : obstacles) {
        if (o.kind != -1) continue;
        o.kind = kind;
        o.clearedKind = clearedKind;
        o.currentKind = kind;
        o.roomA = roomA;
        o.roomB = roomB;
        o.animation = picture;
        if (picture) {
            // The size at registration becomes the pulse's resting size, so the picture must
            // already have its final size: 80 by 80 swells to 120 by 120.
            const float w = picture->transform.scaleX;
            const float h = picture->transform.scaleY;
            o.pulse = std::make_unique<menus::Tween>(
                &picture->transform.scaleX, w, h, w * kPulseGrowth, h * kPulseGrowth, kPulseSeconds,
                menus::Smootherstep, true, false);
        }
        return;
    }
}

void Minion::CreateLevelObstacles(int32_t levelId) {
    const ObstacleTable::Level& level = ObstacleTable::ForLevel(levelId);
    obstacles.clear();
    obstacles.resize(static_cast<size_t>(level.count));
    obstacleCount = static_cast<uint32_t>(level.count);
    for (int32_t i = 0; i < level.count; ++i) {
        const ObstacleTable::Entry& e = level.entries[i];
        // Only the size is multiplied by the level's scale; x and y are used as the table gives
        // them.
        GameObj* picture = ObjectManager::CreateObject(
            new GameObj(), ObstacleTable::PictureType(e.kind), Vec2{e.x, e.y}, 10,
            Vec2{e.width * level.scale, e.height * level.scale}, e.angle);
        picture->SetAnimation(ObstacleTable::PictureAnimation(e.kind), false, false);
        picture->SetFrame(e.startFrame);
        RegisterObstacle(e.kind, ObstacleTable::ClearedKind(e.kind), e.roomA, e.roomB, picture);
    }
}

// Looks one step ahead only: the minion's own room, or a direct neighbour whose pass value is
// exactly 1. Another value, an unlinked room or a node the graph lacks gives false.
bool Minion::CanReach(int32_t roomId) const {
    if (roomId == node) return true;
    const RoomNode* here = LevelGraph::Node(node);
    if (!here) return false;
    for (int32_t i = 0; i < here->linkCount && i < kMaxLinks; ++i)
        if (here->neighbours[i] == roomId) return here->minionPass[i] == 1;
    return false;
}

// Finds the list's own record by its picture, clears it and returns the kind the link now has, or
// -1 when the picture is gone or unknown. A record cleared before has no picture, so a second call
// changes nothing.
int32_t Minion::ClearObstacle(const Obstacle& record) {
    if (!record.animation) return -1;
    Obstacle* found = nullptr;
    for (Obstacle& o : obstacles)
        if (o.animation == record.animation) found = &o;
    if (!found) return -1;
    Obstacle& o = *found;
    GameObj* picture = o.animation;

    if (picture->type == OBJ_BRIDGE_WORK) {
        SoundSystem::PlayRandom(SoundGroups::MinionRepair, 1.0f);
        // The bridge plays its animation at a fixed 80 by 80, whatever size the table or a
        // half-run pulse left.
        picture->transform.scaleX = 80.0f;
        picture->transform.scaleY = 80.0f;
        picture->SetFrame(2);
        playingWorks.push_back(picture);
    } else if (picture->type == OBJ_BLOCKED_PATH_WORK) {
        SoundSystem::PlayRandom(SoundGroups::MinionUnBlock, 1.0f);
        const float s = ObstacleScale();
        const auto spark = [&](float dx) {
            auto* emitter = new ParticleEmitter(Forces::ParticlePath("Chispas.Emitter"));
            ObjectManager::CreateObject(
                emitter, OBJ_WORLD_EMITTER,
                Vec2{picture->transform.x + dx * s, picture->transform.y + kSparkOffsetY * s},
                picture->depth + 1, Vec2{1.0f, 1.0f}, 0.0f, ResourceManager::GetTexture("Smoke"));
            return emitter;
        };
        PathWork work;
        work.animation = picture;
        work.sparkA = spark(-kSparkOffsetX);
        work.sparkB = spark(kSparkOffsetX);
        pathWorks.push_back(work);
    }

    PlayOnceAndGo(picture);
    // The order matters: pulseUnderPointer is compared while the tween still exists, and the tween
    // must go before the picture does, since it points at the picture's scale.
    if (pulseUnderPointer == o.pulse.get()) pulseUnderPointer = nullptr;
    o.animation = nullptr;
    o.pulse.reset();
    // Each room's node holds its own side of the link, so both directions are set, and before the
    // refresh below, so that the highlights are worked out from the changed link.
    LevelGraph::SetLinkKind(o.clearedKind, o.roomA, o.roomB);
    LevelGraph::SetLinkKind(o.clearedKind, o.roomB, o.roomA);
    if (Level::cursor) Level::cursor->RefreshMinionHighlights();
    o.currentKind = o.clearedKind;
    Log::Line("Obstacle cleared between rooms: ", o.roomA, " ", o.roomB);
    return o.clearedKind;
}

// Opens one locked door of the room, picked at random when it has several, and returns the room on
// the other side, or -1 if none is locked. A door between 3 and 5 opened from 3 returns 5.
int32_t Minion::OpenLockedDoor(int32_t roomId) {
    std::vector<Obstacle*> doors;
    for (Obstacle& o : obstacles)
        if (o.kind != -1 && o.currentKind == ObstacleTable::kLockedDoor && Touches(o, roomId))
            doors.push_back(&o);
    if (doors.empty()) return -1;
    const int32_t pick = GameRandom::PickIndex(static_cast<int32_t>(doors.size()));
    Obstacle& o = *doors[static_cast<size_t>(pick)];

    SoundSystem::PlayRandom(SoundGroups::OpenDoor, 1.0f);
    if (GameObj* picture = o.animation) {
        picture->SetFrame(1);
        PlayOnceAndGo(picture);
        playingWorks.push_back(picture);
    }
    if (pulseUnderPointer == o.pulse.get()) pulseUnderPointer = nullptr;
    o.animation = nullptr;
    o.pulse.reset();
    LevelGraph::SetLinkKind(o.clearedKind, o.roomA, o.roomB);
    LevelGraph::SetLinkKind(o.clearedKind, o.roomB, o.roomA);
    if (Level::cursor) Level::cursor->RefreshMinionHighlights();
    o.currentKind = o.clearedKind;
    Log::Line("Locked door opened between rooms: ", o.roomA, " ", o.roomB);
    return o.roomA == roomId ? o.roomB : o.roomA;
}

void Minion::CollectLoot(int32_t roomId) {
    Room* room = FindRoom(roomId);
    // Update calls this for the minion's room on each unpaused frame; clearing room->loot at the
    // end makes later calls return here, so the loot counts once.
    if (!room || room->lootValue <= 0 || !room->loot) return;
    auto* coins = new ParticleEmitter(Forces::ParticlePath("Loot.Emitter"));
    // The room flies the coins and removes the emitter itself once the last one has arrived.
    coins->persistent = true;
    room->lootEmitter = ObjectManager::Create(
        coins, OBJ_WORLD_EMITTER, Vec2{room->loot->transform.x, room->loot->transform.y}, 50,
        Vec2{1.0f, 1.0f}, 0.0f, ResourceManager::GetTexture("Coin"));
    ForcesHooks::AddToAll({"Rich200", "Rich500", "Rich1000"}, room->lootValue);
    ObjectManager::DestroyObject(room->loot);
    room->loot = nullptr;
}

void Minion::UpdateEndEffects() {
    for (auto it = playingWorks.begin(); it != playingWorks.end();) {
        GameObj* picture = *it;
        if (!Forces::IsLive(picture)) {
            it = playingWorks.erase(it); // gone before its effect frame
            continue;
        }
        if (picture->animPlaying && picture->frame == kDoorBridgeEffectFrame &&
            (picture->type == OBJ_LOCKED_DOOR_WORK || picture->type == OBJ_BRIDGE_WORK)) {
            FinishingBurst(picture);
            // erase invalidates the iterator, so the loop must end here; at most one burst from
            // this list starts per call.
            playingWorks.erase(it);
            break;
        }
        ++it;
    }
    for (auto it = pathWorks.begin(); it != pathWorks.end();) {
        PathWork& work = *it;
        const bool live = Forces::IsLive(work.animation);
        // A picture destroyed early also lands here: its sparks are removed without a burst and
        // the scan goes on. A live one at the effect frame bursts and ends the scan.
        if (!live || work.animation->frame == kPathEffectFrame) {
            if (live) FinishingBurst(work.animation);
            if (Forces::IsLive(work.sparkA)) ObjectManager::DestroyObject(work.sparkA);
            if (Forces::IsLive(work.sparkB)) ObjectManager::DestroyObject(work.sparkB);
            it = pathWorks.erase(it);
            if (live) break;
            continue;
        }
        ++it;
    }
}

void Minion::UpdateSigns() {
    Camera* world = Scene::FindCamera("WorldCamera");
    const Vec2 pointer = Forces::PointerThrough(world);
    const bool overHud = Level::cursor && Level::cursor->overHud;
    for (const Obstacle& o : obstacles) {
        GameObj* picture = o.animation;
        if (o.kind == -1 || !picture) continue;
        // The half-extents are about 0.238 of the picture's size, so one 80 wide is hit within
        // about 19 units of its centre. UpdateObstacles uses a quarter, 20 units, and so covers
        // this area.
        const bool hit = Forces::Within(pointer, picture, picture->transform.scaleX / 2.1f / 2.0f,
                                        picture->transform.scaleY / 2.1f / 2.0f);
        if (hit && Forces::Focused()) {
            if (Level::cursor) Level::cursor->ShowPointer(kPointerNotPossible);
            if (!overHud) {
                const bool door = o.kind == ObstacleTable::kLockedDoor;
                (door ? closedSignTween : repairSignTween)->Run(true);
                (door ? repairSignTween : closedSignTween)->Run(false);
                // The picture is placed in the world and the signs on the HUD, hence the
                // conversion; the lift is added afterwards and stays 47 screen units at any zoom.
                const Vec2 screen =
                    Forces::WorldToScreen(world, Vec2{picture->transform.x, picture->transform.y});
                for (GameObj* sign : {closedSign, repairSign}) {
                    sign->transform.x = screen.x;
                    sign->transform.y = screen.y + kSignLift;
                }
            }
            // Stops at the first obstacle hit; going on would let a later one, not under the
            // pointer, close the sign just opened.
            return;
        }
        closedSignTween->Run(false);
        repairSignTween->Run(false);
    }
}

// Must run after UpdateSigns: for a work beside the minion's room it replaces the not-possible
// pointer with the possible one and closes the sign that pass opened. Locked doors are left to
// OpenLockedDoor, though their pulses are still stepped.
void Minion::UpdateObstacles() {
    const Vec2 pointer = Forces::PointerThrough(Scene::FindCamera("WorldCamera"));
    for (Obstacle& o : obstacles) {
        if (o.kind == -1) continue;
        if (o.pulse) o.pulse->Step();
        GameObj* picture = o.animation;
        if (!picture || !o.pulse || !Touches(o, node) || o.kind == ObstacleTable::kLockedDoor)
            continue;
        const bool hit =
            Forces::Focused() && Forces::Within(pointer, picture, picture->transform.scaleX / 4.0f,
                                                picture->transform.scaleY / 4.0f);
        // Kept even without a hit, so it holds the last adjacent work looked at; Update uses it to
        // send that pulse back when the resolution comes.
        pulseUnderPointer = o.pulse.get();
        if (!hit) {
            o.pulse->Run(false);
            continue;
        }
        if (Level::cursor) Level::cursor->ShowPointer(kPointerPossible);
        o.pulse->Run(true);
        closedSignTween->Run(false);
        repairSignTween->Run(false);
        if (Forces::RightClicked()) {
            // This frees o.pulse and empties o.animation, so neither may be used afterwards.
            ClearObstacle(o);
            pulseUnderPointer = nullptr;
        }
    }
}

void Minion::UpdateArrow() {
    if (state == MinionState::AtDoor) {
        if (!arrow) arrow = CreateDoorArrow(transform.x, transform.y, node, target);
    } else if (arrow) {
        ObjectManager::DestroyObject(arrow);
        arrow = nullptr;
    }
}

void Minion::Draw(Camera* camera) {
    if (texture) GameObj::Draw(camera);
}

void Minion::Update() {
    if (Level::paused || Level::tutorialHold) return;
    // Runs in every phase, as a picture started in planning may still be playing when the phase
    // changes.
    UpdateEndEffects();
    if (TurnClock::turnPhase == TurnPhase::Planning) {
        if (closedSignTween && repairSignTween) {
            UpdateSigns();
            UpdateObstacles();
        }
        UpdateArrow();
    } else if (TurnClock::turnPhase == TurnPhase::Resolution) {
        // Planning may end with the arrow up, and UpdateArrow does not run in this phase, so the
        // arrow is removed here.
        if (arrow) ObjectManager::DestroyObject(arrow);
        arrow = nullptr;
        if (pulseUnderPointer) pulseUnderPointer->Run(false);
        pulseUnderPointer = nullptr;
    }
    CollectLoot(node);
    // UpdateSigns and UpdateObstacles only call Run on the signs; this single step per frame
    // advances them, in the other phases too.
    if (closedSignTween) closedSignTween->Step();
    if (repairSignTween) repairSignTween->Step();
}
