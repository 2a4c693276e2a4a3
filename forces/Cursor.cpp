/*
 * Turns the mouse and keyboard into the player's planning commands: buying units and traps,
 * placing keys and levers, and sending armies and the minion to rooms. Update runs once per frame:
 * it follows the pointer, refreshes the HUD, and during planning passes the same click through
 * buttons, armies, minion, placed items and placement in that order, so a later step can override
 * an earlier one. The steps share selectedArmy, minionSelected and the two placing flags, and
 * choosing one kind of order by mouse drops the others. A room's visible flag serves as its
 * highlight, and several steps read it back to decide whether a click keeps a selection.
 * ClosePlanning clears this state when the planning phase ends.
 */
#include "forces/Cursor.h"

#include <algorithm>
#include <cmath>

#include "app/FrameRateController.h"
#include "app/Input.h"
#include "app/Log.h"
#include "forces/Army.h"
#include "forces/ForcesCommon.h"
#include "forces/ForcesHooks.h"
#include "forces/Minion.h"
#include "hero/Player.h"
#include "hero/TurnClock.h"
#include "levels/LevelContext.h"
#include "levels/LevelGraph.h"
#include "levels/Room.h"
#include "objects/AnimatedSpriteText.h"
#include "objects/Camera.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"
#include "objects/SpriteText.h"
#include "resources/AssetCatalogue.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kDimmed = 0xFF464646;
constexpr uint32_t kSpentRed = 0xFFFF0000;
constexpr float kHoverGrowth = 1.1f;
constexpr float kToolHitShare = 0.7f;  // key, lever and trap buttons answer on 70 % of their size
constexpr float kSlotHitShare = 0.65f; // share of the army's size a unit slot answers on
constexpr float kInfoDelay = 0.5f;     // seconds on a unit button before its panel shows
constexpr float kSelectionSoundGap = 1.2f;
constexpr float kHoverVolume = 0.05f;
// World units per second: at 60 frames a second a flying unit covers about 33 units per frame.
constexpr float kFlySpeed = 2000.0f;
constexpr float kFlyShrink = 420.0f;
// Both the height of the refusal sign and its distance above the button. With the sign centred
// 108.8 above the button's centre, its lower edge sits 54.4 above that centre.
constexpr float kRefusalLift = 108.8f;
// The room with id 0 takes no key, lever or trap; the placement and trap checks compare against
// this.
constexpr int32_t kRoomZero = 0;

// The "Highlight_1" hover sound plays once until something is un-hovered.
bool hoverSoundPlayed = false;

float FrameTime() {
    return static_cast<float>(FrameRateController::frameTime);
}

// Null counts as not inside, so callers may pass buttons that were never created. The share
// shrinks the answering box around the object's centre without touching its drawn size.
bool Inside(Vec2 p, const GameObj* o, float share = 1.0f) {
    return o && PointInRect(p.x, p.y, o->transform.x, o->transform.y, o->transform.scaleX * share,
                            o->transform.scaleY * share);
}

// The flag belongs to the caller: buttons and room items share hoverSoundPlayed, while each army
// has its own. Whoever ends the hover must reset it, or the next hover stays silent.
void PlayHoverSoundOnce(bool& flag) {
    if (flag) return;
    flag = true;
    SoundSystem::Play("Highlight_1", kHoverVolume);
}

bool IsPlanning() {
    return TurnClock::turnPhase == TurnPhase::Planning;
}

bool HasBanner(int32_t type) {
    return type == OBJ_END_TURN_BUTTON || type == OBJ_BARRACKS_BUTTON || type == OBJ_TOOLS_BUTTON;
}

bool IsToolButton(int32_t type) {
    return type == OBJ_KEY_BUTTON || type == OBJ_LEVER_BUTTON || type == OBJ_TRAP_BUTTON;
}

// One hero-HUD tooltip: the pointer zone, and where its highlight and its sign go.
struct TooltipSpec {
    enum Zone { Circle, Box, Ring } zone;
    float zx, zy, zw, zh; // circle: centre and radius in zw; box: centre and size
    const char* highlight;
    float hx, hy, hw, hh;
    int32_t highlightDepth;
    const char* sign;
    float sx, sy;
    int32_t signDepth;
};

constexpr float kSignWidth = 147.5f;
constexpr float kSignHeight = 56.0f;

// Row order is binding: UpdateTooltips compares the row index with TIP_HEALTH and TIP_EXPERIENCE,
// and row i owns highlights[i] and infoSigns[i]. Positions are in HUD coordinates, the space of
// the pointer passed to InZone.
const TooltipSpec kTooltips[kHudTooltipCount] = {
    {TooltipSpec::Circle, 506, 357, 20, 0, "PlayerLevelHL", 506, 361, 54.67f, 57.69f, 24,
     "PlayerLevel", 400, 350, 24},
    {TooltipSpec::Box, 602, 139, 130, 40, "BarsHL", 602, 139, 143, 55, 24, "PlayerHealth", 452, 139,
     24},
    {TooltipSpec::Box, 602, 98, 130, 40, "BarsHL", 602, 97, 143, 55, 24, "PlayerXP", 452, 98, 24},
    {TooltipSpec::Box, 557, 52, 47, 46, "PlayerStatsHL", 557, 52, 50, 49, 24, "PlayerAD", 452, 52,
     24},
    {TooltipSpec::Box, 646, 52, 47, 46, "PlayerStatsHL", 646, 52, 50, 49, 24, "PlayerDP", 541, 52,
     24},
    {TooltipSpec::Box, 557, 0, 47, 46, "PlayerStatsHL", 557, 0, 50, 49, 24, "PlayerLevers", 452, 0,
     24},
    {TooltipSpec::Box, 646, 0, 47, 46, "PlayerStatsHL", 646, 0, 50, 49, 24, "PlayerKeys", 541, 0,
     24},
    {TooltipSpec::Ring, 589, 273, 0, 0, "FunHighlight", 589, 226, 178.32f, 91.28f, 24, "PlayerFun",
     422, 238, 24},
    {TooltipSpec::Box, -604, -347, 165, 80, "BarsHL", -604, -347, 165, 80, 24, "CurrentGold", -425,
     -347, 24},
    {TooltipSpec::Circle, -650, -267, 34, 0, "PlayerLevelHL", -650, -267, 68, 68, 24,
     "TurnTimeLeft", -540, -267, 24},
    {TooltipSpec::Circle, -646, 341, 40, 0, "PlayerLevelHL", -646, 341, 80, 81, 24, "EarnedCoins",
     -600, 265, 51},
    {TooltipSpec::Box, 512, -345, 374, 120, "BarsHL", 512, -345, 394, 140, 21, "PlayerChatLog", 605,
     -254, 24},
};

