#include "forces/Army.h"

#include "objects/ObjectManager.h"
#include "resources/AssetCatalogue.h"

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
    default:
        return SoundGroups::GoblinSelected;
    }
}

Army::~Army() = default;
void Army::Init() {}
void Army::Update() {}
void Army::Draw(Camera* camera) {
    GameObj::Draw(camera);
}
void Army::Free() {}
void Army::ClearSelection() {
    selectedGoblins = selectedOrcs = selectedTrolls = selectedTotal = 0;
}
void Army::ResetSelection() {
    if (IsReserve()) return;
    ClearSelection();
    expanded = false;
}
bool Army::CanMoveTo(int32_t) const {
    return false;
}
int32_t& Army::CountOf(int32_t kind) {
    return kind == UNIT_ORC ? orcs : kind == UNIT_TROLL ? trolls : goblins;
}
int32_t& Army::SelectedOf(int32_t kind) {
    return kind == UNIT_ORC ? selectedOrcs : kind == UNIT_TROLL ? selectedTrolls : selectedGoblins;
}
int32_t Army::CountOf(int32_t kind) const {
    return const_cast<Army*>(this)->CountOf(kind);
}
int32_t Army::SelectedOf(int32_t kind) const {
    return const_cast<Army*>(this)->SelectedOf(kind);
}
void Army::UpdateLabels() {}
void Army::UpdateArrow() {}
Army::Quad Army::QuadFor(uint8_t) const {
    return Quad{"Army", 0xFFFFFFFF, transform.x, transform.y, transform.scaleX, transform.scaleY};
}

void MergeArmies(Army* into, Army* from) {
    if (!into || !from || into == from) return;
    into->goblins += from->goblins;
    into->orcs += from->orcs;
    into->trolls += from->trolls;
    ObjectManager::DestroyObject(from);
}

GameObj* CreateDoorArrow(float, float, int32_t, int32_t) {
    return nullptr;
}
