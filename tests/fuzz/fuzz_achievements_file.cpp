// Achievement files and the template they are made from.
#include "FuzzSupport.h"

#include "menus/Achievements.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace menus::Achievements;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<FileRecord> records = Parse(text);
    // Every record takes a key, a blank and three numbers: five bytes at least.
    FUZZ_CHECK(records.size() <= size / 5 + 1);
    for (const FileRecord& f : records) {
        FUZZ_CHECK(!f.key.empty());
        FUZZ_CHECK(f.key.find_first_of(" \t\r\n\v\f") == std::string::npos);
    }
    const std::vector<FileRecord> again = Parse(Format(records));
    FUZZ_CHECK(again.size() == records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const menus::AchievementRecord &a = records[i].record, &b = again[i].record;
        FUZZ_CHECK(records[i].key == again[i].key);
        FUZZ_CHECK(a.gained == b.gained && a.current == b.current && a.max == b.max);
    }
    return 0;
}
