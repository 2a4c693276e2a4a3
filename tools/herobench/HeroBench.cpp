// Time per frame of the hero's update during fights: a small dungeon, a mixed army, the
// defender picked by a scripted click whenever the hero may strike. Runs without a window.
//   pennywick_herobench [fights]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/FrameRateController.h"
#include "app/GameRandom.h"
#include "app/Input.h"
#include "forces/Army.h"
#include "hero/CombatCamera.h"
#include "hero/Fun.h"
#include "hero/HeroCombat.h"
#include "hero/Player.h"
#include "hero/TurnClock.h"
#include "levels/LevelContext.h"
#include "levels/LevelGraph.h"
#include "levels/Room.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

// Lays four rooms in a row at x = 0, 200, 400 and 600 and joins each to the next. A room's index
// in LevelGraph::rooms is also its id, and links and doors refer to rooms by that number. The
// fights take place in room 2, so the army created in main has to stand at x = 400.
void BuildDungeon() {
    const int n = 4;
    LevelGraph::rooms.assign(n, RoomNode{});
    LevelGraph::roomCount = n;
    for (int i = 0; i < n; ++i) {
        LevelGraph::rooms[static_cast<size_t>(i)].id = i;
        ObjectManager::CreateObject(new Room(), OBJ_ROOM,
                                    Vec2{200.0f * static_cast<float>(i), 0.0f}, 5,
                                    Vec2{150.0f, 100.0f});
    }
    // Each passage is stored once per direction: for a = 1 the inner loop links 1 to 2, then 2 to
    // 1. linkCount is both the number of links and the next free slot, so it may only grow after
    // all the arrays of that slot are written.
    for (int a = 0; a + 1 < n; ++a) {
        for (int from : {a, a + 1}) {
            const int to = from == a ? a + 1 : a;
            RoomNode& node = LevelGraph::rooms[static_cast<size_t>(from)];
            node.neighbours[node.linkCount] = to;
            node.heroPass[node.linkCount] = node.minionPass[node.linkCount] = 1;
            node.armyPass[node.linkCount] = node.goblinArmyPass[node.linkCount] = 1;
            node.linkCount += 1;
            // The door lies halfway between its rooms: between 1 and 2 it is at 100 * 3 = 300. The
            // sum is the same both ways, so the two entries of a passage share one point.
            LevelGraph::doors.push_back(
                DoorPoint{100.0f * static_cast<float>(from + to), 0.0f, to, from});
        }
    }
    // Taken once the list is full: three passages give six doors.
    LevelGraph::doorCount = static_cast<int32_t>(LevelGraph::doors.size());
}

} // namespace

int main(int argc, char** argv) {
    // atoi yields 0 for text that is not a number, which max raises to 1. With at least one fight
    // there is at least one sample, which the report below relies on.
    const int fights = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    Scene::AddLayer("worldParalax", -1, "BackCam");
    Scene::AddLayer("world", 0, "WorldCamera");
    Scene::AddLayer("world_no_lights", 1, "WorldCamera");
    Scene::AddLayer("hud", 2, "HUDCamera");
    // Game time advances 1/60 s per frame however long the frame really takes; the loop below does
    // not wait between frames.
    FrameRateController::frameTime = 1.0 / 60.0;
    // A constant clock, so that whatever GameRandom reads from it is the same on each run.
    GameRandom::SetClock([] { return 1000.0; });
    Level::levelId = 3;
    BuildDungeon();
    ObjectManager::Create(new Fun(), OBJ_FUN_METER, Vec2{650.0f, 150.0f}, 20, Vec2{30.0f, 150.0f});
    Player* hero =
        ObjectManager::Create(new Player(), OBJ_HERO, Vec2{0.0f, 0.0f}, 20, Vec2{55.0f, 55.0f});
    CombatCamera::Init();

    std::vector<double> heroMs;
    std::vector<double> frameMs;
    for (int f = 0; f < fights; ++f) {
        auto* army = new Army();
        army->goblins = 3;
        army->orcs = 2;
        army->trolls = 1;
        army->node = army->target = 2;
        army->state = ArmyState::Stationed;
        ObjectManager::Create(army, OBJ_ARMY, Vec2{400.0f, 0.0f}, 15, Vec2{60.0f, 60.0f});
        // The army's node, the room's army pointer and the hero's currentRoom must all name the
        // same room, or the fight would start from a contradictory state.
        FindRoom(2)->army = army;
        hero->currentRoom = 2;
        hero->walkState = HeroWalkState::Idle;
        // Health is refilled for each fight, so damage from the previous one does not shorten the
        // next.
        hero->MaxHeal = hero->health = 40;
        hero->Attack = 3;
        hero->Defense = 1;
        TurnClock::turnPhase = TurnPhase::HeroCombat;
        TurnClock::busy = 1;
        hero->fightingArmy = army;
        hero->mayFight = true;
        // A fight ends when the game clears fightingArmy. The cap of 7200 frames, 120 s of game
        // time, stops one that does not resolve.
        for (int frame = 0; frame < 60 * 120 && hero->fightingArmy; ++frame) {
            // Clicks only while a defender is awaited and none is chosen yet. The first kind with
            // an icon and survivors is taken: with no goblins and two orcs left, k = 1. The lookup
            // needs the three icons to be consecutive from IconGoblin.
            if (HeroCombat::combatStep == HeroCombat::ChooseDefender && !HeroCombat::defender) {
                for (int k = 0; k < 3; ++k) {
                    GameObj* icon = HeroCombat::icons[HeroCombat::IconGoblin + k];
                    const int32_t left = k == 0   ? HeroCombat::goblinsLeft
                                         : k == 1 ? HeroCombat::orcsLeft
                                                  : HeroCombat::trollsLeft;
                    if (icon && left > 0) {
                        Input::mouseX = icon->transform.x;
                        Input::mouseY = icon->transform.y;
                        Input::mouseButtons[0] = 2;
                        break;
                    }
                }
            }
            const auto frameStart = Clock::now();
            ObjectManager::DestroyFrameObjects();
            CombatCamera::Update();
            // The hero's own update, timed alone, then every other object's.
            const auto heroStart = Clock::now();
            hero->Update();
            heroMs.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - heroStart).count());
            // Already updated above, the hero is switched off so that the walk does not update it
            // a second time in this frame. It must be active again before the next frame.
            hero->active = false;
            ObjectManager::UpdateObjects();
            hero->active = true;
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
            // Released by hand after the update, so a scripted click lasts for one frame only.
            Input::mouseButtons[0] = 0;
            ++FrameRateController::frameCount;
        }
        // Also reached when the frame cap ended the fight, so the next one starts from the same
        // phase either way.
        TurnClock::turnPhase = TurnPhase::Planning;
        hero->fightingArmy = nullptr;
    }
    // Takes the samples by value, so sorting leaves the caller's list in order. The integer
    // indices stay below the size for any list that is not empty: 1000 samples give v[500], v[950]
    // and v[999].
    auto report = [](const char* what, std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const auto over = std::count_if(v.begin(), v.end(), [](double ms) { return ms > 1.0; });
        std::printf(
            "%-36s frames %6zu  median %7.4f ms  p95 %7.4f ms  p99.9 %7.4f ms  max %7.4f ms  "
            "over 1 ms: %ld  (budget 16.7 ms)\n",
            what, v.size(), v[v.size() / 2], v[v.size() * 95 / 100], v[v.size() * 999 / 1000],
            v.back(), static_cast<long>(over));
    };
    report("hero update during fights", heroMs);
    report("whole object update during fights", frameMs);
    ObjectManager::DestroyAllObjects();
    return 0;
}
