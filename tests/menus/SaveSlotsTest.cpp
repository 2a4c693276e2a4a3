/*
 * Tests how a slot is saved, loaded and shown on its card: the exact text format, damaged and
 * missing files, failed writes, and the rules for new, won and finished games. Saving and loading
 * work on shared static state, with the current run in SaveSlots::run and the level in
 * GameStateManager, so the fixture resets both around the tests. A slot and its achievements file
 * are chosen first; a level start then loads the slot, which may change the next state, and writes
 * it back. Results are checked in the files as well as in memory.
 */
#include <gtest/gtest.h>
#include <csignal>
#include <glob.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "MenuTestSupport.h"
#include "app/GameStateManager.h"
#include "menus/Achievements.h"
#include "menus/AtomicFile.h"
#include "menus/HighScores.h"
#include "menus/SaveFile.h"
#include "menus/SaveNotice.h"
#include "menus/SaveSlots.h"
#include "objects/ObjectManager.h"

using namespace menus;

namespace {

class SaveSlotsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SaveSlots::Reset();
        Achievements::Reset();
        HighScores::table.clear();
        // Level 1 is the starting point for every test; loading may change next, and saving stores
        // a level number.
        GameStateManager::current = GameStateManager::next = 1;
    }
    void TearDown() override {
        SaveSlots::Reset();
        Achievements::Reset();
        ObjectManager::DestroyAllObjects();
    }
    // Chooses slot 0 the way the slot page does.
    void ChooseSlot0(const std::string& typedName) {
        SaveSlots::SelectSlot("Save0");
        SaveSlots::SelectAchievementsFile("Achievements0");
        // Set after the slot is chosen. Tests that resume an existing slot replace this name with
        // the one read from the file.
        SaveSlots::run.playerName = SaveSlots::CleanPlayerName(typedName);
    }
    // A level start: load the slot, then write it back.
    void StartLevel(int level) {
        GameStateManager::current = GameStateManager::next = level;
        // The load comes first: it fills the run from the file, and saving before it would write
        // whatever the run held from the slot played earlier.
        SaveSlots::LoadGame();
        SaveSlots::SaveGame(false);
    }
    menutest::TempSaveFolder folder;
};

// Must match the writer's output byte for byte, including the blank lines and the two-space
// indents, because the round trip compares whole texts.
const char* const kExample = "Game_state 4\n"
                             "Real_player_name BOB\n"
                             "Last_game_was_over 0\n"
                             "Coins_obtained_al_games 17\n"
                             "Games_played 3\n"
                             "Max_score 9\n"
                             "\n"
                             "PlayerVariables:\n"
                             "  Attack 2\n"
                             "  Level 3\n"
                             "  Exp 4\n"
                             "  Defense 1\n"
                             "  MaxHeal 8\n"
                             "\n"
                             "Other:\n"
                             "  Coins 6\n"
                             "  Gold 230\n"
                             "  Player_fun 64\n";

} // namespace

TEST_F(SaveSlotsTest, FileRoundTripIsExact) {
    SaveRecord r;
    ASSERT_EQ(ParseSaveFile(kExample, r), SaveReadResult::Complete);
    EXPECT_EQ(r.gameState, 4);
    EXPECT_EQ(r.playerName, "BOB");
    EXPECT_EQ(r.coinsAllGames, 17u);
    // A record starts with 5 here, so 8 shows that the value really came from the text.
    EXPECT_EQ(r.progress.maxHeal, 8);
    EXPECT_EQ(r.progress.fun, 64);
    EXPECT_EQ(FormatSaveFile(r), kExample);

    ASSERT_TRUE(WriteSaveFile(folder.Path("Save1"), r));
    SaveRecord back;
    ASSERT_EQ(ReadSaveFile(folder.Path("Save1"), back), SaveReadResult::Complete);
    EXPECT_EQ(FormatSaveFile(back), kExample);
}

