#pragma once
// The achievements of the chosen slot: progress per key, unlocks with a notice that slides in
// from the top of the screen, and the slot's achievement file.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace menus {

struct AchievementRecord {
    int32_t number = 0;
    bool gained = false;
    int32_t current = 0;
    int32_t max = 0;
    bool noticeArrived = false;
    bool noticeLeaving = false;
};

namespace Achievements {

extern const char* const kTemplateFile; // "Achievement_Template.txt", in the working folder

// The table, sorted by key.
extern std::map<std::string, AchievementRecord> table;

// A key not yet in the table is added with zeros (so its first TryUnlock unlocks it).
AchievementRecord& Get(const std::string& key);
void Add(const std::string& key, int32_t amount);
// Unlocks when the threshold is reached and queues a notice; true when gained (now or before).
bool TryUnlock(const std::string& key);

// Reads the slot file from the save folder into the table; a missing or empty file is first
// made from the template (when the template is missing, nothing is made or read).
void LoadAchievements(const std::string& fileName);
// Copies the records of the template (read from the working folder) into a slot file in the
// save folder. Without the template it writes nothing and logs one warning.
bool CopyTemplate(const std::string& templateName, const std::string& fileName);
// Writes the whole table to the chosen slot's achievement file.
bool SaveAchievements();

// File format, shared by the template and the slot files.
struct FileRecord {
    std::string key;
    AchievementRecord record;
};
std::string Format(const std::vector<FileRecord>& records);
// Reads word by word; stops quietly where the text stops making sense.
std::vector<FileRecord> Parse(const std::string& text);
// The keys of the template in file order (the order of the menu page); empty when missing.
std::vector<std::string> TemplateKeys();

// Notices (inside a level).
void ShowNotice(const std::string& key);
// paused: the level is paused or the cursor is disabled; the notices then stand still.
void UpdateNotices(bool paused);
void ClearNotices();
size_t NoticeCount();
// Destroys the oldest pending notice and forgets it (an unlock that is being taken back).
void RemoveFirstNotice();

// Forgets the table and the notices (for tests).
void Reset();

} // namespace Achievements
} // namespace menus
