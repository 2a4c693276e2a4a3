/*
 * Tests the high score table: its ordering and ten-entry limit, the text file behind it, the
 * parser, and the split of an average into whole and thousandths. The table is static and shared
 * by the tests, so the fixture clears it before each one. Inserting also writes the file and
 * loading reads it back, which lets a test compare both sides.
 */
#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "menus/HighScores.h"

using namespace menus;

namespace {

class HighScoresTest : public ::testing::Test {
  protected:
    void SetUp() override { HighScores::table.clear(); }
    std::string Order() const {
        std::string s;
        for (const HighScoreEntry& e : HighScores::table)
            s += e.name + " " + std::to_string(e.score) + ",";
        return s;
    }
    menutest::TempSaveFolder folder;
};

} // namespace

TEST_F(HighScoresTest, EqualScoresAreOrderedByName) {
    HighScores::LoadHighScores(); // no file yet: empty table
    EXPECT_TRUE(HighScores::table.empty());
    HighScores::InsertHighScore("CAT", 5);
    HighScores::InsertHighScore("BOB", 9);
    HighScores::InsertHighScore("AMY", 9);
    EXPECT_EQ(Order(), "AMY 9,BOB 9,CAT 5,");
    EXPECT_EQ(menutest::ReadText(folder.Path("highscores.txt")),
              "HighScore_number 3\n\nAMY 9\nBOB 9\nCAT 5\n");
    // Emptied by hand so that the order checked next can only come from the file.
    HighScores::table.clear();
    HighScores::LoadHighScores();
    EXPECT_EQ(Order(), "AMY 9,BOB 9,CAT 5,");
}

TEST_F(HighScoresTest, TiesAtTheBottomAreDecidedByName) {
    const char* names[] = {"BBA", "BBB", "BBC", "BBD", "BBE", "BBF", "BBG", "BBH", "BBI", "BBJ"};
    for (const char* n : names)
        HighScores::InsertHighScore(n, 20);
    HighScores::InsertHighScore("AAA", 20);
    ASSERT_EQ(HighScores::table.size(), 10u);
    EXPECT_EQ(HighScores::table.front().name, "AAA");
    EXPECT_EQ(HighScores::table.back().name, "BBI"); // the former tenth dropped out

    HighScores::InsertHighScore("ZED", 19);
    EXPECT_EQ(HighScores::table.size(), 10u);
    for (const HighScoreEntry& e : HighScores::table)
        EXPECT_NE(e.name, "ZED");
}

TEST_F(HighScoresTest, LongFilesAreKeptUntilTheNextInsertion) {
    std::string text = "HighScore_number 12\n\n";
    for (int i = 0; i < 12; ++i)
        text += "P" + std::to_string(i) + " " + std::to_string(100 - i) + "\n";
    menutest::WriteText(folder.Path("highscores.txt"), text);
    HighScores::LoadHighScores();
    EXPECT_EQ(HighScores::table.size(), 12u);
    // NEW with 1 point sorts behind P0 (100) to P11 (89). The insertion then cuts the table to
    // ten, so P10, P11 and NEW go and P9 is last.
    HighScores::InsertHighScore("NEW", 1);
    EXPECT_EQ(HighScores::table.size(), 10u);
    EXPECT_EQ(HighScores::table.back().name, "P9");
}

TEST_F(HighScoresTest, BrokenFilesGiveWhatReadsCleanly) {
    // A bad row ends the reading: BOB's score costs CAT its place too. The count need not match
    // the rows: two billion with one row gives one entry, and -2 gives none.
    struct Case {
        const char* text;
        size_t entries;
    } cases[] = {
        {"", 0},
        {"HighScore_number x\n", 0},
        {"HighScore_number 3\n\nAMY 9\nBOB nine\nCAT 5\n", 1},
        {"HighScore_number 2000000000\n\nAMY 9\n", 1},
        {"HighScore_number -2\n\nAMY 9\n", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HighScores::Parse(c.text).size(), c.entries) << c.text;
}

TEST_F(HighScoresTest, AverageIsSplitIntoWholeAndThousandths) {
    struct Case {
        uint32_t total, games;
        uint32_t whole;
        int32_t thousandths;
    } cases[] = {{7, 2, 3, 500},  {41, 20, 2, 50}, {0, 0, 0, 0},
                 {10, 3, 3, 333}, {5, 5, 1, 0},    {3333333333u, 1, 3333333333u, 0}};
    // 41 / 20 is 2 with remainder 1, and 1 * 1000 / 20 gives 50. 10 / 3 is cut to 333, and
    // 3333333333 needs an unsigned whole part.
    for (const Case& c : cases) {
        // No case expects these start values, so an output left unwritten fails, also for zero
        // games.
        uint32_t whole = 12345;
        int32_t thousandths = -1;
        SplitAverage(c.total, c.games, whole, thousandths);
        EXPECT_EQ(whole, c.whole) << c.total << "/" << c.games;
        EXPECT_EQ(thousandths, c.thousandths) << c.total << "/" << c.games;
    }
}