TEST_F(SaveSlotsTest, BrokenValuesStopTheReadingAndKeepWhatWasRead) {
    // A failure within the first six entries gives Partial, a later one gives Header, and a text
    // read to its end gives Complete. Fields that were not reached keep their defaults: level 1,
    // an empty name and 5 for maxHeal. A flag of 3, a negative count and a number too large for
    // its type all count as broken.
    struct Case {
        const char* text;
        SaveReadResult result;
        int32_t gameState;
        std::string name;
        int32_t maxHeal;
    } cases[] = {
        {"", SaveReadResult::Partial, 1, "", 5},
        {"Game_state x\nReal_player_name BOB\n", SaveReadResult::Partial, 1, "", 5},
        {"Game_state 7\nReal_player_name BOB\nLast_game_was_over 3\n", SaveReadResult::Partial, 7,
         "BOB", 5},
        {"Game_state 7\nReal_player_name BOB\nLast_game_was_over 0\nCoins_obtained_al_games -4\n",
         SaveReadResult::Partial, 7, "BOB", 5},
        {"Game_state 99999999999999999999\n", SaveReadResult::Partial, 1, "", 5},
        {"Game_state 2\nReal_player_name AB\nLast_game_was_over 0\nCoins_obtained_al_games 1\n"
         "Games_played 1\nMax_score 1\n\nPlayerVariables:\n  Attack 3\n  Level\n",
         SaveReadResult::Header, 2, "AB", 5},
        // A file written with an empty name still lines up.
        {"Game_state 3\nReal_player_name \nLast_game_was_over 0\nCoins_obtained_al_games 1\n"
         "Games_played 1\nMax_score 1\n\nPlayerVariables:\n  Attack 1\n  Level 1\n  Exp 0\n"
         "  Defense 0\n  MaxHeal 9\n\nOther:\n  Coins 0\n  Gold 1\n  Player_fun 2\n",
         SaveReadResult::Complete, 3, "", 9},
    };
    for (const Case& c : cases) {
        SaveRecord r;
        EXPECT_EQ(ParseSaveFile(c.text, r), c.result) << c.text;
        EXPECT_EQ(r.gameState, c.gameState) << c.text;
        EXPECT_EQ(r.playerName, c.name) << c.text;
        EXPECT_EQ(r.progress.maxHeal, c.maxHeal) << c.text;
    }
}

// Blanks are removed wherever they stand, so "A B" becomes AB. A name made only of blanks would
// leave nothing and becomes ZZZ.
TEST_F(SaveSlotsTest, TypedNamesLoseTheirBlanks) {
    EXPECT_EQ(SaveSlots::CleanPlayerName("A B"), "AB");
    EXPECT_EQ(SaveSlots::CleanPlayerName("   "), "ZZZ");
    EXPECT_EQ(SaveSlots::CleanPlayerName("KIM"), "KIM");

    ChooseSlot0("A B");
    StartLevel(1);
    EXPECT_EQ(SaveSlots::ReadSlotName("Save0"), "AB");
    EXPECT_EQ(SaveSlots::ReadSlotLevel("Save0"), 1);
}

TEST_F(SaveSlotsTest, CardValuesKeepWhatWasReadBeforeADamagedLine) {
    // Level and coins are judged separately from the condition. Values not reached read as 1, and
    // a level read before the damage is kept, so the fourth case is Damaged but still gives 8.
    // Damage after the first six entries leaves the slot Saved.
    struct Case {
        const char* text;
        int32_t level;
        int32_t coins;
        SaveSlots::SlotCondition condition;
    } cases[] = {
        {kExample, 4, 6, SaveSlots::SlotCondition::Saved},
        // Broken after the coins: both values were read before the damage.
        {"Game_state 4\nReal_player_name BOB\nLast_game_was_over 0\nCoins_obtained_al_games 1\n"
         "Games_played 1\nMax_score 1\n\nPlayerVariables:\n  Attack 1\n  Level 1\n  Exp 0\n"
         "  Defense 0\n  MaxHeal 9\n\nOther:\n  Coins 7\n  Gold x\n",
         4, 7, SaveSlots::SlotCondition::Saved},
        // Broken in the hero's part: the level stays, the coins were never reached.
        {"Game_state 5\nReal_player_name BOB\nLast_game_was_over 0\nCoins_obtained_al_games 1\n"
         "Games_played 1\nMax_score 1\n\nPlayerVariables:\n  Attack ?\n",
         5, 1, SaveSlots::SlotCondition::Saved},
        // Broken in the first entries: the card shows it as damaged.
        {"Game_state 8\nReal_player_name BOB\nLast_game_was_over x\n", 8, 1,
         SaveSlots::SlotCondition::Damaged},
        {"\x7f\x45\x4c\x46 junk", 1, 1, SaveSlots::SlotCondition::Damaged},
    };
    // The same slot is rewritten in each pass, so the card functions have to read the file every
    // time.
    for (const Case& c : cases) {
        menutest::WriteText(folder.Path("Save1"), c.text);
        EXPECT_EQ(SaveSlots::ReadSlotLevel("Save1"), c.level) << c.text;
        EXPECT_EQ(SaveSlots::ReadSlotCoins("Save1"), c.coins) << c.text;
        EXPECT_EQ(SaveSlots::ReadSlotCondition("Save1"), c.condition) << c.text;
    }
    // A slot without a file is Empty, which is kept apart from Damaged: an empty card may start a
    // new game, a damaged one must not be written over.
    EXPECT_EQ(SaveSlots::ReadSlotCondition("Save2"), SaveSlots::SlotCondition::Empty);
}

