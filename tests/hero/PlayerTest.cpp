// The hero's HUD, death, the continue countdown and the coins he drops into the machine.
#include "HeroTestSupport.h"

#include "objects/SpriteText.h"

namespace {

using herotest::HeroFixture;

// Each test gets a fresh fixture, and calls Level3Rooms first to fill it.
class PlayerTest : public HeroFixture {
  protected:
    // Builds rooms 1 - 2 - 3 in a row, with room 0 left unlinked. The fun value and the cursor are
    // made before the hero, who is returned for the test to alter.
    Player* Level3Rooms() {
        Rooms(4);
        Link(1, 2);
        Link(2, 3);
        fun = MakeFun(75);
        MakeCursor();
        return MakeHero();
    }
    // Null until Level3Rooms has run; kept so a test can change the hero's mood before he dies.
    Fun* fun = nullptr;
};

TEST_F(PlayerTest, BarSeparatorsFollowMaxHealAndTheThreshold) {
    Player* hero = Level3Rooms();
    struct Case {
        int32_t maxHeal, level;
        size_t healthMarks, xpMarks;
        bool expShown;
    };
    // Separators number one less than the points: 12 health gives 11 marks, while 13 gives none.
    // The last row shows the bars switch independently: health 8 still has 7 marks while level 6
    // shows the text instead of xp marks.
    for (const Case c :
         {Case{5, 1, 4, 1, false}, Case{9, 2, 8, 7, false}, Case{12, 3, 11, 11, false},
          Case{13, 4, 0, 0, true}, Case{8, 6, 7, 0, true}}) {
        hero->MaxHeal = hero->health = c.maxHeal;
        hero->Level = c.level;
        Frames(1);
        EXPECT_EQ(hero->healthMarks.size(), c.healthMarks) << c.maxHeal;
        EXPECT_EQ(hero->xpMarks.size(), c.xpMarks) << c.level;
        EXPECT_EQ(hero->expText->visible, c.expShown) << c.level;
    }
    // The maximum is back at 8 here, yet the flag is still set.
    EXPECT_TRUE(hero->healthTextPinned);
    // The marks of a 5-point bar: 4 of width 7 at 546 + i x 23.3.
    hero->MaxHeal = hero->health = 5;
    Frames(1);
    ASSERT_EQ(hero->healthMarks.size(), 4u);
    // Index 0 is the mark for i = 1, so it stands at 546 + 23.3 = 569.3.
    EXPECT_NEAR(hero->healthMarks[0]->transform.x, 546.0f + 116.5f / 5.0f, 1e-3);
    EXPECT_FLOAT_EQ(hero->healthMarks[0]->transform.scaleX, 7.0f);
}

TEST_F(PlayerTest, TheHealthBarShrinksAtFortyUnitsASecondFromTheLeft) {
    Player* hero = Level3Rooms();
    hero->health = 1;
    // 30 frames are half a second, so 20 of the 113 units are gone. The centre moves by half of
    // that, 10, which keeps the left edge at 545.5.
    Frames(30);
    EXPECT_NEAR(hero->healthBar->transform.scaleX, 113.0f - 20.0f, 0.01f);
    EXPECT_NEAR(hero->healthBar->transform.x, 602.0f - 10.0f, 0.01f);
    // From 113 down to 22.6 takes 2.26 s, about 136 frames; the 150 run so far also prove that the
    // bar stops at its target.
    Frames(120);
    EXPECT_FLOAT_EQ(hero->healthBar->transform.scaleX, 113.0f / 5.0f);
    EXPECT_EQ(hero->healthText->GetText(), "1/5");
}

// A lesson page may hold the game from its first frame: the HUD must still show the figures
// the level started with, while a pause leaves them as they were.
TEST_F(PlayerTest, TheHudReadsUnderALessonPageHeldFromTheFirstFrame) {
    Player* hero = Level3Rooms();
    hero->Attack = 2;
    hero->Level = 3;
    hero->keys = 1;
    hero->Exp = 0;
    Level::tutorialHold = true;
    Frames(1);
    EXPECT_EQ(hero->attackText->GetText(), "2");
    EXPECT_EQ(hero->levelText->GetText(), "3");
    EXPECT_EQ(hero->keysText->GetText(), "1");
    EXPECT_FLOAT_EQ(hero->xpBar->transform.scaleX, 0.0f);
    Level::tutorialHold = false;
    Level::paused = true;
    hero->Attack = 4;
    Frames(1);
    EXPECT_EQ(hero->attackText->GetText(), "2");
}

TEST_F(PlayerTest, ATutorialDeathPaysByLevelAndACoinLandsThenTheRewardIsAnnounced) {
    Player* hero = Level3Rooms();
    std::vector<std::string> advanced;
    HeroHooks::advanceAchievement = [&](const std::string& key) { advanced.push_back(key); };
    struct Case {
        int32_t level, pay;
    };
    // The pay fits 170 + 30 x level: level 3 gives 170 + 90 = 260.
    for (const Case c : {Case{1, 200}, Case{3, 260}, Case{6, 350}}) {
        hero->Level = c.level;
        hero->currentRoom = 3;
        const int32_t gold = cursor->gold;
        const int32_t coins = cursor->earnedCoins;
        // Set again on each pass so that every death starts from the same mood.
        fun->fun = 75;
        TurnClock::busy = 1;
        hero->Die(nullptr, nullptr);
        EXPECT_EQ(cursor->gold, gold + c.pay);
        EXPECT_EQ(hero->currentRoom, 1);
        EXPECT_EQ(hero->health, hero->MaxHeal);
        EXPECT_EQ(TurnClock::busy, 0);
        EXPECT_FLOAT_EQ(hero->transform.y, -30.0f);
        ASSERT_NE(hero->coin, nullptr);
        EXPECT_FALSE(hero->coinSettled);
        int frames = 0;
        // The coin pointer turns null once the coin has landed; the cap keeps a coin that never
        // lands from hanging the test.
        while (hero->coin && frames < 600) {
            Frames(1);
            ++frames;
        }
        EXPECT_LT(frames, 200);
        EXPECT_EQ(cursor->earnedCoins, coins + 1);
        // Drops whatever was announced up to the landing, so only the delayed reward is compared.
        advanced.clear();
        // The reward comes three seconds after the landing: nothing by frame 179, all four keys by
        // frame 181.
        Frames(179);
        EXPECT_TRUE(advanced.empty());
        Frames(2);
        EXPECT_EQ(advanced, (std::vector<std::string>{"Pennywick1", "Pennywick3", "Pennywick6",
                                                      "Pennywick10"}));
        EXPECT_TRUE(hero->coinSettled);
    }
}

TEST_F(PlayerTest, OnTheLastLevelsTheCountdownDecidesBetweenACoinAndTheEnd) {
    Level::levelId = 7;
    Player* hero = Level3Rooms();
    GameObj* panel =
        ObjectManager::CreateObject(new GameObj(), OBJ_PAUSE_SCREEN_PANEL, {0, 0}, 50, {1000, 700});
    panel->visible = false;

    // Fun 0: never again. The game ends when the ten seconds have run out.
    fun->fun = 0;
    hero->Die(nullptr, nullptr);
    // With -1 no second of the countdown triggers a coin.
    EXPECT_EQ(hero->continueDelay, -1);
    EXPECT_TRUE(cursor->disabled);
    EXPECT_TRUE(panel->visible);
    EXPECT_TRUE(hero->countdownText->visible);
    // 510 frames are 8.5 s, leaving 1.5 s, shown as "1". The countdown runs although the level is
    // paused.
    Frames(60 * 9 - 30);
    EXPECT_FALSE(Level::gameOver);
    EXPECT_TRUE(Level::paused);
    EXPECT_EQ(hero->countdownText->GetText(), "1");
    // 610 frames in all, just past the ten seconds.
    Frames(100);
    EXPECT_TRUE(Level::gameOver);
    EXPECT_FALSE(panel->visible);

    // Happy: he respawns at once and inserts his coin when the countdown passes his second.
    Level::gameOver = false;
    Level::paused = false;
    fun->fun = 90;
    hero->currentRoom = 2;
    hero->Die(nullptr, nullptr);
    EXPECT_EQ(hero->currentRoom, 1);
    // The delay may be any of 6 to 8, so the wait below is computed from it.
    ASSERT_GE(hero->continueDelay, 6);
    ASSERT_LE(hero->continueDelay, 8);
    EXPECT_EQ(hero->coin, nullptr);
    // The delay is the second left on the countdown at which he pays: 6 means (10 - 6) x 60 = 240
    // frames.
    const int frames = static_cast<int>((10.0f - static_cast<float>(hero->continueDelay)) * 60.0f);
    // Stops two frames short; the four frames after it straddle the moment, allowing for rounding.
    Frames(frames - 2);
    EXPECT_EQ(hero->coin, nullptr);
    Frames(4);
    EXPECT_NE(hero->coin, nullptr);
    EXPECT_FALSE(Level::paused);
    EXPECT_FALSE(cursor->disabled);
    EXPECT_FALSE(panel->visible);
    EXPECT_FALSE(Level::gameOver);
}

} // namespace
