#include <gtest/gtest.h>

#include <vector>

#include "MenuTestSupport.h"
#include "app/FrameRateController.h"
#include "app/GameStateManager.h"
#include "app/Input.h"
#include "app/Window.h"
#include "menus/HighScores.h"
#include "menus/MainMenu.h"
#include "menus/SaveSlots.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "objects/SpriteText.h"
#include "graphics/Texture.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

// The main menu driven frame by frame without a window: the pointer, the buttons and the keys
// are set directly in the input state, as the input update would leave them.
namespace {

Texture* NoTexture(const std::string&, const char*) {
    return nullptr;
}
void NoRelease(Texture*) {}

class MainMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResourceManager::Reset();
        ResourceManager::SetTextureBackend(NoTexture, NoRelease);
        SoundSystem::Reset();
        menus::SaveSlots::Reset();
        menus::HighScores::table.clear();
        FrameRateController::frameTime = 1.0 / 60.0;
        FrameRateController::frameCount = 0;
        GameStateManager::current = GameStateManager::next = GS_MAIN_MENU;
        Input::hasFocus = true;
        Input::mouseX = Input::mouseY = 0.0f;
        MainMenu::Load();
        MainMenu::Init();
    }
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
        if (key) Input::keys[key] = 2;
        MainMenu::Update();
        MainMenu::Draw();
        if (key) Input::keys[key] = 0;
        Input::mouseButtons[0] = 0;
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
    void EnterMenu() { Frames(60 + 60); } // fade in, then the buttons slide home
    menutest::TempSaveFolder folder;
};

} // namespace

TEST_F(MainMenuTest, ButtonsWaitForTheFadeThenSlideInOneAfterAnother) {
    GameObj* play = MainMenu::playButton;
    GameObj* exit = MainMenu::exitButton;
    EXPECT_FLOAT_EQ(play->transform.x, -850.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(play->transform.x, -850.0f); // one second of fade in, out of sight
    Frames(3);
    EXPECT_GT(play->transform.x, -850.0f);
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
    EXPECT_TRUE(MainMenu::exitDialog.open);
    Frames(5);
    Frame(Input::KEY_ESCAPE);
    EXPECT_TRUE(MainMenu::exitDialog.closing);
    Frames(30);
    EXPECT_FALSE(MainMenu::exitDialog.open);

    Click(-535.0f, -335.0f); // the exit button
    Frames(30);
    ASSERT_TRUE(MainMenu::exitDialog.open);
    // This point is on the no button and on the how-to-play button under it.
    Click(-260.0f, -50.0f);
    EXPECT_TRUE(MainMenu::exitDialog.closing);
    Frames(30);
    EXPECT_FALSE(MainMenu::howToPlaySlide->forward);
    EXPECT_FALSE(MainMenu::exitDialog.open);
    EXPECT_EQ(GameStateManager::next, GS_MAIN_MENU);
}

TEST_F(MainMenuTest, YesQuitsAfterTwoSecondsOfFade) {
    EnterMenu();
    Click(-535.0f, -335.0f);
    Frames(30);
    Click(230.0f, -70.0f);
    int frames = 1;
    while (GameStateManager::next == GS_MAIN_MENU && frames < 500) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(GameStateManager::next, GS_QUIT);
    EXPECT_NEAR(frames, 120, 1);
}

TEST_F(MainMenuTest, NewSlotNameEntryStartsTheFirstLevel) {
    EnterMenu();
    EXPECT_FALSE(MainMenu::deleteSlide->forward); // no saved slot: delete stays away
    Click(-350.0f, 80.0f);
    Frames(40);
    EXPECT_TRUE(MainMenu::slotPanelSlide->forward);
    Click(-300.0f, 0.0f);
    ASSERT_EQ(MainMenu::chosenSlot, &MainMenu::slots[0]);
    EXPECT_TRUE(MainMenu::nameEntryActive);
    for (int key : {Input::KEY_RIGHT, Input::KEY_DOWN, Input::KEY_RIGHT, Input::KEY_UP,
                    Input::KEY_UP, Input::KEY_LEFT, Input::KEY_LEFT, Input::KEY_DOWN}) {
        Frame(key);
        Frame();
    }
    EXPECT_EQ(MainMenu::nameBuffer, std::string(" ") + " C");
    Frame(Input::KEY_ENTER);
    EXPECT_EQ(menus::SaveSlots::run.playerName, "C");
    EXPECT_EQ(GameStateManager::next, GS_MAIN_MENU); // held back by the fade
    while (GameStateManager::next == GS_MAIN_MENU && FrameRateController::frameCount < 2000)
        Frame();
    EXPECT_EQ(GameStateManager::next, GS_LEVEL_1);
}

TEST_F(MainMenuTest, EscapeDuringNameEntryResetsTheNameAndDeselects) {
    EnterMenu();
    Click(-350.0f, 80.0f);
    Frames(40);
    Click(0.0f, 0.0f);
    Frame(Input::KEY_UP);
    EXPECT_EQ(MainMenu::nameBuffer, "BAA");
    Frame(Input::KEY_ESCAPE);
    EXPECT_EQ(MainMenu::chosenSlot, nullptr);
    EXPECT_FALSE(MainMenu::nameEntryActive);
    EXPECT_EQ(MainMenu::nameBuffer, "AAA");
    EXPECT_TRUE(MainMenu::slotPanelSlide->forward); // still on the slot page
    Frame(Input::KEY_ESCAPE);
    EXPECT_FALSE(MainMenu::slotPanelSlide->forward);
    EXPECT_FALSE(MainMenu::exitDialog.open);
}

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
    MainMenu::Free();
    menutest::WriteText(folder.Path("Save0"), "Game_state 3\nReal_player_name KIM\n"
                                              "Last_game_was_over 0\n");
    menutest::WriteText(folder.Path("Achievements0"), "Number 0\n");
    MainMenu::Init();
    EnterMenu();
    Click(-350.0f, 80.0f);
    Frames(40);
    Click(-300.0f, 0.0f);
    ASSERT_EQ(MainMenu::chosenSlot, &MainMenu::slots[0]);
    EXPECT_FALSE(MainMenu::nameEntryActive);
    Frames(40);
    EXPECT_TRUE(MainMenu::deleteSlide->forward);
    Click(-535.0f, -325.0f);
    ASSERT_TRUE(MainMenu::deleteDialog.open);
    Frames(20);
    Frame(Input::KEY_ESCAPE); // nothing happens while the question is open
    EXPECT_TRUE(MainMenu::deleteDialog.open);
    EXPECT_EQ(MainMenu::chosenSlot, &MainMenu::slots[0]);
    Click(-228.0f, -70.0f); // no
    Frames(30);
    EXPECT_TRUE(menutest::Exists(folder.Path("Save0")));
    Click(-535.0f, -325.0f);
    Frames(20);
    Click(230.0f, -70.0f); // yes
    EXPECT_FALSE(menutest::Exists(folder.Path("Save0")));
    EXPECT_FALSE(menutest::Exists(folder.Path("Achievements0")));
    EXPECT_EQ(MainMenu::chosenSlot, nullptr);
    EXPECT_FALSE(MainMenu::slots[0].exists);
    EXPECT_TRUE(MainMenu::slotTexts.empty());
    Frames(30);
    Click(-300.0f, 0.0f); // the empty card now starts the name entry
    EXPECT_TRUE(MainMenu::nameEntryActive);
}