bool InZone(const TooltipSpec& t, Vec2 p) {
    const float dx = p.x - t.zx;
    const float dy = p.y - t.zy;
    switch (t.zone) {
    case TooltipSpec::Circle:
        return dx * dx + dy * dy <= t.zw * t.zw;
    case TooltipSpec::Ring: {
        const float d2 = dx * dx + dy * dy;
        // Squared distances save the root: the ring lies between radius 60 and 90, cut off above y
        // 274. Around the centre (589, 273), the point (589, 200) gives 73 * 73 = 5329 and is
        // inside, while the centre itself gives 0 and is not.
        return d2 > 3600.0f && d2 <= 8100.0f && p.y <= 274.0f;
    }
    case TooltipSpec::Box:
    default:
        return PointInRect(p.x, p.y, t.zx, t.zy, t.zw, t.zh);
    }
}

// HUD images are created once and hidden; afterwards they are only switched through their visible
// flag, so hovering creates no objects here.
GameObj* HudImage(const char* key, float x, float y, float w, float h, int32_t depth) {
    GameObj* o = ObjectManager::CreateObject(new GameObj(), OBJ_HUD_SPRITE, Vec2{x, y}, depth,
                                             Vec2{w, h}, 0.0f, ResourceManager::GetTexture(key));
    o->visible = false;
    return o;
}

void Show(GameObj* o, bool shown) {
    if (o) o->visible = shown;
}

} // namespace

Cursor::Cursor() {
    worldCamera = Scene::FindCamera("WorldCamera");
    hudCamera = Scene::FindCamera("HUDCamera");
}

Cursor::~Cursor() = default;

void Cursor::Draw(Camera* camera) {
    if (texture) GameObj::Draw(camera); // no picture: no pointer rather than a black block
}

void Cursor::Init() {
    // Start level with the real amount, otherwise Update would visibly count the gold up or down
    // from the old value.
    displayedGold = gold;
    if (!animation) SetAnimation("cursor", false, false);
    CreateHudObjects();
}

// Sets both the real and the shown amount, so the counter jumps at once instead of running there
// one coin per frame as it does after a purchase.
void Cursor::SetGold(int32_t amount) {
    gold = displayedGold = amount;
    if (goldText) goldText->SetNumber(amount);
}

void Cursor::CreateHudObjects() {
    coinsText = ObjectManager::Create(new SpriteText(earnedCoins), OBJ_HUD_TEXT,
                                      Vec2{-585.0f, 340.0f}, 21, Vec2{50.0f, 70.0f});
    // The text already holds this number; remembering it lets Update rewrite the text only when
    // the score changes.
    shownCoins = earnedCoins;
    goldText = ObjectManager::Create(new SpriteText(gold), OBJ_HUD_TEXT, Vec2{-600.0f, -345.0f}, 21,
                                     Vec2{20.0f, 28.0f});
    barracksBanner = HudImage("LH", 1.0f, -327.5f, 1366.0f, 113.83f, 24);
    toolsBanner = HudImage("RH", 0.0f, -323.5f, 1366.0f, 121.12f, 24);
    endTurnBanner = HudImage("MH", 0.0f, -344.5f, 1366.0f, 82.87f, 24);
    goblinInfo = HudImage("GoblinInfo", 0.0f, 50.0f, 550.0f, 450.0f, 23);
    orcInfo = HudImage("OrcInfo", 0.0f, 50.0f, 550.0f, 450.0f, 23);
    trollInfo = HudImage("TrollInfo", 0.0f, 50.0f, 550.0f, 450.0f, 23);
    for (int32_t i = 0; i < kHudTooltipCount; ++i) {
        const TooltipSpec& t = kTooltips[i];
        highlights[i] = HudImage(t.highlight, t.hx, t.hy, t.hw, t.hh, t.highlightDepth);
        infoSigns[i] = HudImage(t.sign, t.sx, t.sy, kSignWidth, kSignHeight, t.signDepth);
    }
}

// --- small helpers ---------------------------------------------------------------------

bool Cursor::IsButtonDisabled(int32_t buttonType) const {
    return std::find(disabledButtons.begin(), disabledButtons.end(), buttonType) !=
           disabledButtons.end();
}

GameObj* Cursor::ButtonOfType(int32_t buttonType) const {
    switch (buttonType) {
    case OBJ_GOBLIN_BUTTON:
        return goblinButton;
    case OBJ_ORC_BUTTON:
        return orcButton;
    case OBJ_TROLL_BUTTON:
        return trollButton;
    case OBJ_KEY_BUTTON:
        return keyButton;
    case OBJ_LEVER_BUTTON:
        return leverButton;
    case OBJ_TRAP_BUTTON:
        return trapButton;
    case OBJ_END_TURN_BUTTON:
        return endTurnButton;
    case OBJ_BARRACKS_BUTTON:
        return barracksButton;
    case OBJ_TOOLS_BUTTON:
        return toolsButton;
    default:
        return nullptr;
    }
}

void Cursor::ShowPointer(uint32_t pointerFrame) {
    SetFrame(pointerFrame);
}

// Returns a reference because Buy counts up through it. Any kind other than orc or troll lands on
// the goblin counter, -1 included, so a caller must rule out -1 first. PriceOf, LimitOf,
// UnitButton and UnitInfo fall back in the same way.
int32_t& Cursor::BoughtThisTurn(int32_t kind) {
    return kind == UNIT_ORC     ? orcsBoughtThisTurn
           : kind == UNIT_TROLL ? trollsBoughtThisTurn
                                : goblinsBoughtThisTurn;
}

int32_t Cursor::PriceOf(int32_t kind) const {
    return kind == UNIT_ORC ? orcPrice : kind == UNIT_TROLL ? trollPrice : goblinPrice;
}

int32_t Cursor::LimitOf(int32_t kind) const {
    return kind == UNIT_ORC ? orcLimit : kind == UNIT_TROLL ? trollLimit : goblinLimit;
}

GameObj* Cursor::UnitButton(int32_t kind) const {
    return kind == UNIT_ORC ? orcButton : kind == UNIT_TROLL ? trollButton : goblinButton;
}

GameObj* Cursor::UnitInfo(int32_t kind) const {
    return kind == UNIT_ORC ? orcInfo : kind == UNIT_TROLL ? trollInfo : goblinInfo;
}

float& Cursor::SoundCooldown(int32_t kind) {
    return kind == UNIT_ORC     ? orcSoundCooldown
           : kind == UNIT_TROLL ? trollSoundCooldown
                                : goblinSoundCooldown;
}

// The list holds raw pointers, so it is rebuilt in each frame that is not held, and again in
// ClosePlanning before use. It is not meant to be kept across frames as proof that a room still
// exists.
void Cursor::GatherRooms() {
    rooms.clear();
    ObjectManager::CollectObjectsByType(rooms, OBJ_ROOM);
}

// Hidden rooms count too, because visible only means highlighted. Callers that care about the
// highlight test the flag on the result.
Room* Cursor::FirstRoomUnderPointer() const {
    for (GameObj* r : rooms)
        if (r->alive && Inside(pointerWorld, r)) return static_cast<Room*>(r);
    return nullptr;
}

