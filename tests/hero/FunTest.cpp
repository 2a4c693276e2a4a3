// The fun meter: moods, the will to go on, the chat log, boredom and the end of a level.
#include "HeroTestSupport.h"

#include "app/GameStateManager.h"

namespace {

using herotest::HeroFixture;

// Drives the fun meter through its pure lookups, its events, its random choices, its chat log and
// its per-frame update, with the scene, clock and reset state of the shared fixture. Some tests
// call Update directly, so exactly one step happens per call; the chat log test runs whole frames
// because scrolling takes time. Tests that create a hero take their starting value afterwards,
// since his first look around can already change the meter and the log.
class FunTest : public HeroFixture {};

TEST_F(FunTest, MoodThresholdsPickPortraitAndHeroTexture) {
    struct Case {
        int32_t fun;
        Mood mood;
        const char* hero;
        const char* portrait;
    };
    // Both ends of each band are listed, so a threshold off by one fails: 81 is still VeryHappy,
    // while 80 is already Enjoyed.
    const Case cases[] = {
        {100, Mood::VeryHappy, "PVH", "PlayerVeryHappyHUD"},
        {81, Mood::VeryHappy, "PVH", "PlayerVeryHappyHUD"},
        {80, Mood::Enjoyed, "PE", "PlayerEnjoyedHUD"},
        {61, Mood::Enjoyed, "PE", "PlayerEnjoyedHUD"},
        {60, Mood::Normal, "PN", "PlayerNormalHUD"},
        {41, Mood::Normal, "PN", "PlayerNormalHUD"},
        {40, Mood::Bored, "PB", "PlayerBoredHUD"},
        {21, Mood::Bored, "PB", "PlayerBoredHUD"},
        {20, Mood::Angry, "PA", "PlayerAngryHUD"},
        {0, Mood::Angry, "PA", "PlayerAngryHUD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fun::MoodOf(c.fun), c.mood) << c.fun;
        EXPECT_STREQ(Fun::HeroTexture(c.mood), c.hero);
        EXPECT_STREQ(Fun::PortraitTexture(c.mood), c.portrait);
    }
}

TEST_F(FunTest, TheMeterStaysWithinItsRange) {
    Fun* fun = MakeFun(0);
    fun->Raise(FunEvent::Die);
    EXPECT_EQ(fun->fun, 0);
    // Empties the log so that the later checks see only what the next two events say.
    fun->phrases.clear();
    fun->fun = 90;
    // The bonus is 35 (see the exit test), so 90 would become 125 without the upper limit.
    fun->Raise(FunEvent::LevelEnd);
    EXPECT_EQ(fun->fun, 100);
    EXPECT_TRUE(fun->phrases.empty()); // the exit bonus says nothing
    fun->Raise(FunEvent::WhatTheFun);
    EXPECT_EQ(fun->fun, 90);
    ASSERT_EQ(fun->phrases.size(), 1u);
    EXPECT_EQ(fun->phrases[0].rfind("NG-WF-", 0), 0u);
}

TEST_F(FunTest, TheWillToGoOnFollowsTheFunBands) {
    struct Case {
        int32_t fun;
        double percent;
    };
    Fun* fun = MakeFun();
    const int draws = 20000;
    // Each row pair holds the edges of one band, for example 25 and 21 for 75 percent. With 20000
    // draws the standard deviation is at most about 0.35 points, so the tolerance of 1.5 leaves
    // ample room for chance.
    for (const Case c :
         {Case{100, 100}, Case{26, 100}, Case{25, 75}, Case{21, 75}, Case{20, 50}, Case{16, 50},
          Case{15, 25}, Case{11, 25}, Case{10, 10}, Case{1, 10}, Case{0, 0}}) {
        fun->fun = c.fun;
        int yes = 0;
        for (int i = 0; i < draws; ++i)
            yes += fun->WantsToContinue() ? 1 : 0;
        EXPECT_NEAR(100.0 * yes / draws, c.percent, 1.5) << "fun " << c.fun;
    }
    // When he goes on, the coin goes in later the happier he is.
    struct Delay {
        int32_t fun, lo, hi;
    };
    for (const Delay d :
         {Delay{90, 6, 8}, Delay{51, 6, 8}, Delay{50, 4, 6}, Delay{31, 4, 6}, Delay{30, 1, 4}}) {
        fun->fun = d.fun;
        for (int i = 0; i < 200; ++i) {
            const int32_t delay = fun->ContinueDelay();
            // -1 is the answer for not going on, not a delay, so the range does not apply to it.
            if (delay == -1) continue;
            EXPECT_GE(delay, d.lo);
            EXPECT_LE(delay, d.hi);
        }
    }
    fun->fun = 0;
    // At fun 0 the chance is nil, so a single call is enough here.
    EXPECT_EQ(fun->ContinueDelay(), -1);
}

TEST_F(FunTest, TheChatLogKeepsThreePhrasesNewestOnTopAndScrollsOncePerChange) {
    Fun* fun = MakeFun();
    auto lineYs = [&] {
        std::vector<float> ys;
        for (GameObj* line : fun->chatLines)
            ys.push_back(line->transform.y);
        return ys;
    };
    // One phrase more than the log holds, so the first must drop out. Thirty frames are half a
    // second, enough for each change to settle before the next.
    for (int i = 0; i < 4; ++i) {
        fun->Say("PS-NZ-", 1);
        Frames(30); // a scroll takes 7 frames, the slide-in a third of a second
    }
    EXPECT_EQ(fun->phrases.size(), 3u);
    EXPECT_EQ(lineYs(), (std::vector<float>{-314.0f, -342.0f, -370.0f}));
    EXPECT_FALSE(fun->scrolling);
    EXPECT_FALSE(fun->chatHighlight->visible);
    for (GameObj* line : fun->chatLines)
        EXPECT_GE(line->transform.x, 510.0f);

    // Two phrases in one frame: one scroll, the newer one on top.
    fun->Say("PS-SR-", 1);
    fun->Say("PS-KF-", 1);
    Frames(1);
    EXPECT_TRUE(fun->scrolling);
    // With the frame before, this makes the seven frames of a single scroll; a second scroll
    // queued for the other phrase would still be running.
    Frames(6);
    EXPECT_FALSE(fun->scrolling);
    EXPECT_EQ(fun->phrases[0], "PS-KF-1");
    EXPECT_EQ(fun->phrases[1], "PS-SR-1");
    EXPECT_FLOAT_EQ(fun->chatLines[0]->transform.y, -314.0f);
    Frames(30);
    EXPECT_EQ(lineYs(), (std::vector<float>{-314.0f, -342.0f, -370.0f}));
}

TEST_F(FunTest, BoredomIsSaidOnceAndStartsOver) {
    Rooms(3);
    Link(1, 2);
    Fun* fun = MakeFun(50);
    Player* hero = MakeHero();
    fun->phrases.clear();
    const int32_t before = fun->fun;
    // Four bored turns are enough to trigger the complaint, which also sets the count back to
    // zero; that is why the second Update stays silent.
    hero->boredTurns = 4;
    fun->Update();
    ASSERT_EQ(fun->phrases.size(), 1u);
    EXPECT_EQ(fun->phrases[0].rfind("NG-RX-", 0), 0u);
    EXPECT_EQ(hero->boredTurns, 0);
    EXPECT_EQ(fun->fun, before - 5);
    fun->Update();
    EXPECT_EQ(fun->phrases.size(), 1u);
}

TEST_F(FunTest, TheExitLeadsToTheNextLevelOrTheCongratulationScreen) {
    for (int32_t levelId : {3, 9}) {
        SCOPED_TRACE(levelId);
        Level::levelId = levelId;
        GameStateManager::next = levelId;
        Rooms(3);
        Link(1, 2);
        Fun* fun = MakeFun(50);
        Player* hero = MakeHero();
        MakeCursor()->earnedCoins = 4;
        int saves = 0;
        int32_t recorded = -1;
        HeroHooks::saveForNextLevel = [&] { ++saves; };
        HeroHooks::recordFinishedGame = [&](int32_t coins) { recorded = coins; };
        const int32_t before = fun->fun;
        hero->currentRoom = 2;
        // Two updates in the exit room must count as one ending: levelEnded stays set, so the save
        // and the bonus of 35 happen once.
        fun->Update();
        fun->Update();
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(fun->fun, before + 35);
        EXPECT_TRUE(fun->levelEnded);
        if (levelId < 9) {
            EXPECT_EQ(GameStateManager::next, levelId + 1);
            EXPECT_EQ(hero->congratScreen, nullptr);
        } else {
            EXPECT_EQ(GameStateManager::next, 9);
            ASSERT_NE(hero->congratScreen, nullptr);
            EXPECT_EQ(hero->congratScreen->type, OBJ_HUD_SCREEN_PANEL);
            EXPECT_EQ(recorded, 4);
            EXPECT_FALSE(cursor->visible);
        }
        // The cursor is not in the object list, so it is deleted separately. Clearing the pointer
        // keeps TearDown from deleting it again.
        ObjectManager::DestroyAllObjects();
        delete cursor;
        cursor = nullptr;
    }
    // Put back by hand so that the level number set here does not carry over into other tests.
    GameStateManager::next = 0;
}

} // namespace
