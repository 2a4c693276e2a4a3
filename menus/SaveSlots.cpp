#include "menus/SaveSlots.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/GameStateManager.h"
#include "app/Log.h"
#include "app/SaveFolder.h"
#include "menus/Achievements.h"
#include "menus/AtomicFile.h"
#include "menus/HighScores.h"
#include "menus/SaveNotice.h"
#include "resources/AssetPaths.h"

namespace menus {
namespace SaveSlots {

std::string slotFile;
std::string achievementsFile;
SaveRecord run;

namespace {

GatherProgress gatherHook = nullptr;
ApplyProgress applyHook = nullptr;

constexpr int32_t kFirstLevel = 1;
constexpr int32_t kLastLevel = 9;
constexpr int32_t kRestartLevel = 6; // a slot whose game was over starts here again

std::string SavePath(const std::string& fileName) {
    return SaveFolder() + fileName;
}

bool HeaderRead(SaveReadResult r) {
    return r == SaveReadResult::Header || r == SaveReadResult::Complete;
}

} // namespace

void SetProgressHooks(GatherProgress gather, ApplyProgress apply) {
    gatherHook = gather;
    applyHook = apply;
}

bool SaveGame(bool nextLevel) {
    if (slotFile.empty()) return false;
    const std::string path = SavePath(slotFile);
    // A damaged file may still hold a game the player wants back: only deleting it on the
    // slot page removes it.
    if (ReadSlotCondition(slotFile) == SlotCondition::Damaged) {
        SaveNotice::Report("SaveSlots::SaveGame", path, "the file there is damaged and is kept");
        return false;
    }
    if (gatherHook) gatherHook(run.progress);
    SaveRecord record = run;
    record.gameState = GameStateManager::current + (nextLevel ? 1 : 0);
    errno = 0;
    if (WriteSaveFile(path, record)) return true;
    SaveNotice::Report("SaveSlots::SaveGame", path,
                       errno ? std::strerror(errno) : "the file cannot be written");
    return false;
}

void LoadGame() {
    if (slotFile.empty()) return;
    SaveRecord record = run;
    const SaveReadResult result = ReadSaveFile(SavePath(slotFile), record);
    if (result == SaveReadResult::NotOpened) {
        // A new slot: nothing of the slot played before carries over, only the name just
        // entered.
        const std::string name = run.playerName;
        run = SaveRecord{};
        run.playerName = name;
        GameStateManager::next = kFirstLevel;
    } else {
        // What a broken file does not hold keeps its present value.
        const int32_t state = run.gameState;
        run = record;
        run.gameState = state;
        if (!run.lastGameWasOver) {
            if (applyHook) applyHook(run.progress);
        } else {
            // A finished game: the slot plays on from the first real level with a fresh hero.
            run.progress = PlayerProgress{};
            run.lastGameWasOver = false;
            GameStateManager::next = kRestartLevel;
        }
    }
    Achievements::LoadAchievements(achievementsFile);
}

SlotCondition ReadSlotCondition(const std::string& fileName) {
    SaveRecord record;
    const SaveReadResult r = ReadSaveFile(SavePath(fileName), record, true);
    if (r == SaveReadResult::NotOpened) return SlotCondition::Empty;
    return HeaderRead(r) ? SlotCondition::Saved : SlotCondition::Damaged;
}

int32_t ReadSlotLevel(const std::string& fileName) {
    SaveRecord record;
    ReadSaveFile(SavePath(fileName), record, true);
    // A level outside the game would send the state manager nowhere (or quit the program).
    if (record.gameState < kFirstLevel || record.gameState > kLastLevel) return 1;
    return record.gameState;
}

std::string ReadSlotName(const std::string& fileName) {
    SaveRecord record;
    ReadSaveFile(SavePath(fileName), record, true);
    return record.playerName;
}

int32_t ReadSlotCoins(const std::string& fileName) {
    SaveRecord record;
    record.progress.coins = 1;
    ReadSaveFile(SavePath(fileName), record);
    return record.progress.coins;
}

bool SlotFileExists(const std::string& fileName) {
    return AssetPaths::FileExists(SavePath(fileName));
}

bool ReadSlotGameOver(const std::string& fileName) {
    SaveRecord record;
    return HeaderRead(ReadSaveFile(SavePath(fileName), record, true)) && record.lastGameWasOver;
}

void SelectSlot(const char* fileName) {
    slotFile = fileName ? fileName : "";
}

void SelectAchievementsFile(const char* fileName) {
    if (fileName) achievementsFile = fileName;
}

void RecordFinishedGame(int32_t score) {
    HighScores::LoadHighScores();
    HighScores::InsertHighScore(run.playerName, score);
    run.coinsAllGames += static_cast<uint32_t>(std::max(score, 0));
    run.gamesPlayed += 1;
    run.lastGameWasOver = true;
    run.maxScore = std::max(run.maxScore, score);
    SaveGame(false);
    Log::Write("Last game over " + std::to_string(run.lastGameWasOver ? 1 : 0));
    Log::Write("Coins_all_games " + std::to_string(run.coinsAllGames));
    Log::Write("mGames_played " + std::to_string(run.gamesPlayed));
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
    run = SaveRecord{};
    gatherHook = nullptr;
    applyHook = nullptr;
}

} // namespace SaveSlots
} // namespace menus