void Cursor::DropSelection() {
    if (!selectedArmy) return;
    // Both calls are needed: ResetSelection leaves the reserve army untouched, so ClearSelection
    // empties its picks, while ResetSelection is what collapses a field army back to its icon.
    selectedArmy->ClearSelection();
    selectedArmy->ResetSelection();
    selectedArmy = nullptr;
}

void Cursor::CancelPlacing() {
    placingKey = false;
    placingLever = false;
}

// A trap goes into the room the minion stands in, so it needs a minion outside room zero, enough
// gold and a room without a trap. Having exactly the price is enough.
bool Cursor::TrapPossible() const {
    if (trapPrice > gold || !minion || minion->node == kRoomZero) return false;
    const Room* room = FindRoom(minion->node);
    return room && !room->hasTrap;
}

// --- frame update ------------------------------------------------------------------------

void Cursor::Update() {
    const Vec2 hud = Forces::PointerThrough(hudCamera);
    transform.x = hud.x;
    transform.y = hud.y - 2.0f;
    // The score stays true under a held or paused game (a lesson page may hold the first
    // frame, before the count loaded from the slot was ever shown).
    if (coinsText && shownCoins != earnedCoins) {
        coinsText->SetNumber(earnedCoins);
        shownCoins = earnedCoins;
    }
    // Everything below is skipped while the game is held, so cooldowns, the gold counter and all
    // input stand still; only the pointer position and the score above keep going.
    if (Level::paused || Level::tutorialHold || disabled) return;

    GatherRooms();
    UpdateTooltips(hud);

    // The counter waits until the hero's coin has settled, and without a hero it does not wait at
    // all.
    const bool coinSettled = !Level::hero || Level::hero->coinSettled;
    if (displayedGold != gold && coinSettled) {
        // One coin per frame, whatever the frame time: spending 20 gold runs down over 20 frames.
        // Purchases are checked against gold, never against this shown amount.
        displayedGold += displayedGold < gold ? 1 : -1;
        if (goldText) goldText->SetNumber(displayedGold);
    }

    // Must come before UpdateButtons. This hides the banner of a closed panel, and hovering its
    // button then switches the banner on again in the same frame; the other way round the hover
    // banner would never be seen.
    Show(barracksBanner, barracksOpen);
    Show(toolsBanner, toolsOpen);
    if (barracksButton) barracksButton->SetFrame(barracksOpen ? 1 : 0);
    if (toolsButton) toolsButton->SetFrame(toolsOpen ? 1 : 0);
    // Armies, the minion and placed items ignore the pointer while overHud is set, so it has to be
    // known before any of them is tested.
    UpdateOverHud(hud);

    pointerWorld = Forces::PointerThrough(worldCamera);

    if (IsPlanning()) {
        UpdateButtons(hud);
        UpdateArmies();
        UpdateMinionOrders();
        const bool tookBack = UpdateTakingBack();
        if (placingKey || placingLever) {
            const int32_t heroRoom = Level::hero ? Level::hero->currentRoom : -1;
            ShowPlacementHighlights(heroRoom);
            // The right click that took an item back is used up. Its room has just become free for
            // that item, so without this check the same click could place it again at once or
            // cancel the placing.
            if (!tookBack) UpdatePlacement(heroRoom);
        }
    } else {
        // Outside planning these buttons are only dimmed, and UpdateButtons no longer runs to
        // answer them. The barracks and tools buttons are left out because the B and T keys still
        // open their panels in the other phases.
        for (int32_t t : {OBJ_GOBLIN_BUTTON, OBJ_ORC_BUTTON, OBJ_TROLL_BUTTON, OBJ_END_TURN_BUTTON,
                          OBJ_KEY_BUTTON, OBJ_LEVER_BUTTON, OBJ_TRAP_BUTTON})
            SetButtonEnabled(t, false);
    }

    UpdateShortcuts();

    // Runs in every phase, so a unit card disappears as soon as the pointer leaves its button,
    // even when planning ended while it was shown.
    for (int32_t k = 0; k < kUnitKindCount; ++k)
        if (!Inside(hud, UnitButton(k))) Show(UnitInfo(k), false);

    const float dt = FrameTime();
    // The cooldowns run on below zero; SlotTest only asks whether they are at or under it.
    orcSoundCooldown -= dt;
    goblinSoundCooldown -= dt;
    trollSoundCooldown -= dt;
}

void Cursor::UpdateTooltips(Vec2 hud) {
    const bool focused = Forces::Focused();
    for (int32_t i = 0; i < kHudTooltipCount; ++i) {
        const bool shown = focused && InZone(kTooltips[i], hud);
        Show(highlights[i], shown);
        Show(infoSigns[i], shown);
        Player* hero = Level::hero;
        if (!hero) continue;
        // The numbers on the hero's bars belong to the hero, who can pin them; leaving the tooltip
        // zone must not hide a pinned one.
        if (i == TIP_HEALTH && hero->healthText)
            hero->healthText->visible = shown || hero->healthTextPinned;
        if (i == TIP_EXPERIENCE && hero->expText)
            hero->expText->visible = shown || hero->expTextPinned;
    }
}

void Cursor::UpdateOverHud(Vec2 hud) {
    overHud = false;
    if (!Forces::Focused()) return;
    const auto over = [&](int32_t panelType) {
        scratch.clear();
        ObjectManager::CollectObjectsByType(scratch, panelType);
        for (const GameObj* panel : scratch)
            if (Inside(hud, panel)) return true;
        return false;
    };
    // The barracks and tools panels block the world only while they are open; the permanent panel
    // always does.
    overHud = over(OBJ_HUD_PANEL_ALWAYS) || (barracksOpen && over(OBJ_HUD_PANEL_BARRACKS)) ||
              (toolsOpen && over(OBJ_HUD_PANEL_TOOLS));
}

// --- buttons -----------------------------------------------------------------------------

void Cursor::UpdateButtons(Vec2 hud) {
    bool unitHovered = false;
    const auto handle = [&](GameObj* button) {
        if (!button) return false;
        const bool on = HandleButton(button, hud);
        // Tinted after the click was handled, so a purchase that uses up the gold or the turn's
        // limit dims the clicked button in the same frame.
        SetButtonEnabled(button->type, true);
        return on;
    };
    handle(endTurnButton);
    handle(barracksButton);
    handle(toolsButton);
    if (barracksOpen) {
        // handle has to run for each button, so it stands before the hovered test. A refused or
        // just clicked button comes back with hovered false, which restarts the delay of the info
        // card.
        for (GameObj* b : {goblinButton, orcButton, trollButton})
            if (b && handle(b) && b->hovered) unitHovered = true;
    }
    if (toolsOpen) {
        handle(keyButton);
        handle(leverButton);
        handle(trapButton);
    }
    // The time is shared by the three unit buttons: sliding straight from one to the next keeps it
    // running, and leaving all of them sets it back to zero.
    if (!unitHovered) unitHoverTime = 0.0f;
}

