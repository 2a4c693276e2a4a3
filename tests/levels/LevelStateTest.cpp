// The level state driven frame by frame without a window, on the shipped level files: what
// Init creates and in which order, pause and Escape with the exit question, focus loss, the
// fade that holds every change of state, and the ends of a lost game.
#include "LevelTestSupport.h"

#include "app/GameStateManager.h"
#include "app/Input.h"
#include "app/SaveFolder.h"
#include "forces/Army.h"
#include "forces/Cursor.h"
#include "graphics/Texture.h"
#include "hero/Player.h"
#include "levels/LevelState.h"
#include "levels/Room.h"
#include "menus/SaveFile.h"
#include "menus/SaveSlots.h"
#include "objects/ParticleEmitter.h"
#include "objects/SpriteText.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

#include <algorithm>
#include <fstream>

namespace {

// Takes the place of the texture loader. Every request gets null, so the levels can be made and
// drawn with no window or graphics device.
Texture* NoTexture(const std::string&, const char*) {
    return nullptr;
}
// The counterpart of NoTexture: nothing was loaded, so there is nothing to give back.
void NoRelease(Texture*) {}

// A save folder of the test's own (the level saves its slot at the start when one is chosen).
class SaveFolderForTest {
  public:
    SaveFolderForTest() {
        // A local array and not a literal, because mkdtemp writes the unique suffix over the six X
        // characters in place.
        char pattern[] = "/tmp/pw_levelstate_XXXXXX";
        root = mkdtemp(pattern);
        // Points the documents folder at the new directory for this process; the 1 replaces a
        // value that is already set.
        setenv("XDG_DOCUMENTS_DIR", root.c_str(), 1);
    }
    ~SaveFolderForTest() { std::filesystem::remove_all(root); }
    std::string root;
};

// Drives LevelState through its own calls in the order Load, Init, Update and Draw per frame,
// Free, Unload. These are static, shared states, so SetUp and TearDown both reset them to keep one
// test from leaking into the next.
class LevelStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResourceManager::Reset();
        // Has to be in place before LevelState::Load below, or the loading would go to the real
        // texture backend.
        ResourceManager::SetTextureBackend(NoTexture, NoRelease);
        SoundSystem::Reset();
        menus::SaveSlots::Reset();
        // A fixed step makes frame counts stand for time: 60 frames are one second, 20 a third of
        // a second.
        FrameRateController::frameTime = 1.0 / 60.0;
        Input::Reset();
        // Without the focus the level would pause itself in its first frame, as the focus test
        // below shows.
        Input::hasFocus = true;
        Input::mouseX = Input::mouseY = 0.0f;
        AssetPaths::SetRoot(PENNYWICK_SOURCE_DIR);
        LevelState::Load();
    }
    void TearDown() override {
        // Free and Unload run only for a level that is still entered. A test that frees a level
        // itself clears the flag, so the level is not freed a second time here.
        if (entered) {
            LevelState::Free();
            LevelState::Unload();
        }
        ResourceManager::Reset();
        ResourceManager::UseDefaultTextureBackend();
        AssetPaths::SetRoot(".");
        Input::Reset();
        Input::hasFocus = false;
        GameStateManager::current = GameStateManager::next = GameStateManager::previous = 0;
        FrameRateController::frameTime = 0.0;
    }
    // Sets the manager as if the game had just moved from one state to another. With current and
    // next equal no change is pending, so a test sees a requested change as soon as next differs
    // from level.
    void Enter(int32_t level, int32_t from = GS_MAIN_MENU) {
        GameStateManager::previous = from;
        GameStateManager::current = GameStateManager::next = level;
        LevelState::Init();
        entered = true;
    }
    // One frame; a key goes down in it.
    void Frame(int key = 0) {
        // The key is set before Update and cleared after Draw, so a press lasts exactly one frame.
        // Key 0 means no key.
        if (key) Input::keys[key] = 2;
        LevelState::Update();
        LevelState::Draw();
        if (key) Input::keys[key] = 0;
        Input::mouseButtons[0] = 0;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Puts the mouse on the object's present position and runs one frame, which also releases the
    // button. Items that slide in must have arrived first, and the frame counts in any timing.
    void Click(const GameObj* obj) {
        Input::mouseX = obj->transform.x;
        Input::mouseY = obj->transform.y;
        Input::mouseButtons[0] = 2;
        Frame();
    }
    // Finds a pause menu item by its exact name, or gives null. The tests use the result
    // unchecked, so the names there must match those of the level.
    GameObj* PauseItem(const std::string& name) {
        for (auto& item : LevelState::pauseItems)
            if (item.name == name) return item.object;
        return nullptr;
    }
    // As a member it is built before SetUp and destroyed after TearDown, so the folder exists for
    // as long as the level does.
    SaveFolderForTest folder;
    bool entered = false;
};

