#pragma once
// An army: a stack of goblin, orc and troll units standing for one scene object. Units have
// no objects of their own, only counts. The level's reserve army (type 36) collects bought
// units and never moves; field armies (type 11) walk between rooms, merge and fight.
#include <cstdint>
#include <string>
#include <vector>

#include "objects/GameObj.h"

class SpriteText;

// The three unit kinds, in slot order (left, middle, right).
enum UnitKindId : int32_t { UNIT_GOBLIN = 0, UNIT_ORC = 1, UNIT_TROLL = 2 };
constexpr int32_t kUnitKindCount = 3;

// What tells the unit kinds apart.
struct UnitKind {
    const char* name;           // "Goblin", "Orc", "Troll": also the flying unit's texture
    int32_t hitPoints;          // per unit
    int32_t price;              // gold
    int32_t limitPerTurn;       // purchases allowed in one turn
    int32_t slot;               // hovered-slot and purchase item id: 12, 13, 14
    const char* slotTexture;    // "Goblin", "Orc", "Troll"
    const char* hoveredTexture; // "GoblinHL", "OrcHL", "TrollHL"
    const char* selectionSounds[3];
    int32_t killExperience; // experience the hero gains for killing one
};
extern const UnitKind kUnitKinds[kUnitKindCount];

// The kind of a slot / purchase item id 12..14, or -1.
int32_t UnitKindOfSlot(int32_t slot);
// The sound group the selection sounds of a kind are played from.
const std::vector<std::string>& SelectionSoundGroup(int32_t kind);

// Movement states. Stored in Army::state and compared as plain numbers; 1 is not used.
namespace ArmyState {
enum Value : int32_t {
    Reserve = 0,   // not on the move: the reserve army, or a new army before its order
    Stationed = 2, // standing in room `node`, which points back at it
    Moving = 3,    // ordered to `target` (or back to `node`), walking in the turn movement
    AtDoor = 4,    // waiting at the door of `node` that leads to `target`
    Entering = 5,  // through the door, inside `target`'s doorway
    Attacking = 6, // walking into `target` to fight the army stationed there
    Joining = 7,   // walking into `target` to join the army stationed there
    Fighting = 8,  // in a battle between armies
};
}

// Values of Army::hoveredSlot.
constexpr uint8_t kHoverNothing = 73;
constexpr uint8_t kHoverIcon = 11;
constexpr uint8_t kHoverGoblin = 12;
constexpr uint8_t kHoverOrc = 13;
constexpr uint8_t kHoverTroll = 14;

// Label order in Army::labels.
enum ArmyLabel : int32_t {
    LABEL_GOBLINS = 0,
    LABEL_ORCS = 1,
    LABEL_TROLLS = 2,
    LABEL_SELECTED_GOBLINS = 3,
    LABEL_SELECTED_ORCS = 4,
    LABEL_SELECTED_TROLLS = 5,
};

class Army : public GameObj {
  public:
    float slotSpacingX = 35.0f; // centre to the goblin and troll slots
    float slotSpacingY = 0.0f;
    bool expanded = false; // the three unit slots are shown instead of the army icon
    uint8_t hoveredSlot = kHoverNothing;
    int32_t goblins = 0;
    int32_t orcs = 0;
    int32_t trolls = 0;
    int32_t goblinHitPoints = 1;
    int32_t orcHitPoints = 2;
    int32_t trollHitPoints = 2;
    int32_t selectedGoblins = 0; // picked for the next order, never more than the count
    int32_t selectedOrcs = 0;
    int32_t selectedTrolls = 0;
    int32_t selectedTotal = 0; // recomputed by the cursor while the army is selected
    int32_t state = ArmyState::Reserve;
    int32_t node = 0;          // room it stands in, or comes from while moving
    int32_t target = 0;        // room it is ordered to
    bool trollDamaged = false; // one troll has lost a hit point
    bool orcDamaged = false;   // one orc has lost a hit point
    bool hoverSoundFlag = false;
    GameObj* arrow = nullptr;   // shown while waiting at a door during planning
    SpriteText* labels[6] = {}; // totals goblin, orc, troll; then the selections

    ~Army() override;
    void Init() override;
    void Update() override;
    void Draw(Camera* camera) override;
    void Free() override;

    void ClearSelection();
    // Clears the selection and collapses the army; the reserve army keeps both.
    void ResetSelection();
    // Whether the current selection may be sent to room `room` (a neighbour of `node`, or
    // `node` itself while waiting at its door).
    bool CanMoveTo(int32_t room) const;

    bool IsReserve() const { return type == OBJ_RESERVE_ARMY; }
    int32_t Total() const { return goblins + orcs + trolls; }
    int32_t& CountOf(int32_t kind);
    int32_t& SelectedOf(int32_t kind);
    int32_t CountOf(int32_t kind) const;
    int32_t SelectedOf(int32_t kind) const;

    // Label layout and contents (the first step of Update).
    void UpdateLabels();
    // Creates, turns or removes the door arrow for the turn phase (the second step).
    void UpdateArrow();
    // Texture, tint and size of one drawn quad, kind 11 (icon) or 12..14 (slot).
    struct Quad {
        const char* texture;
        uint32_t tint;
        float x, y, width, height;
    };
    Quad QuadFor(uint8_t kind) const;
};

// Adds from's counts to into's, forgets the cursor's selection of `from` and destroys it.
void MergeArmies(Army* into, Army* from);

// The arrow of a walker waiting at the door of `node` toward `target`: created at `from`
// plus 30 units toward the door point, turned to face it; a walker standing on the door
// point is aimed through the doorway at the far side instead.
GameObj* CreateDoorArrow(float fromX, float fromY, int32_t node, int32_t target);