// More than a question: for unit buttons it also shows the refusal sign or advances the card's
// delay. Call it once per frame and only for the button under the pointer, or the hover time runs
// too fast.
bool Cursor::ButtonPossible(GameObj* button) {
    // Relies on the goblin, orc and troll button types being consecutive and in kind order, as are
    // the purchase ids. For other buttons the result is not used.
    const int32_t kind = UnitKindOfSlot(button->type - OBJ_GOBLIN_BUTTON + kBuyGoblin);
    switch (button->type) {
    case OBJ_GOBLIN_BUTTON:
    case OBJ_ORC_BUTTON:
    case OBJ_TROLL_BUTTON: {
        const char* refusal = nullptr;
        if (PriceOf(kind) > gold)
            refusal = "NoEnoughGold";
        else if (BoughtThisTurn(kind) >= LimitOf(kind))
            refusal = "NoMoreUnits";
        if (refusal) {
            Show(UnitInfo(kind), false); // the sign takes the card's place
            ObjectManager::CreateObject(
                new GameObj(), OBJ_NO_GOLD_MESSAGE,
                Vec2{button->transform.x, button->transform.y + kRefusalLift}, 23,
                Vec2{272.0f, kRefusalLift}, 0.0f, ResourceManager::GetTexture(refusal));
            return false;
        }
        unitHoverTime += FrameTime();
        if (unitHoverTime > kInfoDelay) Show(UnitInfo(kind), true);
        return true;
    }
    case OBJ_KEY_BUTTON:
        return !placingKey;
    case OBJ_LEVER_BUTTON:
        return !placingLever;
    case OBJ_TRAP_BUTTON:
        return TrapPossible();
    default:
        return IsPlanning();
    }
}

// Returns whether the pointer is on the button, even when the action is refused. Hidden and
// disabled buttons are un-hovered first, so none of them stays enlarged or keeps its banner.
bool Cursor::HandleButton(GameObj* button, Vec2 hud) {
    if (IsButtonDisabled(button->type) || !button->visible) {
        if (button->hovered) HoverButton(button, false);
        return false;
    }
    // The share applies to the current size, which includes the hover growth. A tool button 100
    // wide answers on 70 units, and on 77 once hovered, so it does not flicker at its edge.
    const float share = IsToolButton(button->type) ? kToolHitShare : 1.0f;
    const bool hit = Forces::Focused() && Inside(hud, button, share);
    if (!hit) {
        if (button->hovered) HoverButton(button, false);
        return false;
    }
    const bool possible = ButtonPossible(button);
    HoverButton(button, possible);
    ShowPointer(possible ? kPointerPossible : kPointerNotPossible);
    // A click goes through even when the action is not possible. Buy and PlaceTrapInMinionRoom
    // make their own checks, so a refused purchase costs nothing.
    if (Forces::LeftClicked()) ClickButton(button);
    return true;
}

void Cursor::ClickButton(GameObj* button) {
    minionSelected = false;
    // Old highlights go first. If the click starts placing a key or lever, Update lights the
    // suitable rooms again later in the same frame.
    HideRoomHighlights();
    SoundSystem::PlayRandom(SoundGroups::Click, 1.0f);
    switch (button->type) {
    case OBJ_GOBLIN_BUTTON:
        Buy(kBuyGoblin);
        CancelPlacing();
        break;
    case OBJ_ORC_BUTTON:
        Buy(kBuyOrc);
        CancelPlacing();
        break;
    case OBJ_TROLL_BUTTON:
        Buy(kBuyTroll);
        CancelPlacing();
        break;
    case OBJ_KEY_BUTTON:
        if (selectedArmy) selectedArmy->ClearSelection();
        // The two placing flags are never set together: each place that sets one clears the other,
        // and UpdatePlacement counts on that.
        placingKey = true;
        placingLever = false;
        break;
    case OBJ_LEVER_BUTTON:
        if (selectedArmy) selectedArmy->ClearSelection();
        placingLever = true;
        placingKey = false;
        break;
    case OBJ_TRAP_BUTTON:
        if (selectedArmy) selectedArmy->ClearSelection();
        CancelPlacing();
        PlaceTrapInMinionRoom();
        break;
    case OBJ_END_TURN_BUTTON:
        if (selectedArmy) selectedArmy->ClearSelection();
        CancelPlacing();
        TurnClock::EndPlanning();
        break;
    case OBJ_BARRACKS_BUTTON:
        if (!barracksOpen) {
            barracksOpen = true;
            toolsOpen = false;
            ShowToolsPanel(false);
            ShowBarracksPanel(true);
        } else {
            barracksOpen = false;
            ShowBarracksPanel(false);
        }
        break;
    case OBJ_TOOLS_BUTTON:
        if (!toolsOpen) {
            toolsOpen = true;
            barracksOpen = false;
            ShowBarracksPanel(false);
            ShowToolsPanel(true);
        } else {
            toolsOpen = false;
            ShowToolsPanel(false);
        }
        break;
    default:
        break;
    }
    // The reserve army ignores ResetSelection, so its picked units survive a purchase or a panel
    // switch. The cases above that must drop them call ClearSelection themselves.
    if (selectedArmy) selectedArmy->ResetSelection();
    selectedArmy = nullptr;
    // Undoes the growth and re-arms the hover sound; if the pointer is still there next frame, the
    // button grows again, which makes the click visible.
    HoverButton(button, false);
    if (button->type == OBJ_BARRACKS_BUTTON || button->type == OBJ_TOOLS_BUTTON) {
        for (int32_t t : disabledButtons)
            if (GameObj* b = ButtonOfType(t)) b->visible = false;
    }
}

void Cursor::PlaceTrapInMinionRoom() {
    if (!minion || minion->node == kRoomZero) return;
    Room* room = FindRoom(minion->node);
    // Buy stands last in the condition so that gold is spent only when the room can really take
    // the trap.
    if (!room || room->hasTrap || !Buy(kBuyTrap)) return;
    room->trap = ObjectManager::CreateObject(
        new GameObj(), OBJ_TRAP, Vec2{room->transform.x, room->transform.y}, 10, Vec2{50.0f, 50.0f},
        0.0f, ResourceManager::GetTexture("Trap"));
    room->hasTrap = true;
}

