#pragma once
// Shared set-up of the hero tests: the scene layers without a GL context, a 1/60 s frame, a
// fixed random clock, and small dungeons built link by link with their rooms, door points,
// fun meter, minion and cursor.
#include "app/FrameRateController.h"
#include "app/GameRandom.h"
#include "app/Input.h"
#include "forces/Army.h"
#include "forces/Cursor.h"
#include "forces/Minion.h"
#include "hero/ArmyBattle.h"
#include "hero/CombatCamera.h"
#include "hero/Fun.h"
#include "hero/HeroCombat.h"
#include "hero/HeroHooks.h"
#include "hero/Player.h"
#include "hero/TurnClock.h"
#include "hero/TurnResolution.h"
#include "levels/LevelContext.h"
#include "levels/LevelGraph.h"
#include "levels/Room.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"

#include "support/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace herotest {

class HeroFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::SetUpGameLayers();
        GameRandom::Reset();
        GameRandom::SetClock([] { return 1000.0; });
        Input::Reset();
        Level::Reset();
        Level::levelId = 1;
        TurnClock::Reset();
        TurnResolution::Reset();
        HeroCombat::Reset();
        ArmyBattle::Reset();
        CombatCamera::Reset();
        HeroHooks::Reset();
    }
    void TearDown() override {
        ObjectManager::DestroyAllObjects();
        delete cursor;
        Level::Reset();
        LevelGraph::rooms.clear();
        LevelGraph::doors.clear();
        LevelGraph::roomCount = 0;
        LevelGraph::doorCount = 0;
        Scene::Clear();
        GameRandom::Reset();
        Input::Reset();
        HeroHooks::Reset();
        TurnClock::Reset();
        TurnResolution::Reset();
        HeroCombat::Reset();
        ArmyBattle::Reset();
        CombatCamera::Reset();
        FrameRateController::frameTime = 0.0;
    }

    // Rooms 0..n-1 in a row, 200 units apart, 150 by 100 each; no links yet.
    void Rooms(int n) {
        LevelGraph::rooms.assign(static_cast<size_t>(n), RoomNode{});
        LevelGraph::roomCount = n;
        for (int i = 0; i < n; ++i) {
            LevelGraph::rooms[static_cast<size_t>(i)].id = i;
            ObjectManager::CreateObject(new Room(), OBJ_ROOM,
                                        Vec2{200.0f * static_cast<float>(i), 0.0f}, 5,
                                        Vec2{150.0f, 100.0f});
        }
    }
    // A link both ways with the hero's passability `pass` (others open), and its two door
    // points.
    void Link(int a, int b, int pass = 1) {
        auto add = [&](int from, int to) {
            RoomNode& n = LevelGraph::rooms[static_cast<size_t>(from)];
            n.neighbours[n.linkCount] = to;
            n.heroPass[n.linkCount] = pass;
            n.minionPass[n.linkCount] = 1;
            n.armyPass[n.linkCount] = 1;
            n.goblinArmyPass[n.linkCount] = 1;
            n.linkCount += 1;
            const Room* r = FindRoom(from);
            const Room* s = FindRoom(to);
            LevelGraph::doors.push_back(
                DoorPoint{(r->transform.x + s->transform.x) / 2.0f - (to > from ? 40.0f : -40.0f),
                          r->transform.y, to, from});
            LevelGraph::doorCount += 1;
        };
        add(a, b);
        add(b, a);
    }
    void SetPass(int a, int b, int pass) {
        for (int from : {a, b}) {
            RoomNode& n = LevelGraph::rooms[static_cast<size_t>(from)];
            for (int l = 0; l < n.linkCount; ++l)
                if (n.neighbours[l] == (from == a ? b : a)) n.heroPass[l] = pass;
        }
    }
    Fun* MakeFun(int32_t value = 50) {
        auto* f = new Fun();
        f->fun = value;
        return ObjectManager::Create(f, OBJ_FUN_METER, Vec2{650.0f, 150.0f}, 20,
                                     Vec2{30.0f, 150.0f});
    }
    Player* MakeHero() {
        return ObjectManager::Create(new Player(), OBJ_HERO, Vec2{0.0f, 0.0f}, 20,
                                     Vec2{55.0f, 55.0f});
    }
    Minion* MakeMinion(int32_t room) {
        auto* m = new Minion();
        m->node = m->target = room;
        return ObjectManager::Create(m, OBJ_MINION, Vec2{0.0f, 0.0f}, 12, Vec2{40.0f, 40.0f});
    }
    // A cursor for the purse and the score only (not in the object list).
    Cursor* MakeCursor() {
        cursor = new Cursor();
        Level::cursor = cursor;
        return cursor;
    }
    Army* MakeArmy(int32_t room, int32_t goblins, int32_t orcs, int32_t trolls) {
        auto* a = new Army();
        a->goblins = goblins;
        a->orcs = orcs;
        a->trolls = trolls;
        a->node = a->target = room;
        a->state = ArmyState::Stationed;
        Room* r = FindRoom(room);
        ObjectManager::Create(a, OBJ_ARMY, Vec2{r->transform.x, r->transform.y}, 15,
                              Vec2{60.0f, 60.0f});
        r->army = a;
        return a;
    }
    // Runs n frames of the level's per-frame order (camera, clock, resolution, objects).
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ObjectManager::DestroyFrameObjects();
            CombatCamera::Update();
            if (!Level::paused && !Level::tutorialHold) {
                TurnClock::Update();
                TurnResolution::Update();
            }
            if (Level::hero && Level::hero->continueCountdown > 0.0f && !Level::IsTutorial())
                Level::hero->ContinueCountdownStep();
            if (!Level::gameOver) ObjectManager::UpdateObjects();
            ++FrameRateController::frameCount;
            // A click or key press lasts one frame.
            for (uint8_t& k : Input::keys)
                if (k == 2) k = 0;
            if (Input::mouseButtons[0] == 2) Input::mouseButtons[0] = 0;
            Input::wheel = 0;
            Input::mouseDX = Input::mouseDY = 0.0f;
        }
    }
    // A left click at a point of the virtual screen in the next frame.
    static void ClickAt(float x, float y) {
        Input::mouseX = x;
        Input::mouseY = y;
        Input::mouseButtons[0] = 2;
    }
    // The hero fights the army in his room from the next frame on (no intro).
    void StartFight(Player* hero, Army* army) {
        hero->walkState = HeroWalkState::Idle;
        hero->currentRoom = army->node;
        TurnResolution::step = ResolutionStep::Arrive;
        TurnClock::turnPhase = TurnPhase::HeroCombat;
        TurnClock::busy = 1;
        hero->fightingArmy = army;
        hero->mayFight = true;
    }
    // Runs the fight to its end, clicking the kinds `pick` names whenever he may strike;
    // the frames it took, or -1 when it did not end within the limit.
    template <class Pick> int Fight(Pick pick, int limit = 60 * 120) {
        for (int frame = 0; frame < limit; ++frame) {
            if (TurnClock::turnPhase != TurnPhase::HeroCombat || Level::gameOver) return frame;
            if (HeroCombat::combatState == HeroCombat::Running &&
                HeroCombat::combatStep == HeroCombat::ChooseDefender && !HeroCombat::defender) {
                GameObj* icon = HeroCombat::icons[HeroCombat::IconGoblin + pick()];
                ClickAt(icon->transform.x, icon->transform.y);
            }
            Frames(1);
        }
        return -1;
    }
    // Whether the object is still alive in the object list (it may already be deleted).
    static bool Exists(const GameObj* o) {
        for (const GameObj* x : ObjectManager::objects)
            if (x == o) return x->alive;
        return false;
    }
    static std::vector<std::string> Said(const Fun* f) { return f->phrases; }
    static bool SaidPrefix(const Fun* f, const std::string& prefix) {
        for (const std::string& p : f->phrases)
            if (p.rfind(prefix, 0) == 0) return true;
        return false;
    }

    Cursor* cursor = nullptr;
};

} // namespace herotest
