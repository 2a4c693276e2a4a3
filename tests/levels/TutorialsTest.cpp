// The tutorial lessons driven through the level state on the shipped level files: the buttons
// each lesson switches off, the minion lesson's clicks, a presented page that holds the game
// until its okay button, the page growing under the pointer in its corner, the lever lesson's
// lever and its restart, and the purchases of the unit lesson.
#include "LevelTestSupport.h"

#include "app/GameStateManager.h"
#include "app/Input.h"
#include "forces/Army.h"
#include "forces/Cursor.h"
#include "forces/Minion.h"
#include "hero/Player.h"
#include "levels/LevelState.h"
#include "levels/Room.h"
#include "levels/Tutorials.h"
#include "menus/SaveSlots.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

#include <algorithm>

namespace {

// Gives a null texture for every name, so the lessons run without a GL context or any picture
// being loaded.
Texture* NoTexture(const std::string&, const char*) {
    return nullptr;
}
void NoRelease(Texture*) {}

// Runs whole lessons through the level state: SetUp loads it once, Enter starts a lesson, and
// Frame, Click and PointAt play it. Nearly everything touched here is global, so TearDown puts it
// back for the next test.
class TutorialsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/pw_tutorials_XXXXXX";
        saves = mkdtemp(pattern);
        setenv("XDG_DOCUMENTS_DIR", saves.c_str(), 1);
        ResourceManager::Reset();
        ResourceManager::SetTextureBackend(NoTexture, NoRelease);
        SoundSystem::Reset();
        menus::SaveSlots::Reset();
        menus::Achievements::Reset();
        Tutorials::Reset();
        // The frame counts in the tests rest on this step: 60 frames are one second, so
        // Frames(120) gives the page two seconds to fly.
        FrameRateController::frameTime = 1.0 / 60.0;
        Input::Reset();
        Input::hasFocus = true;
        // Far from every button, room and the page.
        Input::mouseX = 600.0f;
        Input::mouseY = -380.0f;
        // The root has to be the source tree before Load runs, since the shipped level files are
        // read from there.
        AssetPaths::SetRoot(PENNYWICK_SOURCE_DIR);
        LevelState::Load();
    }
    void TearDown() override {
        // Undoes Init and then Load, in the reverse of the order in which they ran.
        LevelState::Free();
        LevelState::Unload();
        Tutorials::Reset();
        ResourceManager::Reset();
        ResourceManager::UseDefaultTextureBackend();
        AssetPaths::SetRoot(".");
        Input::Reset();
        Input::hasFocus = false;
        GameStateManager::current = GameStateManager::next = GameStateManager::previous = 0;
        FrameRateController::frameTime = 0.0;
        std::filesystem::remove_all(saves);
    }
    // Starts a lesson as if it were chosen from the main menu; the lesson number is also the state
    // number. Current and next are made equal so that no state change is pending when the lesson
    // begins. A test that enters a second lesson must call LevelState::Free and Tutorials::Reset
    // first.
    void Enter(int32_t lesson) {
        GameStateManager::previous = GS_MAIN_MENU;
        GameStateManager::current = GameStateManager::next = lesson;
        LevelState::Init();
        page = ObjectManager::FindObjectByType(OBJ_TUTORIAL_SCRIPT);
        ASSERT_NE(page, nullptr);
    }
    void Frame() {
        LevelState::Update();
        LevelState::Draw(); // the fades run their clock in the draw
        // No input layer runs here to age a press, so it is cleared by hand. A click thus lasts
        // exactly one frame and cannot answer two steps in a row.
        Input::mouseButtons[0] = Input::mouseButtons[1] = 0;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    void PointAt(float x, float y) {
        Input::mouseX = x;
        Input::mouseY = y;
    }
    // Moves the pointer, presses the button and runs the frame that sees the press. Button 0
    // presses okay and button 1 is the right button. The pointer stays where it was put, so later
    // frames still hover there.
    void Click(int button, float x, float y) {
        PointAt(x, y);
        Input::mouseButtons[button] = 2;
        Frame();
    }
    // The lesson's step is the current state of the page object's own state machine.
    int32_t Step() const { return page->states.currentState; }

    std::string saves;
    // Looked up again by each Enter, because a test may go through several lessons.
    GameObj* page = nullptr;
};