void Cursor::HoverButton(GameObj* button, bool on) {
    if (!button) return;
    // A placed key or lever keeps the size its room gives it.
    const bool roomItem = button->type == OBJ_ROOM_KEY || button->type == OBJ_ROOM_LEVER;
    if (on) {
        PlayHoverSoundOnce(hoverSoundPlayed);
        button->SetFrame(1);
        if (button == endTurnButton) Show(endTurnBanner, true);
        if (button == barracksButton) Show(barracksBanner, true);
        if (button == toolsButton) Show(toolsBanner, true);
        // The hovered flag guards the growth: this runs every frame the pointer rests on the
        // button, and without it the size would be multiplied by 1.1 each time.
        if (!HasBanner(button->type) && !button->hovered && !roomItem) {
            button->transform.scaleX *= kHoverGrowth;
            button->transform.scaleY *= kHoverGrowth;
        }
        button->hovered = true;
        return;
    }
    // Callers un-hover freely each frame, so this return is needed. Otherwise the size would
    // shrink by 1.1 again and again, and the banner of an open panel would be hidden.
    if (!button->hovered) return;
    hoverSoundPlayed = false;
    if (button->animation) {
        button->SetFrame(0);
        if (button == endTurnButton) Show(endTurnBanner, false);
        if (button == barracksButton) Show(barracksBanner, false);
        if (button == toolsButton) Show(toolsBanner, false);
    }
    if (!HasBanner(button->type) && !roomItem) {
        // Dividing by the same factor restores the size, so each growth needs exactly one matching
        // call. Code that resizes a hovered button has to allow for this.
        button->transform.scaleX /= kHoverGrowth;
        button->transform.scaleY /= kHoverGrowth;
    }
    button->hovered = false;
}

// Changes only the tint and blocks no click. Asking for true still leaves the button dimmed when
// its action is not possible, for example the key button while a key is being placed.
void Cursor::SetButtonEnabled(int32_t buttonType, bool enabled) {
    GameObj* button = ButtonOfType(buttonType);
    if (!button) return;
    bool on = enabled;
    if (on) {
        switch (buttonType) {
        case OBJ_GOBLIN_BUTTON:
        case OBJ_ORC_BUTTON:
        case OBJ_TROLL_BUTTON: {
            // Here the difference of the button types is used directly as the kind: goblin 0, orc
            // 1, troll 2.
            const int32_t kind = buttonType - OBJ_GOBLIN_BUTTON;
            on = PriceOf(kind) <= gold && BoughtThisTurn(kind) < LimitOf(kind);
            break;
        }
        case OBJ_KEY_BUTTON:
            on = !placingKey;
            break;
        case OBJ_LEVER_BUTTON:
            on = !placingLever;
            break;
        case OBJ_TRAP_BUTTON:
            on = TrapPossible();
            break;
        case OBJ_END_TURN_BUTTON:
            on = IsPlanning();
            break;
        default:
            break;
        }
    }
    button->color = on ? kWhite : kDimmed;
    button->tinted = !on;
}

void Cursor::ShowBarracksPanel(bool show) {
    for (GameObj* b : {goblinButton, orcButton, trollButton})
        Show(b, show);
    // Runs after the loop above so that disabled buttons stay hidden when the panel opens. It
    // covers all disabled types, not just those of this panel.
    for (int32_t t : disabledButtons)
        Show(ButtonOfType(t), false);
}

void Cursor::ShowToolsPanel(bool show) {
    for (GameObj* b : {keyButton, leverButton, trapButton})
        Show(b, show);
    for (int32_t t : disabledButtons)
        Show(ButtonOfType(t), false);
}

// --- buying ------------------------------------------------------------------------------

bool Cursor::Buy(int32_t item) {
    const int32_t goldBefore = gold;
    bool bought = false;
    const int32_t kind = UnitKindOfSlot(item);
    if (kind >= 0) {
        // Without a reserve army there is nowhere to put the unit, so the purchase is refused
        // before anything is paid.
        if (PriceOf(kind) <= gold && BoughtThisTurn(kind) < LimitOf(kind) && reserveArmy) {
            reserveArmy->CountOf(kind) += 1;
            BoughtThisTurn(kind) += 1;
            gold -= PriceOf(kind);
            SoundSystem::Play("Buy", 1.0f);
            LaunchFlyingUnit(kind);
            Log::Line("Bought: ", kUnitKinds[kind].name);
            const std::string name = kUnitKinds[kind].name;
            // For a goblin these are Goblin1, Goblin25 and Goblin50. The temporary strings live
            // until the end of this statement, so the pointers hold for the length of the call.
            ForcesHooks::AddToAll(
                {(name + "1").c_str(), (name + "25").c_str(), (name + "50").c_str()}, 1);
            bought = true;
        }
    } else if (item == kBuyTrap) {
        if (trapPrice <= gold) {
            gold -= trapPrice;
            SoundSystem::Play("Buy", 1.0f);
            ForcesHooks::AddToAll({"Trapper1", "Trapper10", "Trapper25"}, 1);
            Log::Line("Bought: ", "Trap");
            bought = true;
        }
    }
    if (!bought) Log::Line("Purchase refused: ", kind >= 0 ? kUnitKinds[kind].name : "Trap");
    // Taken from the difference in gold, so it is zero after a refusal and no price is shown.
    const int32_t spent = goldBefore - gold;
    ForcesHooks::AddToAll({"Expend100", "Expend250", "Expend500", "Expend1000"}, spent);
    if (bought)
        ForcesHooks::AddToAll(
            {"Purchase1", "Purchase10", "Purchase25", "Purchase50", "Purchase100"}, 1);
    if (spent != 0 && goldText) ShowPrice(spent);
    return bought;
}

// The price floats up from the gold counter. Prices of quick purchases would start on top of
// each other and drift almost together, so the ones still in the air are lifted to stand at
// least a line above the newer ones.
void Cursor::ShowPrice(int32_t spent) {
    auto* floating = new AnimatedSpriteText(-1, "-" + std::to_string(spent));
    ObjectManager::Create(
        floating, OBJ_HUD_STAT_TEXT, Vec2{goldText->transform.x, goldText->transform.y}, 23,
        Vec2{goldText->transform.scaleX * 1.4f, goldText->transform.scaleY * 1.4f});
    floating->color = kSpentRed;

    float lowest = floating->transform.y;
    bool above = false;
    // Walks from the newest price to the oldest and pushes each up only as far as needed. With the
    // gold text 28 high, a line is 28 * 1.4 = 39.2: a new price at -345 puts the next older one at
    // -305.8 or higher, and the one before that at -266.6 or higher.
    for (auto it = priceTextIds.rbegin(); it != priceTextIds.rend(); ++it) {
        auto* older = static_cast<AnimatedSpriteText*>(ObjectManager::FindObjectById(*it));
        if (!older || !older->alive) continue;
        // Never rising faster than the price above it, the new one cannot catch it up.
        if (!above) floating->velocityY = std::min(floating->velocityY, older->velocityY);
        above = true;
        lowest += floating->transform.scaleY;
        older->transform.y = std::max(older->transform.y, lowest);
        lowest = older->transform.y;
    }
    // Ids are kept instead of pointers because the texts can be gone by the next purchase; a
    // lookup then finds nothing and the entry is dropped. Appending the new id last keeps the list
    // in order from oldest to newest.
    priceTextIds.erase(std::remove_if(priceTextIds.begin(), priceTextIds.end(),
                                      [](int32_t priceId) {
                                          const GameObj* o = ObjectManager::FindObjectById(priceId);
                                          return !o || !o->alive;
                                      }),
                       priceTextIds.end());
    priceTextIds.push_back(floating->id);
}

