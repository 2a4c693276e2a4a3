#include "menus/SaveSlots.h"

#include <algorithm>

#include "menus/Achievements.h"
#include "menus/AtomicFile.h"
#include "menus/HighScores.h"
#include "menus/MenuEnv.h"

namespace menus {
namespace SaveSlots {

std::string slotFile;
std::string achievementsFile;
std::string playerName;
bool lastGameWasOver = false;
uint32_t coinsAllGames = 0;
uint32_t gamesPlayed = 0;
int32_t maxScore = 0;
PlayerProgress progress;

namespace {

GatherProgress gatherHook = nullptr;
ApplyProgress applyHook = nullptr;

constexpr int32_t kFirstLevel = 1;
constexpr int32_t kLastLevel = 9;
constexpr int32_t kRestartLevel = 6; // a slot whose game was over starts here again

bool ReadHeader(const std::string& fileName, SaveRecord& record) {
    const SaveReadResult r = ReadSaveFile(SavePath(fileName), record, true);
    return r == SaveReadResult::Header || r == SaveReadResult::Complete;
}

// The run state and the running level's progress, as a save file holds them.
SaveRecord RunRecord() {
    if (gatherHook) gatherHook(progress);
    SaveRecord record;
    record.playerName = playerName;
    record.lastGameWasOver = lastGameWasOver;
    record.coinsAllGames = coinsAllGames;
    record.gamesPlayed = gamesPlayed;
    record.maxScore = maxScore;
    record.progress = progress;
    return record;
}

} // namespace

void SetProgressHooks(GatherProgress gather, ApplyProgress apply) {
    gatherHook = gather;
    applyHook = apply;
}

bool SaveGame(bool nextLevel) {
    if (slotFile.empty()) return false;
    SaveRecord record = RunRecord();
    record.gameState = CurrentState() + (nextLevel ? 1 : 0);
    return WriteSaveFile(SavePath(slotFile), record);
}

void LoadGame() {
    if (slotFile.empty()) return;
    // What a broken file does not hold keeps its present value.
    SaveRecord record = RunRecord();
    const SaveReadResult result = ReadSaveFile(SavePath(slotFile), record);
    if (result == SaveReadResult::NotOpened) {
        SetNextState(kFirstLevel);
    } else {
        playerName = record.playerName;
        lastGameWasOver = record.lastGameWasOver;
        coinsAllGames = record.coinsAllGames;
        gamesPlayed = record.gamesPlayed;
        maxScore = record.maxScore;
        if (!lastGameWasOver) {
            progress = record.progress;
            if (applyHook) applyHook(progress);
        } else {
            // A finished game: the slot plays on from the first real level with a fresh hero.
            progress = PlayerProgress{};
            lastGameWasOver = false;
            SetNextState(kRestartLevel);
        }
    }
    Achievements::LoadAchievements(achievementsFile);
}

int32_t ReadSlotLevel(const std::string& fileName) {
    SaveRecord record;
    if (!ReadHeader(fileName, record)) return 1;
    // A level outside the game would send the state manager nowhere (or quit the program).
    if (record.gameState < kFirstLevel || record.gameState > kLastLevel) return 1;
    return record.gameState;
}

std::string ReadSlotName(const std::string& fileName) {
    SaveRecord record;
    if (ReadSaveFile(SavePath(fileName), record, true) == SaveReadResult::NotOpened) return "";
    return record.playerName;
}

int32_t ReadSlotCoins(const std::string& fileName) {
    SaveRecord record;
    record.progress.coins = 1;
    if (ReadSaveFile(SavePath(fileName), record) != SaveReadResult::Complete) return 1;
    return record.progress.coins;
}

bool SlotFileExists(const std::string& fileName) {
    return FileExists(SavePath(fileName));
}

bool ReadSlotGameOver(const std::string& fileName) {
    SaveRecord record;
    return ReadHeader(fileName, record) && record.lastGameWasOver;
}

void SelectSlot(const char* fileName) {
    slotFile = fileName ? fileName : "";
}

void SelectAchievementsFile(const char* fileName) {
    if (fileName) achievementsFile = fileName;
}

void RecordFinishedGame(int32_t score) {
    HighScores::LoadHighScores();
    HighScores::InsertHighScore(playerName, score);
    coinsAllGames += static_cast<uint32_t>(std::max(score, 0));
    gamesPlayed += 1;
    lastGameWasOver = true;
    maxScore = std::max(maxScore, score);
    SaveGame(false);
    LogLine("Last game over " + std::to_string(lastGameWasOver ? 1 : 0));
    LogLine("Coins_all_games " + std::to_string(coinsAllGames));
    LogLine("mGames_played " + std::to_string(gamesPlayed));
}

std::string CleanPlayerName(const std::string& typed) {
    std::string name;
    for (char c : typed)
        if (c != ' ') name += c;
    return name.empty() ? "ZZZ" : name;
}

void Reset() {
    slotFile.clear();
    achievementsFile.clear();
    playerName.clear();
    lastGameWasOver = false;
    coinsAllGames = 0;
    gamesPlayed = 0;
    maxScore = 0;
    progress = PlayerProgress{};
    gatherHook = nullptr;
    applyHook = nullptr;
}

} // namespace SaveSlots
} // namespace menus