TEST_F(LevelStateTest, InitMakesTheRoomsFirstThenTheLevelsObjectsInTheirOrder) {
    Enter(1);
    const int32_t rooms = LevelGraph::roomCount;
    ASSERT_EQ(rooms, 7);
    std::vector<int32_t> types;
    for (GameObj* obj : ObjectManager::objects)
        types.push_back(obj->type);
    for (int32_t id = 0; id < rooms; ++id) {
        ASSERT_EQ(types[static_cast<size_t>(id)], OBJ_ROOM);
        EXPECT_EQ(ObjectManager::FindObjectById(id)->type, OBJ_ROOM);
    }
    // The level's own objects follow in this order (each may bring helpers of its own).
    const std::vector<int32_t> order{OBJ_HUD_SPRITE,
                                     OBJ_BACKGROUND,
                                     OBJ_PARALLAX_BACKGROUND,
                                     OBJ_HUD_SCREEN_PANEL,
                                     OBJ_HUD_PANEL_ALWAYS,
                                     OBJ_HUD_PANEL_TOOLS,
                                     OBJ_HUD_PANEL_BARRACKS,
                                     OBJ_FUN_METER,
                                     OBJ_HERO,
                                     OBJ_MINION,
                                     OBJ_CURSOR,
                                     OBJ_RESERVE_ARMY,
                                     OBJ_GOBLIN_BUTTON,
                                     OBJ_ORC_BUTTON,
                                     OBJ_TROLL_BUTTON,
                                     OBJ_LEVER_BUTTON,
                                     OBJ_KEY_BUTTON,
                                     OBJ_TRAP_BUTTON,
                                     OBJ_END_TURN_BUTTON,
                                     OBJ_BARRACKS_BUTTON,
                                     OBJ_TOOLS_BUTTON,
                                     OBJ_PAUSE_MENU,
                                     OBJ_PAUSE_SCREEN_PANEL};
    auto at = types.begin() + rooms;
    for (int32_t type : order) {
        // Searches onward from the last match, so helper objects in between are skipped, while a
        // type that only occurs earlier runs to the end and fails.
        at = std::find(at, types.end(), type);
        ASSERT_NE(at, types.end()) << "type " << type << " missing or out of order";
    }
    // The search above stops at the first pause menu item, so their number is checked separately.
    EXPECT_EQ(std::count(types.begin(), types.end(), OBJ_PAUSE_MENU), 6);

    // The reserve army waits in the lair; the hero stands in the entrance room.
    ASSERT_NE(Level::cursor, nullptr);
    Army* reserve = Level::cursor->reserveArmy;
    ASSERT_NE(reserve, nullptr);
    EXPECT_FLOAT_EQ(reserve->transform.x, FindRoom(0)->transform.x);
    EXPECT_EQ(FindRoom(0)->army, reserve);
    ASSERT_NE(Level::hero, nullptr);
    EXPECT_EQ(Level::hero->currentRoom, 1);
    EXPECT_FALSE(Level::paused);
    EXPECT_EQ(LevelState::welcomeMessage, nullptr);
}

TEST_F(LevelStateTest, TheLastDungeonShrinksItsActorsAndTheFirstRealLevelWelcomesAfterLessonFive) {
    Enter(9);
    EXPECT_FLOAT_EQ(Level::hero->transform.scaleX, 35.75f);
    EXPECT_FLOAT_EQ(Level::unitSize.x, 39.0f);
    EXPECT_FLOAT_EQ(Level::cursor->reserveArmy->transform.scaleY, 39.0f);
    // Only Free, without Unload: what SetUp loaded serves the next Enter too.
    LevelState::Free();
    entered = false;

    // The same level is entered twice, and only the previous state differs: 5 brings the welcome,
    // the main menu does not.
    Enter(6, 5);
    ASSERT_NE(LevelState::welcomeMessage, nullptr);
    ASSERT_NE(LevelState::okayButton, nullptr);
    Frames(2);
    Click(LevelState::okayButton);
    EXPECT_EQ(LevelState::welcomeMessage, nullptr);
    LevelState::Free();
    entered = false;

    Enter(6, GS_MAIN_MENU); // a resumed slot is not welcomed
    EXPECT_EQ(LevelState::welcomeMessage, nullptr);
}

TEST_F(LevelStateTest, TheHudShowsTheSlotsGoldFromTheFirstFrame) {
    menus::SaveRecord record;
    record.gameState = 7;
    record.playerName = "GLD";
    record.progress.gold = 350;
    // The stream is a temporary that closes at the end of this statement, so the whole record is
    // on disk before Enter.
    std::ofstream(SaveFolder() + "Save1") << menus::FormatSaveFile(record);
    menus::SaveSlots::slotFile = "Save1";
    Enter(7);
    Frame();
    EXPECT_EQ(Level::cursor->gold, 350);
    EXPECT_EQ(Level::cursor->goldText->GetText(), "350");
    // Spending counts the shown gold down from there.
    Level::cursor->gold -= 2;
    Frames(2);
    EXPECT_EQ(Level::cursor->goldText->GetText(), "348");
}

