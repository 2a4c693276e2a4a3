/*
 * Puts a line of text over a dark strip and takes both away after kSeconds. Show creates the two
 * objects and keeps a pointer to the text, so a repeated call restarts its time instead of
 * stacking a second notice. The text counts frame time in Update and ends the strip along with
 * itself; its destructor clears the pointer when the object goes by another route.
 */
#include "menus/SaveNotice.h"

#include "app/FrameRateController.h"
#include "app/Log.h"
#include "objects/ObjectManager.h"
#include "objects/ObjectTypes.h"
#include "objects/SpriteText.h"
#include "resources/ResourceManager.h"

namespace menus {
namespace SaveNotice {
namespace {

constexpr float kGlyphW = 18.0f, kGlyphH = 31.0f;
constexpr float kY = -340.0f;
constexpr int32_t kDepth = 990;

class NoticeText;
NoticeText* shown = nullptr;

// The dark strip behind the words; the text removes it when it goes.
class NoticeText : public SpriteText {
  public:
    NoticeText() : SpriteText(-1, kText) {}
    ~NoticeText() override {
        // The comparison keeps an older text, deleted late, from clearing the pointer to a newer
        // one.
        if (shown == this) shown = nullptr;
    }
    void Update() override {
        age += static_cast<float>(FrameRateController::frameTime);
        if (age < kSeconds) return;
        if (backing) ObjectManager::DestroyObject(backing);
        backing = nullptr;
        ObjectManager::DestroyObject(this);
        // Makes Showing false at once, whether or not the destructor has run yet.
        if (shown == this) shown = nullptr;
    }
    float age = 0.0f;
    GameObj* backing = nullptr;
};

} // namespace

void Show() {
    if (shown) {
        shown->age = 0.0f;
        return;
    }
    // Counts 0.85 of a glyph's width per character: 27 characters give 18 * 0.85 * 27 = 413.1, so
    // the strip is 473.1 wide and the first glyph sits at -206.55 + 9 = -197.55.
    const float width = kGlyphW * 0.85f * static_cast<float>(std::string(kText).size());
    GameObj* backing = ObjectManager::CreateObject(new GameObj(), OBJ_HUD_SPRITE, Vec2{0.0f, kY},
                                                   kDepth, Vec2{width + 60.0f, kGlyphH + 22.0f},
                                                   0.0f, ResourceManager::GetTexture("ThePixel"));
    if (backing) {
        backing->tinted = true;
        backing->color = 0xD0000000;
    }
    // Glyphs start at the text's position and run to the right: centre the row.
    NoticeText* text = ObjectManager::Create(new NoticeText(), OBJ_HUD_SPRITE,
                                             Vec2{-width / 2.0f + kGlyphW * 0.5f, kY}, kDepth + 1,
                                             Vec2{kGlyphW, kGlyphH});
    if (!text) {
        // Without the text, nothing would time the strip and remove it.
        if (backing) ObjectManager::DestroyObject(backing);
        return;
    }
    text->color = 0xFFFFD070;
    text->backing = backing;
    shown = text;
}

bool Showing() {
    return shown != nullptr;
}

void Report(const std::string& operation, const std::string& path, const std::string& reason) {
    Log::Write("WARNING " + operation + ": cannot write " + path + ": " + reason +
               "; progress is not being saved");
    Show();
}

} // namespace SaveNotice
} // namespace menus
