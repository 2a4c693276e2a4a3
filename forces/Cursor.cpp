#include "forces/Cursor.h"

#include <algorithm>

Cursor::Cursor() = default;
Cursor::~Cursor() = default;
void Cursor::Init() {
    displayedGold = gold;
}
void Cursor::Update() {}
bool Cursor::Buy(int32_t) {
    return false;
}
void Cursor::ClosePlanning() {
    placingKey = placingLever = false;
    goblinsBoughtThisTurn = orcsBoughtThisTurn = trollsBoughtThisTurn = 0;
}
void Cursor::UpdateFlyingUnits() {}
void Cursor::HideRoomHighlights() {}
void Cursor::ShowPlacementHighlights(int32_t) {}
void Cursor::RefreshMinionHighlights() {}
void Cursor::SetButtonEnabled(int32_t, bool) {}
void Cursor::HoverButton(GameObj*, bool) {}
void Cursor::ShowBarracksPanel(bool) {}
void Cursor::ShowToolsPanel(bool) {}
bool Cursor::IsButtonDisabled(int32_t type) const {
    return std::find(disabledButtons.begin(), disabledButtons.end(), type) != disabledButtons.end();
}
GameObj* Cursor::ButtonOfType(int32_t) const {
    return nullptr;
}
void Cursor::ShowPointer(uint32_t pointerFrame) {
    SetFrame(pointerFrame);
}
