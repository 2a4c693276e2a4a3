#pragma once
// Everything the keeper does inside a level goes through the cursor: it follows the pointer,
// keeps the purse and the score, drives the HUD buttons (buy units, place keys, levers and
// traps, open the barracks and tools panels, end the turn), selects armies and units and
// sends them to rooms, orders the minion, and shows the tooltips of the hero's HUD. Commands
// are taken in the planning phase of a turn only; the keyboard shortcuts in every phase.
#include <cstdint>
#include <vector>

#include "objects/GameObj.h"

class Army;
class Camera;
class Minion;
class Room;
class SpriteText;

// Purchase items of Cursor::Buy.
constexpr int32_t kBuyGoblin = 12;
constexpr int32_t kBuyOrc = 13;
constexpr int32_t kBuyTroll = 14;
constexpr int32_t kBuyTrap = 18;

// Frames of the "cursor" animation.
constexpr uint32_t kPointerNormal = 0;
constexpr uint32_t kPointerPossible = 1;
constexpr uint32_t kPointerNotPossible = 2;

// Order of the hero-HUD tooltips in Cursor::highlights and Cursor::infoSigns.
enum HudTooltip : int32_t {
    TIP_LEVEL = 0,
    TIP_HEALTH,
    TIP_EXPERIENCE,
    TIP_ATTACK,
    TIP_DEFENSE,
    TIP_LEVERS,
    TIP_KEYS,
    TIP_FUN,
    TIP_GOLD,
    TIP_TURN_TIME,
    TIP_COINS,
    TIP_CHAT_LOG,
    kHudTooltipCount
};

class Cursor : public GameObj {
  public:
    Army* selectedArmy = nullptr;
    int32_t goblinPrice = 25;
    int32_t orcPrice = 60;
    int32_t trollPrice = 100;
    int32_t trapPrice = 25;
    int32_t gold = 200;
    int32_t displayedGold = 200; // walks 1 per frame toward gold
    int32_t earnedCoins = 1;     // the keeper's score
    float unitHoverTime = 0.0f;  // seconds the pointer has rested on a buyable unit button
    float orcSoundCooldown = 0.0f;
    float goblinSoundCooldown = 0.0f;
    float trollSoundCooldown = 0.0f;
    Minion* minion = nullptr; // set by the level state
    bool barracksOpen = false;
    bool toolsOpen = false;
    Vec2 pointerWorld;
    bool overHud = false; // the pointer is over a HUD panel this frame
    bool minionSelected = false;
    bool disabled = false; // paused by focus loss, the pause menu or the continue countdown
    bool placingKey = false;
    bool placingLever = false;
    GameObj* highlights[kHudTooltipCount] = {};
    GameObj* infoSigns[kHudTooltipCount] = {};
    std::vector<int32_t> disabledButtons; // HUD object types a tutorial has switched off
    int32_t goblinsBoughtThisTurn = 0;
    int32_t orcsBoughtThisTurn = 0;
    int32_t trollsBoughtThisTurn = 0;
    int32_t goblinLimit = 2;
    int32_t orcLimit = 1;
    int32_t trollLimit = 1;
    Army* reserveArmy = nullptr;
    Camera* worldCamera = nullptr;
    Camera* hudCamera = nullptr;
    SpriteText* goldText = nullptr;
    SpriteText* coinsText = nullptr;
    GameObj* endTurnButton = nullptr;
    GameObj* barracksButton = nullptr;
    GameObj* toolsButton = nullptr;
    GameObj* goblinButton = nullptr;
    GameObj* orcButton = nullptr;
    GameObj* trollButton = nullptr;
    GameObj* keyButton = nullptr;
    GameObj* leverButton = nullptr;
    GameObj* trapButton = nullptr;
    GameObj* goblinInfo = nullptr;
    GameObj* orcInfo = nullptr;
    GameObj* trollInfo = nullptr;
    GameObj* barracksBanner = nullptr; // "LH"
    GameObj* toolsBanner = nullptr;    // "RH"
    GameObj* endTurnBanner = nullptr;  // "MH"

    // Looks the world and HUD cameras up.
    Cursor();
    ~Cursor() override;

    // Copies gold into displayedGold and creates the gold and score numbers, the banners,
    // the unit panels and the tooltips.
    void Init() override;
    void Update() override;
    void Draw(Camera* camera) override;
    // The gold held, shown at once on the HUD without counting toward it (the slot's or a
    // lesson's gold at the start of a level).
    void SetGold(int32_t amount);

    // Item kBuyGoblin, kBuyOrc, kBuyTroll or kBuyTrap. True when something was bought.
    bool Buy(int32_t item);
    // End of a planning phase (and again after the resolution): placing modes off, the
    // per-turn purchases forgotten, buttons un-hovered, the selection dropped.
    void ClosePlanning();
    // Moves the bought units' icons into the reserve army's slots (every frame).
    void UpdateFlyingUnits();
    void HideRoomHighlights();
    // Lights every room a key or lever may go into, except room 0 and the hero's room.
    void ShowPlacementHighlights(int32_t heroRoom);
    // While the minion is selected, lights the rooms it can reach.
    void RefreshMinionHighlights();
    void SetButtonEnabled(int32_t type, bool enabled);
    void HoverButton(GameObj* button, bool on);
    void ShowBarracksPanel(bool show);
    void ShowToolsPanel(bool show);

    // Whether a tutorial has switched the HUD object type off.
    bool IsButtonDisabled(int32_t type) const;
    // The HUD button of an object type 23..34, or null.
    GameObj* ButtonOfType(int32_t type) const;
    // Sets the pointer picture's frame.
    void ShowPointer(uint32_t pointerFrame);

  private:
    struct FlyingUnit {
        GameObj* image;
        int32_t kind;
    };
    std::vector<FlyingUnit> flyingUnits;
    std::vector<GameObj*> rooms; // the level's rooms, gathered once per frame
    std::vector<GameObj*> scratch;
    int32_t shownCoins = -1;
    std::vector<int32_t> priceTextIds; // the floating prices still in the air, oldest first

    void CreateHudObjects();
    void ShowPrice(int32_t spent);
    void UpdateTooltips(Vec2 hud);
    void UpdateOverHud(Vec2 hud);
    void UpdateButtons(Vec2 hud);
    bool HandleButton(GameObj* button, Vec2 hud); // true while the pointer is on it
    bool ButtonPossible(GameObj* button);
    void ClickButton(GameObj* button);
    void UpdateArmies();
    bool SlotTest(Army* army);
    void ArmyTest(Army* army);
    void GiveMoveOrder(Room* room);
    void UpdateMinionOrders();
    bool UpdateTakingBack();
    void UpdatePlacement(int32_t heroRoom);
    void UpdateShortcuts();
    void PlaceTrapInMinionRoom();
    bool TrapPossible() const;
    void LaunchFlyingUnit(int32_t kind);
    void GatherRooms();
    Room* FirstRoomUnderPointer() const;
    void DropSelection();
    void CancelPlacing();
    int32_t& BoughtThisTurn(int32_t kind);
    int32_t PriceOf(int32_t kind) const;
    int32_t LimitOf(int32_t kind) const;
    GameObj* UnitButton(int32_t kind) const;
    GameObj* UnitInfo(int32_t kind) const;
    float& SoundCooldown(int32_t kind);
};
