/*
 * Shows an army on the map, keeps its unit counts and the part of them that is selected, and
 * decides where that selection may go. Init creates six number labels, Update places and fills
 * them and keeps the door arrow in step with the turn phase, and Draw paints either one icon or,
 * when expanded, three unit slots. Labels and arrow are separate objects that Free must destroy.
 * The selected counts and selectedTotal are stored side by side, so code that changes one has to
 * keep the other in step.
 */
#include "forces/Army.h"

#include <cmath>

#include "forces/Cursor.h"
#include "hero/TurnClock.h"
#include "levels/LevelContext.h"
#include "levels/LevelGraph.h"
#include "levels/Room.h"
#include "objects/ObjectManager.h"
#include "objects/SpriteText.h"
#include "resources/AssetCatalogue.h"
#include "resources/ResourceManager.h"

// Row order matters: QuadFor places row k at k - 1 slot spacings from the centre, and UpdateLabels
// adds k to the first label index, so the rows must stay goblin, orc, troll.
const UnitKind kUnitKinds[kUnitKindCount] = {
    {"Goblin",
     1,
     25,
     2,
     12,
     "Goblin",
     "GoblinHL",
     {"GoblinSelected_1", "GoblinSelected_2", "GoblinSelected_3"},
     1},
    {"Orc", 2, 60, 1, 13, "Orc", "OrcHL", {"OrcSelected_1", "OrcSelected_2", "OrcSelected_3"}, 3},
    {"Troll",
     2,
     100,
     1,
     14,
     "Troll",
     "TrollHL",
     {"TrollSelected_1", "TrollSelected_2", "TrollSelected_3"},
     5},
};

namespace {

constexpr uint32_t kLabelColour = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kEmptySlotTint = 0xFF787878;
constexpr uint32_t kDamagedTint = 0xFFFF0000;
constexpr float kExpandedSlotScale = 0.7f;
constexpr float kHoverGrowth = 1.1f;
constexpr float kArrowReach = 30.0f;
constexpr float kNoDirection = 0.00001f; // shorter distances give no direction

void ShowCount(SpriteText* label, int32_t n) {
    if (label) label->SetNumber(n);
}

void ShowNothing(SpriteText* label) {
    if (label) label->text.clear();
}

void ShowFraction(SpriteText* label, int32_t a, int32_t b, int32_t c) {
    if (!label) return;
    const int32_t values[3] = {a, b, c};
    label->SetFraction(values, 3);
}

void Place(SpriteText* label, float x, float y) {
    if (!label) return;
    label->transform.x = x;
    label->transform.y = y;
}

} // namespace

// Returns -1 when no row has that slot; QuadFor then hands back a quad without a texture, which
// Draw skips.
int32_t UnitKindOfSlot(int32_t slot) {
    for (int32_t k = 0; k < kUnitKindCount; ++k)
        if (kUnitKinds[k].slot == slot) return k;
    return -1;
}

const std::vector<std::string>& SelectionSoundGroup(int32_t kind) {
    switch (kind) {
    case UNIT_ORC:
        return SoundGroups::OrcSelected;
    case UNIT_TROLL:
        return SoundGroups::TrollSelected;
    // An unknown kind falls back to the goblin, as it does in CountOf and SelectedOf.
    default:
        return SoundGroups::GoblinSelected;
    }
}

// Does not destroy the labels or the arrow; that is left to Free.
Army::~Army() = default;

void Army::Init() {
    // The order must match the LABEL_ indices: the three totals first, then the three selected
    // counts, each as goblin, orc, troll.
    const int32_t shown[6] = {goblins, orcs, trolls, selectedGoblins, selectedOrcs, selectedTrolls};
    for (int32_t i = 0; i < 6; ++i) {
        labels[i] =
            ObjectManager::Create(new SpriteText(shown[i]), OBJ_ARMY_COUNT_TEXT, Vec2{0.0f, 0.0f},
                                  depth, Vec2{10.0f, 12.0f}, 0.0f, nullptr, kLabelColour);
        if (labels[i]) labels[i]->color = kLabelColour;
    }
}