// Only a picture: Buy has already added the unit to the reserve army, so without a button to start
// from nothing is lost.
void Cursor::LaunchFlyingUnit(int32_t kind) {
    const GameObj* button = UnitButton(kind);
    if (!button) return;
    Vec2 at{button->transform.x, button->transform.y};
    // The button lives in HUD coordinates but the picture flies to the reserve army in the world,
    // so the start point is carried over into world coordinates.
    if (worldCamera) at = worldCamera->transform.InverseMatrix().Apply(at);
    GameObj* image =
        ObjectManager::CreateObject(new GameObj(), OBJ_FLYING_UNIT, at, 20,
                                    Vec2{button->transform.scaleX, button->transform.scaleY}, 0.0f,
                                    ResourceManager::GetTexture(kUnitKinds[kind].name));
    flyingUnits.push_back(FlyingUnit{image, kind});
}

void Cursor::UpdateFlyingUnits() {
    const float dt = FrameTime();
    for (auto it = flyingUnits.begin(); it != flyingUnits.end();) {
        GameObj* image = it->image;
        // The picture may have been destroyed elsewhere, so it is checked before any use. Without
        // a reserve army there is no target, and the picture is removed.
        if (!Forces::IsLive(image) || !reserveArmy) {
            if (Forces::IsLive(image)) ObjectManager::DestroyObject(image);
            it = flyingUnits.erase(it);
            continue;
        }
        // Aims at the slot of its kind: with a spacing of 35 the goblin lands at -35 from the
        // army's centre, the orc at 0 and the troll at +35.
        const float tx = reserveArmy->transform.x +
                         static_cast<float>(it->kind - UNIT_ORC) * reserveArmy->slotSpacingX;
        const float ty = reserveArmy->transform.y;
        const float dx = tx - image->transform.x;
        const float dy = ty - image->transform.y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        const float step = kFlySpeed * dt;
        // Snapping to the target avoids overshooting it, and also avoids dividing by a zero
        // distance below.
        if (distance <= step) {
            image->transform.x = tx;
            image->transform.y = ty;
        } else {
            image->transform.x += dx / distance * step;
            image->transform.y += dy / distance * step;
        }
        image->transform.scaleX = std::max(0.0f, image->transform.scaleX - kFlyShrink * dt);
        image->transform.scaleY = std::max(0.0f, image->transform.scaleY - kFlyShrink * dt);
        // The flight ends by height: once the picture is less than one unit below the army's
        // centre line, or above it, it is removed.
        if (image->transform.y + 1.0f > ty) {
            ObjectManager::DestroyObject(image);
            it = flyingUnits.erase(it);
            continue;
        }
        ++it;
    }
}

// --- armies ------------------------------------------------------------------------------

void Cursor::UpdateArmies() {
    bool slotHit = false;
    if (selectedArmy) {
        Army* army = selectedArmy;
        army->selectedTotal = army->selectedGoblins + army->selectedOrcs + army->selectedTrolls;
        slotHit = SlotTest(army);
        // SlotTest may just have dropped the selection, so it is checked again. The highlights
        // come after it because CanMoveTo judges the units picked by this very click.
        if (selectedArmy &&
            (army->state == ArmyState::Reserve || army->state == ArmyState::Stationed ||
             army->state == ArmyState::AtDoor)) {
            for (GameObj* r : rooms)
                r->visible = army->CanMoveTo(r->id);
        }
    }
    // The reserve army answers without being selected first, since it has no icon to click; it is
    // skipped when it was already tested above as the selected army.
    if ((!selectedArmy || !selectedArmy->IsReserve()) && !slotHit && reserveArmy)
        slotHit = SlotTest(reserveArmy);
    if (!slotHit) {
        scratch.clear();
        ObjectManager::CollectObjectsByType(scratch, OBJ_ARMY);
        for (GameObj* o : scratch) {
            auto* army = static_cast<Army*>(o);
            if (army->alive && !army->expanded) ArmyTest(army);
        }
    }
    if (selectedArmy && !overHud && selectedArmy->selectedTotal != 0 && Forces::Focused()) {
        for (GameObj* r : rooms) {
            if (!Inside(pointerWorld, r) || !selectedArmy->CanMoveTo(r->id)) continue;
            ShowPointer(kPointerPossible);
            if (Forces::RightClicked()) {
                GiveMoveOrder(static_cast<Room*>(r));
                // GiveMoveOrder has set selectedArmy to null, so the loop must end before the next
                // room is tested through it.
                break;
            }
        }
    }
}

// Sends the picked units to the room. A field army with all its units picked moves as it is;
// otherwise the picked units become a new army. From 3 goblins and 1 orc with 2 goblins picked, a
// new army of 2 goblins leaves and 1 goblin and 1 orc stay.
void Cursor::GiveMoveOrder(Room* room) {
    Army* source = selectedArmy;
    const bool everything = source->selectedGoblins == source->goblins &&
                            source->selectedOrcs == source->orcs &&
                            source->selectedTrolls == source->trolls;
    // The reserve army never moves, so even all of its units leave as a new army and it may be
    // left empty. A field army cannot be emptied this way, because picking everything moves it
    // whole.
    const bool whole = everything && source->state != ArmyState::Reserve;
    if (whole) {
        source->ClearSelection();
        source->ResetSelection();
        source->target = room->id;
        // Only a stationed army is entered in its room. The entry is cleared so the room does not
        // go on pointing at an army that left, and only if it really names this one.
        if (source->state == ArmyState::Stationed) {
            if (Room* home = FindRoom(source->node); home && home->army == source)
                home->army = nullptr;
        }
        source->state = ArmyState::Moving;
    } else {
        auto* army = ObjectManager::Create(new Army(), OBJ_ARMY,
                                           Vec2{source->transform.x, source->transform.y}, 15,
                                           Level::unitSize);
        army->goblins = source->selectedGoblins;
        army->orcs = source->selectedOrcs;
        army->trolls = source->selectedTrolls;
        source->goblins -= source->selectedGoblins;
        source->orcs -= source->selectedOrcs;
        source->trolls -= source->selectedTrolls;
        // The new army starts from the same room as its source, which keeps its own state and its
        // entry in the room.
        army->node = source->node;
        army->target = room->id;
        army->state = ArmyState::Moving;
        army->expanded = false;
        // Only now may the picks be cleared: the new army's counts and the subtraction above were
        // read from them.
        source->ClearSelection();
        source->ResetSelection();
    }
    Log::Line(whole ? "Army sent to room: " : "Army split off to room: ", room->id);
    selectedArmy = nullptr;
    HideRoomHighlights();
}

