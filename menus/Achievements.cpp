/*
 * Holds the achievement progress of the chosen slot in one table and moves it to and from a plain
 * text file. Format and Parse are the two directions of a single layout, so the template and the
 * slot files go through the same pair. LoadAchievements fills the table from a slot file, which
 * CopyTemplate makes first when it is missing or empty. SaveAchievements writes the table back
 * under SaveSlots::achievementsFile, so a slot's file must be selected before it is called.
 */
#include "menus/Achievements.h"

#include <sstream>

#include "menus/AtomicFile.h"
#include "app/Log.h"
#include "app/SaveFolder.h"
#include "menus/SaveSlots.h"

namespace menus {
namespace Achievements {

const char* const kTemplateFile = "Achievement_Template.txt";
std::map<std::string, AchievementRecord> table;

AchievementRecord& Get(const std::string& key) {
    return table[key];
}

void Add(const std::string& key, int32_t amount) {
    Get(key).current += amount;
}

bool TryUnlock(const std::string& key) {
    AchievementRecord& r = Get(key);
    // The gained flag keeps the notice to one per key: with max 10, current 9 does nothing, 10
    // unlocks and shows it, and later calls just return true.
    if (!r.gained && r.current >= r.max) {
        r.gained = true;
        ShowNotice(key);
    }
    return r.gained;
}

std::string Format(const std::vector<FileRecord>& records) {
    std::ostringstream out;
    out << "Number " << records.size() << "\n";
    for (const FileRecord& f : records) {
        out << f.key << "\n"
            << "Gained " << (f.record.gained ? 1 : 0) << "\n"
            << "Current " << f.record.current << "\n"
            << "Max " << f.record.max << "\n"
            << "\n";
    }
    return out.str();
}

namespace {

bool ReadNumber(std::istream& in, long long& v, long long lo, long long hi) {
    std::string word;
    // The label word is skipped without being compared. Reading into a wider type lets the range
    // test refuse a number such as 3000000000 before the caller narrows it to 32 bits.
    return (in >> word >> v) && v >= lo && v <= hi;
}

} // namespace

std::vector<FileRecord> Parse(const std::string& text) {
    std::vector<FileRecord> records;
    std::istringstream in(text);
    long long count = 0;
    if (!ReadNumber(in, count, 0, INT32_MAX)) return records;
    for (long long i = 0; i < count; ++i) {
        FileRecord f;
        long long gained = 0, current = 0, max = 0;
        // A record counts once its four parts have been read, so a text that announces 3 records
        // but breaks off inside the third gives 2.
        if (!(in >> f.key) || !ReadNumber(in, gained, 0, 1) ||
            !ReadNumber(in, current, INT32_MIN, INT32_MAX) ||
            !ReadNumber(in, max, INT32_MIN, INT32_MAX))
            break;
        f.record.gained = gained != 0;
        f.record.current = static_cast<int32_t>(current);
        f.record.max = static_cast<int32_t>(max);
        records.push_back(std::move(f));
    }
    return records;
}

namespace {

bool ReadInto(const std::string& path) {
    std::string text;
    if (!ReadWholeFile(path, text)) return false;
    for (const FileRecord& f : Parse(text)) {
        AchievementRecord& r = table[f.key];
        r = f.record;
        r.number = 0;
        r.noticeArrived = false;
        r.noticeLeaving = false;
    }
    return true;
}

} // namespace

void LoadAchievements(const std::string& fileName) {
    if (fileName.empty()) return;
    const std::string path = SaveFolder() + fileName;
    // An empty file is what a copy made without the template used to leave: it is made again.
    std::string text;
    if (ReadWholeFile(path, text) && !text.empty()) {
        ReadInto(path);
        return;
    }
    if (CopyTemplate(kTemplateFile, fileName)) ReadInto(path);
}

bool CopyTemplate(const std::string& templateName, const std::string& fileName) {
    if (fileName.empty()) return false;
    std::string text;
    // Without the template nothing is written, so the next load tries again.
    if (!ReadWholeFile(templateName, text)) {
        Log::Write("WARNING Achievements::CopyTemplate: cannot read " + templateName + "; " +
                   fileName + " is made from it when the slot is next loaded");
        return false;
    }
    return WriteFileAtomically(SaveFolder() + fileName, Format(Parse(text)));
}

bool SaveAchievements() {
    if (SaveSlots::achievementsFile.empty()) return false;
    std::vector<FileRecord> records;
    records.reserve(table.size());
    // The map hands out its keys in sorted order, so a saved file loses the template's order; the
    // menu page takes that from TemplateKeys.
    for (const auto& entry : table)
        records.push_back({entry.first, entry.second});
    return WriteFileAtomically(SaveFolder() + SaveSlots::achievementsFile, Format(records));
}

std::vector<std::string> TemplateKeys() {
    std::vector<std::string> keys;
    std::string text;
    if (!ReadWholeFile(kTemplateFile, text)) return keys;
    for (const FileRecord& f : Parse(text))
        keys.push_back(f.key);
    return keys;
}

} // namespace Achievements
} // namespace menus
