/*
 * Turns a slot record into lines of key and value and back again. The six header entries are
 * written and read one by one, the progress entries through one table that both directions walk,
 * which keeps their order the same. Reading goes by position: keys are passed over unchecked, but
 * for the empty-name case, and the record is filled as values arrive, so a failed read leaves the
 * earlier ones in it. ReadSaveFile and WriteSaveFile put file access around the two text
 * functions.
 */
#include "menus/SaveFile.h"

#include <limits>
#include <sstream>

#include "menus/AtomicFile.h"

namespace menus {

namespace {

// The progress part of the file: sections of indented "key value" lines, in file order.
struct ProgressField {
    const char* key;
    // A pointer to member lets one loop reach a different field of whichever record it is given
    // for each row.
    int32_t PlayerProgress::*member;
};
struct ProgressSection {
    const char* title;
    const ProgressField* fields;
    size_t count;
};

// Row order is file order. As the reader does not compare keys, moving or inserting a row changes
// which field each value of an existing file lands in.
constexpr ProgressField kHeroFields[] = {{"Attack", &PlayerProgress::attack},
                                         {"Level", &PlayerProgress::level},
                                         {"Exp", &PlayerProgress::exp},
                                         {"Defense", &PlayerProgress::defense},
                                         {"MaxHeal", &PlayerProgress::maxHeal}};
constexpr ProgressField kOtherFields[] = {{"Coins", &PlayerProgress::coins},
                                          {"Gold", &PlayerProgress::gold},
                                          {"Player_fun", &PlayerProgress::fun}};
constexpr ProgressSection kSections[] = {
    {"PlayerVariables:", kHeroFields, sizeof kHeroFields / sizeof kHeroFields[0]},
    {"Other:", kOtherFields, sizeof kOtherFields / sizeof kOtherFields[0]}};

} // namespace

std::string FormatSaveFile(const SaveRecord& r) {
    std::ostringstream out;
    out << "Game_state " << r.gameState << "\n"
        << "Real_player_name " << r.playerName << "\n"
        << "Last_game_was_over " << (r.lastGameWasOver ? 1 : 0) << "\n"
        << "Coins_obtained_al_games " << r.coinsAllGames << "\n"
        << "Games_played " << r.gamesPlayed << "\n"
        << "Max_score " << r.maxScore << "\n";
    for (const ProgressSection& section : kSections) {
        out << "\n" << section.title << "\n";
        for (size_t i = 0; i < section.count; ++i)
            out << "  " << section.fields[i].key << " " << r.progress.*section.fields[i].member
                << "\n";
    }
    return out.str();
}

namespace {

// Reads the key word and a whole number within [lo, hi]. Anything else stops the reading.
template <typename T> bool ReadValue(std::istream& in, T& value, long long lo, long long hi) {
    std::string key;
    // Wider than either target type, so an oversized number meets the range check instead of being
    // cut: 4294967296 is read here, then refused for a uint32_t. The target is left unchanged on
    // failure.
    long long v = 0;
    if (!(in >> key >> v) || v < lo || v > hi) return false;
    value = static_cast<T>(v);
    return true;
}

bool ReadInt(std::istream& in, int32_t& value) {
    return ReadValue(in, value, std::numeric_limits<int32_t>::min(),
                     std::numeric_limits<int32_t>::max());
}

bool ReadUInt(std::istream& in, uint32_t& value) {
    return ReadValue(in, value, 0, std::numeric_limits<uint32_t>::max());
}

bool SkipWord(std::istream& in) {
    std::string word;
    return static_cast<bool>(in >> word);
}

} // namespace

SaveReadResult ParseSaveFile(const std::string& text, SaveRecord& r, bool headerOnly) {
    std::istringstream in(text);
    if (!ReadInt(in, r.gameState)) return SaveReadResult::Partial;

    // The name is one word. A file written with an empty name has the next key in its place;
    // recognise it so the rest of the file still lines up.
    std::string key, name;
    if (!(in >> key >> name)) return SaveReadResult::Partial;
    int32_t over = 0;
    // With an empty name, the word read as the name is already the next key. Only its number is
    // left, so no key is read in this branch; reading one would swallow the number and shift every
    // later value.
    if (name == "Last_game_was_over") {
        r.playerName.clear();
        long long v = 0;
        if (!(in >> v) || v < 0 || v > 1) return SaveReadResult::Partial;
        over = static_cast<int32_t>(v);
    } else {
        r.playerName = name;
        long long v = 0;
        if (!(in >> key >> v) || v < 0 || v > 1) return SaveReadResult::Partial;
        over = static_cast<int32_t>(v);
    }
    r.lastGameWasOver = over != 0;
    if (!ReadUInt(in, r.coinsAllGames) || !ReadUInt(in, r.gamesPlayed) || !ReadInt(in, r.maxScore))
        return SaveReadResult::Partial;
    if (headerOnly) return SaveReadResult::Header;

    for (const ProgressSection& section : kSections) {
        // A title is passed as one word, so a title in the table must not contain a blank. The
        // header is complete by now, which is why a failure from here on returns Header and not
        // Partial.
        if (!SkipWord(in)) return SaveReadResult::Header;
        for (size_t i = 0; i < section.count; ++i)
            if (!ReadInt(in, r.progress.*section.fields[i].member)) return SaveReadResult::Header;
    }
    return SaveReadResult::Complete;
}

SaveReadResult ReadSaveFile(const std::string& path, SaveRecord& record, bool headerOnly) {
    std::string text;
    if (!ReadWholeFile(path, text)) return SaveReadResult::NotOpened;
    return ParseSaveFile(text, record, headerOnly);
}

bool WriteSaveFile(const std::string& path, const SaveRecord& record) {
    return WriteFileAtomically(path, FormatSaveFile(record));
}

} // namespace menus