// Handles hover and click on the three unit slots and returns whether the pointer is on one. A
// left click beside them drops the selection, unless it falls on a highlighted room.
bool Cursor::SlotTest(Army* army) {
    uint8_t hitSlot = kHoverNothing;
    int32_t kind = -1;
    if (!overHud) {
        const float w = army->transform.scaleX * kSlotHitShare;
        const float h = army->transform.scaleY * kSlotHitShare;
        // The first hit wins, so the middle slot takes precedence where the boxes overlap.
        for (int32_t k : {UNIT_ORC, UNIT_TROLL, UNIT_GOBLIN}) {
            const float offset = static_cast<float>(k - UNIT_ORC);
            const float cx = army->transform.x + offset * army->slotSpacingX;
            const float cy = army->transform.y + offset * army->slotSpacingY;
            if (PointInRect(pointerWorld.x, pointerWorld.y, cx, cy, w, h)) {
                kind = k;
                hitSlot = static_cast<uint8_t>(kUnitKinds[k].slot);
                break;
            }
        }
    }

    if (kind >= 0 && Forces::Focused()) {
        const int32_t count = army->CountOf(kind);
        ShowPointer(count > 0 ? kPointerPossible : kPointerNotPossible);
        army->hoveredSlot = hitSlot;
        if (count > 0) PlayHoverSoundOnce(army->hoverSoundFlag);
        if (Forces::LeftClicked()) {
            int32_t& picked = army->SelectedOf(kind);
            const int32_t before = picked;
            // Shift picks all units of the kind, Ctrl puts one back, a plain click adds one. The
            // pick stays between 0 and the count: with 3 of 3 picked another click changes nothing
            // and plays no voice.
            if (Input::IsDown(Input::KEY_SHIFT))
                picked = count;
            else if (Input::IsDown(Input::KEY_CTRL))
                picked = std::max(0, picked - 1);
            else
                picked = std::min(count, picked + 1);
            float& cooldown = SoundCooldown(kind);
            if (picked > before && cooldown <= 0.0f) {
                SoundSystem::PlayRandom(SelectionSoundGroup(kind), 0.5f);
                cooldown = kSelectionSoundGap;
            }
            // A field army was already selected through its icon. The reserve army becomes the
            // selected one here, and only by a click on a slot that holds units; any other army's
            // picks are dropped first.
            if (army->IsReserve() && count > 0 && selectedArmy != army) {
                if (selectedArmy) {
                    selectedArmy->ClearSelection();
                    selectedArmy->ResetSelection();
                }
                selectedArmy = army;
            }
            // Refreshed at once, because UpdateArmies checks the total later in this frame before
            // it accepts a move order.
            army->selectedTotal = army->selectedGoblins + army->selectedOrcs + army->selectedTrolls;
            minionSelected = false;
            CancelPlacing();
            HideRoomHighlights();
        }
        return true;
    }

    army->hoveredSlot = kHoverNothing;
    army->hoverSoundFlag = false;
    if (Forces::LeftClicked()) {
        const Room* under = FirstRoomUnderPointer();
        // The highlights still show the state from before this click, so clicking a possible
        // destination does not throw away the picked units.
        if (!under || !under->visible) {
            army->ClearSelection();
            army->ResetSelection();
            selectedArmy = nullptr;
            HideRoomHighlights();
        }
    }
    return false;
}

// Tests the single icon of a collapsed army. A click expands it, and from the next frame on
// SlotTest handles it instead.
void Cursor::ArmyTest(Army* army) {
    if (overHud || !Forces::Focused() || !Inside(pointerWorld, army)) {
        army->hoveredSlot = kHoverNothing;
        army->hoverSoundFlag = false;
        return;
    }
    ShowPointer(kPointerPossible);
    PlayHoverSoundOnce(army->hoverSoundFlag);
    army->hoveredSlot = kHoverIcon;
    if (!Forces::LeftClicked()) return;
    CancelPlacing();
    HideRoomHighlights();
    if (selectedArmy && selectedArmy != army) {
        selectedArmy->ResetSelection();
        selectedArmy->ClearSelection();
    }
    selectedArmy = army;
    army->expanded = true;
    minionSelected = false;
    // Shift-clicking the icon picks the whole army at once, so the next right click can send it
    // without opening the slots.
    if (Input::IsDown(Input::KEY_SHIFT)) {
        army->selectedGoblins = army->goblins;
        army->selectedOrcs = army->orcs;
        army->selectedTrolls = army->trolls;
        army->selectedTotal = army->Total();
        if (army->goblins > 0) SoundSystem::PlayRandom(SoundGroups::GoblinSelected, 0.5f);
        if (army->trolls > 0) SoundSystem::PlayRandom(SoundGroups::TrollSelected, 0.4f);
        if (army->orcs > 0) SoundSystem::PlayRandom(SoundGroups::OrcSelected, 0.4f);
    }
}

// --- minion ------------------------------------------------------------------------------

void Cursor::UpdateMinionOrders() {
    // Once ordered, the minion takes no further orders or selection here until its state changes.
    if (!minion || minion->state == MinionState::Ordered) return;
    const bool focused = Forces::Focused();
    if (minionSelected) {
        bool leftOnHighlight = false;
        if (!overHud && focused) {
            for (GameObj* r : rooms) {
                if (!Inside(pointerWorld, r) || !minion->CanReach(r->id)) continue;
                if (r->visible) {
                    ShowPointer(kPointerPossible);
                    // Remembers that the pointer is on a reachable highlighted room, so a left
                    // click there keeps the minion selected.
                    leftOnHighlight = true;
                }
                if (Forces::RightClicked()) {
                    minion->target = r->id;
                    minion->state = MinionState::Ordered;
                    Log::Line("Minion sent to room: ", r->id);
                    minionSelected = false;
                    HideRoomHighlights();
                    return;
                }
            }
        }
        if (Forces::LeftClicked() && !leftOnHighlight) {
            const Room* under = FirstRoomUnderPointer();
            if (!under || !under->visible) {
                minionSelected = false;
                HideRoomHighlights();
            }
        }
    }
    // Comes after the deselection above, so clicking the selected minion itself ends with it
    // selected. It also runs after the armies: where the two overlap, the minion wins and
    // DropSelection undoes the army's pick.
    if (!overHud && focused && Inside(pointerWorld, minion)) {
        ShowPointer(kPointerPossible);
        minion->SetFrame(1);
        if (Forces::LeftClicked()) {
            CancelPlacing();
            DropSelection();
            HideRoomHighlights();
            // Has to be set before the refresh, which does nothing without it. Unlike an army's
            // highlights, these are not recomputed every frame.
            minionSelected = true;
            RefreshMinionHighlights();
        }
    } else {
        minion->SetFrame(0);
    }
}

void Cursor::RefreshMinionHighlights() {
    if (!minionSelected || !minion) return;
    if (rooms.empty()) GatherRooms();
    for (GameObj* r : rooms) {
        // An idle minion already stands in its room, so that room is no destination. In other
        // states it can light up, provided CanReach allows it.
        const bool ownRoomWhileIdle = r->id == minion->node && minion->state == MinionState::Idle;
        r->visible = minion->CanReach(r->id) && !ownRoomWhileIdle;
    }
}