void Army::Update() {
    UpdateLabels();
    UpdateArrow();
}

void Army::UpdateLabels() {
    // There are no labels before Init or after Free.
    if (!labels[0]) return;
    const float x = transform.x;
    const float y = transform.y;
    const float sx = slotSpacingX;
    const float sy = slotSpacingY;
    const float h = transform.scaleY;
    // A fifth of the label height, used as a gap outside the icon when collapsed and as an overlap
    // into the slots when expanded. With labels 12 high and an army 50 high, d is 2.4 or -2.4,
    // which puts them 27.4 or 22.6 from the centre.
    const float d = labels[0]->transform.scaleY / (expanded ? -5.0f : 5.0f);

    Place(labels[LABEL_GOBLINS], x - sx, y - sy + h / 2 + d);
    Place(labels[LABEL_ORCS], x, y + h / 2 + d);
    Place(labels[LABEL_TROLLS], x + sx, y + sy + h / 2 + d);
    Place(labels[LABEL_SELECTED_GOBLINS], x - sx, y - sy - (h / 2 + d));
    Place(labels[LABEL_SELECTED_ORCS], x, y - (h / 2 + d));
    Place(labels[LABEL_SELECTED_TROLLS], x + sx, y + sy - (h / 2 + d));

    if (!expanded) {
        // Collapsed, the two orc labels at the centre carry all three numbers as one fraction and
        // the others are blank. The text is moved left to sit about the icon: by 20 for an icon 70
        // wide. Place sets x afresh on each update, so the shift does not add up.
        const float shift = transform.scaleX / 3.5f;
        ShowNothing(labels[LABEL_GOBLINS]);
        ShowNothing(labels[LABEL_TROLLS]);
        ShowNothing(labels[LABEL_SELECTED_GOBLINS]);
        ShowFraction(labels[LABEL_ORCS], goblins, orcs, trolls);
        labels[LABEL_ORCS]->transform.x -= shift;
        ShowNothing(labels[LABEL_SELECTED_TROLLS]);
        if (selectedTotal != 0) {
            ShowFraction(labels[LABEL_SELECTED_ORCS], selectedGoblins, selectedOrcs,
                         selectedTrolls);
            if (labels[LABEL_SELECTED_ORCS]) labels[LABEL_SELECTED_ORCS]->transform.x -= shift;
        } else {
            ShowNothing(labels[LABEL_SELECTED_ORCS]);
        }
    } else {
        // Expanded, a total of 0 is still shown, while a selected count of 0 is left blank.
        for (int32_t k = 0; k < kUnitKindCount; ++k) {
            ShowCount(labels[LABEL_GOBLINS + k], CountOf(k));
            const int32_t picked = SelectedOf(k);
            if (picked != 0)
                ShowCount(labels[LABEL_SELECTED_GOBLINS + k], picked);
            else
                ShowNothing(labels[LABEL_SELECTED_GOBLINS + k]);
        }
    }

    for (SpriteText* label : labels) {
        if (!label) continue;
        // Replaces the colour given in Init, and makes the labels hide and show with the army.
        label->color = kWhite;
        label->visible = visible;
    }
}