TEST_F(SaveSlotsTest, ADamagedSlotIsNeverOverwrittenBySaving) {
    menutest::LogCapture log(folder);
    const std::string junk = "Game_state 3\nReal_player_name KIM\nLast_game_was_over ??\n";
    menutest::WriteText(folder.Path("Save0"), junk);
    ChooseSlot0("KIM");
    StartLevel(3);
    // The file itself could be written here; the save is refused because of what the file holds.
    EXPECT_FALSE(SaveSlots::SaveGame(true));
    EXPECT_EQ(menutest::ReadText(folder.Path("Save0")), junk);
    // Two refused saves, two warnings: the one inside StartLevel and the one for the won level.
    EXPECT_EQ(log.Count("WARNING SaveSlots::SaveGame: cannot write " + folder.Path("Save0")), 2u)
        << log.Text();
}

TEST_F(SaveSlotsTest, ASaveThatCannotBeWrittenIsLoggedAndShown) {
    menutest::LogCapture log(folder);
    // The save folder's place is taken by a file: nothing can be made inside it, even by root.
    const std::string saveFolder = folder.Root() + "/Pennywick";
    const std::string savePath = folder.Path("Save0"); // made before the folder goes
    ASSERT_EQ(std::system(("rm -rf '" + saveFolder + "'").c_str()), 0);
    menutest::WriteText(saveFolder, "not a folder");
    ChooseSlot0("KIM");
    GameStateManager::current = GameStateManager::next = 1;
    SaveSlots::LoadGame();
    // Loading raises no notice, even though nothing can be created in the folder at this point.
    // The notice belongs to the failed save.
    EXPECT_FALSE(SaveNotice::Showing());
    EXPECT_FALSE(SaveSlots::SaveGame(false));
    // The log gives the system's reason. It is "Not a directory" because a part of the path is a
    // plain file.
    EXPECT_EQ(
        log.Count("WARNING SaveSlots::SaveGame: cannot write " + savePath + ": Not a directory"),
        1u)
        << log.Text();
    EXPECT_TRUE(SaveNotice::Showing());
    ASSERT_EQ(std::remove(saveFolder.c_str()), 0);
}

TEST_F(SaveSlotsTest, ANewSlotStartsFromNothingAfterAnotherSlotWasPlayed) {
    // Slot 0 has a history: a finished game with a best score.
    menutest::WriteText(folder.Path("Save0"), "Game_state 7\nReal_player_name BOB\n"
                                              "Last_game_was_over 1\nCoins_obtained_al_games 17\n"
                                              "Games_played 3\nMax_score 9\n");
    ChooseSlot0("");
    // For a slot that already exists the stored name counts, so it replaces the one set by
    // ChooseSlot0.
    SaveSlots::run.playerName = SaveSlots::ReadSlotName("Save0");
    StartLevel(7);
    ASSERT_EQ(SaveSlots::run.gamesPlayed, 3u);
    // A leftover in the running game that must not find its way into the next slot.
    SaveSlots::run.progress.gold = 777;

    // Back in the menu, an empty slot is chosen and named in the same run.
    SaveSlots::SelectSlot("Save1");
    SaveSlots::SelectAchievementsFile("Achievements1");
    SaveSlots::run.playerName = SaveSlots::CleanPlayerName("ANN");
    GameStateManager::current = GameStateManager::next = 1;
    // Save1 has no file, so this load has to clear the history and progress of slot 0 while
    // keeping the name just typed.
    SaveSlots::LoadGame();
    EXPECT_EQ(GameStateManager::next, 1);
    SaveSlots::SaveGame(false);

    SaveRecord fresh;
    ASSERT_EQ(ReadSaveFile(folder.Path("Save1"), fresh), SaveReadResult::Complete);
    // A default record with only the name set. Comparing the formatted texts covers every stored
    // field at once, so 17 coins, 3 games or 777 gold left over would show.
    SaveRecord expected;
    expected.playerName = "ANN";
    EXPECT_EQ(FormatSaveFile(fresh), FormatSaveFile(expected));
}

