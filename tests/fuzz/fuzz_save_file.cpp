// Save slots: the parser, and the slot readers the menu uses on the file in the save folder.
#include "FuzzSupport.h"

#include "menus/HighScores.h"
#include "menus/SaveFile.h"
#include "menus/SaveSlots.h"

#include <cstdlib>
#include <sys/stat.h>

namespace {

bool SameRecord(const menus::SaveRecord& a, const menus::SaveRecord& b) {
    const menus::PlayerProgress &p = a.progress, &q = b.progress;
    return a.gameState == b.gameState && a.playerName == b.playerName &&
           a.lastGameWasOver == b.lastGameWasOver && a.coinsAllGames == b.coinsAllGames &&
           a.gamesPlayed == b.gamesPlayed && a.maxScore == b.maxScore && p.attack == q.attack &&
           p.level == q.level && p.exp == q.exp && p.defense == q.defense &&
           p.maxHeal == q.maxHeal && p.coins == q.coins && p.gold == q.gold && p.fun == q.fun;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("XDG_DOCUMENTS_DIR", fuzz::ScratchFolder().c_str(), 1);
    mkdir((fuzz::ScratchFolder() + "/Pennywick").c_str(), 0755);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace menus;
    const std::string text(reinterpret_cast<const char*>(data), size);
    SaveRecord record;
    const SaveReadResult result = ParseSaveFile(text, record);
    FUZZ_CHECK(result != SaveReadResult::NotOpened);
    // A name is one word.
    FUZZ_CHECK(record.playerName.find_first_of(" \t\r\n\v\f") == std::string::npos);

    SaveRecord header;
    const SaveReadResult headerResult = ParseSaveFile(text, header, true);
    if (result == SaveReadResult::Complete || result == SaveReadResult::Header) {
        FUZZ_CHECK(headerResult == SaveReadResult::Header);
        FUZZ_CHECK(header.gameState == record.gameState && header.playerName == record.playerName);
    }
    if (result == SaveReadResult::Complete) {
        SaveRecord again;
        FUZZ_CHECK(ParseSaveFile(FormatSaveFile(record), again) == SaveReadResult::Complete);
        FUZZ_CHECK(SameRecord(record, again));
    }

    // The menu's readers of the slot file: the level always one the game has.
    fuzz::WriteScratchFile("Pennywick/Save1", data, size);
    const int32_t level = SaveSlots::ReadSlotLevel("Save1");
    FUZZ_CHECK(level >= 1 && level <= 9);
    SaveSlots::ReadSlotName("Save1");
    SaveSlots::ReadSlotCoins("Save1");
    SlotStatistics stats;
    if (ReadSlotStatistics("Save1", stats)) {
        FUZZ_CHECK(stats.averageThousandths >= 0 && stats.averageThousandths <= 999);
        FUZZ_CHECK(stats.averageWhole <= stats.total);
    }
    return 0;
}
