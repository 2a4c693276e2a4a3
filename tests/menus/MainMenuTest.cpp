/*
 * Drives the main menu through its real update and draw calls, one simulated frame at a time, and
 * checks the screen's state, the requested game state and the files on disk. The fixture starts
 * the menu in a temporary save folder with a fixed frame time, so a number of frames is a length
 * of time. Clicks and key presses last one frame. Slides, fades and questions need frames to
 * finish, so tests wait between steps. The menu picks up saved slots when it starts, so tests that
 * need one free the menu, write the file and start it again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MenuTestSupport.h"
#include "app/FrameRateController.h"
#include "app/GameStateManager.h"
#include "app/Input.h"
#include "app/Window.h"
#include "menus/HighScores.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuScreen.h"
#include "menus/SaveSlots.h"
#include "menus/Settings.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "objects/SpriteText.h"
#include "graphics/Texture.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

// The main menu driven frame by frame without a window: the pointer, the buttons and the keys
// are set directly in the input state, as the input update would leave them.
namespace {

// A slot saved at level 3 by KIM (its first six entries: what a card shows).
const char* const kSavedKim = "Game_state 3\nReal_player_name KIM\nLast_game_was_over 0\n"
                              "Coins_obtained_al_games 4\nGames_played 1\nMax_score 4\n";

// Ask for the screen again after a restart instead of holding the pointer: several tests free the
// menu and start it anew, and a pointer from before may no longer be the live screen.
menus::MainMenuScreen* M() {
    return menus::MainMenuTesting::Screen();
}

// Every picture fails to load, so the menu has to run on null textures. Animations then have no
// frames, and the test that checks frame numbers sets its own backend.
Texture* NoTexture(const std::string&, const char*) {
    return nullptr;
}
void NoRelease(Texture*) {}

class MainMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResourceManager::Reset();
        // Replaced before Load and Init, so pictures they ask for come from NoTexture and need no
        // graphics context.
        ResourceManager::SetTextureBackend(NoTexture, NoRelease);
        SoundSystem::Reset();
        menus::SaveSlots::Reset();
        menus::HighScores::table.clear();
        // Sixty frames make one second: Frames(30) is half a second, Frames(150) two and a half.
        FrameRateController::frameTime = 1.0 / 60.0;
        FrameRateController::frameCount = 0;
        // Both start on the menu, so a test sees that the menu wants to leave as soon as next
        // differs from GS_MAIN_MENU.
        GameStateManager::current = GameStateManager::next = GS_MAIN_MENU;
        Input::hasFocus = true;
        Input::mouseX = Input::mouseY = 0.0f;
        MainMenu::Load();
        MainMenu::Init();
    }
    // Runs before the folder member is destroyed, so the menu shuts down while its save folder
    // still exists. The menu is freed before the resources are reset and the usual texture backend
    // returns.
    void TearDown() override {
        MainMenu::Free();
        MainMenu::Unload();
        ResourceManager::Reset();
        ResourceManager::UseDefaultTextureBackend();
        Input::hasFocus = false;
        GameStateManager::current = GameStateManager::next = 0;
    }
    // One frame; a key or a left click at (x, y) goes down in it.
    void Frame(int key = 0) {
        // The key is set before the update and cleared after the draw, so a press is seen by one
        // frame and the next Frame() finds the key up.
        if (key) Input::keys[key] = 2;
        MainMenu::Update();
        MainMenu::Draw();
        if (key) Input::keys[key] = 0;
        // Cleared here and not in Click, which sets the button and then relies on this frame to
        // release it.
        Input::mouseButtons[0] = 0;
        // Nothing else counts the frames here; the waiting loops use this counter as their limit.
        ++FrameRateController::frameCount;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    void Click(float x, float y) {
        Input::mouseX = x;
        Input::mouseY = y;
        Input::mouseButtons[0] = 2;
        Frame();
    }
    // Two seconds in all. Clicking sooner would meet buttons that are still off screen or on the
    // move.
    void EnterMenu() { Frames(60 + 60); } // fade in, then the buttons slide home
    menutest::TempSaveFolder folder;
};

} // namespace

TEST_F(MainMenuTest, ButtonsWaitForTheFadeThenSlideInOneAfterAnother) {
    GameObj* play = M()->playButton;
    GameObj* exit = M()->exitButton;
    EXPECT_FLOAT_EQ(play->transform.x, -850.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(play->transform.x, -850.0f); // one second of fade in, out of sight
    Frames(3);
    EXPECT_GT(play->transform.x, -850.0f);
    // The exit button starts further left but travels the same 500 units: -1035 to -535, as play
    // goes from -850 to -350.
    EXPECT_FLOAT_EQ(exit->transform.x, -1035.0f);
    Frames(14); // 0.27 s after the play button began (0.24 s apart, whole frames)
    EXPECT_GT(exit->transform.x, -1035.0f);
    Frames(36); // 0.85 s
    EXPECT_FLOAT_EQ(play->transform.x, -350.0f);
    EXPECT_FLOAT_EQ(exit->transform.x, -535.0f);
}

TEST_F(MainMenuTest, ExitQuestionOpensClosesAndItsNoPressesNothingBeneath) {
    EnterMenu();
    Frame(Input::KEY_ESCAPE);
    EXPECT_TRUE(M()->exitDialog.open);
    Frames(5);
    // Closing takes time: the closing flag is checked at once, the open flag half a second later.
    Frame(Input::KEY_ESCAPE);
    EXPECT_TRUE(M()->exitDialog.closing);
    Frames(30);
    EXPECT_FALSE(M()->exitDialog.open);

    Click(-535.0f, -335.0f); // the exit button
    Frames(30);
    ASSERT_TRUE(M()->exitDialog.open);
    // This point is on the no button and on the how-to-play button under it.
    Click(-260.0f, -50.0f);
    EXPECT_TRUE(M()->exitDialog.closing);
    Frames(30);
    // Had the click also reached the button beneath, its page would be sliding in by now.
    EXPECT_FALSE(M()->howToPlaySlide->forward);
    EXPECT_FALSE(M()->exitDialog.open);
    EXPECT_EQ(GameStateManager::next, GS_MAIN_MENU);
}

TEST_F(MainMenuTest, YesQuitsAfterTwoSecondsOfFade) {
    EnterMenu();
    Click(-535.0f, -335.0f);
    Frames(30);
    Click(230.0f, -70.0f);
    // Starts at 1 because Click has already run the frame in which yes was pressed.
    int frames = 1;
    // The limit of 500 ends the loop if the menu never asks to quit; the check after it then
    // fails.
    while (GameStateManager::next == GS_MAIN_MENU && frames < 500) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(GameStateManager::next, GS_QUIT);
    // Two seconds at 60 frames each. The tolerance of one frame allows for rounding when 1/60 is
    // added up.
    EXPECT_NEAR(frames, 120, 1);
}

TEST_F(MainMenuTest, NewSlotNameEntryStartsTheFirstLevel) {
    EnterMenu();
    EXPECT_FALSE(M()->deleteSlide->forward); // no saved slot: delete stays away
    Click(-350.0f, 80.0f);
    Frames(40);
    EXPECT_TRUE(M()->slotPanelSlide->forward);
    Click(-300.0f, 0.0f);
    ASSERT_EQ(M()->chosenSlot, &M()->slots[0]);
    EXPECT_TRUE(M()->nameEntryActive);
    // From AAA: Right to the second letter, Down from A to a blank, Right to the third, Up twice
    // to C, Left twice to the first, Down to a blank. The result is two blanks and C.
    for (int key : {Input::KEY_RIGHT, Input::KEY_DOWN, Input::KEY_RIGHT, Input::KEY_UP,
                    Input::KEY_UP, Input::KEY_LEFT, Input::KEY_LEFT, Input::KEY_DOWN}) {
        Frame(key);
        // An empty frame lets the menu see the key up before the next press, so the two Ups and
        // the two Lefts count separately.
        Frame();
    }
    EXPECT_EQ(M()->nameBuffer, std::string(" ") + " C");
    // The name is stored in the frame of the Enter key with its blanks removed, while the change
    // of state follows later.
    Frame(Input::KEY_ENTER);
    EXPECT_EQ(menus::SaveSlots::run.playerName, "C");
    EXPECT_EQ(GameStateManager::next, GS_MAIN_MENU); // held back by the fade
    while (GameStateManager::next == GS_MAIN_MENU && FrameRateController::frameCount < 2000)
        Frame();
    EXPECT_EQ(GameStateManager::next, GS_LEVEL_1);
}

// Escape goes back one step per press: the first ends the name entry but stays on the slot page,
// the second leaves that page. Neither may also open the exit question.
TEST_F(MainMenuTest, EscapeDuringNameEntryResetsTheNameAndDeselects) {
    EnterMenu();
    Click(-350.0f, 80.0f);
    Frames(40);
    Click(0.0f, 0.0f);
    Frame(Input::KEY_UP);
    EXPECT_EQ(M()->nameBuffer, "BAA");
    Frame(Input::KEY_ESCAPE);
    EXPECT_EQ(M()->chosenSlot, nullptr);
    EXPECT_FALSE(M()->nameEntryActive);
    EXPECT_EQ(M()->nameBuffer, "AAA");
    EXPECT_TRUE(M()->slotPanelSlide->forward); // still on the slot page
    Frame(Input::KEY_ESCAPE);
    EXPECT_FALSE(M()->slotPanelSlide->forward);
    EXPECT_FALSE(M()->exitDialog.open);
}

// Counts emitter objects instead of looking at the screen. The first burst must still exist four
// frames later for the count to reach two.
TEST_F(MainMenuTest, EachHPressAddsOneBurst) {
    auto bursts = [] {
        std::vector<GameObj*> found;
        ObjectManager::CollectObjectsByType(found, OBJ_HUD_EMITTER);
        return found.size();
    };
    Frame(Input::KEY_H);
    Frames(3);
    Frame(Input::KEY_H);
    EXPECT_EQ(bursts(), 2u);
}

TEST_F(MainMenuTest, DeletingAsksFirstThenRemovesBothFiles) {
    // SetUp has already started the menu on an empty folder. It is freed and started again around
    // the writes so that the first card shows KIM.
    MainMenu::Free();
    menutest::WriteText(folder.Path("Save0"), kSavedKim);
    menutest::WriteText(folder.Path("Achievements0"), "Number 0\n");
    MainMenu::Init();
    EnterMenu();
    Click(-350.0f, 80.0f);
    Frames(40);
    Click(-300.0f, 0.0f);
    ASSERT_EQ(M()->chosenSlot, &M()->slots[0]);
    // A saved slot already has a name, so choosing it brings in the delete button instead of the
    // name entry.
    EXPECT_FALSE(M()->nameEntryActive);
    Frames(40);
    EXPECT_TRUE(M()->deleteSlide->forward);
    Click(-535.0f, -325.0f);
    ASSERT_TRUE(M()->deleteDialog.open);
    Frames(20);
    Frame(Input::KEY_ESCAPE); // nothing happens while the question is open
    EXPECT_TRUE(M()->deleteDialog.open);
    EXPECT_EQ(M()->chosenSlot, &M()->slots[0]);
    Click(-228.0f, -70.0f); // no
    Frames(30);
    EXPECT_TRUE(menutest::Exists(folder.Path("Save0")));
    Click(-535.0f, -325.0f);
    Frames(20);
    Click(230.0f, -70.0f); // yes
    // The files are gone after the single frame the click runs, without waiting for the question
    // to close.
    EXPECT_FALSE(menutest::Exists(folder.Path("Save0")));
    EXPECT_FALSE(menutest::Exists(folder.Path("Achievements0")));
    EXPECT_EQ(M()->chosenSlot, nullptr);
    EXPECT_FALSE(M()->slots[0].exists);
    // The card's texts go with the files, without a restart of the menu.
    EXPECT_TRUE(M()->slotTexts.empty());
    Frames(30);
    Click(-300.0f, 0.0f); // the empty card now starts the name entry
    EXPECT_TRUE(M()->nameEntryActive);
}

// The thousandths are padded to three digits: 41 / 20 is 2 and 50 thousandths, shown as 2 and 050,
// since a bare 50 after the point would read as 2.50.
TEST_F(MainMenuTest, AverageShowsThreeThousandthsDigitsAndEndsAtTheDecimalPoint) {
    struct Case {
        const char* total;
        const char* games;
        const char* whole;
        const char* thousandths;
    } cases[] = {{"41", "20", "2", "050"},   {"7", "2", "3", "500"},
                 {"0", "0", "0", "000"},     {"1001", "1000", "1", "001"},
                 {"250", "20", "12", "500"}, {"12345", "10", "1234", "500"}};
    SpriteText* whole = M()->statisticsTexts[3];
    SpriteText* thousandths = M()->statisticsTexts[4];
    ASSERT_TRUE(whole && thousandths);
    // Each case rewrites Save0, so the page has to read the file anew on every call instead of
    // keeping earlier figures.
    for (const Case& c : cases) {
        menutest::WriteText(
            folder.Path("Save0"),
            std::string("Game_state 6\nReal_player_name KIM\nLast_game_was_over 1\n") +
                "Coins_obtained_al_games " + c.total + "\nGames_played " + c.games +
                "\nMax_score 9\n");
        M()->ShowSlotStatistics("Save0");
        EXPECT_EQ(whole->GetText(), c.whole) << c.total << "/" << c.games;
        EXPECT_EQ(thousandths->GetText(), c.thousandths) << c.total << "/" << c.games;
        // The last digit of the whole part stays left of the point drawn by the page, whatever
        // its length; the thousandths start right of it.
        std::vector<GlyphQuad> glyphs;
        whole->Layout(glyphs);
        ASSERT_FALSE(glyphs.empty());
        // The whole parts have one to four digits, yet the last glyph must end up at the same x,
        // so longer numbers grow to the left.
        EXPECT_NEAR(glyphs.back().transform.x, -364.0f, 0.01f) << c.total << "/" << c.games;
        EXPECT_FLOAT_EQ(thousandths->transform.x, -335.2f);
    }
}

// The toggle's picture names the mode a press would switch to, not the current one: in fullscreen
// it shows "windowed". The menu follows the flag at its next frame, whoever changed it.
TEST_F(MainMenuTest, ScreenToggleFollowsTheModeSwitchedWithTheFKey) {
    const bool before = Window::fullscreen;
    auto shown = [] {
        const Animation* a = M()->screenToggle->animation;
        // Without an animation this gives an empty name, so the comparison fails instead of
        // reading through a null pointer.
        return a ? a->name : std::string();
    };
    ASSERT_EQ(shown(), before ? "windowed" : "fullscreen");
    Window::fullscreen = !before; // as the F key leaves it
    Frame();
    EXPECT_EQ(shown(), before ? "fullscreen" : "windowed");
    Window::fullscreen = before;
    Frame();
    EXPECT_EQ(shown(), before ? "windowed" : "fullscreen");
}

TEST_F(MainMenuTest, PointerLightsUpOverTheButtonsOfAQuestion) {
    // Frames exist only where the animations' pictures load: every picture is one stand-in.
    static Texture standIn;
    standIn.glTexture = Texture::kNoContextTexture;
    MainMenu::Free();
    ResourceManager::Reset();
    // The lambda needs no capture because standIn is static. That also keeps the texture alive for
    // TearDown, which frees the menu after this function has returned.
    ResourceManager::SetTextureBackend([](const std::string&, const char*) { return &standIn; },
                                       NoRelease);
    MainMenu::Init();
    EnterMenu();
    // Moves the pointer without clicking and returns its picture after one frame: 1 when lit, 0
    // when plain.
    auto pointerAt = [this](float x, float y) {
        Input::mouseX = x;
        Input::mouseY = y;
        Frame();
        return M()->menuPointer->frame;
    };
    EXPECT_EQ(pointerAt(-350.0f, 80.0f), 1u); // a main button
    Click(-535.0f, -335.0f);
    Frames(30);
    ASSERT_TRUE(M()->exitDialog.open);
    EXPECT_EQ(pointerAt(-228.0f, -70.0f), 1u); // no
    EXPECT_EQ(M()->exitDialog.noButton->frame, 1u);
    EXPECT_EQ(pointerAt(230.0f, -70.0f), 1u); // yes
    EXPECT_EQ(pointerAt(0.0f, 250.0f), 0u);   // beside both
}

TEST_F(MainMenuTest, TogglesHiddenByTheAchievementsPageDoNotReact) {
    MainMenu::Free();
    menutest::WriteText(folder.Path("Save0"), kSavedKim);
    MainMenu::Init();
    EnterMenu();
    Click(-350.0f, 80.0f);
    Frames(40);
    Click(-300.0f, 0.0f);
    Frames(40);
    Click(535.0f, -250.0f); // statistics: the page covers the screen
    ASSERT_TRUE(M()->achievementsPage->visible);
    // The sound flag is shared by all tests, so its value is kept here and put back at the end.
    const bool sound = SoundSystem::soundEnabled;
    Click(600.0f, 350.0f);
    EXPECT_EQ(SoundSystem::soundEnabled, sound);
    Frame(Input::KEY_ESCAPE);
    ASSERT_FALSE(M()->achievementsPage->visible);
    // The same point now switches the sound, which shows that the first click did land on the
    // toggle and was ignored because of the page.
    Click(600.0f, 350.0f);
    EXPECT_NE(SoundSystem::soundEnabled, sound);
    SoundSystem::soundEnabled = sound;
}

TEST_F(MainMenuTest, TypedLettersFillTheNameAndTheKeysBelongToTheEntry) {
    auto bursts = [] {
        std::vector<GameObj*> found;
        ObjectManager::CollectObjectsByType(found, OBJ_HUD_EMITTER);
        return found.size();
    };
    EnterMenu();
    Click(-350.0f, 80.0f);
    Frames(40);
    Click(0.0f, 0.0f);
    ASSERT_TRUE(M()->nameEntryActive);
    EXPECT_TRUE(Input::textEntry); // the F switch waits while a name is typed
    struct Step {
        int key;
        const char* name;
        int caret;
    } steps[] = {
        {'H', "HAA", 1},  {'I', "HIA", 2},
        {'M', "HIM", 2}, // the caret stays on the last letter
        {0x08, "HIM", 1}, {Input::KEY_SPACE, "H M", 2},
        {0x08, "H M", 1}, {0x08, "H M", 0},
        {0x08, "H M", 0}, {Input::KEY_UP, "I M", 0},
    };
    for (const Step& s : steps) {
        Frame(s.key);
        Frame();
        EXPECT_EQ(M()->nameBuffer, s.name) << s.key;
        EXPECT_EQ(M()->nameCaret, s.caret) << s.key;
    }
    EXPECT_EQ(bursts(), 0u); // H was a letter, not a burst
    Frame(Input::KEY_ENTER);
    EXPECT_EQ(menus::SaveSlots::run.playerName, "IM");
    // The text entry flag has to drop with Enter, or the F switch would stay blocked.
    EXPECT_FALSE(Input::textEntry);
}

TEST_F(MainMenuTest, ADamagedSlotShowsSoCanOnlyBeDeletedAndIsNeverOverwritten) {
    MainMenu::Free();
    const std::string junk = "\x01\x02 not a save";
    menutest::WriteText(folder.Path("Save0"), junk);
    MainMenu::Init();
    ASSERT_EQ(M()->slotTexts.size(), 1u);
    EXPECT_EQ(M()->slotTexts[0].second->GetText(), "DAMAGED");
    EnterMenu();
    Click(-350.0f, 80.0f);
    Frames(40);
    Click(-300.0f, 0.0f);
    ASSERT_EQ(M()->chosenSlot, &M()->slots[0]);
    EXPECT_FALSE(M()->nameEntryActive);
    Frames(40);
    EXPECT_TRUE(M()->deleteSlide->forward);
    // Play and statistics stay away, as there is no readable game behind this card.
    EXPECT_FALSE(M()->slotPlaySlide->forward);
    EXPECT_FALSE(M()->statsSlide->forward);
    Click(535.0f, -175.0f); // where the play button would be
    // Two and a half seconds give a wrongly started level time to show in next.
    Frames(150);
    EXPECT_EQ(GameStateManager::next, GS_MAIN_MENU);
    EXPECT_EQ(menutest::ReadText(folder.Path("Save0")), junk);

    Click(-535.0f, -325.0f);
    Frames(20);
    Click(230.0f, -70.0f); // yes
    EXPECT_FALSE(menutest::Exists(folder.Path("Save0")));
    EXPECT_TRUE(M()->slotTexts.empty());
    Frames(30);
    // Deleting is the way to get a damaged slot back: its card then behaves like an empty one.
    Click(-300.0f, 0.0f);
    EXPECT_TRUE(M()->nameEntryActive);
}

// Focus moves in a ring: the first Down lands on play, Up from there wraps to exit, and another Up
// reaches high scores. The focused button counts as hovered and the one left behind does not.
TEST_F(MainMenuTest, TheKeyboardWalksTheMainButtonsAndAnswersTheQuestions) {
    EnterMenu();
    Frame(Input::KEY_DOWN);
    EXPECT_EQ(M()->keyFocus, OBJ_PLAY_BUTTON);
    Frame(Input::KEY_UP); // round to the bottom
    EXPECT_EQ(M()->keyFocus, OBJ_EXIT_BUTTON);
    Frame(Input::KEY_UP);
    EXPECT_EQ(M()->keyFocus, OBJ_HIGH_SCORE_BUTTON);
    EXPECT_TRUE(M()->highScoreButton->hovered);
    EXPECT_FALSE(M()->exitButton->hovered);
    Frame(Input::KEY_DOWN);
    Frame(Input::KEY_ENTER); // exit: the question opens, the same Enter does not answer it
    ASSERT_TRUE(M()->exitDialog.open);
    Frames(20);
    EXPECT_FALSE(M()->exitDialog.closing);
    Frame('N');
    EXPECT_TRUE(M()->exitDialog.closing);
    // Lets the question finish closing before Escape opens it again.
    Frames(30);

    Frame(Input::KEY_ESCAPE); // Escape asks too; Enter answers yes
    Frames(20);
    Frame(Input::KEY_ENTER);
    while (GameStateManager::next == GS_MAIN_MENU && FrameRateController::frameCount < 2000)
        Frame();
    EXPECT_EQ(GameStateManager::next, GS_QUIT);
}

TEST_F(MainMenuTest, KeysOpenAPageAndYesDeletesASlot) {
    MainMenu::Free();
    menutest::WriteText(folder.Path("Save1"), kSavedKim);
    MainMenu::Init();
    EnterMenu();
    Frame(Input::KEY_DOWN);
    Frame(Input::KEY_ENTER);
    Frames(40);
    ASSERT_TRUE(M()->slotPanelSlide->forward);
    // With the focus cleared, a later Enter cannot press a button that is no longer on screen.
    EXPECT_EQ(M()->keyFocus, 0); // the main buttons have left
    // The middle card, which belongs to Save1.
    Click(0.0f, 0.0f);
    Frames(40);
    Click(-535.0f, -325.0f);
    ASSERT_TRUE(M()->deleteDialog.open);
    Frames(20);
    Frame('Y');
    EXPECT_FALSE(menutest::Exists(folder.Path("Save1")));
}

TEST_F(MainMenuTest, AnEmptyHighScoreChartSaysSo) {
    EnterMenu();
    Click(-350.0f, -220.0f);
    ASSERT_TRUE(M()->highScorePageOpen);
    ASSERT_NE(M()->noScoresText, nullptr);
    EXPECT_TRUE(M()->noScoresText->visible);
    EXPECT_EQ(M()->noScoresText->GetText(), "NO SCORES YET");
    Frames(40);
    Frame(Input::KEY_ESCAPE);
    EXPECT_FALSE(M()->noScoresText->visible);

    MainMenu::Free();
    // With an entry in the table before the menu starts, the first row is shown instead of the
    // message.
    menus::HighScores::table.push_back({"BOB", 4});
    MainMenu::Init();
    EnterMenu();
    Click(-350.0f, -220.0f);
    EXPECT_FALSE(M()->noScoresText->visible);
    EXPECT_TRUE(M()->highScoreRows.front()->visible);
}

TEST_F(MainMenuTest, TheTogglesAreRememberedInTheSettingsFile) {
    EnterMenu();
    const bool sound = SoundSystem::soundEnabled;
    Click(600.0f, 350.0f);
    // The settings are read back from the file right after the click, so the menu has to save at
    // the toggle and not when it closes.
    EXPECT_EQ(menus::Settings::Load().sound, !sound);
    Frames(3);
    // The second click also puts the shared sound flag back for later tests.
    Click(600.0f, 350.0f);
    EXPECT_EQ(menus::Settings::Load().sound, sound);
    EXPECT_EQ(menus::Settings::Load().fullscreen, Window::fullscreen);
}