TEST_F(LevelStateTest, EscapeOpensThePauseMenuAndClosesTheExitQuestionBeforeTheMenu) {
    Enter(2);
    Frames(3);
    Frame(Input::KEY_ESCAPE);
    EXPECT_TRUE(Level::paused);
    EXPECT_TRUE(Level::cursor->disabled);
    EXPECT_TRUE(PauseItem("ThePixel")->visible);
    Frames(20); // the items slide in
    GameObj* back = PauseItem("Back to menu");
    EXPECT_FLOAT_EQ(back->transform.x, 0.0f);
    EXPECT_FLOAT_EQ(back->transform.y, -140.0f);

    Click(back);
    ASSERT_TRUE(LevelState::exitDialog.open);
    Frames(2);
    Frame(Input::KEY_ESCAPE); // only the question goes
    EXPECT_TRUE(LevelState::exitDialog.closing);
    EXPECT_TRUE(Level::paused);
    // Half a second lets the question finish closing, so that the next Escape reaches the menu.
    Frames(30);
    Frame(Input::KEY_ESCAPE); // then the menu
    EXPECT_FALSE(Level::paused);
    EXPECT_FALSE(Level::cursor->disabled);
    EXPECT_FALSE(PauseItem("ThePixel")->visible);
    Frames(20);
    EXPECT_FLOAT_EQ(back->transform.x, -1000.0f);
}

TEST_F(LevelStateTest, YesLeavesForTheMenuOnlyWhenTheFadeOutHasRunItsSecond) {
    Enter(3);
    Frames(70); // past the fade in
    Frame(Input::KEY_ESCAPE);
    Frames(20);
    Click(PauseItem("Back to menu"));
    Frames(20); // the question drops in
    ASSERT_TRUE(LevelState::exitDialog.open);
    Click(LevelState::exitDialog.yesButton);
    EXPECT_EQ(GameStateManager::next, 3); // held by the fade
    EXPECT_TRUE(LevelState::fade.fading);
    // Starts at 1 because the click on Yes already ran a frame.
    int frames = 1;
    // The limit of 120 frames, two seconds, turns a fade that never ends into a failed check
    // instead of an endless loop.
    while (GameStateManager::next == 3 && frames < 120) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(GameStateManager::next, GS_MAIN_MENU);
    // Two frames of tolerance cover rounding, since 1/60 has no exact binary value.
    EXPECT_NEAR(frames, 60, 2);
}

TEST_F(LevelStateTest, LosingTheFocusPausesAndOnlyEscapeResumes) {
    Enter(4);
    Frames(3);
    Input::hasFocus = false;
    Frame();
    EXPECT_TRUE(Level::paused);
    EXPECT_TRUE(Level::cursor->disabled);
    Input::hasFocus = true;
    // The focus is back for five frames and the level must still be paused.
    Frames(5);
    EXPECT_TRUE(Level::paused);
    Frame(Input::KEY_ESCAPE);
    EXPECT_FALSE(Level::paused);
    EXPECT_FALSE(Level::cursor->disabled);
}

TEST_F(LevelStateTest, ALostLessonStartsAgainAndALostLevelShowsItsScreenUntilM) {
    Enter(1);
    Frames(70);
    Level::gameOver = true;
    Frame();
    EXPECT_FALSE(Level::gameOver);
    // The restart is already asked for, but the fade holds next at the lesson until its second is
    // over.
    EXPECT_EQ(GameStateManager::next, 1);
    Frames(60);
    EXPECT_EQ(GameStateManager::next, GS_RESTART);
    LevelState::Free();
    entered = false;

    Enter(6);
    Frames(70);
    Level::cursor->earnedCoins = 4;
    Level::gameOver = true;
    Level::paused = true; // as the hero's run-out countdown leaves the level
    Frame();
    ASSERT_NE(ObjectManager::FindObjectByType(OBJ_RESTART_MESSAGE), nullptr);
    ASSERT_NE(LevelState::tears[0], nullptr);
    ASSERT_NE(LevelState::tears[1], nullptr);
    std::vector<GameObj*> texts;
    // The restart message's two texts are told from other HUD texts by their depth, 62. They come
    // in list order, level number before coins.
    for (GameObj* obj : ObjectManager::objects)
        if (obj->type == OBJ_HUD_TEXT && obj->depth == 62) texts.push_back(obj);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(static_cast<SpriteText*>(texts[0])->GetText(), "1"); // level 6 is level 1
    EXPECT_EQ(static_cast<SpriteText*>(texts[1])->GetText(), "4");
    Frames(30);
    EXPECT_EQ(GameStateManager::next, 6);
    EXPECT_FALSE(LevelState::tears[0]->liveParticles.empty()); // the tears flow
    EXPECT_FALSE(LevelState::tears[1]->liveParticles.empty());
    Frame(Input::KEY_M);
    Frames(5);
    // Six frames after the first M, well within the 60 of the fade.
    Frame(Input::KEY_M); // during the fade: the game is not recorded twice
    EXPECT_EQ(menus::SaveSlots::run.gamesPlayed, 1u);
    for (int i = 0; i < 70 && GameStateManager::next != GS_MAIN_MENU; ++i)
        Frame();
    EXPECT_EQ(GameStateManager::next, GS_MAIN_MENU);
}

} // namespace
