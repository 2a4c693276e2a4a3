#include "menus/HighScores.h"

#include <algorithm>
#include <sstream>

#include "menus/AtomicFile.h"
#include "app/SaveFolder.h"
#include "menus/SaveFile.h"

namespace menus {
namespace HighScores {

const char* const kFileName = "highscores.txt";
std::vector<HighScoreEntry> table;

void Sort(std::vector<HighScoreEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const HighScoreEntry& a, const HighScoreEntry& b) {
                         if (a.score != b.score) return a.score > b.score;
                         return a.name < b.name;
                     });
}

std::string Format(const std::vector<HighScoreEntry>& entries) {
    std::ostringstream out;
    out << "HighScore_number " << entries.size() << "\n\n";
    for (const HighScoreEntry& e : entries)
        out << e.name << " " << e.score << "\n";
    return out.str();
}

std::vector<HighScoreEntry> Parse(const std::string& text) {
    std::vector<HighScoreEntry> entries;
    std::istringstream in(text);
    std::string word;
    long long count = 0;
    if (!(in >> word >> count) || count < 0) return entries;
    for (long long i = 0; i < count; ++i) {
        HighScoreEntry e;
        long long score = 0;
        if (!(in >> e.name >> score) || score < INT32_MIN || score > INT32_MAX) break;
        e.score = static_cast<int32_t>(score);
        entries.push_back(std::move(e));
    }
    return entries;
}

void LoadHighScores() {
    table.clear();
    std::string text;
    if (ReadWholeFile(SaveFolder() + kFileName, text)) table = Parse(text);
    Sort(table);
}

bool InsertHighScore(const std::string& name, int32_t score) {
    // Names are one word in the file; a name that is empty or holds blanks would shift
    // every later entry.
    std::string word;
    for (char c : name)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') word += c;
    if (word.empty()) word = "ZZZ";
    table.push_back({word, score});
    Sort(table);
    if (table.size() > kMaxEntries) table.resize(kMaxEntries);
    return WriteFileAtomically(SaveFolder() + kFileName, Format(table));
}

} // namespace HighScores

void SplitAverage(uint32_t total, uint32_t games, uint32_t& whole, int32_t& thousandths) {
    if (games == 0) {
        whole = 0;
        thousandths = 0;
        return;
    }
    // Whole numbers throughout, so that 7 / 2 gives exactly 3 and 500 and 41 / 20 gives 2 and 50
    // (the same division in floats loses the last thousandth now and then).
    // The total is unsigned and so is its average: above 2^31 a signed one would turn negative.
    whole = total / games;
    thousandths = static_cast<int32_t>(static_cast<uint64_t>(total % games) * 1000u / games);
}

bool ReadSlotStatistics(const std::string& fileName, SlotStatistics& out) {
    SaveRecord record;
    const SaveReadResult r = ReadSaveFile(SaveFolder() + fileName, record, true);
    if (r == SaveReadResult::NotOpened) return false;
    out.total = record.coinsAllGames;
    out.games = record.gamesPlayed;
    out.best = record.maxScore;
    SplitAverage(out.total, out.games, out.averageWhole, out.averageThousandths);
    return true;
}

} // namespace menus