// The button lists are compared in order, not as sets: lessons 1 and 2 switch off the same eight
// types, but 28 and 29 change places.
TEST_F(TutorialsTest, EachLessonSwitchesOffItsButtonsAndShowsOrHidesTheReserve) {
    struct Case {
        int32_t lesson;
        std::vector<int32_t> off;
        bool reserve;
    };
    const Case cases[] = {
        {1, {32, 23, 24, 25, 34, 28, 29, 30}, false}, {2, {32, 23, 24, 25, 34, 29, 28, 30}, false},
        {3, {32, 23, 24, 25, 30, 28}, false},         {4, {32, 23, 24, 25, 34, 28, 29, 30}, true},
        {5, {32, 23, 24, 25, 28, 29}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lesson);
        Enter(c.lesson);
        Frame();
        ASSERT_NE(Tutorials::tutorialCursor, nullptr);
        EXPECT_EQ(Tutorials::tutorialCursor->disabledButtons, c.off);
        for (int32_t type : c.off)
            EXPECT_FALSE(ObjectManager::FindObjectByType(type)->visible) << type;
        EXPECT_EQ(ObjectManager::FindObjectByType(OBJ_RESERVE_ARMY)->visible, c.reserve);
        // The buttons stay hidden while the lesson runs.
        Frames(120);
        if (c.lesson == 1) {
            for (int32_t type : c.off)
                EXPECT_FALSE(ObjectManager::FindObjectByType(type)->visible) << type;
        }
        // Each lesson needs a fresh level, while the data read by Load stays in place for all
        // five.
        LevelState::Free();
        Tutorials::Reset();
    }
}

TEST_F(TutorialsTest, MinionLessonTakesAnySelectionAndARightClickOnRoom3OnlyWhileSelected) {
    Enter(1);
    Frames(2);
    ASSERT_EQ(Step(), 1);
    EXPECT_TRUE(Tutorials::worldHighlight->visible);
    // Selected by any means: step 1 is done.
    Tutorials::tutorialCursor->minionSelected = true;
    // The flag is set directly, without a click, so this frame shows that the step looks at the
    // selection and not at how it was made.
    Frame();
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(page->frame, 1u);

    Room* room3 = FindRoom(3);
    ASSERT_NE(room3, nullptr);
    Tutorials::tutorialCursor->minionSelected = false;
    // The click is right in button and place, so the missing selection alone must keep the lesson
    // at step 2.
    Click(1, room3->transform.x, room3->transform.y);
    EXPECT_EQ(Step(), 2) << "not selected";
    Tutorials::tutorialCursor->minionSelected = true;
    Click(1, room3->transform.x, room3->transform.y);
    Frame();
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(page->frame, 2u);
    // Only the right button counts: the keys, levers and traps stay hidden.
    EXPECT_FALSE(ObjectManager::FindObjectByType(OBJ_KEY_BUTTON)->visible);
}

// Follows one page from the middle of the screen, 315 wide with the game held, to its corner, 150
// wide with the game running.
TEST_F(TutorialsTest, APresentedPageHoldsAndDarkensUntilOkayThenGoesBackToItsCorner) {
    Enter(5);
    Frames(2);
    ASSERT_EQ(Step(), 2);
    EXPECT_TRUE(Level::tutorialHold);
    EXPECT_TRUE(LevelState::fadeOverlay->visible);
    EXPECT_FLOAT_EQ(page->transform.scaleX, 315.0f);
    // The two armies of the trap lesson.
    Room* trolls = FindRoom(3);
    Room* goblins = FindRoom(5);
    ASSERT_TRUE(trolls && trolls->army && goblins && goblins->army);
    EXPECT_EQ(trolls->army->trolls, 2);
    EXPECT_EQ(goblins->army->goblins, 2);
    EXPECT_EQ(trolls->army->state, ArmyState::Stationed);

    Frames(120); // the page has flown to the middle
    EXPECT_NEAR(page->transform.x, 0.0f, 1.0f);
    GameObj* okay = Tutorials::tutorialOkay;
    PointAt(okay->transform.x, okay->transform.y);
    Frame();
    EXPECT_EQ(okay->frame, 1u);
    // The frame is checked before each click, so frames 0, 1 and 2 are seen in turn. All three
    // clicks leave the game held; the fourth, after the loop, lets it go.
    for (uint32_t shown = 0; shown < 3; ++shown) {
        EXPECT_EQ(page->frame, shown);
        Click(0, okay->transform.x, okay->transform.y);
        EXPECT_TRUE(Level::tutorialHold);
    }
    Click(0, okay->transform.x, okay->transform.y);
    EXPECT_FALSE(Level::tutorialHold);
    EXPECT_FALSE(okay->visible);
    // The pointer leaves the page first, because a page under the pointer in its corner would grow
    // and not stay 150 wide.
    PointAt(600.0f, -380.0f);
    Frames(120);
    EXPECT_FALSE(LevelState::fadeOverlay->visible);
    EXPECT_FLOAT_EQ(page->transform.scaleX, 150.0f);
    // Positions are centres and y points up. A page of 150 by 120 with its top left corner at
    // (-645, 290) has its centre at (-570, 230).
    EXPECT_NEAR(page->transform.x, -645.0f + 75.0f, 1.0f);
    EXPECT_NEAR(page->transform.y, 290.0f - 60.0f, 1.0f);
}

