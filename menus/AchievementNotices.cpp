// The notices of unlocked achievements: a picture that slides down from the top of the HUD,
// stays four seconds and slides back; one at a time, in the order of the unlocks.
#include <cmath>
#include <deque>

#include "menus/Achievements.h"
#include "app/FrameRateController.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

namespace menus {
namespace Achievements {

namespace {

struct Notice {
    GameObj* picture = nullptr;
    AchievementRecord record;
    bool arrived = false;
    bool leaving = false;
};

std::deque<Notice> notices;
float noticeTimer = 0.0f;
ChannelSlot* unlockChannel = nullptr;

constexpr float kShownX = 280.0f, kShownY = 330.0f;
constexpr float kHiddenX = 280.0f, kHiddenY = 600.0f;
constexpr float kStep = 5.0f;     // units per frame
constexpr float kNear = 10.0f;    // squared distance that counts as there
constexpr float kShowTime = 4.0f; // seconds at rest

// Moves the picture kStep toward the point; true once it is there.
bool MoveToward(GameObj* obj, float x, float y) {
    const float dx = x - obj->transform.x, dy = y - obj->transform.y;
    const float d2 = dx * dx + dy * dy;
    if (d2 < kNear) return true;
    const float d = std::sqrt(d2);
    const float step = d < kStep ? d : kStep;
    obj->transform.x += dx / d * step;
    obj->transform.y += dy / d * step;
    return false;
}

} // namespace

void ShowNotice(const std::string& key) {
    Notice n;
    n.picture = ObjectManager::CreateObject(new GameObj(), OBJ_ACHIEVEMENT_POPUP,
                                            Vec2{kHiddenX, kHiddenY}, 25, Vec2{243.0f, 98.0f}, 0.0f,
                                            ResourceManager::GetTexture(key));
    if (n.picture) n.picture->visible = false;
    n.record = Get(key);
    notices.push_back(n);
}

void UpdateNotices(bool paused) {
    if (paused || notices.empty()) return;
    Notice& n = notices.front();
    if (!n.picture || !n.picture->alive) {
        // The level's objects went away under the notice: forget it.
        notices.pop_front();
        unlockChannel = nullptr;
        noticeTimer = 0.0f;
        return;
    }
    n.picture->visible = true;
    if (!unlockChannel) unlockChannel = SoundSystem::Play("Achievement Unlock", 1.0f);
    if (!n.arrived) {
        n.arrived = MoveToward(n.picture, kShownX, kShownY);
        return;
    }
    noticeTimer += static_cast<float>(FrameRateController::frameTime);
    if (noticeTimer <= kShowTime) return;
    n.leaving = true;
    if (MoveToward(n.picture, kHiddenX, kHiddenY)) {
        n.picture->visible = false;
        ObjectManager::DestroyObject(n.picture);
        notices.pop_front();
        unlockChannel = nullptr;
        noticeTimer = 0.0f;
    }
}

void ClearNotices() {
    notices.clear();
    noticeTimer = 0.0f;
    unlockChannel = nullptr;
}

size_t NoticeCount() {
    return notices.size();
}

void RemoveFirstNotice() {
    if (notices.empty()) return;
    ObjectManager::DestroyObject(notices.front().picture);
    notices.pop_front();
    unlockChannel = nullptr;
    noticeTimer = 0.0f;
}

void Reset() {
    table.clear();
    ClearNotices();
}

} // namespace Achievements
} // namespace menus