TEST_F(MainMenuTest, AverageShowsThreeThousandthsDigitsAndEndsAtTheDecimalPoint) {
    struct Case {
        const char* total;
        const char* games;
        const char* whole;
        const char* thousandths;
    } cases[] = {{"41", "20", "2", "050"},   {"7", "2", "3", "500"},
                 {"0", "0", "0", "000"},     {"1001", "1000", "1", "001"},
                 {"250", "20", "12", "500"}, {"12345", "10", "1234", "500"}};
    SpriteText* whole = MainMenu::statisticsTexts[3];
    SpriteText* thousandths = MainMenu::statisticsTexts[4];
    ASSERT_TRUE(whole && thousandths);
    for (const Case& c : cases) {
        menutest::WriteText(
            folder.Path("Save0"),
            std::string("Game_state 6\nReal_player_name KIM\nLast_game_was_over 1\n") +
                "Coins_obtained_al_games " + c.total + "\nGames_played " + c.games +
                "\nMax_score 9\n");
        MainMenu::ShowSlotStatistics("Save0");
        EXPECT_EQ(whole->GetText(), c.whole) << c.total << "/" << c.games;
        EXPECT_EQ(thousandths->GetText(), c.thousandths) << c.total << "/" << c.games;
        // The last digit of the whole part stays left of the point drawn by the page, whatever
        // its length; the thousandths start right of it.
        std::vector<GlyphQuad> glyphs;
        whole->Layout(glyphs);
        ASSERT_FALSE(glyphs.empty());
        EXPECT_NEAR(glyphs.back().transform.x, -364.0f, 0.01f) << c.total << "/" << c.games;
        EXPECT_FLOAT_EQ(thousandths->transform.x, -335.2f);
    }
}

TEST_F(MainMenuTest, ScreenToggleFollowsTheModeSwitchedWithTheFKey) {
    const bool before = Window::fullscreen;
    auto shown = [] {
        const Animation* a = MainMenu::screenToggle->animation;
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
    ResourceManager::SetTextureBackend([](const std::string&, const char*) { return &standIn; },
                                       NoRelease);
    MainMenu::Init();
    EnterMenu();
    auto pointerAt = [this](float x, float y) {
        Input::mouseX = x;
        Input::mouseY = y;
        Frame();
        return MainMenu::menuPointer->frame;
    };
    EXPECT_EQ(pointerAt(-350.0f, 80.0f), 1u); // a main button
    Click(-535.0f, -335.0f);
    Frames(30);
    ASSERT_TRUE(MainMenu::exitDialog.open);
    EXPECT_EQ(pointerAt(-228.0f, -70.0f), 1u); // no
    EXPECT_EQ(MainMenu::exitDialog.noButton->frame, 1u);
    EXPECT_EQ(pointerAt(230.0f, -70.0f), 1u); // yes
    EXPECT_EQ(pointerAt(0.0f, 250.0f), 0u);   // beside both
}

TEST_F(MainMenuTest, TogglesHiddenByTheAchievementsPageDoNotReact) {
    MainMenu::Free();
    menutest::WriteText(folder.Path("Save0"), "Game_state 3\nReal_player_name KIM\n"
                                              "Last_game_was_over 0\n");
    MainMenu::Init();
    EnterMenu();
    Click(-350.0f, 80.0f);
    Frames(40);
    Click(-300.0f, 0.0f);
    Frames(40);
    Click(535.0f, -250.0f); // statistics: the page covers the screen
    ASSERT_TRUE(MainMenu::achievementsPage->visible);
    const bool sound = SoundSystem::soundEnabled;
    Click(600.0f, 350.0f);
    EXPECT_EQ(SoundSystem::soundEnabled, sound);
    Frame(Input::KEY_ESCAPE);
    ASSERT_FALSE(MainMenu::achievementsPage->visible);
    Click(600.0f, 350.0f);
    EXPECT_NE(SoundSystem::soundEnabled, sound);
    SoundSystem::soundEnabled = sound;
}
