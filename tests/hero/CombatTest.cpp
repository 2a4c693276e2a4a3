// The hero's fights: blows, shields, wounds, healing trolls, experience, loot, death and the
// endless fight.
#include "HeroTestSupport.h"

namespace {

using herotest::HeroFixture;

constexpr int kGoblin = 0;
constexpr int kOrc = 1;
constexpr int kTroll = 2;

class CombatTest : public HeroFixture {
  protected:
    Player* Dungeon() {
        Rooms(4);
        Link(1, 2);
        Link(2, 3);
        fun = MakeFun(75);
        MakeCursor();
        return MakeHero();
    }
    // The first kind that still has units, in slot order.
    static int FirstAlive() {
        if (HeroCombat::goblinsLeft > 0) return kGoblin;
        if (HeroCombat::orcsLeft > 0) return kOrc;
        return kTroll;
    }
    Fun* fun = nullptr;
};

TEST_F(CombatTest, OneGoblinStrikesOnceAndFallsToOneBlow) {
    Player* hero = Dungeon();
    Army* army = MakeArmy(2, 1, 0, 0);
    StartFight(hero, army);
    ASSERT_GE(Fight(FirstAlive), 0);
    EXPECT_EQ(hero->health, 4);
    EXPECT_EQ(hero->Exp, 1);
    EXPECT_FALSE(Exists(army));
    EXPECT_EQ(FindRoom(2)->army, nullptr);
    EXPECT_EQ(hero->fightingArmy, nullptr);
    EXPECT_EQ(FindRoom(2)->lootValue, 10);
    EXPECT_NE(FindRoom(2)->loot, nullptr);
    EXPECT_EQ(hero->turnsSinceCombat, 1); // the fight's end, then his turn step
    EXPECT_EQ(TurnClock::turnPhase, TurnPhase::HeroTurn);
    EXPECT_FALSE(Level::gameOver);
}

TEST_F(CombatTest, ShieldsAbsorbOneBlowEachPerRound) {
    // Two orcs strike four times a round; Defense 3 lets exactly one through.
    Player* hero = Dungeon();
    hero->Defense = 3;
    hero->MaxHeal = hero->health = 9;
    Army* army = MakeArmy(2, 0, 2, 0);
    StartFight(hero, army);
    std::vector<int32_t> healthAtRoundStart;
    for (int frame = 0; frame < 60 * 60 && TurnClock::turnPhase == TurnPhase::HeroCombat; ++frame) {
        if (HeroCombat::combatState == HeroCombat::RoundStart && hero->combatStarted)
            healthAtRoundStart.push_back(hero->health);
        if (HeroCombat::combatStep == HeroCombat::ChooseDefender && !HeroCombat::defender) {
            GameObj* icon = HeroCombat::icons[HeroCombat::IconOrc];
            ClickAt(icon->transform.x, icon->transform.y);
        }
        Frames(1);
    }
    // Each orc takes two blows, one per round: four rounds, the last with one orc left,
    // whose two blows the shield takes; then the fight is over.
    EXPECT_EQ(healthAtRoundStart, (std::vector<int32_t>{9, 8, 7, 7, 7}));
    EXPECT_FALSE(Exists(army));
}

TEST_F(CombatTest, AWoundedOrcKeepsItsWoundIntoTheNextFight) {
    Player* hero = Dungeon();
    hero->Defense = 5;
    Army* army = MakeArmy(2, 0, 1, 0);
    army->orcDamaged = true;
    StartFight(hero, army);
    ASSERT_GE(Fight(FirstAlive), 0);
    EXPECT_FALSE(Exists(army));
    EXPECT_EQ(hero->Exp + (hero->Level - 1) * 2, 3); // 3 for the orc (a level-up spends 2)
}

TEST_F(CombatTest, ATrollThatHealsEveryRoundAgainstAnUnhurtHeroEndsTheGame) {
    Player* hero = Dungeon();
    hero->Defense = 2;
    Army* army = MakeArmy(2, 0, 0, 1);
    StartFight(hero, army);
    const int frames = Fight([] { return kTroll; });
    ASSERT_GE(frames, 0);
    EXPECT_TRUE(Level::gameOver);
    EXPECT_EQ(hero->health, 5);
    EXPECT_TRUE(Exists(army));
    EXPECT_EQ(army->trolls, 1);
    EXPECT_FALSE(army->trollDamaged);
    ASSERT_NE(ObjectManager::FindObjectByType(OBJ_HUD_SPRITE), nullptr);
    bool shown = false;
    std::vector<GameObj*> sprites;
    ObjectManager::CollectObjectsByType(sprites, OBJ_HUD_SPRITE);
    for (GameObj* s : sprites)
        shown = shown || (s->alive && s->transform.scaleX == 200.0f && s->transform.y == 50.0f);
    EXPECT_TRUE(shown); // the endless-fight sign
}

TEST_F(CombatTest, KillingTwoGoblinsAndATrollLeavesSixtyInLoot) {
    EXPECT_EQ(HeroCombat::LootFor(2, 0, 1), 60);
    EXPECT_EQ(HeroCombat::LootFor(0, 1, 0), 24);
    Player* hero = Dungeon();
    hero->Attack = 4;
    hero->MaxHeal = hero->health = 10;
    Army* army = MakeArmy(2, 2, 0, 1);
    StartFight(hero, army);
    ASSERT_GE(Fight(FirstAlive), 0);
    EXPECT_FALSE(Exists(army));
    EXPECT_EQ(FindRoom(2)->lootValue, 60);
    EXPECT_EQ(hero->Exp + 2, 7); // 1 + 1 + 5, of which a level-up spent 2
}

TEST_F(CombatTest, AHeroKilledInAFightRestartsAndTheSurvivorsStay) {
    Player* hero = Dungeon();
    hero->health = 1;
    Army* army = MakeArmy(2, 0, 1, 0);
    const int32_t gold = cursor->gold;
    StartFight(hero, army);
    ASSERT_GE(Fight(FirstAlive), 0);
    EXPECT_TRUE(Exists(army));
    EXPECT_EQ(army->orcs, 1);
    EXPECT_EQ(FindRoom(2)->army, army);
    EXPECT_EQ(hero->currentRoom, 1);
    EXPECT_EQ(hero->health, hero->MaxHeal);
    EXPECT_EQ(hero->Exp, 0); // a fallen hero strikes no more
    EXPECT_EQ(cursor->gold, gold + 200);
    EXPECT_FALSE(hero->mayFight); // the next fight opens with the swords again
    EXPECT_FALSE(Level::gameOver);
}

} // namespace
