// The hero's mind: what he learns in a room, keys, levers and traps, his decisions and the
// shortest-path search, on small dungeons built in each test.
#include "HeroTestSupport.h"

#include <map>

namespace {

using herotest::HeroFixture;

class ExplorationTest : public HeroFixture {};

TEST_F(ExplorationTest, ANewHeroStandsInTheEntranceWithHisFirstMoveDecided) {
    Rooms(4);
    Link(1, 2);
    Link(2, 3);
    Fun* fun = MakeFun();
    Player* hero = MakeHero();
    EXPECT_EQ(Level::hero, hero);
    EXPECT_EQ(hero->health, 5);
    EXPECT_EQ(hero->MaxHeal, 5);
    EXPECT_EQ(hero->Attack, 1);
    EXPECT_EQ(hero->Defense, 0);
    EXPECT_EQ(hero->Level, 1);
    EXPECT_EQ(hero->Exp, 0);
    EXPECT_EQ(hero->XpThreshold(), 2);
    EXPECT_EQ(hero->currentRoom, 1);
    EXPECT_EQ(hero->nextRoom, 2);
    EXPECT_EQ(hero->walkState, HeroWalkState::ToExitDoor);
    EXPECT_EQ(hero->visited[1], 1);
    ASSERT_EQ(fun->phrases.size(), 1u);
    EXPECT_EQ(fun->phrases[0].rfind("PS-NZ-", 0), 0u);
    EXPECT_EQ(fun->fun, 51);
    // His standing point in the entrance.
    EXPECT_FLOAT_EQ(hero->transform.x, 200.0f);
    EXPECT_FLOAT_EQ(hero->transform.y, -27.5f);
}

TEST_F(ExplorationTest, PerceiveFillsTheFourListsOnceAndSaysNewZoneOnce) {
    // Room 1 has two unvisited open exits (2, 3) and a locked door (4).
    Rooms(5);
    Link(1, 3);
    Link(1, 4, 8);
    Link(1, 2);
    Fun* fun = MakeFun();
    Player* hero = MakeHero();
    EXPECT_EQ(hero->candidates, (std::vector<int32_t>{3, 2}));
    ASSERT_EQ(hero->frontier.size(), 2u);
    EXPECT_EQ(hero->frontier[0], (KnownEdge{1, 3}));
    EXPECT_EQ(hero->frontier[1], (KnownEdge{1, 2}));
    ASSERT_EQ(hero->knownDoors.size(), 1u);
    EXPECT_EQ(hero->knownDoors[0], (KnownEdge{1, 4}));
    const size_t said = fun->phrases.size();

    hero->Perceive();
    EXPECT_EQ(fun->phrases.size(), said);
    EXPECT_EQ(hero->candidates, (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(hero->frontier.size(), 2u);
    EXPECT_EQ(hero->knownDoors.size(), 1u);

    // Entering room 3 removes the frontier edge into it.
    hero->currentRoom = 3;
    hero->Perceive();
    ASSERT_EQ(hero->frontier.size(), 1u);
    EXPECT_EQ(hero->frontier[0], (KnownEdge{1, 2}));
}

TEST_F(ExplorationTest, AKeyOpensTheLockedDoorOfHisRoomAndHeIsGladToSeeIt) {
    Rooms(3);
    Link(1, 2, 8);
    Fun* fun = MakeFun();
    Minion* minion = MakeMinion(0);
    minion->obstacles.clear(); // only the door of this dungeon
    minion->obstacles.resize(1);
    minion->obstacleCount = 1;
    minion->RegisterObstacle(8, 1, 1, 2, nullptr);
    Player* hero = MakeHero();
    ASSERT_EQ(hero->knownDoors.size(), 1u);
    hero->keys = 1;
    hero->UseKeys();
    EXPECT_EQ(hero->keys, 0);
    hero->Perceive();
    EXPECT_TRUE(hero->knownDoors.empty());
    EXPECT_EQ(fun->phrases[0].rfind("PS-SR-", 0), 0u);
    EXPECT_EQ(hero->candidates, (std::vector<int32_t>{2}));
}

TEST_F(ExplorationTest, LeversAndWhatTheyDo) {
    // 1 - 2 open; 2 - 3 a blocked path he has seen closed.
    Rooms(4);
    Link(1, 2);
    Link(2, 3, 9);
    struct Case {
        const char* what;
        int32_t leversHeld;
        bool secondLever; // a lever lies in his room
        bool pathOpens;   // the path is opened before he looks again
        const char* said; // phrase prefix he says last
        int32_t leversLeft;
    };
    const Case cases[] = {
        {"second lever found", 1, true, false, "NG-WD-", 2},
        {"lever beside the only known obstacle, still closed", 1, false, false, "NG-WD-", 0},
        {"obstacle opened while he holds no lever", 0, false, true, "NG-WF-", 0},
        {"obstacle opened while he holds a lever", 1, false, true, "PS-SR-", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPass(2, 3, 9);
        Fun* fun = MakeFun();
        Player* hero = MakeHero();
        hero->currentRoom = 2;
        hero->Perceive();
        ASSERT_EQ(hero->knownObstacles.size(), 1u);
        hero->levers = c.leversHeld;
        for (KnownObstacle& o : hero->knownObstacles)
            o.seenClosed = false; // as after a lever
        if (c.pathOpens) SetPass(2, 3, 1);
        if (c.secondLever) {
            // Away from the obstacle, so that looking around does not spend his levers.
            hero->currentRoom = 1;
            Room* room = FindRoom(1);
            room->hasLever = true;
            hero->CheckRoomItems();
            EXPECT_FALSE(room->hasLever);
        } else {
            hero->Perceive();
        }
        ASSERT_FALSE(fun->phrases.empty());
        EXPECT_EQ(fun->phrases[0].rfind(c.said, 0), 0u) << fun->phrases[0];
        if (!c.secondLever) {
            EXPECT_EQ(hero->levers, c.leversLeft);
        }
        if (c.pathOpens) {
            EXPECT_TRUE(hero->knownObstacles.empty());
        }
        ObjectManager::DestroyObject(hero);
        ObjectManager::DestroyObject(fun);
        ObjectManager::UpdateObjects();
    }
}

TEST_F(ExplorationTest, TrapsCostThreeToFiveAndOneTurnOrHisLife) {
    Rooms(4);
    Link(1, 2);
    Link(2, 3);
    MakeFun(75);
    MakeCursor();
    Player* hero = MakeHero();
    hero->currentRoom = 2;
    hero->visited[2] = 1;
    hero->MaxHeal = hero->health = 8;

    FindRoom(2)->hasTrap = true;
    hero->CheckRoomItems();
    EXPECT_GE(hero->health, 3);
    EXPECT_LE(hero->health, 5);
    EXPECT_EQ(hero->trapped, 2);
    EXPECT_FALSE(FindRoom(2)->hasTrap);
    hero->walkState = HeroWalkState::Idle; // as the turn's movement leaves him
    hero->Decide();                        // the lost turn
    EXPECT_EQ(hero->walkState, HeroWalkState::Idle);
    EXPECT_EQ(hero->trapped, 1);
    hero->Decide(); // he acts again (first rests: he is hurt and has not healed for long)
    EXPECT_EQ(hero->trapped, 0);

    // Any trap kills a hero with 3 hit points; on a tutorial he is back in the entrance.
    hero->healing = false;
    hero->health = 3;
    const int32_t gold = cursor->gold;
    FindRoom(2)->hasTrap = true;
    hero->CheckRoomItems();
    EXPECT_EQ(hero->health, hero->MaxHeal);
    EXPECT_EQ(hero->currentRoom, 1);
    EXPECT_EQ(hero->trapped, 0);
    EXPECT_EQ(cursor->gold, gold + 200);
    EXPECT_NE(hero->coin, nullptr);
    EXPECT_FALSE(Level::gameOver);
}

TEST_F(ExplorationTest, AHurtHeroRestsOneTurnAndIsWholeAtHisNextDecision) {
    Rooms(3);
    Link(1, 2);
    MakeFun();
    Player* hero = MakeHero();
    hero->health = 2;
    hero->turnsSinceHeal = 10;
    hero->walkState = HeroWalkState::Idle;
    hero->Decide();
    EXPECT_TRUE(hero->healing);
    EXPECT_EQ(hero->walkState, HeroWalkState::Idle);
    EXPECT_EQ(hero->health, 2);
    hero->Decide();
    EXPECT_FALSE(hero->healing);
    EXPECT_EQ(hero->health, 5);
    EXPECT_EQ(hero->turnsSinceHeal, 1);
    EXPECT_EQ(hero->walkState, HeroWalkState::ToExitDoor);
}

TEST_F(ExplorationTest, EachDecisionOptionSetsItsGoalAndFirstStep) {
    // 0 - 1 - 2 - 3, 2 - 4 locked, 3 - 5 blocked; he stands in 1, having seen everything.
    Rooms(7);
    Link(0, 1);
    Link(1, 2);
    Link(2, 3);
    Link(2, 4, 8);
    Link(3, 5, 9);
    Link(3, 6);
    struct Case {
        const char* what;
        int32_t keys, levers;
        bool unvisitedExit; // room 0 is still unvisited
        bool frontier;      // the edge 3 -> 6 is known
        HeroGoal goal;
        int32_t next;
        int32_t target;
    };
    const Case cases[] = {
        {"only exploring", 0, 0, true, false, HeroGoal::Explore, 0, -1},
        {"only the obstacle", 0, 1, false, false, HeroGoal::SeekObstacle, 2, 3},
        {"only the door", 1, 0, false, false, HeroGoal::SeekDoor, 2, 2},
        {"no option, a frontier", 0, 0, false, true, HeroGoal::SeekFrontier, 2, 3},
        {"no option, no frontier", 0, 0, false, false, HeroGoal::Wander, 2, -1},
    };
    MakeFun();
    Player* hero = MakeHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::fill(hero->visited.begin(), hero->visited.end(), 1);
        hero->visited[0] = c.unvisitedExit ? 0 : 1;
        hero->visited[6] = 0;
        hero->knownDoors = {{2, 4}};
        hero->knownObstacles = {{3, 5, false}};
        hero->frontier.clear();
        if (c.frontier) hero->frontier = {{3, 6}};
        hero->recentRooms[0] = hero->recentRooms[1] = hero->recentRooms[2] = 0;
        hero->keys = c.keys;
        hero->levers = c.levers;
        hero->goal = HeroGoal::Explore;
        hero->exploring = false;
        hero->currentRoom = 1;
        hero->walkState = HeroWalkState::Idle;
        hero->candidates.clear();
        if (c.unvisitedExit) hero->candidates = {0};
        hero->Decide();
        EXPECT_EQ(hero->goal, c.goal);
        EXPECT_EQ(hero->nextRoom, c.next);
        EXPECT_EQ(hero->walkState, HeroWalkState::ToExitDoor);
        if (c.target >= 0) {
            EXPECT_EQ(hero->targetRoom, c.target);
        }
        EXPECT_EQ(hero->recentRooms[0], 1);
    }
}

TEST_F(ExplorationTest, EqualShortestPathsAreEachTakenAboutHalfTheTime) {
    // 1 -> 2 -> 4 and 1 -> 3 -> 4, and a longer way 1 -> 5 -> 6 -> 4.
    Rooms(7);
    Link(1, 2);
    Link(1, 3);
    Link(1, 5);
    Link(2, 4);
    Link(3, 4);
    Link(5, 6);
    Link(6, 4);
    MakeFun();
    Player* hero = MakeHero();
    std::fill(hero->visited.begin(), hero->visited.end(), 1);
    hero->targetRoom = 4;
    std::map<int32_t, int> firstSteps;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        GameRandom::SetClock([i] { return 1000.0 + i; }); // a fresh second, a fresh seed
        firstSteps[hero->PathStep()] += 1;
    }
    EXPECT_EQ(firstSteps.size(), 2u);
    EXPECT_NEAR(firstSteps[2], draws / 2, draws / 20);
    EXPECT_NEAR(firstSteps[3], draws / 2, draws / 20);

    // Only visited rooms and open links count; no path, or being there, gives his own room.
    hero->visited[2] = 0;
    EXPECT_EQ(hero->PathStep(), 3);
    hero->visited[3] = 0;
    EXPECT_EQ(hero->PathStep(), 5);
    SetPass(1, 5, 9);
    EXPECT_EQ(hero->PathStep(), 1);
    hero->targetRoom = 1;
    EXPECT_EQ(hero->PathStep(), 1);
}

TEST_F(ExplorationTest, WanderingInACorridorLeadsBackTheWayHeCame) {
    // 0 - 1 - 2 dead end; he stands in 2, having come from 1.
    Rooms(3);
    Link(0, 1);
    Link(1, 2);
    MakeFun();
    Player* hero = MakeHero();
    std::fill(hero->visited.begin(), hero->visited.end(), 1);
    hero->frontier.clear();
    hero->candidates.clear();
    hero->currentRoom = 2;
    hero->recentRooms[0] = 1;
    hero->recentRooms[1] = 0;
    hero->recentRooms[2] = 1;
    hero->Decide();
    EXPECT_EQ(hero->goal, HeroGoal::Wander);
    EXPECT_EQ(hero->nextRoom, 1);
    EXPECT_EQ(hero->walkState, HeroWalkState::ToExitDoor);
}

TEST_F(ExplorationTest, AHeroWithNowhereToGoStaysForTheTurn) {
    // The frontier's room cannot be reached and no exit is open: he stays rather than being
    // sent through a door to his own room.
    Rooms(4);
    Link(1, 2, 9);
    MakeFun();
    Player* hero = MakeHero();
    EXPECT_EQ(hero->walkState, HeroWalkState::Idle);
    EXPECT_EQ(hero->nextRoom, 1);
    hero->goal = HeroGoal::SeekFrontier;
    hero->frontier = {{3, 2}};
    hero->targetRoom = 3;
    hero->Decide();
    EXPECT_EQ(hero->walkState, HeroWalkState::Idle);
    EXPECT_EQ(hero->nextRoom, hero->currentRoom);
}

TEST_F(ExplorationTest, ReachingTheMinionsRoomEndsTheGame) {
    Rooms(3);
    Link(1, 2);
    MakeFun();
    Player* hero = MakeHero();
    MakeMinion(1);
    hero->Decide();
    EXPECT_TRUE(Level::gameOver);
}

TEST_F(ExplorationTest, LevelUpsSpendTheThresholdsInTurn) {
    Rooms(2);
    MakeFun();
    Player* hero = MakeHero();
    struct Case {
        int32_t level, exp, levelAfter, expAfter, ups;
    };
    for (const Case c :
         {Case{2, 9, 3, 1, 1}, Case{1, 20, 3, 10, 2}, Case{1, 1, 1, 1, 0}, Case{6, 50, 6, 50, 0}}) {
        hero->Level = c.level;
        hero->Exp = c.exp;
        hero->MaxHeal = hero->health = 5;
        hero->Attack = 1;
        hero->Defense = 0;
        int ups = 0;
        while (hero->TryLevelUp())
            ++ups;
        EXPECT_EQ(ups, c.ups);
        EXPECT_EQ(hero->Level, c.levelAfter);
        EXPECT_EQ(hero->Exp, c.expAfter);
        // Each level gives exactly one of +3 health, +1 attack, +1 defence.
        EXPECT_EQ((hero->MaxHeal - 5) / 3 + (hero->Attack - 1) + hero->Defense, c.ups);
        EXPECT_EQ(hero->health, hero->MaxHeal);
    }
}

} // namespace