// --- levers, keys and highlights ---------------------------------------------------------

void Cursor::HideRoomHighlights() {
    if (rooms.empty()) GatherRooms();
    for (GameObj* r : rooms)
        r->visible = false;
}

void Cursor::ShowPlacementHighlights(int32_t heroRoom) {
    for (GameObj* o : rooms) {
        const auto* r = static_cast<Room*>(o);
        // Room zero and the hero's room never take a key or lever; UpdatePlacement applies the
        // same rule, and the two must agree or the highlight would promise a refused click.
        const bool allowed = r->id != kRoomZero && r->id != heroRoom;
        o->visible = allowed && ((placingKey && !r->hasKey) || (placingLever && !r->hasLever));
    }
}

// Any right click ends the placing: on a suitable room it puts the item down, anywhere else it
// cancels. Other clicks leave the mode on.
void Cursor::UpdatePlacement(int32_t heroRoom) {
    if (!Forces::Focused()) return;
    Room* room = FirstRoomUnderPointer();
    const bool allowed = room && room->id != kRoomZero && room->id != heroRoom;
    bool placeable = false;
    if (allowed && placingLever && !room->hasLever) placeable = true;
    if (allowed && placingKey && !room->hasKey) placeable = true;
    if (placeable) ShowPointer(kPointerPossible);
    if (!Forces::RightClicked()) return;
    if (placeable && placingLever) {
        room->PlaceLever();
        Log::Line("Lever placed in room: ", room->id);
        placingLever = false;
        SoundSystem::Play("PutLever", 1.0f);
    } else if (placeable && placingKey) {
        room->PlaceKey();
        Log::Line("Key placed in room: ", room->id);
        placingKey = false;
        SoundSystem::Play("PutKey", 1.0f);
    } else {
        CancelPlacing();
    }
    HideRoomHighlights();
}

// A right click on a lever or key standing in a room removes it. Returns whether that happened, so
// that Update does not use the click twice.
bool Cursor::UpdateTakingBack() {
    bool tookBack = false;
    const bool focused = Forces::Focused();
    for (GameObj* o : rooms) {
        auto* room = static_cast<Room*>(o);
        // Goes through the addresses of the room's own fields, so the same code can destroy either
        // item and clear the room's pointer to it.
        for (GameObj** item : {&room->lever, &room->key}) {
            GameObj* image = *item;
            if (!image) continue;
            if (!overHud && focused && Inside(pointerWorld, image)) {
                ShowPointer(kPointerPossible);
                HoverButton(image, true);
                // One item per click, even where images overlap.
                if (Forces::RightClicked() && !tookBack) {
                    // Un-hovering before the destruction re-arms the shared hover sound;
                    // afterwards there would be no object left to do it through.
                    HoverButton(image, false);
                    ObjectManager::DestroyObject(image);
                    *item = nullptr;
                    // Pointer and flag have to change together: the highlights and the placement
                    // check read only hasLever and hasKey.
                    if (item == &room->lever)
                        room->hasLever = false;
                    else
                        room->hasKey = false;
                    tookBack = true;
                }
            } else {
                HoverButton(image, false);
            }
        }
    }
    return tookBack;
}

// --- keyboard ----------------------------------------------------------------------------

void Cursor::UpdateShortcuts() {
    const auto pressed = [](int key) { return Input::KeyState(key) == 2; };
    const auto shown = [](const GameObj* o) { return o && o->visible; };

    if (pressed(Input::KEY_B)) {
        if (goblinButton && !goblinButton->visible) {
            ShowToolsPanel(false);
            ShowBarracksPanel(true);
            barracksOpen = !IsButtonDisabled(OBJ_BARRACKS_BUTTON);
            toolsOpen = false;
        } else {
            ShowBarracksPanel(false);
            barracksOpen = false;
            toolsOpen = false;
        }
    }
    if (pressed(Input::KEY_T)) {
        if (leverButton && !leverButton->visible) {
            ShowBarracksPanel(false);
            ShowToolsPanel(true);
            toolsOpen = !IsButtonDisabled(OBJ_TOOLS_BUTTON);
            barracksOpen = false;
        } else {
            ShowToolsPanel(false);
            barracksOpen = false;
            toolsOpen = false;
        }
    }

    // Buying and placing wait for the planning phase, like the buttons they stand for.
    if (!IsPlanning()) return;
    // The visible panel decides what the number keys mean: with the unit buttons shown they buy
    // goblin, orc and troll, with the tool buttons shown they stand for key, lever and trap.
    // Testing each button again keeps disabled ones without a shortcut.
    if (shown(goblinButton)) {
        if (pressed(Input::KEY_1) && shown(goblinButton)) Buy(kBuyGoblin);
        if (pressed(Input::KEY_2) && shown(orcButton)) Buy(kBuyOrc);
        if (pressed(Input::KEY_3) && shown(trollButton)) Buy(kBuyTroll);
    } else if (shown(leverButton)) {
        if (pressed(Input::KEY_1) && shown(keyButton)) {
            if (selectedArmy) selectedArmy->ClearSelection();
            placingKey = true;
            placingLever = false;
        }
        if (pressed(Input::KEY_2) && shown(leverButton)) {
            if (selectedArmy) selectedArmy->ClearSelection();
            placingLever = true;
            placingKey = false;
        }
        if (pressed(Input::KEY_3) && shown(trapButton)) {
            if (selectedArmy) selectedArmy->ClearSelection();
            CancelPlacing();
            HideRoomHighlights();
            PlaceTrapInMinionRoom();
        }
    }
}

// --- end of planning ---------------------------------------------------------------------

void Cursor::ClosePlanning() {
    CancelPlacing();
    // The limits count per turn, so the next planning phase starts from zero.
    goblinsBoughtThisTurn = 0;
    orcsBoughtThisTurn = 0;
    trollsBoughtThisTurn = 0;
    // UpdateButtons runs only during planning. Without this a button hovered at the end would stay
    // enlarged through the whole turn.
    for (GameObj* b : {goblinButton, orcButton, trollButton, endTurnButton, keyButton, leverButton})
        HoverButton(b, false);
    scratch.clear();
    ObjectManager::CollectObjectsByType(scratch, OBJ_ARMY);
    // The slots and icons are not tested outside planning either, so a hover left here would stay
    // on.
    for (GameObj* o : scratch)
        static_cast<Army*>(o)->hoveredSlot = kHoverNothing;
    DropSelection();
    // The minion's room may change in the turn: its selection does not outlive the planning.
    minionSelected = false;
    // The call may come at a time when the list from the last frame is out of date, so it is
    // rebuilt before its pointers are written through.
    GatherRooms();
    HideRoomHighlights();
    if (minion) {
        minion->SetFrame(0);
        minion->hovered = false;
    }
}
