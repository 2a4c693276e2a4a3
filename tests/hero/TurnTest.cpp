// The turn: the clock's phases and timer, the movement of everybody between rooms, army
// battles, and the level camera.
#include "HeroTestSupport.h"

#include "objects/Camera.h"
#include "objects/SpriteText.h"

namespace {

using herotest::HeroFixture;

class TurnTest : public HeroFixture {
  protected:
    // 0 - 1 - 2 - 3 - 4 in a row, 2 - 5 beside; the hero in 1.
    Player* Dungeon() {
        Rooms(6);
        Link(0, 1);
        Link(1, 2);
        Link(2, 3);
        Link(3, 4);
        Link(2, 5);
        MakeFun(75);
        MakeCursor();
        Player* hero = MakeHero();
        TurnClock::Start();
        return hero;
    }
    // An army in room `from` ordered to `to`, as the cursor leaves it.
    Army* Order(Army* army, int32_t to) {
        FindRoom(army->node)->army = nullptr;
        army->state = ArmyState::Moving;
        army->target = to;
        return army;
    }
    // Runs frames until the clock reaches `phase` (or the limit); the frames taken or -1.
    int Until(TurnPhase phase, int limit = 60 * 30) {
        for (int i = 0; i < limit; ++i) {
            if (TurnClock::turnPhase == phase) return i;
            Frames(1);
        }
        return -1;
    }
    static void PressSpace() { Input::keys[Input::KEY_SPACE] = 2; }
};

TEST_F(TurnTest, TheTimerCountsDownBlinksBelowTenAndSpaceEndsPlanning) {
    Dungeon();
    EXPECT_EQ(TurnClock::turnPhase, TurnPhase::HeroTurn);
    Frames(1);
    EXPECT_EQ(TurnClock::turnPhase, TurnPhase::Planning);
    Frames(1);
    EXPECT_EQ(TurnClock::busy, 1);
    EXPECT_TRUE(TurnClock::timerText->visible);
    EXPECT_EQ(TurnClock::timerText->GetText(), "59");
    TurnClock::turnTimeLeft = 9.95f;
    Frames(1);
    EXPECT_EQ(TurnClock::timerText->GetText(), "09");
    EXPECT_EQ(TurnClock::timerText->color, 0xFFFFFFFFu);
    Frames(24); // 0.4 s later the colour turns
    EXPECT_EQ(TurnClock::timerText->color, 0xFFFF0000u);
    Frames(25);
    EXPECT_EQ(TurnClock::timerText->color, 0xFFFFFFFFu);
    PressSpace();
    Frames(1);
    EXPECT_EQ(TurnClock::turnPhase, TurnPhase::Resolution);
}

TEST_F(TurnTest, MeetingTheMinionEndsTheGameExceptInTheExit) {
    Player* hero = Dungeon();
    Minion* minion = MakeMinion(5);
    // Room 5 is the last room, the exit; room 4 an ordinary one.
    for (const int32_t room : {5, 4}) {
        SCOPED_TRACE(room);
        minion->node = room;
        hero->currentRoom = room;
        hero->walkState = HeroWalkState::Idle;
        TurnClock::turnPhase = TurnPhase::Resolution;
        TurnClock::busy = 0;
        Frames(1);
        EXPECT_EQ(Level::gameOver, room != 5);
    }
}

TEST_F(TurnTest, ATurnRunsFromPlanningToTheHerosNextDecision) {
    Player* hero = Dungeon();
    ASSERT_EQ(hero->nextRoom, 2);
    Frames(1);
    PressSpace();
    ASSERT_GE(Until(TurnPhase::HeroTurn), 0);
    EXPECT_EQ(hero->currentRoom, 2);
    const Vec2 spot = Player::StandingPoint(FindRoom(2));
    EXPECT_FLOAT_EQ(hero->transform.x, spot.x);
    EXPECT_FLOAT_EQ(hero->transform.y, spot.y);
    // The clock hands him the turn; he decides in that frame, and planning starts.
    Frames(1);
    EXPECT_EQ(TurnClock::turnPhase, TurnPhase::Planning);
    EXPECT_NE(hero->nextRoom, 2);
    EXPECT_EQ(hero->walkState, HeroWalkState::ToExitDoor);
}

TEST_F(TurnTest, AHeroWhoStaysAndAWalkerWithoutADoorDoNotHoldUpTheTurn) {
    Player* hero = Dungeon();
    hero->walkState = HeroWalkState::ToExitDoor;
    hero->nextRoom = hero->currentRoom;          // a path search that found no step
    Army* army = Order(MakeArmy(3, 2, 0, 0), 5); // 3 and 5 are not linked
    Minion* minion = MakeMinion(4);
    minion->state = MinionState::Ordered;
    minion->target = 1; // not a neighbour either
    Frames(1);
    PressSpace();
    const int frames = Until(TurnPhase::HeroTurn, 600);
    ASSERT_GE(frames, 0);
    EXPECT_LT(frames, 120);
    EXPECT_EQ(hero->currentRoom, 1);
    EXPECT_EQ(army->node, 3);
    EXPECT_EQ(army->state, ArmyState::Stationed);
    EXPECT_EQ(FindRoom(3)->army, army);
    EXPECT_EQ(minion->node, 4);
    EXPECT_EQ(minion->state, MinionState::Idle);
}

TEST_F(TurnTest, ArmiesMergeAtTheDoorAndTurnBackOutOfTheHerosWay) {
    Player* hero = Dungeon();
    // Two armies from 3 to 4 merge at the door; one waiting in 2 toward 1 (the hero's way
    // from 1 to 2) is sent back; three trolls with one goblin never leave.
    Army* a = Order(MakeArmy(3, 1, 0, 0), 4);
    Army* b = MakeArmy(3, 0, 1, 0);
    Order(b, 4);
    Army* inTheWay = Order(MakeArmy(2, 1, 0, 0), 1);
    Army* trolls = Order(MakeArmy(5, 1, 0, 3), 2);
    Frames(1);
    Frames(60); // planning: everybody walks to their door
    EXPECT_TRUE(Exists(a) != Exists(b));
    Army* merged = Exists(a) ? a : b;
    EXPECT_EQ(merged->Total(), 2);
    EXPECT_EQ(merged->state, ArmyState::AtDoor);
    EXPECT_EQ(inTheWay->state, ArmyState::AtDoor);
    PressSpace();
    // The army sent back stands in the room he walks into: he fights it.
    ASSERT_GE(Until(TurnPhase::HeroCombat), 0);
    EXPECT_EQ(hero->currentRoom, 2);
    EXPECT_EQ(merged->node, 4);
    EXPECT_EQ(FindRoom(4)->army, merged);
    EXPECT_EQ(inTheWay->node, 2);
    EXPECT_EQ(inTheWay->state, ArmyState::Stationed);
    EXPECT_EQ(trolls->node, 5);
    EXPECT_EQ(trolls->state, ArmyState::Stationed);
}

TEST_F(TurnTest, ArmiesWithOrcsAndMoreUnitsAttackOthersJoin) {
    struct Case {
        const char* what;
        int32_t goblins, orcs; // the newcomer
        int32_t heldGoblins;   // the room's army
        bool battle;
    };
    const Case cases[] = {
        {"orcs and more units: attack", 0, 3, 2, true},
        {"no orcs: join", 3, 0, 2, false},
        {"not larger: join", 0, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dungeon();
        Army* held = MakeArmy(4, c.heldGoblins, 0, 0);
        Army* newcomer = Order(MakeArmy(3, c.goblins, c.orcs, 0), 4);
        bool sawBattle = false;
        Frames(1);
        PressSpace();
        for (int i = 0; i < 60 * 30 && TurnClock::turnPhase != TurnPhase::HeroTurn; ++i) {
            sawBattle = sawBattle || ArmyBattle::battleState != 0;
            Frames(1);
        }
        EXPECT_EQ(sawBattle, c.battle);
        Room* room = FindRoom(4);
        ASSERT_NE(room->army, nullptr);
        if (!c.battle) {
            EXPECT_EQ(room->army, held);
            EXPECT_EQ(held->Total(), c.heldGoblins + c.goblins + c.orcs);
            EXPECT_FALSE(Exists(newcomer));
        }
        ObjectManager::DestroyAllObjects();
        TurnClock::Reset();
        TurnResolution::Reset();
        delete cursor;
        cursor = nullptr;
    }
}

TEST_F(TurnTest, ThreeOrcsBeatTwoGoblinsAndTheSurvivorsMoveIn) {
    Dungeon();
    Army* goblins = MakeArmy(4, 2, 0, 0);
    Army* orcs = Order(MakeArmy(3, 0, 3, 0), 4);
    Frames(1);
    PressSpace();
    std::vector<bool> attackerBlows;
    GameObj* lastStriker = nullptr;
    for (int i = 0; i < 60 * 30 && TurnClock::turnPhase != TurnPhase::HeroTurn; ++i) {
        if (ArmyBattle::attacker && ArmyBattle::attacker != lastStriker) {
            lastStriker = ArmyBattle::attacker;
            attackerBlows.push_back(lastStriker == ArmyBattle::icons[2]); // the attacker's orc
        }
        if (!ArmyBattle::attacker) lastStriker = nullptr;
        Frames(1);
    }
    EXPECT_EQ(attackerBlows, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(Exists(goblins));
    ASSERT_TRUE(Exists(orcs));
    EXPECT_EQ(orcs->orcs, 2);
    EXPECT_FALSE(orcs->orcDamaged);
    EXPECT_EQ(orcs->state, ArmyState::Stationed);
    EXPECT_EQ(FindRoom(4)->army, orcs);
    EXPECT_EQ(FindRoom(4)->lootValue, 44);
}

TEST_F(TurnTest, TheFirstFightOfALevelOpensWithTheSwordsTheNextDoesNot) {
    Player* hero = Dungeon();
    CombatCamera::Init();
    MakeArmy(2, 1, 0, 0);
    Frames(1);
    PressSpace();
    ASSERT_GE(Until(TurnPhase::HeroCombat), 0);
    Frames(2);
    EXPECT_TRUE(CombatCamera::introShown);
    ASSERT_NE(CombatCamera::leftSword, nullptr);
    EXPECT_FALSE(hero->mayFight);
    int frames = 0;
    while (!hero->mayFight && frames < 600) {
        Frames(1);
        ++frames;
    }
    // The swords take about a second to meet, then the sign holds for 1.5 s.
    EXPECT_GT(frames, 90);
    EXPECT_LT(frames, 200);
    EXPECT_EQ(CombatCamera::leftSword, nullptr);
    // A second fight starts at once.
    CombatCamera::StartFight(MakeArmy(3, 1, 0, 0));
    Frames(1);
    EXPECT_TRUE(hero->mayFight);
}

TEST_F(TurnTest, TheCameraScrollsToItsLimitsZoomsAboutThePointerAndShakesBack) {
    Dungeon();
    CombatCamera::Init();
    Camera* cam = CombatCamera::worldCamera;
    ASSERT_NE(cam, nullptr);
    TurnClock::turnPhase = TurnPhase::Planning;
    for (int i = 0; i < 200; ++i) {
        Input::keys[Input::KEY_A] = 1;
        Input::keys[Input::KEY_W] = 1;
        CombatCamera::Update();
    }
    Input::keys[Input::KEY_A] = Input::keys[Input::KEY_W] = 0;
    EXPECT_NEAR(cam->transform.x, 318.73345f, 5.0f + 1e-3f);
    EXPECT_GE(cam->transform.x, 318.73345f);
    EXPECT_LE(cam->transform.y, -179.2f);
    EXPECT_GT(cam->transform.y, -179.2f - 5.0f);
    EXPECT_FLOAT_EQ(CombatCamera::backCamera->transform.x, 0.6f * cam->transform.x);

    // Seventeen turns up are taken, no more; the point under the pointer stays there.
    cam->transform.x = cam->transform.y = 0.0f;
    Input::mouseX = 100.0f;
    Input::mouseY = 50.0f;
    int accepted = 0;
    for (int i = 0; i < 25; ++i) {
        const float before = cam->transform.scaleX;
        Input::wheel = 1;
        CombatCamera::Update();
        accepted += cam->transform.scaleX > before ? 1 : 0;
        // World point under the pointer is (100, 50) at scale 1 from the origin.
        EXPECT_NEAR(cam->transform.x + cam->transform.scaleX * 100.0f, 100.0f, 1e-2f);
        EXPECT_NEAR(cam->transform.y + cam->transform.scaleY * 50.0f, 50.0f, 1e-2f);
    }
    Input::wheel = 0;
    EXPECT_EQ(accepted, 17);
    EXPECT_NEAR(cam->transform.scaleX, 1.932f, 0.001f);

    const Vec2 before{cam->transform.x, cam->transform.y};
    CombatCamera::Shake();
    CombatCamera::Update();
    for (int i = 0; i < 20; ++i)
        CombatCamera::Update();
    EXPECT_EQ(CombatCamera::mode, CombatCamera::CameraMode::Free);
    EXPECT_FLOAT_EQ(cam->transform.x, before.x);
    EXPECT_FLOAT_EQ(cam->transform.y, before.y);
}

} // namespace
