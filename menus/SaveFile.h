#pragma once
// The text format of one save slot ("Save0" .. "Save2").
#include <cstdint>
#include <string>

namespace menus {

// What a level carries from one start to the next: the hero's statistics, the user's score
// and gold, and the fun meter. A new value is a member here and one row in the file's table
// (SaveFile.cpp); reading and writing both follow that table.
struct PlayerProgress {
    int32_t attack = 1;
    int32_t level = 1;
    int32_t exp = 0;
    int32_t defense = 0;
    int32_t maxHeal = 5;
    int32_t coins = 0;
    int32_t gold = 200;
    int32_t fun = 50;
};

// One slot file: the level to start at, the slot's name and lifetime statistics, and the
// progress of the running game.
struct SaveRecord {
    int32_t gameState = 1;
    std::string playerName;
    bool lastGameWasOver = false;
    uint32_t coinsAllGames = 0;
    uint32_t gamesPlayed = 0;
    int32_t maxScore = 0;
    PlayerProgress progress;
};

std::string FormatSaveFile(const SaveRecord& record);

// How far a read got: the values are read in file order and reading stops at the first value
// that is not a number; what was read so far stays in the record.
enum class SaveReadResult {
    NotOpened, // the file could not be opened: the record is unchanged
    Partial,   // stopped before the end (truncated file or a value that is not a number)
    Header,    // the first six entries were read, the rest is missing or broken
    Complete,  // every entry was read
};

// headerOnly: read only the first six entries.
SaveReadResult ParseSaveFile(const std::string& text, SaveRecord& record, bool headerOnly = false);
SaveReadResult ReadSaveFile(const std::string& path, SaveRecord& record, bool headerOnly = false);
bool WriteSaveFile(const std::string& path, const SaveRecord& record);

} // namespace menus
