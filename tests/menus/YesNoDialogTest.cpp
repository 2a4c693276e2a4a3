/*
 * Takes a yes/no dialog through its life: Open creates a darkening overlay, a panel and two
 * buttons, Update slides the pieces in, and Close sends them back up before they are destroyed.
 * The dialog stays open, with closing set, until that slide has ended. Time passes only through
 * Run, so each check sits at a known frame.
 */
#include <gtest/gtest.h>

#include "app/Input.h"
#include "menus/YesNoDialog.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"

using menus::YesNoDialog;

namespace {

class YesNoDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { Scene::Init(); }
    void TearDown() override {
        // The dialog goes first because it holds pointers to objects that the next call destroys.
        dialog.Clear();
        ObjectManager::DestroyAllObjects();
        Scene::Clear();
    }
    // Runs the dialog for the given time in frames of 1/60 s.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses
        // none; 0.25 s gives 15 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            dialog.Update(1.0f / 60.0f);
    }
    YesNoDialog dialog;
};

} // namespace

TEST_F(YesNoDialogTest, PiecesDropInFromAboveAndRest) {
    dialog.Open("ExitWindow");
    ASSERT_TRUE(dialog.open);
    ASSERT_TRUE(dialog.overlay && dialog.panel && dialog.yesButton && dialog.noButton);
    // Three slides for four pieces: the overlay does not move and has its full width at once.
    EXPECT_EQ(dialog.slides.size(), 3u);
    EXPECT_FLOAT_EQ(dialog.yesButton->transform.y, -70.0f + 700.0f); // starts above the screen
    EXPECT_FLOAT_EQ(dialog.overlay->transform.scaleX, 1366.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(dialog.panel->transform.y, 0.0f);
    EXPECT_FLOAT_EQ(dialog.yesButton->transform.x, 230.0f);
    EXPECT_FLOAT_EQ(dialog.yesButton->transform.y, -70.0f);
    EXPECT_FLOAT_EQ(dialog.noButton->transform.x, -228.0f);
}

TEST_F(YesNoDialogTest, ClosingDropsTheDarkeningAtOnceAndThePiecesAfterTheirSlide) {
    dialog.Open("ExitWindow");
    Run(0.5f);
    // Taken before Close, which nulls dialog.overlay; the later checks rely on a destroyed piece
    // staying readable with alive false.
    GameObj* overlay = dialog.overlay;
    GameObj* panel = dialog.panel;
    dialog.Close();
    EXPECT_FALSE(overlay->alive);
    EXPECT_EQ(dialog.overlay, nullptr);
    EXPECT_TRUE(dialog.open && dialog.closing);
    Run(0.2f);
    EXPECT_TRUE(dialog.open);
    EXPECT_TRUE(panel->alive);
    EXPECT_GT(panel->transform.y, 0.0f); // on its way up
    Run(0.1f);
    EXPECT_FALSE(dialog.open);
    EXPECT_FALSE(panel->alive);
    // Closing or clearing a closed dialog changes nothing.
    dialog.Close();
    dialog.Clear();
    EXPECT_FALSE(dialog.open || dialog.closing);
}

TEST_F(YesNoDialogTest, OpeningWhileClosingReplacesAtOnce) {
    dialog.Open("ExitWindow");
    Run(0.3f);
    dialog.Close();
    Run(0.1f);
    GameObj* oldPanel = dialog.panel;
    dialog.Open("DeleteConfirm");
    EXPECT_FALSE(oldPanel->alive);
    EXPECT_TRUE(dialog.open);
    EXPECT_FALSE(dialog.closing);
    EXPECT_NE(dialog.overlay, nullptr);
    // Longer than the rest of the interrupted closing slide, so a leftover of it would shut the
    // new dialog here.
    Run(0.3f);
    EXPECT_TRUE(dialog.open); // the new dialog stays
    EXPECT_FLOAT_EQ(dialog.panel->transform.y, 0.0f);
}

TEST_F(YesNoDialogTest, ButtonsAreHitWithinTheNarrowRule) {
    dialog.Open("ExitWindow");
    Run(0.3f);
    // Sideways the limit lies between 282 * 0.315 = 88.8 and 282 * 0.33 = 93.1 from the button's
    // centre.
    struct Case {
        float x, y;
        bool focus, hit;
    } cases[] = {
        {230.0f, -70.0f, true, true},
        {230.0f + 282.0f * 0.315f, -70.0f + 26.5f, true, true}, // on the corner
        {230.0f + 282.0f * 0.33f, -70.0f, true, false},         // inside the picture, too far out
        {230.0f, -70.0f, false, false},                         // no focus
    };
    for (const Case& c : cases) {
        Input::mouseX = c.x;
        Input::mouseY = c.y;
        Input::hasFocus = c.focus;
        EXPECT_EQ(dialog.IsHit(dialog.yesButton), c.hit) << c.x << "," << c.y;
        EXPECT_FALSE(dialog.IsHit(dialog.noButton));
    }
    // Input is shared by all tests in the program, so focus must not stay on.
    Input::hasFocus = false;
}