TEST_F(TutorialsTest, PointingAtThePageInItsCornerGrowsItWithItsTopLeftCornerFixed) {
    Enter(1);
    Frames(60);
    // The pointer stays at the small page's centre, about (-570, 230). The growing page moves its
    // own centre right and down, but at 315 by 252 it still covers that point, so the growth goes
    // on.
    PointAt(page->transform.x, page->transform.y);
    Frames(90);
    // The last growth step may carry it a little past 315 (each step is up to 14 %).
    EXPECT_GE(page->transform.scaleX, 315.0f);
    // The last step starts below 315, so at 14 % it ends below 359.1; the bound of 362.25 leaves a
    // little room.
    EXPECT_LT(page->transform.scaleX, 315.0f * 1.15f);
    EXPECT_NEAR(page->transform.scaleY / page->transform.scaleX, 0.8f, 0.001f);
    EXPECT_NEAR(page->transform.x - page->transform.scaleX / 2.0f, -645.0f, 2.0f);
    EXPECT_NEAR(page->transform.y + page->transform.scaleY / 2.0f, 290.0f, 2.0f);
    PointAt(600.0f, -380.0f);
    Frame();
    // Going back takes a single frame; there are no shrinking steps to match the growth.
    EXPECT_FLOAT_EQ(page->transform.scaleX, 150.0f);
    EXPECT_FLOAT_EQ(page->transform.scaleY, 120.0f);
}

TEST_F(TutorialsTest, LeverLessonPlacesItsLeverUncountedAndRestartsWhenTheLeverIsLost) {
    // Placing a lever normally counts for these three keys. With a threshold of 1, a single
    // counted lever would be enough for Button1, so a wrongly counted one would show in the checks
    // below.
    menus::Achievements::Get("Button1").max = 1;
    menus::Achievements::Get("Button10").max = 10;
    menus::Achievements::Get("Button25").max = 25;
    Enter(3);
    Frames(2);
    Room* room3 = FindRoom(3);
    ASSERT_NE(room3, nullptr);
    EXPECT_TRUE(room3->hasLever);
    EXPECT_EQ(menus::Achievements::Get("Button1").current, 0);
    EXPECT_FALSE(menus::Achievements::Get("Button1").gained);
    EXPECT_EQ(menus::Achievements::Get("Button10").current, 0);
    EXPECT_EQ(menus::Achievements::NoticeCount(), 0u);
    EXPECT_EQ(Step(), 2);

    // The hero taking the lever in room 3 completes the step.
    Level::hero->currentRoom = 3;
    room3->hasLever = false;
    Frame();
    // With the hero in room 3 a missing lever is not a loss, even before his lever count goes up,
    // so no restart is asked for.
    EXPECT_EQ(GameStateManager::next, 3);
    Level::hero->levers = 1;
    Frame();
    EXPECT_EQ(Step(), 3);
    LevelState::Free();
    Tutorials::Reset();

    // The lever gone while the hero is elsewhere: the lesson starts over.
    Enter(3);
    Frames(2);
    Level::hero->currentRoom = 1;
    // The room is looked up again, since room3 was found in the level freed above.
    FindRoom(3)->hasLever = false;
    // The change waits for the fade out; then the state manager would take it.
    bool restarted = false;
    // At most 150 frames, or 2.5 s, so a restart that is not asked for fails the test and does not
    // hang it.
    for (int i = 0; i < 150 && !restarted; ++i) {
        Frame();
        restarted = GameStateManager::next == GS_RESTART;
    }
    EXPECT_TRUE(restarted);
}

// Plays the purchases by setting the cursor's fields, so each condition is tried without buying
// anything.
TEST_F(TutorialsTest, UnitLessonWaitsForTwoGoblinsThenForGoldBelow101) {
    Enter(4);
    Frames(2);
    ASSERT_EQ(Step(), 2);
    Frames(60);
    GameObj* okay = Tutorials::tutorialOkay;
    Click(0, okay->transform.x, okay->transform.y);
    Click(0, okay->transform.x, okay->transform.y);
    EXPECT_FALSE(Level::tutorialHold);
    EXPECT_TRUE(ObjectManager::FindObjectByType(OBJ_BARRACKS_BUTTON)->visible);
    EXPECT_EQ(Step(), 3);
    Cursor* cursor = Tutorials::tutorialCursor;
    cursor->barracksOpen = true;
    // The open barracks carry the lesson from step 3 to step 5, which takes more than the one
    // frame a single change would need.
    Frames(3);
    EXPECT_EQ(Step(), 5);
    EXPECT_TRUE(ObjectManager::FindObjectByType(OBJ_GOBLIN_BUTTON)->visible);
    // 175 gold is still too much to leave step 5, while 150 is low enough.
    cursor->gold = 175;
    Frame();
    EXPECT_EQ(Step(), 5);
    cursor->gold = 150;
    Frame();
    EXPECT_EQ(Step(), 6);
}

} // namespace