GameObj* CreateDoorArrow(float fromX, float fromY, int32_t node, int32_t target) {
    // A walker waits standing on its door point, so the way through the doorway is taken
    // from the door point on the far side (or the far room itself) when the near one gives
    // no direction.
    float dx = 0.0f;
    float dy = 0.0f;
    const auto aim = [&](float x, float y) {
        // The first point far enough away wins and later calls change nothing. From (100, 50) with
        // the near door at the same spot and the far one at (160, 50), the second call sets dx to
        // 60; the arrow then lands 30 along, at (130, 50), with angle 0.
        if (dx * dx + dy * dy >= kNoDirection * kNoDirection) return;
        dx = x - fromX;
        dy = y - fromY;
    };
    if (const DoorPoint* door = LevelGraph::FindDoor(node, target)) aim(door->x, door->y);
    if (const DoorPoint* entry = LevelGraph::FindDoor(target, node)) aim(entry->x, entry->y);
    if (const Room* far = FindRoom(target)) aim(far->transform.x, far->transform.y);
    const float angle = std::atan2(dy, dx) * 180.0f / 3.14159265f;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Without a direction these stay 0, so the arrow sits on the starting point and nothing is
    // divided by a length near zero.
    float ux = 0.0f;
    float uy = 0.0f;
    if (length >= kNoDirection) {
        ux = dx / length;
        uy = dy / length;
    }
    return ObjectManager::CreateObject(
        new GameObj(), OBJ_ARROW_MARKER, Vec2{fromX + ux * kArrowReach, fromY + uy * kArrowReach},
        12, Vec2{40.0f, 20.0f}, angle, ResourceManager::GetTexture("Arrow"));
}

// The arrow is created once, while planning with the army at a door, and then kept without being
// aimed again. It goes when the army leaves that state during planning or when resolution begins;
// in other phases it is left as it is.
void Army::UpdateArrow() {
    const TurnPhase phase = TurnClock::turnPhase;
    if (phase == TurnPhase::Planning && state == ArmyState::AtDoor) {
        if (!arrow) arrow = CreateDoorArrow(transform.x, transform.y, node, target);
    } else if (phase == TurnPhase::Planning || phase == TurnPhase::Resolution) {
        if (arrow) ObjectManager::DestroyObject(arrow);
        arrow = nullptr;
    }
}

Army::Quad Army::QuadFor(uint8_t kind) const {
    Quad q{nullptr, kWhite, transform.x, transform.y, transform.scaleX, transform.scaleY};
    float grow = hoveredSlot == kind ? kHoverGrowth : 1.0f;
    if (kind == kHoverIcon) {
        const bool hl = hoveredSlot == kHoverIcon;
        if (trollDamaged)
            q.texture = hl ? "ArmyHL_TrollDmg" : "Army_TrollDmg";
        else
            q.texture = hl ? "ArmyHL" : "Army";
    } else {
        const int32_t k = UnitKindOfSlot(kind);
        if (k < 0) return q;
        const UnitKind& unit = kUnitKinds[k];
        const float offset = static_cast<float>(k - 1); // -1 goblin, 0 orc, +1 troll
        // The slots lie on a diagonal around the army: with a spacing of 40 and x at 100, they
        // stand at 60, 100 and 140.
        q.x += offset * slotSpacingX;
        q.y += offset * slotSpacingY;
        if (CountOf(k) == 0) {
            q.tint = kEmptySlotTint;
            q.texture = unit.slotTexture;
            grow = 1.0f; // an empty slot does not grow under the pointer
        } else {
            const bool damaged = (k == UNIT_ORC && orcDamaged) || (k == UNIT_TROLL && trollDamaged);
            q.tint = damaged ? kDamagedTint : kWhite;
            q.texture = hoveredSlot == kind ? unit.hoveredTexture : unit.slotTexture;
        }
    }
    // The two factors multiply: a hovered slot is drawn at 0.7 * 1.1 = 0.77 of the army's size, a
    // hovered collapsed icon at 1.1.
    const float size = (expanded ? kExpandedSlotScale : 1.0f) * grow;
    q.width *= size;
    q.height *= size;
    return q;
}

