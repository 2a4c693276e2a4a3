// Armies: the number labels of collapsed and expanded armies, the drawn slots, where a
// selection may go, the door arrow through the turn phases, and merging.
#include "ForcesTestSupport.h"

#include "objects/SpriteText.h"

#include <cmath>

namespace {

using forcestest::ForcesFixture;

// These tests call the army's own methods instead of running whole frames. Only the dungeon is
// loaded here; cursor, minion and reserve stay null until a test calls CreateForces.
class ArmyTest : public ForcesFixture {
  protected:
    void SetUp() override {
        ForcesFixture::SetUp();
        // Must follow the base SetUp, which makes the scratch folder that the level file is
        // written into.
        LoadDungeon();
    }
    // Builds a stationed army of 60 by 60 at the centre of a room. The rooms must be loaded first,
    // because Centre reads the room object. The room's own army pointer is not set, so a test that
    // needs the room to know its army must set it. ObjectManager owns the result, and TearDown
    // destroys it.
    Army* MakeArmy(int32_t node, int32_t g, int32_t o, int32_t t, bool expanded = false) {
        const Vec2 c = Centre(node);
        auto* a = ObjectManager::Create(new Army(), OBJ_ARMY, c, 15, Vec2{60, 60});
        a->node = a->target = node;
        a->goblins = g;
        a->orcs = o;
        a->trolls = t;
        a->expanded = expanded;
        a->state = ArmyState::Stationed;
        return a;
    }
    static std::string Text(const Army* a, int32_t label) { return a->labels[label]->GetText(); }
};

TEST_F(ArmyTest, CollapsedArmyShowsOneFractionAboveAndTheSelectionBelowOnceThereIsOne) {
    Army* a = MakeArmy(1, 2, 0, 1);
    a->Update();
    // The order is goblins, orcs, trolls, and zeros are kept. The middle label carries the whole
    // text, so the outer two must be empty.
    EXPECT_EQ(Text(a, LABEL_ORCS), "2/0/1");
    for (int32_t l : {LABEL_GOBLINS, LABEL_TROLLS, LABEL_SELECTED_GOBLINS, LABEL_SELECTED_ORCS,
                      LABEL_SELECTED_TROLLS})
        EXPECT_EQ(Text(a, l), "") << "label " << l;
    // Above the army, moved left by a third and a half of its width.
    const SpriteText* total = a->labels[LABEL_ORCS];
    EXPECT_FLOAT_EQ(total->transform.x, a->transform.x - 60.0f / 3.5f);
    // 30 is half the army's height, so the text sits at 30 + 2.4 = 32.4 above the centre; y grows
    // upward.
    EXPECT_FLOAT_EQ(total->transform.y, a->transform.y + 30.0f + 12.0f / 5.0f);

    a->selectedGoblins = 1;
    a->selectedTotal = 1;
    a->Update();
    EXPECT_EQ(Text(a, LABEL_SELECTED_ORCS), "1/0/0");
    EXPECT_EQ(Text(a, LABEL_SELECTED_TROLLS), "");
    EXPECT_LT(a->labels[LABEL_SELECTED_ORCS]->transform.y, a->transform.y);
    EXPECT_EQ(a->labels[LABEL_SELECTED_ORCS]->color, 0xFFFFFFFFu);
}

TEST_F(ArmyTest, ExpandedArmyShowsEachCountAndOnlyTheSelectionsThatAreNotZero) {
    Army* a = MakeArmy(1, 3, 0, 2, true);
    a->selectedTrolls = 1;
    // Hidden on purpose: the texts must still be refreshed while the labels take over the army's
    // invisibility, which the loop at the end checks.
    a->visible = false;
    a->Update();
    EXPECT_EQ(Text(a, LABEL_GOBLINS), "3");
    EXPECT_EQ(Text(a, LABEL_ORCS), "0");
    EXPECT_EQ(Text(a, LABEL_TROLLS), "2");
    EXPECT_EQ(Text(a, LABEL_SELECTED_GOBLINS), "");
    EXPECT_EQ(Text(a, LABEL_SELECTED_TROLLS), "1");
    EXPECT_FLOAT_EQ(a->labels[LABEL_GOBLINS]->transform.x, a->transform.x - 35.0f);
    // Expanded, the rows sit closer to the slots.
    EXPECT_FLOAT_EQ(a->labels[LABEL_ORCS]->transform.y, a->transform.y + 30.0f - 12.0f / 5.0f);
    for (const SpriteText* label : a->labels)
        EXPECT_FALSE(label->visible);
}

// QuadFor works straight from the army's fields, so each case only sets the hovered slot and asks
// again, without an Update between. One goblin, no orc and one damaged troll cover the filled,
// empty and hurt slots.
TEST_F(ArmyTest, DrawnQuadsFollowCountsHoverAndDamage) {
    Army* a = MakeArmy(1, 1, 0, 1, true);
    a->trollDamaged = true;

    struct Case {
        uint8_t hovered;
        uint8_t quad;
        const char* texture;
        uint32_t tint;
        float size;
    } cases[] = {
        // An empty slot is grey and does not grow under the pointer.
        {kHoverOrc, kHoverOrc, "Orc", 0xFF787878, 42.0f},
        {kHoverGoblin, kHoverGoblin, "GoblinHL", 0xFFFFFFFF, 42.0f * 1.1f},
        {kHoverNothing, kHoverGoblin, "Goblin", 0xFFFFFFFF, 42.0f},
        {kHoverTroll, kHoverTroll, "TrollHL", 0xFFFF0000, 42.0f * 1.1f},
    };
    for (const Case& c : cases) {
        a->hoveredSlot = c.hovered;
        const Army::Quad q = a->QuadFor(c.quad);
        EXPECT_STREQ(q.texture, c.texture) << int(c.quad);
        EXPECT_EQ(q.tint, c.tint) << int(c.quad);
        EXPECT_NEAR(q.width, c.size, 1e-4) << int(c.quad);
    }
    EXPECT_FLOAT_EQ(a->QuadFor(kHoverTroll).x, a->transform.x + 35.0f);

    // Collapsed, there is a single icon: hovering enlarges it from 60 to 60 * 1.1 = 66, and damage
    // picks another texture name where the expanded slot used a red tint.
    a->expanded = false;
    a->hoveredSlot = kHoverIcon;
    EXPECT_STREQ(a->QuadFor(kHoverIcon).texture, "ArmyHL_TrollDmg");
    EXPECT_NEAR(a->QuadFor(kHoverIcon).width, 66.0f, 1e-4);
    a->trollDamaged = false;
    a->hoveredSlot = kHoverNothing;
    EXPECT_STREQ(a->QuadFor(kHoverIcon).texture, "Army");
}

TEST_F(ArmyTest, WhereASelectionMayGo) {
    struct Case {
        int32_t g, o, t;
        int32_t to;
        bool allowed;
        const char* why;
    } cases[] = {
        {1, 0, 0, 0, true, "open link"},
        {0, 1, 1, 0, true, "a troll escorted by an orc"},
        {1, 0, 2, 0, false, "two trolls, one goblin"},
        {0, 2, 0, 2, true, "repaired bridge without goblins"},
        {1, 2, 0, 2, false, "repaired bridge with a goblin"},
        {0, 1, 0, 3, false, "blocked path"},
        {0, 1, 0, 4, false, "not a neighbour"},
        {0, 1, 0, 1, false, "its own room while stationed"},
    };
    // Three of each kind, so that no selection in the table exceeds what the army has. The answer
    // depends on the selected counts and on the link from room 1, not on the army's full strength.
    Army* a = MakeArmy(1, 3, 3, 3);
    for (const Case& c : cases) {
        a->selectedGoblins = c.g;
        a->selectedOrcs = c.o;
        a->selectedTrolls = c.t;
        EXPECT_EQ(a->CanMoveTo(c.to), c.allowed) << c.why;
    }
    // Waiting at a door, it may always turn back, even with an unescorted troll.
    a->state = ArmyState::AtDoor;
    // Room 1 is still the army's node, the same destination the last table row refused while it
    // was stationed.
    a->target = 0;
    a->selectedGoblins = a->selectedOrcs = 0;
    a->selectedTrolls = 1;
    EXPECT_TRUE(a->CanMoveTo(1));
}

TEST_F(ArmyTest, DoorArrowGoesWhenTheMovesStartAndComesBackInTheNextPlanning) {
    Army* a = MakeArmy(1, 1, 0, 0);
    a->state = ArmyState::AtDoor;
    a->target = 2;
    // The first Update at the door creates the arrow; nothing else in the test makes one.
    a->Update();
    ASSERT_NE(a->arrow, nullptr);
    EXPECT_EQ(a->arrow->type, OBJ_ARROW_MARKER);
    // Room 2 lies straight to the right of room 1: the arrow points along +x, 30 units out.
    EXPECT_NEAR(a->arrow->transform.angle, 0.0f, 1e-3);
    EXPECT_NEAR(a->arrow->transform.x, a->transform.x + 30.0f, 1e-3);
    EXPECT_FLOAT_EQ(a->arrow->transform.scaleX, 40.0f);

    // Standing on its door point, as it waits there, it still points through the doorway.
    Army* onDoor = MakeArmy(1, 1, 0, 0);
    const DoorPoint* door = LevelGraph::FindDoor(1, 3);
    onDoor->transform.x = door->x;
    onDoor->transform.y = door->y;
    onDoor->state = ArmyState::AtDoor;
    onDoor->target = 3;
    onDoor->Update();
    ASSERT_NE(onDoor->arrow, nullptr);
    EXPECT_NEAR(onDoor->arrow->transform.angle, -90.0f, 1e-3); // room 3 lies below room 1
    EXPECT_NEAR(onDoor->arrow->transform.y, door->y - 30.0f, 1e-3);

    TurnClock::turnPhase = TurnPhase::Resolution;
    // Kept before the Update, which clears a->arrow; the old object can still be asked whether it
    // is alive.
    GameObj* first = a->arrow;
    a->Update();
    EXPECT_EQ(a->arrow, nullptr);
    EXPECT_FALSE(first->alive);

    // Leaving the resolution is not enough: the arrow stays away through the combat and returns
    // with the planning.
    TurnClock::turnPhase = TurnPhase::HeroCombat;
    a->Update();
    EXPECT_EQ(a->arrow, nullptr);
    TurnClock::turnPhase = TurnPhase::Planning;
    a->Update();
    EXPECT_NE(a->arrow, nullptr);
}

TEST_F(ArmyTest, MergingAddsTheCountsAndLetsTheCursorForgetTheMergedArmy) {
    CreateForces();
    Army* into = MakeArmy(1, 1, 1, 0);
    Army* from = MakeArmy(2, 2, 0, 1);
    from->selectedGoblins = 2;
    from->orcDamaged = true;
    // Without the reset checked below, the cursor would go on pointing at an army that no longer
    // lives.
    cursor->selectedArmy = from;
    // Taken before the merge, to check that the labels go with their army.
    SpriteText* label = from->labels[0];
    MergeArmies(into, from);
    EXPECT_EQ(into->goblins, 3);
    EXPECT_EQ(into->orcs, 1);
    EXPECT_EQ(into->trolls, 1);
    // Only the counts are added up: the two picked goblins and the damage mark of the merged army
    // are dropped.
    EXPECT_EQ(into->selectedGoblins, 0);
    EXPECT_FALSE(into->orcDamaged);
    EXPECT_EQ(cursor->selectedArmy, nullptr);
    EXPECT_FALSE(from->alive);
    EXPECT_FALSE(label->alive);
}

TEST_F(ArmyTest, ResetSelectionKeepsTheReserveArmysPicks) {
    CreateForces();
    Army* field = MakeArmy(1, 2, 0, 0, true);
    // Both armies get the same numbers, so any difference afterwards comes from the kind of army
    // alone. Both also start expanded: the field army through MakeArmy, the reserve through
    // CreateForces.
    for (Army* a : {field, reserve}) {
        a->goblins = 2;
        a->selectedGoblins = 2;
        a->selectedTotal = 2;
        a->ResetSelection();
    }
    EXPECT_EQ(field->selectedGoblins, 0);
    EXPECT_FALSE(field->expanded);
    EXPECT_EQ(reserve->selectedGoblins, 2);
    EXPECT_TRUE(reserve->expanded);
}

} // namespace