// A missing file gives harmless card values: level 1, no name and 1 coin. A number that reads well
// but lies outside the levels, such as 0 or 10, also becomes level 1.
TEST_F(SaveSlotsTest, UnreadableSlotsReadAsEmpty) {
    EXPECT_EQ(SaveSlots::ReadSlotLevel("Save2"), 1);
    EXPECT_EQ(SaveSlots::ReadSlotName("Save2"), "");
    EXPECT_EQ(SaveSlots::ReadSlotCoins("Save2"), 1);
    EXPECT_FALSE(SaveSlots::SlotFileExists("Save2"));
    // A level outside the game must not send the state manager anywhere strange.
    for (const char* level : {"0", "-1", "256", "10"}) {
        menutest::WriteText(folder.Path("Save2"),
                            std::string("Game_state ") + level + "\nReal_player_name X\n");
        EXPECT_EQ(SaveSlots::ReadSlotLevel("Save2"), 1) << level;
    }
}

TEST_F(SaveSlotsTest, NewSlotStartsAtLevelOneAndGetsItsAchievementFile) {
    ChooseSlot0("KIM");
    GameStateManager::current = GameStateManager::next = 1;
    SaveSlots::LoadGame();
    EXPECT_EQ(GameStateManager::next, 1);
    // The achievements file is created by the load, before the slot has been saved for the first
    // time.
    EXPECT_TRUE(menutest::Exists(folder.Path("Achievements0")));
    SaveSlots::SaveGame(false);
    EXPECT_TRUE(SaveSlots::SlotFileExists("Save0"));
}

// Saving with true stores the level after the current one, so 3 becomes 4. The save at the start
// of level 4 passes false and must leave it at 4, not move it on to 5.
TEST_F(SaveSlotsTest, WinningALevelWritesTheNextOne) {
    ChooseSlot0("KIM");
    StartLevel(3);
    GameStateManager::current = 3;
    SaveSlots::SaveGame(true);
    EXPECT_EQ(SaveSlots::ReadSlotLevel("Save0"), 4);
    StartLevel(4);
    EXPECT_EQ(SaveSlots::ReadSlotLevel("Save0"), 4);
}

TEST_F(SaveSlotsTest, ProgressGoesThroughTheHooks) {
    // Static, so the two hooks can reach it without capturing anything.
    static PlayerProgress level;
    level = PlayerProgress{};
    // The first hook collects the progress from the level when saving; the second hands the loaded
    // progress to the level.
    SaveSlots::SetProgressHooks([](PlayerProgress& out) { out = level; },
                                [](const PlayerProgress& in) { level = in; });
    ChooseSlot0("KIM");
    StartLevel(2);
    level.gold = 321;
    level.coins = 4;
    level.attack = 3;
    SaveSlots::SaveGame(true);

    // Wiped, so the values checked below can only return through the second hook.
    level = PlayerProgress{};
    StartLevel(3);
    EXPECT_EQ(level.gold, 321);
    EXPECT_EQ(level.coins, 4);
    EXPECT_EQ(level.attack, 3);
}

