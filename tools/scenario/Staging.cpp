/*
 * Puts a running level into one of two ready-made states by writing straight to the game's objects
 * and shared turn state. Each request first needs the world camera, whose absence is taken to mean
 * that no level is running. The battle request picks the living room nearest mid-screen, makes
 * sure it has a living defender, adds an attacker, and then moves the turn clock to the battle
 * step.
 */
#include "Staging.h"

#include "forces/Army.h"
#include "graphics/Light.h"
#include "hero/TurnClock.h"
#include "hero/TurnResolution.h"
#include "levels/LevelContext.h"
#include "levels/Room.h"
#include "objects/Camera.h"
#include "objects/ObjectManager.h"
#include "objects/ObjectTypes.h"
#include "objects/Scene.h"

#include <vector>

namespace scenario {

namespace {

// The room whose centre, seen through the world camera, is nearest the middle of the screen.
Room* RoomInView() {
    std::vector<GameObj*> rooms;
    ObjectManager::CollectObjectsByType(rooms, OBJ_ROOM);
    const Camera* camera = Scene::FindCamera("WorldCamera");
    Room* best = nullptr;
    float bestDistance = 0.0f;
    for (GameObj* obj : rooms) {
        if (!obj->alive) continue;
        float x = obj->transform.x, y = obj->transform.y;
        if (camera) {
            // Maps the room's centre into camera space, whose origin is the middle of the screen:
            // with camera x -100 and scale 2, a room at x 60 lands at 20.
            x = camera->transform.x + camera->transform.scaleX * x;
            y = camera->transform.y + camera->transform.scaleY * y;
        }
        const float distance = x * x + y * y;
        // The first living room is taken whatever its distance; on a tie the earlier one stays.
        if (!best || distance < bestDistance) {
            best = static_cast<Room*>(obj);
            bestDistance = distance;
        }
    }
    return best;
}

Army* PlaceArmy(Room* room, int32_t state) {
    auto* army = ObjectManager::Create(
        new Army(), OBJ_ARMY, Vec2{room->transform.x, room->transform.y}, 15, Level::unitSize);
    army->goblins = 10;
    army->orcs = 6;
    army->trolls = 4;
    army->node = army->target = room->id;
    army->state = state;
    return army;
}

} // namespace

bool Stage(const std::string& what, std::string& error) {
    if (Scene::FindCamera("WorldCamera") == nullptr) return error = "not in a level", false;
    if (what == "lights") {
        for (Light* light : Scene::lights)
            light->on = true;
        return true;
    }
    if (what == "battle") {
        Room* room = RoomInView();
        if (!room) return error = "the level has no room", false;
        // The room's own army defends it; the attacker stands in it ready for the round.
        if (!room->army || !room->army->alive) room->army = PlaceArmy(room, ArmyState::Stationed);
        // The attacker is not stored in room->army, which has to keep pointing to the defender.
        PlaceArmy(room, ArmyState::Fighting);
        TurnClock::turnPhase = TurnPhase::Resolution;
        TurnClock::busy = 1;
        TurnResolution::step = ResolutionStep::Battle;
        return true;
    }
    return error = "stage lights|battle", false;
}

} // namespace scenario
