/*
 * Round trip of both settings through settings.txt in a temporary folder, followed by damaged
 * texts that must each give the full defaults, never a half-read pair.
 */
#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "menus/Settings.h"

using namespace menus;

TEST(SettingsTest, ChoicesComeBackAndAnythingElseGivesTheDefaults) {
    menutest::TempSaveFolder folder;
    Settings::Values defaults = Settings::Load(); // no file yet
    EXPECT_TRUE(defaults.sound);
    EXPECT_TRUE(defaults.fullscreen);

    // Both values differ from the defaults, so a load that ignored the file would be noticed.
    ASSERT_TRUE(Settings::Save({false, false}));
    EXPECT_EQ(menutest::ReadText(folder.Path("settings.txt")), "Sound 0\nFullscreen 0\n");
    Settings::Values back = Settings::Load();
    EXPECT_FALSE(back.sound);
    EXPECT_FALSE(back.fullscreen);

    for (const char* damaged :
         {"", "Sound 0\n", "Sound 2\nFullscreen 0\n", "Fullscreen 0\nSound 0\n",
          "Sound 0\nFullscreen 0\nSound 1\n", "\x01\x02garbage"}) {
        menutest::WriteText(folder.Path("settings.txt"), damaged);
        const Settings::Values v = Settings::Load();
        EXPECT_TRUE(v.sound) << damaged;
        EXPECT_TRUE(v.fullscreen) << damaged;
    }
}