TEST_F(SaveSlotsTest, GameOverThenResumeStartsLevelSixWithAFreshHero) {
    ChooseSlot0("KIM");
    StartLevel(7);
    SaveSlots::run.progress.gold = 999;
    SaveSlots::run.progress.coins = 5;
    SaveSlots::RecordFinishedGame(5);
    // A finished game is marked in the file but keeps its level 7. The move to level 6 happens at
    // the next load.
    EXPECT_TRUE(SaveSlots::ReadSlotGameOver("Save0"));
    EXPECT_EQ(SaveSlots::ReadSlotLevel("Save0"), 7);

    // Resuming: the menu sets the stored level; the level's start finds the finished game.
    SaveSlots::Reset();
    ChooseSlot0("");
    SaveSlots::run.playerName = SaveSlots::ReadSlotName("Save0");
    GameStateManager::current = GameStateManager::next = SaveSlots::ReadSlotLevel("Save0");
    SaveSlots::LoadGame();
    EXPECT_EQ(GameStateManager::next, 6);
    EXPECT_FALSE(SaveSlots::run.lastGameWasOver);
    // The hero starts again with 200 gold and 50 fun; the 999 gold and 5 coins of the lost game
    // are gone.
    EXPECT_EQ(SaveSlots::run.progress.gold, 200);
    EXPECT_EQ(SaveSlots::run.progress.fun, 50);
    // Writes the cleared flag. Without it the file would still say that the game was over, and the
    // next load would treat it as finished again.
    SaveSlots::SaveGame(false);

    StartLevel(6);
    EXPECT_EQ(SaveSlots::run.progress.gold, 200);
    EXPECT_EQ(SaveSlots::run.progress.coins, 0);
    // The history survives the fresh hero: 5 and 3 make a total of 8 over 2 games, the best stays
    // 5, and the average is 4 with 0 thousandths.
    SaveSlots::RecordFinishedGame(3);

    SlotStatistics stats;
    ASSERT_TRUE(ReadSlotStatistics("Save0", stats));
    EXPECT_EQ(stats.total, 8u);
    EXPECT_EQ(stats.games, 2u);
    EXPECT_EQ(stats.best, 5);
    EXPECT_EQ(stats.averageWhole, 4);
    EXPECT_EQ(stats.averageThousandths, 0);
}

TEST_F(SaveSlotsTest, AFailedWriteLeavesThePreviousSaveWhole) {
    ChooseSlot0("KIM");
    StartLevel(5);
    const std::string before = menutest::ReadText(folder.Path("Save0"));
    ASSERT_FALSE(before.empty());
    // The disk fills up half-way through the new save (a file size limit of 16 bytes makes
    // the write fail as a full disk does): the write fails and the old save stays.
    GameStateManager::current = 5;
    {
        // Going over the file size limit raises SIGXFSZ, which ends the process by default. With
        // the signal ignored, the write returns an error instead.
        struct sigaction ignore = {}, previous = {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &previous);
        rlimit old = {}, tiny = {};
        getrlimit(RLIMIT_FSIZE, &old);
        // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be
        // set again without special rights.
        tiny = old;
        tiny.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &tiny);
        // The result is kept and checked after the limit is lifted, because the limit covers the
        // whole process and could also cut off test output going to a file.
        const bool saved = SaveSlots::SaveGame(true);
        setrlimit(RLIMIT_FSIZE, &old);
        sigaction(SIGXFSZ, &previous, nullptr);
        EXPECT_FALSE(saved);
    }
    EXPECT_EQ(menutest::ReadText(folder.Path("Save0")), before);
    // A failed save must also remove its temporary file, so nothing with this prefix may be left
    // in the folder.
    const std::string prefix = menus::TemporaryPrefix(folder.Path("Save0"));
    glob_t leftovers = {};
    EXPECT_EQ(glob((prefix + "*").c_str(), 0, nullptr, &leftovers), GLOB_NOMATCH);
    globfree(&leftovers);

    // The same save works once there is room again, so the failure leaves nothing behind that
    // blocks later ones. Level 5 was won, so 6 is stored.
    EXPECT_TRUE(SaveSlots::SaveGame(true));
    EXPECT_EQ(SaveSlots::ReadSlotLevel("Save0"), 6);
}

// SetUp has reset the slots, so none is chosen. Saving then reports failure and loading leaves the
// requested level at 4, so a level can start without a slot and no file appears.
TEST_F(SaveSlotsTest, NothingIsWrittenWithoutAChosenSlot) {
    EXPECT_FALSE(SaveSlots::SaveGame(false));
    GameStateManager::next = 4;
    SaveSlots::LoadGame();
    EXPECT_EQ(GameStateManager::next, 4);
    EXPECT_FALSE(SaveSlots::SlotFileExists("Save0"));
}
