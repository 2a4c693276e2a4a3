#include <gtest/gtest.h>

#include "app/FrameRateController.h"
#include "app/GameStateManager.h"
#include "menus/StateFade.h"

using menus::StateFade;

// A level's fade runs one second, the menu's two; a change of state waits for the whole fade.
TEST(StateFade, HoldsARequestedChangeUntilTheFadeHasRunItsLength) {
    FrameRateController::frameTime = 1.0 / 60.0;
    for (float length : {1.0f, 2.0f}) {
        GameStateManager::current = GameStateManager::next = GS_LEVEL_3;
        StateFade fade;
        fade.Begin(menus::kFadeInFrom, menus::kFadeInTo);
        EXPECT_FALSE(fade.HoldStateChange()); // nothing requested
        int frames = 0;
        while (fade.fading && frames < 1000) {
            fade.Draw(length);
            ++frames;
        }
        EXPECT_NEAR(frames, 60 * length, 1) << length;
        EXPECT_EQ(GameStateManager::next, GS_LEVEL_3);
        EXPECT_EQ(fade.from, menus::kFadeOutFrom); // ready for the fade out
        EXPECT_EQ(fade.to, menus::kFadeOutTo);

        GameStateManager::next = GS_MAIN_MENU;
        EXPECT_TRUE(fade.HoldStateChange());
        EXPECT_EQ(GameStateManager::next, GS_LEVEL_3); // held back
        frames = 0;
        while (GameStateManager::next == GS_LEVEL_3 && frames < 1000) {
            fade.Draw(length);
            ++frames;
        }
        EXPECT_NEAR(frames, 60 * length, 1) << length;
        EXPECT_EQ(GameStateManager::next, GS_MAIN_MENU);
        EXPECT_FALSE(fade.fading);
        EXPECT_EQ(fade.from, menus::kFadeInFrom); // and back for the next state's fade in
    }
    GameStateManager::current = GameStateManager::next = 0;
}

// The same change asked for again while the fade performs it (a quit asked for every frame) is
// no new change: the fade is not started over, so the change still comes after one length.
TEST(StateFade, AChangeRequestedAgainDoesNotStartTheFadeOver) {
    FrameRateController::frameTime = 1.0 / 60.0;
    GameStateManager::current = GameStateManager::next = GS_LEVEL_2;
    StateFade fade;
    fade.Begin(menus::kFadeInFrom, menus::kFadeInTo);
    int restarts = 0, frames = 0;
    while (GameStateManager::next == GS_LEVEL_2 && frames < 1000) {
        if (frames >= 20) GameStateManager::next = GS_QUIT; // from the 21st frame, every frame
        if (fade.HoldStateChange()) {
            // A level turns the fade into a fade out whenever a new change arrives.
            ++restarts;
            fade.from = menus::kFadeOutFrom;
            fade.to = menus::kFadeOutTo;
            fade.time = 0.0f;
        }
        fade.Draw(1.0f);
        ++frames;
    }
    EXPECT_EQ(restarts, 1);
    EXPECT_NEAR(frames, 20 + 60, 1);
    EXPECT_EQ(GameStateManager::next, GS_QUIT);

    // A different change while one is held is new: it takes the fade over.
    GameStateManager::current = GameStateManager::next = GS_LEVEL_2;
    fade.Begin(menus::kFadeOutFrom, menus::kFadeOutTo);
    GameStateManager::next = GS_MAIN_MENU;
    EXPECT_TRUE(fade.HoldStateChange());
    GameStateManager::next = GS_MAIN_MENU;
    EXPECT_FALSE(fade.HoldStateChange());
    EXPECT_EQ(GameStateManager::next, GS_LEVEL_2);
    GameStateManager::next = GS_QUIT;
    EXPECT_TRUE(fade.HoldStateChange());
    EXPECT_EQ(fade.target, GS_QUIT);
    GameStateManager::current = GameStateManager::next = 0;
}
