/*
 * Checks how achievement progress is loaded, counted, unlocked, saved and announced. A load fills
 * the table from the slot's file, which is first copied from the shipped template when it is
 * missing or empty. Add raises a counter, and TryUnlock compares it with the threshold and queues
 * a notice, which UpdateNotices then moves frame by frame. The table, the notices and the chosen
 * slot are global, so the fixture resets them before and after each test. The template is found
 * through the working folder, so the tests must start in the folder that holds it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "MenuTestSupport.h"
#include "app/FrameRateController.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "menus/Achievements.h"
#include "menus/SaveSlots.h"

using namespace menus;

namespace {

class AchievementsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ObjectManager::DestroyAllObjects();
        Achievements::Reset();
        SaveSlots::Reset();
        SaveSlots::SelectAchievementsFile("Achievements1");
    }
    void TearDown() override {
        Achievements::Reset();
        ObjectManager::DestroyAllObjects();
        SaveSlots::Reset();
    }
    // As a member it is built before SetUp and removed after TearDown, so the save folder exists
    // during both.
    menutest::TempSaveFolder folder;
};

// Runs a block with the working folder somewhere without a template.
struct InFolder {
    explicit InFolder(const std::string& dir) {
        // When the folder cannot be read, old is still made a terminated string, since the
        // destructor passes it to chdir.
        if (getcwd(old, sizeof old) == nullptr) old[0] = 0;
        EXPECT_EQ(chdir(dir.c_str()), 0);
    }
    // Going back in the destructor also covers a block that is left early.
    ~InFolder() { EXPECT_EQ(chdir(old), 0); }
    char old[4096];
};

} // namespace

TEST_F(AchievementsTest, ShippedTemplateListsEveryAchievementWithItsThreshold) {
    const std::vector<std::string> keys = Achievements::TemplateKeys();
    ASSERT_EQ(keys.size(), 34u);
    EXPECT_EQ(keys.front(), "Goblin1");
    std::string text = menutest::ReadText(Achievements::kTemplateFile);
    for (const Achievements::FileRecord& f : Achievements::Parse(text)) {
        EXPECT_FALSE(f.record.gained) << f.key;
        EXPECT_EQ(f.record.current, 0) << f.key;
        const size_t digits = f.key.find_first_of("0123456789");
        // Without this stop a key with no digit would make substr throw. For Expend250 the digits
        // start at index 6 and give a threshold of 250.
        ASSERT_NE(digits, std::string::npos) << f.key;
        EXPECT_EQ(f.record.max, std::stoi(f.key.substr(digits))) << f.key;
    }
}

TEST_F(AchievementsTest, MissingSlotFileIsCreatedFromTheTemplate) {
    Achievements::LoadAchievements("Achievements1");
    ASSERT_TRUE(menutest::Exists(folder.Path("Achievements1")));
    EXPECT_EQ(Achievements::table.size(), 34u);
    EXPECT_EQ(Achievements::Get("Expend250").max, 250);
    // The copy keeps the template's order and format.
    EXPECT_EQ(menutest::ReadText(folder.Path("Achievements1")),
              menutest::ReadText(Achievements::kTemplateFile));
}

// Goblin1 goes to 1 and then 3 against a threshold of 1, and Expend100 stops at 25 of 100. Both
// counts must come back from the file unchanged, not cut to the threshold.
TEST_F(AchievementsTest, ProgressPastTheThresholdIsKept) {
    Achievements::LoadAchievements("Achievements1");
    Achievements::Add("Goblin1", 1);
    Achievements::Add("Expend100", 25);
    EXPECT_FALSE(Achievements::TryUnlock("Expend100"));
    Achievements::Add("Goblin1", 2); // counting goes on after the threshold
    ASSERT_TRUE(Achievements::SaveAchievements());

    // Empties the table, so the values checked below can only come from the saved file.
    Achievements::Reset();
    Achievements::LoadAchievements("Achievements1");
    EXPECT_EQ(Achievements::Get("Goblin1").current, 3);
    EXPECT_EQ(Achievements::Get("Goblin1").max, 1);
    EXPECT_EQ(Achievements::Get("Expend100").current, 25);
    // Gained is still 0 at 3 of 1: counting and saving do not unlock anything, only TryUnlock
    // does, and it was not called for this key.
    EXPECT_NE(
        menutest::ReadText(folder.Path("Achievements1")).find("Goblin1\nGained 0\nCurrent 3\n"),
        std::string::npos);
}

TEST_F(AchievementsTest, UnlockOnceWhenTheThresholdIsReached) {
    Achievements::LoadAchievements("Achievements1");
    Achievements::Add("Purchase1", 1);
    EXPECT_TRUE(Achievements::TryUnlock("Purchase1"));
    EXPECT_TRUE(Achievements::TryUnlock("Purchase1")); // already gained: no second notice
    EXPECT_EQ(Achievements::NoticeCount(), 1u);
    // A key no file lists has threshold 0, so its first attempt unlocks it.
    EXPECT_TRUE(Achievements::TryUnlock("Unlisted"));
    EXPECT_EQ(Achievements::NoticeCount(), 2u);
    // Nothing was counted for this key, so it stands at 0 of 25.
    EXPECT_FALSE(Achievements::TryUnlock("Goblin25"));
    Achievements::ClearNotices();
}

TEST_F(AchievementsTest, MissingTemplateWritesNothingAndTheNextLoadMakesTheFile) {
    menutest::LogCapture log(folder);
    // This entry shows that a failed load leaves the table as it was: it must still be the only
    // one, with its count of 4.
    Achievements::Get("Orc1").current = 4;
    {
        // The save folder holds no template, so the copy fails here. The end of the block returns
        // to the first folder, where the next load finds the template again.
        InFolder elsewhere(folder.Root());
        Achievements::LoadAchievements("Achievements2");
        Achievements::LoadAchievements("Achievements2");
    }
    EXPECT_FALSE(menutest::Exists(folder.Path("Achievements2")));
    EXPECT_EQ(Achievements::table.size(), 1u);
    EXPECT_EQ(Achievements::Get("Orc1").current, 4);
    const std::string lines = log.Text();
    EXPECT_EQ(log.Count("WARNING Achievements::CopyTemplate: cannot read Achievement_Template.txt"),
              2u)
        << lines; // one line per failed load

    // The template is back: the slot's file is made from it, so thresholds are not 0.
    Achievements::LoadAchievements("Achievements2");
    ASSERT_TRUE(menutest::Exists(folder.Path("Achievements2")));
    EXPECT_EQ(Achievements::Get("Goblin50").max, 50);

    // A file left empty by an earlier copy without the template is made again too.
    menutest::WriteText(folder.Path("Achievements0"), "");
    // Drops the records of the other slot, so that the threshold of 50 below must come from the
    // file made again.
    Achievements::Reset();
    Achievements::LoadAchievements("Achievements0");
    EXPECT_EQ(Achievements::Get("Goblin50").max, 50);
    // At 0 of 50 this fails as it should; with an empty file's threshold of 0 it would unlock at
    // once.
    EXPECT_FALSE(Achievements::TryUnlock("Goblin50"));
}

// Parsing stops at the first bad record and keeps those before it, so a broken Orc1 still leaves
// Goblin1. The number in the heading is no promise: 99999 with one record gives one. A Gained
// value of 2 is refused, and a negative number gives none.
TEST_F(AchievementsTest, BrokenFilesStopQuietly) {
    struct Case {
        const char* text;
        size_t records;
    } cases[] = {
        {"", 0},
        {"Number 2\nGoblin1\nGained 0\nCurrent 1\nMax 1\n\nOrc1\nGained x\n", 1},
        {"Number 99999\nGoblin1\nGained 1\nCurrent 1\nMax 1\n", 1},
        {"Number 1\nGoblin1\nGained 2\nCurrent 1\nMax 1\n", 0},
        {"Number -1\n", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Achievements::Parse(c.text).size(), c.records) << c.text;
}

TEST_F(AchievementsTest, NoticesSlideInOneAfterAnotherAndHoldWhilePaused) {
    FrameRateController::frameTime = 1.0 / 60.0;
    Achievements::LoadAchievements("Achievements1");
    Achievements::Add("Goblin1", 1);
    Achievements::Add("Purchase1", 1);
    ASSERT_TRUE(Achievements::TryUnlock("Goblin1"));
    ASSERT_TRUE(Achievements::TryUnlock("Purchase1"));
    std::vector<GameObj*> pictures;
    ObjectManager::CollectObjectsByType(pictures, OBJ_ACHIEVEMENT_POPUP);
    ASSERT_EQ(pictures.size(), 2u);
    // The pictures are taken to come in the order of unlocking, so the first belongs to Goblin1.
    GameObj* first = pictures[0];
    GameObj* second = pictures[1];
    EXPECT_FALSE(first->visible);
    EXPECT_FLOAT_EQ(first->transform.y, 600.0f);

    Achievements::UpdateNotices(false);
    EXPECT_TRUE(first->visible);
    EXPECT_FLOAT_EQ(first->transform.y, 595.0f); // 5 units a frame
    for (int i = 0; i < 20; ++i)
        Achievements::UpdateNotices(true);
    EXPECT_FLOAT_EQ(first->transform.y, 595.0f); // paused: it keeps its place

    // Starts at 1 for the moving update above; the 20 paused ones do not count.
    int frames = 1;
    // The limit ends the loop if the notice never finishes, and the frame count below then fails.
    while (first->alive && frames < 1000) {
        Achievements::UpdateNotices(false);
        ++frames;
        EXPECT_FALSE(second->visible);
    }
    // 54 frames down, 4 s at rest, 54 frames back up.
    EXPECT_NEAR(frames, 54 + 240 + 54, 3);
    EXPECT_EQ(Achievements::NoticeCount(), 1u);
    Achievements::UpdateNotices(false);
    EXPECT_TRUE(second->visible);
    // The second notice is still running, so it is dropped before the pictures it moves are
    // destroyed.
    Achievements::ClearNotices();
    ObjectManager::DestroyAllObjects();
}