// DrawQuad is given only the camera, so each quad is passed through the army's own transform,
// texture and colour, which are put back afterwards.
void Army::Draw(Camera* camera) {
    if (!mesh) return;
    const Transform saved = transform;
    Texture* const savedTexture = texture;
    const uint32_t savedColour = color;
    const bool savedTinted = tinted;

    const uint8_t icon[1] = {kHoverIcon};
    const uint8_t slots[3] = {kHoverGoblin, kHoverOrc, kHoverTroll};
    const uint8_t* kinds = expanded ? slots : icon;
    const int32_t count = expanded ? 3 : 1;
    for (int32_t i = 0; i < count; ++i) {
        const Quad q = QuadFor(kinds[i]);
        texture = q.texture ? ResourceManager::GetTexture(q.texture) : nullptr;
        if (!texture) continue; // no picture: draw nothing rather than a blank block
        transform.x = q.x;
        transform.y = q.y;
        transform.scaleX = q.width;
        transform.scaleY = q.height;
        color = q.tint;
        tinted = q.tint != kWhite;
        DrawQuad(camera);
        // QuadFor measures from the transform, so it must be restored before the next slot;
        // otherwise the orc would be offset from the goblin's place instead of the army's.
        transform = saved;
    }
    transform = saved;
    texture = savedTexture;
    color = savedColour;
    tinted = savedTinted;
}

void Army::Free() {
    for (SpriteText*& label : labels) {
        ObjectManager::DestroyObject(label);
        // Null labels make a later UpdateLabels return at once rather than use destroyed objects.
        label = nullptr;
    }
    if (arrow) ObjectManager::DestroyObject(arrow);
    arrow = nullptr;
}

void Army::ClearSelection() {
    selectedGoblins = 0;
    selectedOrcs = 0;
    selectedTrolls = 0;
    selectedTotal = 0;
}

void Army::ResetSelection() {
    // The reserve keeps both its selection and its expanded state.
    if (IsReserve()) return;
    ClearSelection();
    expanded = false;
}

bool Army::CanMoveTo(int32_t room) const {
    // Going back into its own room from the door is allowed whatever is selected, so this comes
    // before the troll rule.
    if (room == node && state == ArmyState::AtDoor) return true;
    // Each selected troll needs a goblin or an orc beside it: 2 trolls with 1 goblin and 1 orc may
    // go, 3 trolls with the same two may not. An empty selection is not refused here.
    if (selectedTrolls > selectedGoblins + selectedOrcs) return false;
    const RoomNode* from = LevelGraph::Node(node);
    if (!from) return false;
    for (int32_t i = 0; i < from->linkCount && i < kMaxLinks; ++i) {
        if (from->neighbours[i] != room) continue;
        // One selected goblin is enough to switch to the goblin pass table. The first link to the
        // room decides, and only the value 1 lets the army through.
        const int32_t pass = selectedGoblins >= 1 ? from->goblinArmyPass[i] : from->armyPass[i];
        return pass == 1;
    }
    return false;
}

int32_t& Army::CountOf(int32_t kind) {
    return kind == UNIT_ORC ? orcs : kind == UNIT_TROLL ? trolls : goblins;
}

// Writing through this reference does not update selectedTotal; the caller has to.
int32_t& Army::SelectedOf(int32_t kind) {
    return kind == UNIT_ORC ? selectedOrcs : kind == UNIT_TROLL ? selectedTrolls : selectedGoblins;
}

int32_t Army::CountOf(int32_t kind) const {
    return kind == UNIT_ORC ? orcs : kind == UNIT_TROLL ? trolls : goblins;
}

int32_t Army::SelectedOf(int32_t kind) const {
    return kind == UNIT_ORC ? selectedOrcs : kind == UNIT_TROLL ? selectedTrolls : selectedGoblins;
}

void MergeArmies(Army* into, Army* from) {
    // Merging an army into itself would double its counts and then destroy it.
    if (!into || !from || into == from) return;
    into->goblins += from->goblins;
    into->orcs += from->orcs;
    into->trolls += from->trolls;
    // Pointers to the absorbed army are cleared before it is destroyed, and the caller must not
    // use it afterwards either. Only the unit counts are carried over, not its selection.
    if (Level::cursor && Level::cursor->selectedArmy == from) Level::cursor->selectedArmy = nullptr;
    // A room must not keep pointing at the army that is going away.
    if (Room* room = FindRoom(from->node); room && room->army == from)
        room->army =
            (into->state == ArmyState::Stationed && into->node == from->node) ? into : nullptr;
    ObjectManager::DestroyObject(from);
}
