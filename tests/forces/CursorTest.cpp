// The cursor's commands, driven by pointer and keys as the keeper gives them: buying with
// prices and limits, the achievements purchases feed, selecting and sending armies, ordering
// the minion, keys, levers and traps, the panels and their shortcuts, and the HUD tooltips.
#include "ForcesTestSupport.h"

#include "objects/SpriteText.h"

#include <cmath>
#include <utility>

namespace {

using forcestest::ForcesFixture;

// Each test starts one frame after the forces are made, with the minion in room 1, the reserve
// army in room 0, both panels closed and 200 gold. Input goes through the fixture's clicks and
// keys, each of which runs one whole frame, so checks right after a click see that frame's result.
class CursorTest : public ForcesFixture {
  protected:
    void SetUp() override {
        ForcesFixture::SetUp();
        LoadDungeon();
        CreateForces(1);
        Frame();
    }
    // This position and the next one repeat where CreateForces puts the two panel buttons, and
    // must change with them.
    void OpenBarracks() { LeftClick(-216, -315); }
    void OpenTools() { LeftClick(223, -311); }
    Vec2 ButtonAt(const GameObj* b) { return Vec2{b->transform.x, b->transform.y}; }
    void ClickButton(const GameObj* b) {
        const Vec2 p = ButtonAt(b);
        LeftClick(p.x, p.y);
    }
    // The reserve army's slot of a kind (world and screen coincide here).
    Vec2 Slot(int32_t kind) {
        // Kind 1 is the middle slot: kind 0 lies one spacing to the left of the army's centre and
        // kind 2 one to the right.
        return Vec2{reserve->transform.x + static_cast<float>(kind - 1) * reserve->slotSpacingX,
                    reserve->transform.y};
    }
    // The refusal signs (one-frame objects) shown this frame.
    std::vector<GameObj*> Refusals() { return OfType(OBJ_NO_GOLD_MESSAGE); }
    // Records every achievement step instead of applying it.
    std::vector<std::pair<std::string, int32_t>>& RecordAchievements() {
        // Replaces the fixture's hook, so from here on no progress reaches menus::Achievements and
        // Progress() would not move. The lambda holds this test object; TearDown resets the hooks
        // before the object goes.
        ForcesHooks::addAchievement = [this](const std::string& key, int32_t amount) {
            steps.emplace_back(key, amount);
        };
        return steps;
    }
    // Counts the calls made for a key, not the sum of their amounts, so a step of 0 still counts
    // as one.
    int32_t StepsOf(const std::string& key) {
        int32_t n = 0;
        for (auto& s : steps)
            n += s.first == key ? 1 : 0;
        return n;
    }
    std::vector<std::pair<std::string, int32_t>> steps;
};

TEST_F(CursorTest, TwoGoblinsATurnThenNoMoreUntilTheTurnEnds) {
    Texture* noMore = AddTexture("NoMoreUnits");
    OpenBarracks();
    ASSERT_TRUE(cursor->barracksOpen);
    ASSERT_TRUE(cursor->goblinButton->visible);
    ClickButton(cursor->goblinButton);
    Frame();
    ClickButton(cursor->goblinButton);
    EXPECT_EQ(reserve->goblins, 2);
    // Two goblins at 25 each: 200 - 50 = 150.
    EXPECT_EQ(cursor->gold, 150);
    EXPECT_EQ(OfType(OBJ_FLYING_UNIT).size(), 2u);

    Frame(); // hovering the button now shows the limit
    // Exactly one sign, because Frame() first destroys the one-frame objects of the frame before.
    // The pointer is still on the button, where the last click left it.
    ASSERT_EQ(Refusals().size(), 1u);
    EXPECT_EQ(Refusals()[0]->texture, noMore);
    EXPECT_FLOAT_EQ(Refusals()[0]->transform.y, cursor->goblinButton->transform.y + 108.8f);
    EXPECT_EQ(cursor->frame, kPointerNotPossible);
    EXPECT_EQ(cursor->goblinButton->color, 0xFF464646u);
    ClickButton(cursor->goblinButton);
    EXPECT_EQ(reserve->goblins, 2);

    // Called directly, this resets the count of goblins bought but leaves the turn phase at
    // planning, so the next click can buy again.
    cursor->ClosePlanning();
    ClickButton(cursor->goblinButton);
    EXPECT_EQ(reserve->goblins, 3);
    EXPECT_EQ(cursor->gold, 125);

    // The flying units reach the reserve army's goblin slot and go.
    for (int i = 0; i < 120; ++i)
        Frame();
    // 120 frames of 1/60 s give the units two seconds to arrive.
    EXPECT_TRUE(OfType(OBJ_FLYING_UNIT).empty());
}

TEST_F(CursorTest, TooLittleGoldShowsTheSignAndARefusalAddsNothingButZeroSpent) {
    Texture* noGold = AddTexture("NoEnoughGold");
    cursor->gold = 59;
    OpenBarracks();
    Point(cursor->orcButton->transform.x, cursor->orcButton->transform.y);
    Frame();
    ASSERT_EQ(Refusals().size(), 1u);
    EXPECT_EQ(Refusals()[0]->texture, noGold);
    EXPECT_EQ(cursor->frame, kPointerNotPossible);

    // Switched on only after the hovering frame, so the list holds just what the refused click
    // reports.
    RecordAchievements();
    ClickButton(cursor->orcButton);
    EXPECT_EQ(reserve->orcs, 0);
    EXPECT_EQ(cursor->gold, 59);
    for (const char* key : {"Expend100", "Expend250", "Expend500", "Expend1000"})
        EXPECT_EQ(StepsOf(key), 1) << key;
    // The refused purchase still reports to the spending achievements, but with an amount of 0,
    // while the counting ones such as Purchase1 get no step at all.
    for (auto& s : steps)
        EXPECT_EQ(s.second, 0) << s.first;
    EXPECT_EQ(StepsOf("Purchase1"), 0);
    EXPECT_EQ(StepsOf("Orc1"), 0);
    EXPECT_TRUE(OfType(OBJ_HUD_STAT_TEXT).empty()) << "no spent-gold number";
    // Price before limit: the sign says gold even after the limit is reached.
    cursor->orcsBoughtThisTurn = 1;
    Point(cursor->orcButton->transform.x, cursor->orcButton->transform.y);
    Frame();
    EXPECT_EQ(Refusals()[0]->texture, noGold);
}

TEST_F(CursorTest, PurchasesFeedTheirAchievements) {
    cursor->gold = 1000;
    // Buy is called directly, so no panel has to be open and no pointer has to be over a button.
    EXPECT_TRUE(cursor->Buy(kBuyTroll));
    EXPECT_TRUE(cursor->Buy(kBuyTrap));
    for (const char* key : {"Troll1", "Troll25", "Troll50", "Trapper1", "Trapper10", "Trapper25"})
        EXPECT_EQ(Progress(key), 1) << key;
    EXPECT_EQ(Progress("Purchase1"), 2);
    EXPECT_EQ(Progress("Purchase100"), 2);
    // Spending achievements grow by the price, 100 for the troll plus 25 for the trap; the others
    // grow by one per purchase.
    EXPECT_EQ(Progress("Expend1000"), 125);
    EXPECT_TRUE(menus::Achievements::Get("Troll1").gained);
    EXPECT_EQ(Progress("Goblin1"), 0);
    // The spent gold floats up in red from the gold counter.
    const auto floating = OfType(OBJ_HUD_STAT_TEXT);
    // One number per purchase, in creation order, so the first belongs to the troll.
    ASSERT_EQ(floating.size(), 2u);
    EXPECT_EQ(static_cast<SpriteText*>(floating[0])->GetText(), "-100");
    EXPECT_EQ(floating[0]->color, 0xFFFF0000u);
    EXPECT_FLOAT_EQ(floating[0]->transform.scaleX, 20.0f * 1.4f);
}

// Quick purchases: each price starts at the gold counter, and the ones still in the air never
// cover each other while they float away.
TEST_F(CursorTest, PricesOfQuickPurchasesStayApart) {
    cursor->gold = 1000;
    std::vector<GameObj*> prices;
    // Four purchases with six frames, a tenth of a second, between them: close enough that the
    // earlier prices are still in the air.
    for (int32_t item : {kBuyGoblin, kBuyGoblin, kBuyOrc, kBuyTrap}) {
        ASSERT_TRUE(cursor->Buy(item));
        prices = OfType(OBJ_HUD_STAT_TEXT);
        // The newest is last in creation order. It has to start at the counter itself, so room for
        // it can only come from the earlier prices being out of the way.
        EXPECT_FLOAT_EQ(prices.back()->transform.y, cursor->goldText->transform.y);
        for (int f = 0; f < 6; ++f) {
            // Collected anew each frame, as the prices move and a finished one would drop out of
            // the list.
            prices = OfType(OBJ_HUD_STAT_TEXT);
            for (size_t a = 0; a < prices.size(); ++a)
                for (size_t b = a + 1; b < prices.size(); ++b)
                    EXPECT_GE(std::fabs(prices[a]->transform.y - prices[b]->transform.y),
                              prices[b]->transform.scaleY * 0.95f)
                        << "prices " << a << " and " << b;
            Frame();
        }
    }
    // Shows that all four were in the air together at the end, so the distance check really had
    // every pair to compare.
    EXPECT_EQ(prices.size(), 4u);
}

TEST_F(CursorTest, ShiftAndCtrlClicksOnASlotWithTheSelectionSoundCooldown) {
    reserve->goblins = 3;
    const Vec2 slot = Slot(UNIT_GOBLIN);
    Hold(Input::KEY_SHIFT, true);
    // With Shift held, one click takes the whole slot: all three goblins.
    LeftClick(slot.x, slot.y);
    Hold(Input::KEY_SHIFT, false);
    EXPECT_EQ(reserve->selectedGoblins, 3);
    EXPECT_EQ(cursor->selectedArmy, reserve);
    // The cooldown starts at 1.2 s and already loses one frame within the click's own frame.
    EXPECT_NEAR(cursor->goblinSoundCooldown, 1.2f - 1.0f / 60.0f, 1e-4);

    Hold(Input::KEY_CTRL, true);
    Frame();
    LeftClick(slot.x, slot.y);
    Hold(Input::KEY_CTRL, false);
    // A Ctrl click gives one unit back, 3 to 2; the plain click below adds one again.
    EXPECT_EQ(reserve->selectedGoblins, 2);
    Frame();
    LeftClick(slot.x, slot.y);
    EXPECT_EQ(reserve->selectedGoblins, 3);
    // The plain click came within 1.2 s: no second sound, the cooldown runs on.
    EXPECT_LT(cursor->goblinSoundCooldown, 1.2f - 4.0f / 60.0f);
    LeftClick(slot.x, slot.y);
    EXPECT_EQ(reserve->selectedGoblins, 3) << "never above the count";

    // 75 frames are 1.25 s, just over the 1.2 s cooldown.
    for (int i = 0; i < 75; ++i)
        Frame();
    // The slot is full, so one unit has to come out before a click can raise the count. Taking it
    // out starts no cooldown: otherwise the value below would be a further frame lower.
    Hold(Input::KEY_CTRL, true);
    LeftClick(slot.x, slot.y);
    Hold(Input::KEY_CTRL, false);
    LeftClick(slot.x, slot.y); // rises again after the cooldown: a sound, a fresh cooldown
    EXPECT_NEAR(cursor->goblinSoundCooldown, 1.2f - 1.0f / 60.0f, 1e-4);
    EXPECT_EQ(reserve->hoveredSlot, kHoverGoblin);

    // A click on nothing drops the selection.
    LeftClick(600, -100);
    EXPECT_EQ(reserve->selectedGoblins, 0);
    EXPECT_EQ(cursor->selectedArmy, nullptr);
    EXPECT_EQ(reserve->hoveredSlot, kHoverNothing);
}

// Follows one group through both ways of sending. From the reserve a new army object is made and
// the reserve stays behind, even when all its units go; a field army sent whole keeps its object.
TEST_F(CursorTest, SplittingTheReserveLeavesItInPlaceWhileAWholeFieldArmyMovesItself) {
    reserve->goblins = 2;
    const Vec2 slot = Slot(UNIT_GOBLIN);
    Hold(Input::KEY_SHIFT, true);
    LeftClick(slot.x, slot.y);
    Hold(Input::KEY_SHIFT, false);
    // Lighting the rooms is done in the update, so one more frame runs with the selection in place
    // before they are checked.
    Frame();
    EXPECT_TRUE(RoomAt(1)->visible) << "the reachable room is lit";
    EXPECT_FALSE(RoomAt(3)->visible);
    RightClick(Centre(1).x, Centre(1).y);
    // Asserted, not just expected, because the next line takes the first element.
    ASSERT_EQ(OfType(OBJ_ARMY).size(), 1u);
    auto* field = static_cast<Army*>(OfType(OBJ_ARMY)[0]);
    EXPECT_EQ(field->goblins, 2);
    EXPECT_EQ(field->node, 0);
    EXPECT_EQ(field->target, 1);
    EXPECT_EQ(field->state, ArmyState::Moving);
    EXPECT_FALSE(field->expanded);
    EXPECT_EQ(reserve->goblins, 0);
    EXPECT_EQ(reserve->state, ArmyState::Reserve);
    EXPECT_FLOAT_EQ(reserve->transform.x, Centre(0).x);
    EXPECT_EQ(cursor->selectedArmy, nullptr);
    EXPECT_FALSE(RoomAt(1)->visible);

    // Stationed in room 1, the whole army is sent on: the same object goes.
    field->state = ArmyState::Stationed;
    field->node = field->target = 1;
    field->transform.x = Centre(1).x;
    field->transform.y = Centre(1).y;
    RoomAt(1)->army = field;
    Hold(Input::KEY_SHIFT, true);
    LeftClick(Centre(1).x, Centre(1).y);
    Hold(Input::KEY_SHIFT, false);
    EXPECT_EQ(cursor->selectedArmy, field);
    EXPECT_TRUE(field->expanded);
    // The Shift click on the collapsed army opened it and took all its goblins at once.
    EXPECT_EQ(field->selectedGoblins, 2);
    Frame();
    RightClick(Centre(0).x, Centre(0).y);
    EXPECT_EQ(OfType(OBJ_ARMY).size(), 1u);
    EXPECT_EQ(field->state, ArmyState::Moving);
    EXPECT_EQ(field->target, 0);
    // The room must let go of its army as soon as it leaves, not when it arrives.
    EXPECT_EQ(RoomAt(1)->army, nullptr);
    EXPECT_FALSE(field->expanded);
}

TEST_F(CursorTest, ASplitSelectionWithAnUnescortedTrollGoesNowhere) {
    reserve->trolls = 1;
    LeftClick(Slot(UNIT_TROLL).x, Slot(UNIT_TROLL).y);
    // Picking the troll is allowed; only sending it alone is refused, so the room stays dark and
    // the click makes no army.
    EXPECT_EQ(reserve->selectedTrolls, 1);
    Frame();
    EXPECT_FALSE(RoomAt(1)->visible);
    RightClick(Centre(1).x, Centre(1).y);
    EXPECT_TRUE(OfType(OBJ_ARMY).empty());
    EXPECT_EQ(reserve->trolls, 1);
}

TEST_F(CursorTest, TheMinionIsOrderedToAReachableRoom) {
    // CreateForces makes the minion at (0, 0) whatever its room, so the pointer is aimed at the
    // object and not at a room's centre.
    const Vec2 m{minion->transform.x, minion->transform.y};
    Point(m.x, m.y);
    Frame();
    EXPECT_EQ(minion->frame, 1u);
    LeftClick(m.x, m.y);
    ASSERT_TRUE(cursor->minionSelected);
    // From room 1 the minion passes the open link, the repaired bridge and the blocked path.
    for (auto [room, lit] : {std::pair{0, true}, {1, false}, {2, true}, {3, true}, {4, false}})
        EXPECT_EQ(RoomAt(room)->visible, lit) << room;
    RightClick(Centre(4).x, Centre(4).y);
    EXPECT_EQ(minion->state, MinionState::Idle) << "room 4 is out of reach";
    // No new click on the minion is needed: the refused order left it selected. An accepted one
    // ends the selection and darkens the rooms.
    RightClick(Centre(3).x, Centre(3).y);
    EXPECT_EQ(minion->target, 3);
    EXPECT_EQ(minion->state, MinionState::Ordered);
    EXPECT_FALSE(cursor->minionSelected);
    EXPECT_FALSE(RoomAt(3)->visible);
}

TEST_F(CursorTest, AKeyPlacedAndTakenBackThreeTimesCountsThree) {
    OpenTools();
    ASSERT_TRUE(cursor->keyButton->visible);
    Room* room = RoomAt(2);
    // Each round arms the mode with the button, places the key with a right click in the room and
    // takes it back with a right click on the key itself.
    for (int i = 0; i < 3; ++i) {
        ClickButton(cursor->keyButton);
        ASSERT_TRUE(cursor->placingKey);
        Frame();
        EXPECT_TRUE(room->visible);
        EXPECT_FALSE(RoomAt(0)->visible) << "never the reserve's room";
        RightClick(Centre(2).x, Centre(2).y);
        // Asserted because the key's position is read through room->key a few lines below.
        ASSERT_TRUE(room->hasKey);
        EXPECT_FALSE(cursor->placingKey);
        for (int f = 0; f < 40; ++f)
            Frame(); // the key shrinks to its size
        RightClick(room->key->transform.x, room->key->transform.y);
        // Flag and pointer must both be cleared, or the next round would meet a room that seems to
        // have a key.
        EXPECT_FALSE(room->hasKey);
        EXPECT_EQ(room->key, nullptr);
    }
    // One count per round, so placing the same key again counts again.
    for (const char* key : {"Key1", "Key10", "Key25"})
        EXPECT_EQ(Progress(key), 3) << key;
}

TEST_F(CursorTest, LeversGoOnlyWhereThereIsNoneAndNeverIntoRoomZero) {
    OpenTools();
    ClickButton(cursor->leverButton);
    // Room 0 refuses the lever, and the mode is left as well, so it has to be armed again before
    // the next try.
    RightClick(Centre(0).x, Centre(0).y);
    EXPECT_FALSE(RoomAt(0)->hasLever);
    EXPECT_FALSE(cursor->placingLever) << "a click that cannot place ends the mode";
    // The number keys follow the open panel: 2 means the lever here and an orc while the barracks
    // are open.
    PressKey(Input::KEY_2); // the shortcut of the lever button
    EXPECT_TRUE(cursor->placingLever);
    RightClick(Centre(3).x, Centre(3).y);
    EXPECT_TRUE(RoomAt(3)->hasLever);
    EXPECT_EQ(Progress("Button1"), 1);
    PressKey(Input::KEY_2);
    // The mode is armed again, so the lit rooms show where a further lever could go.
    Frame();
    EXPECT_FALSE(RoomAt(3)->visible) << "it already has one";
    EXPECT_TRUE(RoomAt(2)->visible);
}

TEST_F(CursorTest, TrapsGoIntoTheMinionsRoomOnceAndNeverIntoRoomZero) {
    OpenTools();
    // There is no placing step for a trap: the click buys it and puts it straight into room 1,
    // where the minion stands.
    ClickButton(cursor->trapButton);
    ASSERT_TRUE(RoomAt(1)->hasTrap);
    ASSERT_NE(RoomAt(1)->trap, nullptr);
    EXPECT_EQ(RoomAt(1)->trap->type, OBJ_TRAP);
    EXPECT_FLOAT_EQ(RoomAt(1)->trap->transform.scaleX, 50.0f);
    // 200 - 25 = 175; the repeated click below must not charge again.
    EXPECT_EQ(cursor->gold, 175);
    ClickButton(cursor->trapButton);
    EXPECT_EQ(cursor->gold, 175);
    Frame();
    EXPECT_EQ(cursor->trapButton->color, 0xFF464646u);
    // The minion is put into room 0 by hand, so only the rule about that room can refuse the next
    // trap.
    minion->node = 0;
    PressKey(Input::KEY_3);
    EXPECT_FALSE(RoomAt(0)->hasTrap);
    EXPECT_EQ(cursor->gold, 175);
}

TEST_F(CursorTest, PanelsAndTheirShortcuts) {
    OpenTools();
    EXPECT_TRUE(cursor->toolsOpen);
    EXPECT_TRUE(cursor->leverButton->visible);
    PressKey(Input::KEY_B); // B while the tools are open: the barracks instead
    EXPECT_TRUE(cursor->barracksOpen);
    EXPECT_FALSE(cursor->toolsOpen);
    EXPECT_TRUE(cursor->goblinButton->visible);
    EXPECT_FALSE(cursor->leverButton->visible);
    Frame(); // the open panel's banner and pressed button show from the next frame
    EXPECT_TRUE(cursor->barracksBanner->visible);
    EXPECT_EQ(cursor->barracksButton->frame, 1u);
    // Key 1 buys a goblin because the barracks are open.
    PressKey(Input::KEY_1);
    EXPECT_EQ(reserve->goblins, 1);
    // The same key closes the panel it opened.
    PressKey(Input::KEY_B);
    EXPECT_FALSE(cursor->barracksOpen);
    EXPECT_FALSE(cursor->goblinButton->visible);

    // A tutorial has switched the troll button off: no panel shows it.
    cursor->disabledButtons.push_back(OBJ_TROLL_BUTTON);
    PressKey(Input::KEY_B);
    EXPECT_TRUE(cursor->goblinButton->visible);
    EXPECT_FALSE(cursor->trollButton->visible);
    PressKey(Input::KEY_3);
    EXPECT_EQ(reserve->trolls, 0);

    // Outside the planning the panels still switch but nothing is bought.
    TurnClock::turnPhase = TurnPhase::Resolution;
    PressKey(Input::KEY_2);
    EXPECT_EQ(reserve->orcs, 0);
    EXPECT_EQ(cursor->goblinButton->color, 0xFF464646u);
    PressKey(Input::KEY_T);
    EXPECT_TRUE(cursor->toolsOpen);
}

TEST_F(CursorTest, TheEndTurnButtonEndsThePlanningAndShowsItsBanner) {
    // Points at the end-turn button without pressing, to see the hover state alone first.
    Point(3, -335);
    Frame();
    EXPECT_TRUE(cursor->endTurnBanner->visible);
    EXPECT_EQ(cursor->endTurnButton->frame, 1u);
    EXPECT_TRUE(cursor->overHud);
    LeftClick(3, -335);
    EXPECT_EQ(TurnClock::turnPhase, TurnPhase::Resolution);
    // The banner goes in the very frame of the click, although the pointer is still on the button;
    // the grey colour is checked one frame later.
    EXPECT_FALSE(cursor->endTurnBanner->visible);
    Frame();
    EXPECT_EQ(cursor->endTurnButton->color, 0xFF464646u);
}

TEST_F(CursorTest, HoveredUnitButtonGrowsAndShowsItsPanelAfterHalfASecond) {
    OpenBarracks();
    // Read before hovering, as the size to grow from and to come back to.
    const float size = cursor->orcButton->transform.scaleX;
    Point(cursor->orcButton->transform.x, cursor->orcButton->transform.y);
    Frame();
    EXPECT_NEAR(cursor->orcButton->transform.scaleX, size * 1.1f, 1e-4);
    EXPECT_FALSE(cursor->orcInfo->visible);
    // With the frame above this makes 32 frames, about 0.53 s, just past the half second.
    for (int i = 0; i < 31; ++i)
        Frame();
    EXPECT_TRUE(cursor->orcInfo->visible);
    Point(600, -100);
    Frame();
    EXPECT_FALSE(cursor->orcInfo->visible);
    EXPECT_NEAR(cursor->orcButton->transform.scaleX, size, 1e-4);
    // Leaving the button sets the time back to exactly zero, so the next hover waits the full half
    // second again.
    EXPECT_EQ(cursor->unitHoverTime, 0.0f);
}

TEST_F(CursorTest, TooltipsOfTheHudAndTheCountingGold) {
    struct Case {
        float x, y;
        int32_t tip;
    } cases[] = {{506, 357, TIP_LEVEL},       {600, 139, TIP_HEALTH}, {600, 100, TIP_EXPERIENCE},
                 {557, 52, TIP_ATTACK},       {646, 52, TIP_DEFENSE}, {557, 0, TIP_LEVERS},
                 {646, 0, TIP_KEYS},          {589, 200, TIP_FUN},    {-604, -347, TIP_GOLD},
                 {-650, -267, TIP_TURN_TIME}, {-646, 341, TIP_COINS}, {512, -345, TIP_CHAT_LOG}};
    // One point for each tooltip area. The inner loop goes over all the tooltips, so a case passes
    // only if its own highlight and sign are visible and the others are not.
    for (const Case& c : cases) {
        Point(c.x, c.y);
        Frame();
        for (int32_t i = 0; i < kHudTooltipCount; ++i) {
            EXPECT_EQ(cursor->highlights[i]->visible, i == c.tip) << c.tip << " / " << i;
            EXPECT_EQ(cursor->infoSigns[i]->visible, i == c.tip) << c.tip << " / " << i;
        }
    }
    Point(589, 273); // the middle of the fun dial is not part of its ring
    Frame();
    EXPECT_FALSE(cursor->highlights[TIP_FUN]->visible);

    // The shown gold climbs by one each frame from 200 toward 203.
    cursor->gold += 3;
    Frame();
    EXPECT_EQ(cursor->displayedGold, 201);
    EXPECT_EQ(cursor->goldText->GetText(), "201");
    Frame();
    Frame();
    Frame();
    // Three more frames could reach 204; stopping at 203 shows that the count does not overshoot.
    EXPECT_EQ(cursor->goldText->GetText(), "203");
    cursor->earnedCoins = 4;
    Frame();
    // Coins do not count up: the new number is shown after a single frame.
    EXPECT_EQ(cursor->coinsText->GetText(), "4");
}

TEST_F(CursorTest, ClosingThePlanningDropsTheTurnsState) {
    // Sets up one of each thing a turn can leave open: a used purchase limit, a placing mode and a
    // selection.
    reserve->goblins = 1;
    cursor->goblinsBoughtThisTurn = 2;
    cursor->placingKey = true;
    LeftClick(Slot(UNIT_GOBLIN).x, Slot(UNIT_GOBLIN).y);
    ASSERT_EQ(cursor->selectedArmy, reserve);
    cursor->ClosePlanning();
    EXPECT_EQ(cursor->goblinsBoughtThisTurn, 0);
    EXPECT_FALSE(cursor->placingKey);
    EXPECT_EQ(cursor->selectedArmy, nullptr);
    EXPECT_EQ(reserve->selectedGoblins, 0);
    // Covers all five rooms of the dungeon, since both the placing mode and the selection can
    // light rooms.
    for (int32_t r = 0; r < 5; ++r)
        EXPECT_FALSE(RoomAt(r)->visible);
}

TEST_F(CursorTest, NothingHappensWhilePausedOrHeldByATutorial) {
    // One goblin in the reserve, so that the click would select it if it were not held back.
    reserve->goblins = 1;
    // The flags are tried one at a time, and each is cleared before the next, so either alone has
    // to stop the click.
    for (bool* flag : {&Level::paused, &Level::tutorialHold}) {
        *flag = true;
        LeftClick(Slot(UNIT_GOBLIN).x, Slot(UNIT_GOBLIN).y);
        EXPECT_EQ(reserve->selectedGoblins, 0);
        EXPECT_FLOAT_EQ(cursor->transform.x, Slot(UNIT_GOBLIN).x) << "the pointer still follows";
        *flag = false;
    }
}

} // namespace
