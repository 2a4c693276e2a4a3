#pragma once
// The table of the ten best scores over all slots, kept in "highscores.txt" in the save folder.
#include <cstdint>
#include <string>
#include <vector>

namespace menus {

struct HighScoreEntry {
    std::string name;
    int32_t score = 0;
};

namespace HighScores {

constexpr size_t kMaxEntries = 10;
extern const char* const kFileName; // "highscores.txt"

// Higher score first; equal scores by name in ascending byte order.
extern std::vector<HighScoreEntry> table;

void Sort(std::vector<HighScoreEntry>& entries);
std::string Format(const std::vector<HighScoreEntry>& entries);
// Reads word by word; stops quietly at the first value that does not read.
std::vector<HighScoreEntry> Parse(const std::string& text);

// Empties the table, reads the file when it can be opened, and sorts.
void LoadHighScores();
// Appends, sorts, trims to ten and rewrites the file. Returns whether the file was written.
bool InsertHighScore(const std::string& name, int32_t score);

} // namespace HighScores

// The lifetime statistics of a slot, read from its save file.
struct SlotStatistics {
    uint32_t total = 0; // coins over all finished games
    uint32_t games = 0;
    int32_t best = 0;
    uint32_t averageWhole = 0;      // total / games, truncated (0 when no game)
    int32_t averageThousandths = 0; // fractional part x 1000, truncated
};
bool ReadSlotStatistics(const std::string& fileName, SlotStatistics& out);
void SplitAverage(uint32_t total, uint32_t games, uint32_t& whole, int32_t& thousandths);

} // namespace menus
