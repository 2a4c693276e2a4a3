/*
 * Builds the box from separate objects and moves the panel and both buttons with one slide each.
 * Open creates the pieces and starts the slides, Update steps them, and Close reverses them. The
 * first Update that finds the reversed slides at rest calls Clear, so the owner must keep calling
 * Update after Close.
 */
#include "menus/YesNoDialog.h"

#include "app/Input.h"
#include "app/FrameRateController.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "resources/ResourceManager.h"

namespace menus {

namespace {

constexpr float kDropHeight = 700.0f;
constexpr float kSlideTime = 0.25f;

GameObj* MakePiece(Vec2 position, int32_t depth, Vec2 size, const char* textureKey) {
    Texture* texture = textureKey ? ResourceManager::GetTexture(textureKey) : nullptr;
    return ObjectManager::CreateObject(new GameObj(), OBJ_HUD_TEXT, position, depth, size, 0.0f,
                                       texture);
}

GameObj* MakeButton(Vec2 position, const char* animation) {
    // No texture key here: the button's picture comes from its animation, set but not started.
    GameObj* b = MakePiece(position, 151, Vec2{282.0f, 53.0f}, nullptr);
    if (b) b->SetAnimation(animation, false, false);
    return b;
}

} // namespace

bool IsPointerOver(const GameObj* obj, float widthShare, float heightShare) {
    if (!obj || !Input::hasFocus) return false;
    return PointInRect(Input::mouseX, Input::mouseY, obj->transform.x, obj->transform.y,
                       obj->transform.scaleX * widthShare, obj->transform.scaleY * heightShare);
}

// The objects belong to the object manager; only the slides are ours.
YesNoDialog::~YesNoDialog() = default;

void YesNoDialog::Open(const std::string& pictureKey) {
    // Must come first: the pointers are overwritten below, and the old pieces would stay alive
    // with nothing left to destroy them.
    Clear();
    overlay = MakePiece(Vec2{0.0f, 0.0f}, 149, Vec2{1366.0f, 768.0f}, "ThePixel");
    panel = MakePiece(Vec2{0.0f, 0.0f}, 150, Vec2{712.0f, 283.0f}, pictureKey.c_str());
    yesButton = MakeButton(Vec2{230.0f, -70.0f}, "yes_butt");
    noButton = MakeButton(Vec2{-228.0f, -70.0f}, "no_butt");
    for (GameObj* piece : {panel, yesButton, noButton}) {
        if (!piece) continue;
        // The slide writes pos[0] and pos[1], so y must stay directly after x in Transform.
        float* pos = &piece->transform.x;
        // Each piece was created at its resting place, which the slide records as its shown end
        // before lifting the piece: a button resting at y -70 starts at 630.
        slides.push_back(std::make_unique<Tween>(pos, pos[0], pos[1] + kDropHeight, kSlideTime,
                                                 Smootherstep, true, true, true));
    }
    open = true;
    closing = false;
}

void YesNoDialog::Update() {
    Update(static_cast<float>(FrameRateController::frameTime));
}

void YesNoDialog::Update(float dt) {
    if (!open) return;
    for (auto& t : slides)
        t->Step(dt);
    // The first slide stands for the others, since they share one duration and receive the same
    // steps.
    if (closing && (slides.empty() || !slides.front()->active)) Clear();
}

void YesNoDialog::Close() {
    if (!open) return;
    closing = true;
    ObjectManager::DestroyObject(overlay);
    overlay = nullptr;
    // Elapsed is kept, so closing 0.1 seconds into the drop takes 0.1 seconds to rise.
    for (auto& t : slides)
        t->Run(false);
}

void YesNoDialog::Clear() {
    for (GameObj* piece : {overlay, panel, yesButton, noButton})
        ObjectManager::DestroyObject(piece);
    overlay = panel = yesButton = noButton = nullptr;
    slides.clear();
    open = closing = false;
}

bool YesNoDialog::IsHit(const GameObj* button) const {
    return IsPointerOver(button, 0.63f, 1.0f);
}

} // namespace menus
