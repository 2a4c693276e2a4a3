#pragma once
// The save slots of a run: which slot is chosen, the player's name and the slot's lifetime
// statistics, and the calls with which the levels save and load the slot.
#include <cstdint>
#include <string>

#include "menus/SaveFile.h"

namespace menus {
namespace SaveSlots {

// Run state: lives for the whole run.
extern std::string slotFile;         // "Save0" .. "Save2"; empty when no slot is chosen
extern std::string achievementsFile; // "Achievements0" .. "Achievements2"
// The chosen slot as its file holds it: the name (three letters A to Z, spaces removed), the
// slot's lifetime statistics and, between levels or when no level has hooked itself in, the
// progress a save writes. Its gameState is not used: a save writes the running level.
extern SaveRecord run;

// The running level hands its hero, cursor and fun meter to the save code through these:
// gather fills the progress from the level's objects, apply puts a loaded progress into them.
// Either may be null.
using GatherProgress = void (*)(PlayerProgress& out);
using ApplyProgress = void (*)(const PlayerProgress& in);
void SetProgressHooks(GatherProgress gather, ApplyProgress apply);

// Writes the current slot; "Game_state" is the current level, plus 1 when nextLevel.
// Does nothing when no slot is chosen. A slot file that is there but cannot be read is kept
// as it is. When nothing can be written, one warning goes to the log and the player sees a
// notice. Returns whether the file was written.
bool SaveGame(bool nextLevel);
// Reads the current slot at the start of a level (see the level state's Init). A slot whose
// file cannot be opened starts as a new game.
void LoadGame();

// What a slot's file holds, as its card shows it.
enum class SlotCondition {
    Empty,   // no file
    Saved,   // a game is saved in it
    Damaged, // a file is there but its first entries cannot be read
};
SlotCondition ReadSlotCondition(const std::string& fileName);

// The values read before a damaged line stay; a file that cannot be opened gives 1.
int32_t ReadSlotLevel(const std::string& fileName);
std::string ReadSlotName(const std::string& fileName); // empty when unreadable
int32_t ReadSlotCoins(const std::string& fileName);
bool SlotFileExists(const std::string& fileName);
// "Last_game_was_over" of a slot file; false when unreadable.
bool ReadSlotGameOver(const std::string& fileName);

// A null name clears the slot.
void SelectSlot(const char* fileName);
void SelectAchievementsFile(const char* fileName);

// A finished game (won after the last level, or lost and left): enters the high-score table
// and the slot's statistics, and saves the slot.
void RecordFinishedGame(int32_t score);

// The name as typed (three characters A to Z or blanks): blanks removed, "ZZZ" when empty.
std::string CleanPlayerName(const std::string& typed);

// Forgets the whole run state (for tests).
void Reset();

} // namespace SaveSlots
} // namespace menus
