// The high-score table, as parsed and as loaded from the save folder.
#include "FuzzSupport.h"

#include "menus/HighScores.h"

#include <cstdlib>
#include <sys/stat.h>

// Parses the input, formats the entries and parses them again, then loads the same bytes as a save
// file and checks the resulting table. This setup runs once before the first input and points the
// documents folder at the scratch folder, so the loader reads the file written there.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("XDG_DOCUMENTS_DIR", fuzz::ScratchFolder().c_str(), 1);
    mkdir((fuzz::ScratchFolder() + "/Pennywick").c_str(), 0755);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace menus;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<HighScoreEntry> entries = HighScores::Parse(text);
    // A name and a score take two bytes at least ("A7B8" holds two entries).
    FUZZ_CHECK(entries.size() <= size / 2 + 1);
    for (const HighScoreEntry& e : entries)
        FUZZ_CHECK(!e.name.empty() && e.name.find_first_of(" \t\r\n\v\f") == std::string::npos);
    const std::vector<HighScoreEntry> again = HighScores::Parse(HighScores::Format(entries));
    FUZZ_CHECK(again.size() == entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        FUZZ_CHECK(again[i].name == entries[i].name && again[i].score == entries[i].score);

    fuzz::WriteScratchFile("Pennywick/highscores.txt", data, size);
    HighScores::LoadHighScores();
    const std::vector<HighScoreEntry>& table = HighScores::table;
    // Loading may reorder the entries but not drop any. The loop below starts at 1 to compare
    // neighbours, and equal scores may stand side by side.
    FUZZ_CHECK(table.size() == entries.size());
    for (size_t i = 1; i < table.size(); ++i)
        FUZZ_CHECK(table[i - 1].score >= table[i].score);
    return 0;
}
