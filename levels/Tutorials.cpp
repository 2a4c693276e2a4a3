/*
 * Runs each lesson as a table of steps, three optional handlers apiece, loaded into the page
 * object's state machine by SetUpTutorial. The first step of every script looks up the cursor and
 * minion, applies the lesson's button restrictions and creates the okay button and highlights,
 * which later steps share through the namespace's pointers. Waiting steps poll the game in their
 * update handler and call Advance once the condition holds. Presenting steps set
 * Level::tutorialHold before the page flies to the middle, and Close releases it. MovePage,
 * HoverPage and OkayButton cooperate through pageTarget, pageTimer and pageSpeed.
 */
#include "levels/Tutorials.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/FrameRateController.h"
#include "app/GameStateManager.h"
#include "app/Input.h"
#include "app/Log.h"
#include "forces/Army.h"
#include "forces/Cursor.h"
#include "forces/Minion.h"
#include "hero/Fun.h"
#include "hero/Player.h"
#include "hero/TurnClock.h"
#include "levels/LevelContext.h"
#include "levels/Room.h"
#include "menus/Achievements.h"
#include "objects/Camera.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"
#include "objects/SpriteText.h"
#include "resources/ResourceManager.h"

namespace Tutorials {

GameObj* tutorialOkay = nullptr;
GameObj* worldHighlight = nullptr;
GameObj* hudHighlight = nullptr;
GameObj* tutorialArrow = nullptr;
Cursor* tutorialCursor = nullptr;
Minion* tutorialMinion = nullptr;
// The baseline for lesson 3: T3Pages moves on once the current fun has dropped below this value.
int32_t startFun = 0;
// Its x also serves as a mode flag: exactly 0 means the page is presented and exactly kHomeX means
// it belongs in the corner. HoverPage compares both without tolerance, so assign only these
// constants.
Vec2 pageTarget{kHomeX, kHomeY};
float pageTimer = 0.0f;
float pageSpeed = 5.0f;

namespace {

using Handler = void (*)(GameObj*);

int32_t lesson = 0; // the lesson whose page is up, 1..5

constexpr float kEpsilon = 0.00001f;
constexpr float kPresentScale = 2.1f;
// Seconds a settled page may stay before MovePage sends it home; OkayButton keeps the count from
// building up while the okay button is visible.
constexpr float kRestTime = 5.0f;
// Measured from the page's centre. A presented page is 120 * 2.1 = 252 high, so its lower edge
// lies 126 below the centre; the 30 high button reaches up to 149, leaving a gap of 23.
constexpr float kOkayBelow = 164.0f;

float Dt() {
    return static_cast<float>(FrameRateController::frameTime);
}

// --- small helpers ----------------------------------------------------------------------------

void Advance(GameObj* page) {
    // Steps are reached by index, so the order of a script is its control flow. The rest of the
    // calling handler still runs after this, and a second call in the same update would raise the
    // index again and pass over a step.
    ++page->states.nextState;
    Log::Line("Tutorial step: ", page->states.nextState);
}

// For steps that must wait while a page is held in the middle. Steps that show the okay button
// test only Level::paused instead: the hold is on while they run, and they would otherwise never
// see the click that ends it.
bool Guarded() {
    return Level::paused || Level::tutorialHold;
}

Vec2 PointerOnHud() {
    const Vec2 p{Input::mouseX, Input::mouseY};
    const Camera* camera = Scene::FindCamera("HUDCamera");
    // Undoes the HUD camera's transform so the pointer can be compared with object positions;
    // without that camera the raw mouse position is used.
    return camera ? camera->transform.InverseMatrix().Apply(p) : p;
}

bool PointerOn(const GameObj* obj, Vec2 p) {
    if (!obj) return false;
    const Transform& t = obj->transform;
    return PointInRect(p.x, p.y, t.x, t.y, t.scaleX, t.scaleY);
}

bool Clicked(const GameObj* obj, int buttonState) {
    return buttonState == 2 && Input::hasFocus && PointerOn(obj, PointerOnHud());
}

bool LeftClicked(const GameObj* obj) {
    return Clicked(obj, Input::MouseLeft());
}

bool RightClicked(const GameObj* obj) {
    return Clicked(obj, Input::MouseRight());
}

Player* Hero() {
    return Level::hero;
}

// Reads as 0 when there is no Fun object, both for the baseline and for later comparisons.
int32_t CurrentFun() {
    const Fun* fun = Fun::Find();
    return fun ? fun->fun : 0;
}

// Highlighting: shows h sized to 1.3 times x the first time, then keeps it on x.
void Highlight(GameObj* h, const GameObj* x) {
    if (!h || !x) return;
    // The size is taken only on the change from hidden to shown, for example 100 wide gives 130. A
    // step that moves on to a target of another size must therefore Hide the highlight first or
    // resize it as HighlightButtonOr does; the position follows on every call.
    if (!h->visible) {
        h->visible = true;
        h->transform.scaleX = x->transform.scaleX * 1.3f;
        h->transform.scaleY = x->transform.scaleY * 1.3f;
    }
    h->transform.x = x->transform.x;
    h->transform.y = x->transform.y;
}

void Hide(GameObj* h) {
    if (h) h->visible = false;
}

// Reverses ApplyRestrictions for one button: visible again and off the cursor's disabled list. The
// button is shown even if there is no cursor to update.
void ReEnable(int32_t type) {
    if (GameObj* button = ObjectManager::FindObjectByType(type)) button->visible = true;
    if (!tutorialCursor) return;
    auto& off = tutorialCursor->disabledButtons;
    // Erases every entry equal to type, so a button that was listed more than once is still fully
    // enabled.
    off.erase(std::remove(off.begin(), off.end(), type), off.end());
}

GameObj* CreateHighlight(int32_t type) {
    GameObj* h =
        ObjectManager::CreateObject(new GameObj(), type, Vec2{0.0f, 0.0f}, 25, Vec2{50.0f, 50.0f},
                                    0.0f, ResourceManager::GetTexture("HighLight"));
    h->SetAnimation("highlight_anim", true, true);
    h->animSpeed = 0.5f;
    // Stays hidden until Highlight first places it; that change from hidden to visible is also
    // what replaces the 50 by 50 starting size.
    h->visible = false;
    return h;
}

// The buttons a lesson switches off at its start, and whether the reserve army shows.
struct Restriction {
    std::vector<int32_t> off;
    bool reserveShown;
};

const Restriction& RestrictionOf(int32_t n) {
    static const Restriction table[5] = {
        {{OBJ_BARRACKS_BUTTON, OBJ_GOBLIN_BUTTON, OBJ_ORC_BUTTON, OBJ_TROLL_BUTTON,
          OBJ_TOOLS_BUTTON, OBJ_KEY_BUTTON, OBJ_LEVER_BUTTON, OBJ_TRAP_BUTTON},
         false},
        {{OBJ_BARRACKS_BUTTON, OBJ_GOBLIN_BUTTON, OBJ_ORC_BUTTON, OBJ_TROLL_BUTTON,
          OBJ_TOOLS_BUTTON, OBJ_LEVER_BUTTON, OBJ_KEY_BUTTON, OBJ_TRAP_BUTTON},
         false},
        {{OBJ_BARRACKS_BUTTON, OBJ_GOBLIN_BUTTON, OBJ_ORC_BUTTON, OBJ_TROLL_BUTTON, OBJ_TRAP_BUTTON,
          OBJ_KEY_BUTTON},
         false},
        {{OBJ_BARRACKS_BUTTON, OBJ_GOBLIN_BUTTON, OBJ_ORC_BUTTON, OBJ_TROLL_BUTTON,
          OBJ_TOOLS_BUTTON, OBJ_KEY_BUTTON, OBJ_LEVER_BUTTON, OBJ_TRAP_BUTTON},
         true},
        {{OBJ_BARRACKS_BUTTON, OBJ_GOBLIN_BUTTON, OBJ_ORC_BUTTON, OBJ_TROLL_BUTTON, OBJ_KEY_BUTTON,
          OBJ_LEVER_BUTTON},
         true},
    };
    // Out-of-range numbers fall back to the nearest lesson: 0 uses the first row and 9 the fifth.
    return table[std::clamp(n, 1, 5) - 1];
}

void ApplyRestrictions(int32_t n) {
    const Restriction& r = RestrictionOf(n);
    for (int32_t type : r.off) {
        // The hidden button and the disabled list are separate: the list lives on the cursor, so
        // tutorialCursor has to be looked up before this runs or only the visibility changes.
        if (tutorialCursor) tutorialCursor->disabledButtons.push_back(type);
        if (GameObj* button = ObjectManager::FindObjectByType(type)) button->visible = false;
    }
    if (GameObj* reserve = ObjectManager::FindObjectByType(OBJ_RESERVE_ARMY))
        reserve->visible = r.reserveShown;
}

// --- shared steps ------------------------------------------------------------------------------

void StartTutorial(GameObj* page) {
    // Runs as the update of step 0, so the lookups happen once the lesson is under way and not
    // while SetUpTutorial builds the page. The cursor must be found before ApplyRestrictions, and
    // lesson must already be set, since it picks the restriction row.
    pageTarget = Vec2{kHomeX, kHomeY};
    tutorialCursor = static_cast<Cursor*>(ObjectManager::FindObjectByType(OBJ_CURSOR));
    tutorialMinion = static_cast<Minion*>(ObjectManager::FindObjectByType(OBJ_MINION));
    startFun = CurrentFun();
    ApplyRestrictions(lesson);
    tutorialOkay = ObjectManager::CreateObject(new GameObj(), OBJ_OKAY_BUTTON, Vec2{0.0f, 0.0f}, 50,
                                               Vec2{75.0f, 30.0f});
    tutorialOkay->SetAnimation("okay", false, false);
    tutorialOkay->visible = false;
    worldHighlight = CreateHighlight(OBJ_TUTORIAL_HIGHLIGHT_WORLD);
    hudHighlight = CreateHighlight(OBJ_TUTORIAL_HIGHLIGHT_HUD);
    Advance(page);
}

void ShowOkay(GameObj*) {
    if (tutorialOkay) tutorialOkay->visible = true;
}

void HoldGame(GameObj*) {
    Level::tutorialHold = true;
}

void PresentPage(GameObj* page) {
    pageTarget = Vec2{0.0f, 0.0f};
    pageTimer = 0.0f;
    // Keeps the enlargement from being applied twice. Lesson 3 presents again straight after
    // T3Explain without going home; at 150 * 2.1 = 315 the page is no longer below the limit and
    // keeps its size.
    if (page->transform.scaleX < kPresentedWidth) {
        page->transform.scaleX *= kPresentScale;
        page->transform.scaleY *= kPresentScale;
    }
}

// An update that finishes at once. Steps built on it exist for their enter and exit handlers,
// which set the hold and show the okay button before the next step presents the page.
void AdvanceStep(GameObj* page) {
    Advance(page);
}

// Ends a presentation but does not advance the script; click handlers that should also move on
// call Advance themselves. Once the target is home, HoverPage takes over the page's size and
// position again.
void Close(GameObj*) {
    pageTarget = Vec2{kHomeX, kHomeY};
    Hide(tutorialOkay);
    Level::tutorialHold = false;
}

void Hover(GameObj* page) {
    HoverPage(page);
}

void HoverAndFlight(GameObj* page) {
    HoverPage(page);
    MovePage(page);
}

bool InResolution() {
    return TurnClock::turnPhase == TurnPhase::Resolution;
}

// --- lesson 1: the minion --------------------------------------------------------------------

void T1SelectMinion(GameObj* page) {
    if (Guarded()) return;
    HoverPage(page);
    Highlight(worldHighlight, tutorialMinion);
    Cursor* c = tutorialCursor;
    if (!c) return;
    // A minion that is already selected counts as well, so a player who selected it before this
    // step is not asked to do it again.
    if (c->minionSelected || (!c->overHud && LeftClicked(tutorialMinion))) {
        Hide(worldHighlight);
        Advance(page);
    }
}

// Right click on a room while the minion is selected.
void OrderMinionTo(GameObj* page, int32_t roomId) {
    if (Guarded()) return;
    HoverPage(page);
    // If the room does not exist, the highlight stays as it was and RightClicked is false for
    // null, so the step just keeps waiting.
    Room* room = FindRoom(roomId);
    Highlight(worldHighlight, room);
    Cursor* c = tutorialCursor;
    if (c && !c->overHud && c->minionSelected && RightClicked(room)) {
        Hide(worldHighlight);
        Advance(page);
    }
}

void T1OrderToRoom3(GameObj* page) {
    OrderMinionTo(page, 3);
}

// Shared by lessons 1 and 4. It watches the turn phase and not the button, so whatever starts the
// resolution completes the step.
void EndTurnLesson(GameObj* page) {
    if (Guarded()) return;
    HoverPage(page);
    Highlight(hudHighlight, ObjectManager::FindObjectByType(OBJ_END_TURN_BUTTON));
    if (InResolution()) {
        Hide(hudHighlight);
        Advance(page);
    }
}

void T1Bridge(GameObj* page) {
    if (Guarded()) return;
    HoverPage(page);
    GameObj* bridge = ObjectManager::FindObjectByType(OBJ_BRIDGE_WORK);
    Highlight(worldHighlight, bridge);
    // The bridge's running animation is the signal that work on it has begun; with no bridge
    // object the step goes on waiting.
    if (bridge && bridge->animPlaying) {
        Hide(worldHighlight);
        Advance(page);
    }
}

void T1BackToLair(GameObj* page) {
    if (Guarded()) return;
    HoverPage(page);
    Room* lair = FindRoom(0);
    Highlight(worldHighlight, lair);
    if (tutorialCursor && tutorialCursor->minionSelected && RightClicked(lair)) {
        Hide(worldHighlight);
        Advance(page);
    }
}

// --- lesson 2: keys ----------------------------------------------------------------------------

void T2FirstCrossing(GameObj* page) {
    if (Guarded()) return;
    HoverPage(page);
    // Both conditions must hold in the same update: the minion is crossing and the turn is being
    // resolved. Only then does the tools button come back, which the next step points at.
    if (tutorialMinion && tutorialMinion->state == MinionState::Crossing && InResolution()) {
        Advance(page);
        ReEnable(OBJ_TOOLS_BUTTON);
    }
}

void T2OpenTools(GameObj* page) {
    if (Guarded()) return;
    HoverPage(page);
    Highlight(hudHighlight, ObjectManager::FindObjectByType(OBJ_TOOLS_BUTTON));
    // The highlight is left visible here on purpose of the next step: HighlightButtonOr resizes a
    // highlight that is already showing.
    if (tutorialCursor && tutorialCursor->toolsOpen) {
        Advance(page);
        ReEnable(OBJ_KEY_BUTTON);
    }
}

// The highlight on a button while it shows, else on the panel button that opens it.
void HighlightButtonOr(int32_t type, int32_t panelType) {
    GameObj* button = ObjectManager::FindObjectByType(type);
    // Falls back to the panel button when the wanted one is missing or hidden, so if the player
    // closes the panel the highlight leads back to the button that opens it.
    GameObj* at = button && button->visible ? button : ObjectManager::FindObjectByType(panelType);
    // Highlight leaves the size of a visible frame alone, yet the target can switch between two
    // buttons from one update to the next. A frame that is still hidden is left to Highlight,
    // which sizes it by the same factor of 1.3.
    if (hudHighlight && at && hudHighlight->visible) {
        // A new target: sized afresh to it.
        const float w = at->transform.scaleX * 1.3f;
        hudHighlight->transform.scaleX = w;
        hudHighlight->transform.scaleY = at->transform.scaleY * 1.3f;
    }
    Highlight(hudHighlight, at);
}

void T2PickKey(GameObj* page) {
    if (Guarded()) return;
    HoverPage(page);
    HighlightButtonOr(OBJ_KEY_BUTTON, OBJ_TOOLS_BUTTON);
    if (tutorialCursor && tutorialCursor->placingKey) {
        Hide(hudHighlight);
        Advance(page);
    }
}

// Polls the room's own flag instead of watching for a click, so the step ends only once the key is
// really recorded in that room.
void KeyInRoom(GameObj* page, int32_t roomId) {
    if (Guarded()) return;
    HoverPage(page);
    Room* room = FindRoom(roomId);
    Highlight(worldHighlight, room);
    if (room && room->hasKey) {
        Hide(worldHighlight);
        Advance(page);
    }
}

void T2KeyInRoom1(GameObj* page) {
    KeyInRoom(page, 1);
}

// --- lesson 3: levers --------------------------------------------------------------------------

// Placing the lesson's lever counts toward the lever achievements; the lesson takes that back.
void PlaceLessonLever(GameObj*) {
    Room* room = FindRoom(3);
    // Without the room no lever is placed, so the counts below must not be taken back either.
    if (!room) return;
    room->PlaceLever();
    menus::AchievementRecord& first = menus::Achievements::Get("Button1");
    first.current -= 1;
    first.gained = false;
    // Takes away the front of the notice queue, which is the oldest entry, and does nothing if the
    // queue is empty. It has to follow PlaceLever, whose unlock is what is being withdrawn.
    menus::Achievements::RemoveFirstNotice();
    menus::Achievements::Get("Button10").current -= 1;
    menus::Achievements::Get("Button25").current -= 1;
}

// Clicking okay runs Close, which only sends the page home and lets the game go on. The step
// itself ends when the hero holds exactly one lever.
void T3WaitForLever(GameObj* page) {
    if (Level::paused) return;
    const Room* room = FindRoom(3);
    const Player* hero = Hero();
    // A missing lever while the hero stands in room 3 is not treated as a loss, since he may just
    // be taking it; anywhere else it leads to a restart, and the return keeps the page from being
    // updated further.
    if (room && hero && !room->hasLever && hero->currentRoom != 3) {
        // The lever is gone and the hero never took it: the lesson starts again.
        GameStateManager::next = GS_RESTART;
        return;
    }
    OkayButton(page, Close);
    HoverPage(page);
    MovePage(page);
    if (hero && hero->levers == 1) Advance(page);
}

// Leaves out Close, so the hold stays on and the page remains in the middle for the next
// presentation.
void T3OkayNextAndAdvance(GameObj* page) {
    NextPage(page);
    Advance(page);
}

void T3Explain(GameObj* page) {
    if (Level::paused) return;
    MovePage(page);
    OkayButton(page, T3OkayNextAndAdvance);
}

void T3ReadOn(GameObj* page) {
    // Counting from frame 0, the two earlier page turns of lesson 3 bring the page here on frame
    // 2: three clicks turn it to 5 and the fourth closes it. The animation needs at least six
    // frames, because NextPage stops at the last one and the closing branch would never be
    // reached.
    if (page->frame < 5) {
        NextPage(page);
        return;
    }
    Close(page);
    Advance(page);
}

void T3Pages(GameObj* page) {
    if (Level::paused) return;
    OkayButton(page, T3ReadOn);
    HoverPage(page);
    MovePage(page);
    if (CurrentFun() < startFun) Advance(page);
}

void T3HeroInRoom1(GameObj* page) {
    if (Guarded()) return;
    MovePage(page);
    HoverPage(page);
    const Player* hero = Hero();
    if (!hero || hero->currentRoom != 1) return;
    NextPage(page);
    // Placed by hand because the frame should be twice the size of the lever text, not 1.3 times.
    // It stays visible into T3OpenTheWay, which hides it when the way is open.
    if (hudHighlight && hero->leversText) {
        const Transform& t = hero->leversText->transform;
        hudHighlight->transform.x = t.x;
        hudHighlight->transform.y = t.y;
        hudHighlight->transform.scaleX = t.scaleX * 2.0f;
        hudHighlight->transform.scaleY = t.scaleY * 2.0f;
        hudHighlight->visible = true;
    }
    Advance(page);
}

size_t CountOfType(int32_t type) {
    std::vector<GameObj*> found;
    ObjectManager::CollectObjectsByType(found, type);
    return found.size();
}

void T3OpenTheWay(GameObj* page) {
    if (Level::paused) return;
    // The null test makes the arrow once, on the first update of the step. It sits 40 units below
    // the lever text, or at the origin if there is no hero or text.
    if (!tutorialArrow) {
        const Player* hero = Hero();
        Vec2 at{0.0f, 0.0f};
        if (hero && hero->leversText)
            at = Vec2{hero->leversText->transform.x, hero->leversText->transform.y - 40.0f};
        tutorialArrow =
            ObjectManager::CreateObject(new GameObj(), OBJ_HUD_TEXT, at, 25, Vec2{50.0f, 25.0f},
                                        90.0f, ResourceManager::GetTexture("Arrow"));
        tutorialArrow->SetAnimation("arrow_anim", true, true);
    }
    OkayButton(page, Close);
    MovePage(page);
    HoverPage(page);
    // Progress is read from what is left in the level: fewer than two blocked paths, or no bridge
    // work. The step thus relies on the level starting with at least two of the former and one of
    // the latter; otherwise it ends on its first update.
    if (CountOfType(OBJ_BLOCKED_PATH_WORK) < 2 || CountOfType(OBJ_BRIDGE_WORK) == 0) {
        Advance(page);
        Hide(hudHighlight);
        ObjectManager::DestroyObject(tutorialArrow);
        // Cleared together with the destruction, since the pointer would dangle and its null test
        // decides whether an arrow is made.
        tutorialArrow = nullptr;
    }
}

// --- lesson 4: buying units --------------------------------------------------------------------

void T4IntroClick(GameObj* page) {
    // Frame 0 is the only one with a page to turn to; the next click closes the presentation and
    // brings back the barracks button for the following step.
    if (page->frame == 0) {
        NextPage(page);
        return;
    }
    Close(page);
    ReEnable(OBJ_BARRACKS_BUTTON);
    Advance(page);
}

void T4Intro(GameObj* page) {
    if (Level::paused) return;
    HoverPage(page);
    MovePage(page);
    OkayButton(page, T4IntroClick);
}

void T4OpenBarracks(GameObj* page) {
    if (Guarded()) return;
    HoverAndFlight(page);
    Highlight(hudHighlight, ObjectManager::FindObjectByType(OBJ_BARRACKS_BUTTON));
    if (tutorialCursor && tutorialCursor->barracksOpen) Advance(page);
}

// Passes in a single update, after the barracks panel has been opened, so that T4BuyGoblins finds
// the goblin button visible and can point at it.
void T4ShowGoblins(GameObj* page) {
    ReEnable(OBJ_GOBLIN_BUTTON);
    Advance(page);
}

void T4BuyGoblins(GameObj* page) {
    if (Guarded()) return;
    HoverAndFlight(page);
    HighlightButtonOr(OBJ_GOBLIN_BUTTON, OBJ_BARRACKS_BUTTON);
    // The purchase is recognised by the purse alone: 151 gold keeps the step waiting, 150 ends it.
    // T4SpendMore works the same way with 100 as the highest amount that passes.
    if (tutorialCursor && tutorialCursor->gold < 151) {
        Hide(hudHighlight);
        Advance(page);
    }
}

void T4SpendMore(GameObj* page) {
    if (Guarded()) return;
    HoverAndFlight(page);
    if (tutorialCursor && tutorialCursor->gold < 101) Advance(page);
}

void T4HeroInRoom1(GameObj* page) {
    if (Guarded()) return;
    HoverAndFlight(page);
    const Player* hero = Hero();
    if (hero && hero->currentRoom == 1) Advance(page);
}

void T4KeysClick(GameObj* page) {
    // The range depends on the script: from frame 0, the intro click and four exit handlers turn
    // the page five times, so this step starts on 5. Clicks lead through 6, 7 and 8 to 9, and the
    // click on 9 closes. Adding or removing a page turn earlier in lesson 4 means shifting these
    // bounds.
    if (page->frame >= 5 && page->frame <= 8) {
        NextPage(page);
        return;
    }
    Close(page);
    if (GameObj* tools = ObjectManager::FindObjectByType(OBJ_TOOLS_BUTTON)) tools->visible = true;
    if (tutorialCursor) {
        auto& off = tutorialCursor->disabledButtons;
        for (int32_t type : {OBJ_TOOLS_BUTTON, OBJ_KEY_BUTTON})
            off.erase(std::remove(off.begin(), off.end(), type), off.end());
    }
    Advance(page);
}

void T4Keys(GameObj* page) {
    if (Level::paused) return;
    HoverPage(page);
    MovePage(page);
    OkayButton(page, T4KeysClick);
}

void T4KeyInRoom2(GameObj* page) {
    KeyInRoom(page, 2);
}

// --- lesson 5: traps ---------------------------------------------------------------------------

void T5Click(GameObj* page) {
    // Frames 0, 1 and 2 each turn to the next page, and the click on frame 3 closes. The animation
    // needs at least four frames to get there.
    if (page->frame <= 2) {
        NextPage(page);
        return;
    }
    Close(page);
    Advance(page);
}

void T5Intro(GameObj* page) {
    if (Level::paused) return;
    HoverPage(page);
    MovePage(page);
    OkayButton(page, T5Click);
}

// Both directions of the link are set: the army stores the room number and the room points to the
// army. Node and target are equal, so the army has nowhere to march. A room that does not exist
// gets no army.
void PlaceArmy(int32_t roomId, int32_t goblins, int32_t trolls) {
    Room* room = FindRoom(roomId);
    if (!room) return;
    auto* army = ObjectManager::Create(
        new Army(), OBJ_ARMY, Vec2{room->transform.x, room->transform.y}, 15, Level::unitSize);
    army->goblins = goblins;
    army->trolls = trolls;
    army->node = roomId;
    army->target = roomId;
    army->state = ArmyState::Stationed;
    room->army = army;
}

// --- scripts -----------------------------------------------------------------------------------

struct Step {
    // A null handler means there is nothing to do at that point of the step.
    Handler enter, update, exit;
};

// A step's index is its state number, and Advance adds one, so inserting a step needs no
// renumbering but does change the page frame later steps start on if it turns the page. The last
// step of each script never advances and merely keeps the page alive in its corner.
const std::vector<Step>& ScriptOf(int32_t n) {
    static const std::vector<Step> scripts[5] = {
        {
            {nullptr, StartTutorial, nullptr},
            {nullptr, T1SelectMinion, NextPage},
            {nullptr, T1OrderToRoom3, NextPage},
            {nullptr, EndTurnLesson, NextPage},
            {nullptr, T1Bridge, NextPage},
            {nullptr, T1BackToLair, NextPage},
            {nullptr, Hover, nullptr},
        },
        {
            {nullptr, StartTutorial, nullptr},
            {nullptr, T2FirstCrossing, NextPage},
            {nullptr, T2OpenTools, NextPage},
            {nullptr, T2PickKey, NextPage},
            {nullptr, T2KeyInRoom1, NextPage},
            {nullptr, Hover, nullptr},
        },
        {
            {nullptr, StartTutorial, PlaceLessonLever},
            {HoldGame, AdvanceStep, ShowOkay},
            {PresentPage, T3WaitForLever, NextPage},
            {HoldGame, AdvanceStep, ShowOkay},
            {PresentPage, T3Explain, nullptr},
            {HoldGame, AdvanceStep, ShowOkay},
            {PresentPage, T3Pages, nullptr},
            {nullptr, T3HeroInRoom1, nullptr},
            {HoldGame, AdvanceStep, ShowOkay},
            {PresentPage, T3OpenTheWay, NextPage},
            {nullptr, Hover, nullptr},
        },
        {
            {nullptr, StartTutorial, ShowOkay},
            {nullptr, AdvanceStep, HoldGame},
            {PresentPage, T4Intro, nullptr},
            {nullptr, T4OpenBarracks, nullptr},
            {nullptr, T4ShowGoblins, nullptr},
            {nullptr, T4BuyGoblins, NextPage},
            {nullptr, EndTurnLesson, NextPage},
            {nullptr, T4SpendMore, NextPage},
            {nullptr, T4HeroInRoom1, NextPage},
            {ShowOkay, AdvanceStep, HoldGame},
            {PresentPage, T4Keys, nullptr},
            {nullptr, T4KeyInRoom2, NextPage},
            {nullptr, Hover, nullptr},
        },
        {
            {nullptr, StartTutorial, ShowOkay},
            {nullptr, AdvanceStep, HoldGame},
            {PresentPage, T5Intro, nullptr},
            {nullptr, HoverAndFlight, nullptr},
        },
    };
    return scripts[std::clamp(n, 1, 5) - 1];
}

} // namespace

void ShowFrame(GameObj* obj, uint32_t i) {
    // Refusing indexes past the end lets NextPage add one without a check of its own; on the last
    // frame nothing changes.
    if (!obj || !obj->animation || i >= static_cast<uint32_t>(obj->animation->frameCount)) return;
    const Animation& record = *obj->animation;
    obj->frame = i;
    // The frame number advances even if its picture is not loaded, in which case the old texture
    // stays. Click handlers that decide by page->frame therefore do not depend on loading.
    if (i < record.frames.size() && record.frames[i]) obj->texture = record.frames[i];
    obj->frameClock = 0.0f;
}

void NextPage(GameObj* page) {
    if (page) ShowFrame(page, page->frame + 1);
}

void MovePage(GameObj* page) {
    Transform& t = page->transform;
    const float dx = pageTarget.x - t.x, dy = pageTarget.y - t.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A page exactly on its target has length 0; this keeps the division from producing invalid
    // coordinates.
    const float ux = length < kEpsilon ? 0.0f : dx / length;
    const float uy = length < kEpsilon ? 0.0f : dy / length;
    // The step is a share of the remaining distance, so the page slows as it nears the target. At
    // pageSpeed 5 and a frame of 0.016 s the share is 2.5 * 5 * 0.016 = 0.2: 120 units when 600
    // remain.
    const float factor = length * 2.5f * pageSpeed * Dt();
    const float sx = ux * factor, sy = uy * factor;
    const bool presented = std::fabs(pageTarget.x) < kEpsilon;
    // A presented page always moves. With home as target, a page 315 wide at the middle fails the
    // test, as 0 is not below -645 + 157.5, so the way back is left to HoverPage's pull.
    if (presented || (t.x < kHomeX + t.scaleX / 2.0f && t.y < kHomeY - t.scaleY / 2.0f)) {
        t.x += sx;
        t.y += sy;
    }
    // A short step counts as having settled: at a share of 0.2 that is within 50 units of the
    // target. The rest timer then runs while the page creeps on at speed 2.5, and when it expires
    // the target becomes home with speed 1.
    if (std::sqrt(sx * sx + sy * sy) < 10.0f) {
        if (pageTimer < kRestTime) {
            pageSpeed = 2.5f;
            pageTimer += Dt();
        } else {
            pageTarget = Vec2{kHomeX, kHomeY};
            pageTimer = 0.0f;
            pageSpeed = 1.0f;
        }
    }
}

void HoverPage(GameObj* page) {
    // A presented page keeps the size PresentPage gave it and is moved by MovePage alone.
    if (pageTarget.x == 0.0f) return;
    Transform& t = page->transform;
    if (Input::hasFocus && PointerOn(page, PointerOnHud())) {
        if (t.scaleX < kPresentedWidth) {
            const float k = 1.1f * t.scaleX;
            // Growth speeds up with width: at 150 wide k is 165, so a 0.016 s frame enlarges both
            // sides by 1.066. Growth stops once the width reaches 315; when the pointer leaves,
            // the page drops back to 150 by 120 at once.
            const float grow = 1.0f + k * 0.025f * Dt();
            t.scaleX *= grow;
            t.scaleY *= grow;
        }
    } else {
        t.scaleX = kPageWidth;
        t.scaleY = kPageHeight;
    }
    if (pageTarget.x == kHomeX) {
        // Keep the page's top-left corner at home while it grows or shrinks.
        const float ax = kHomeX + t.scaleX / 2.0f - t.x;
        const float ay = kHomeY - t.scaleY / 2.0f - t.y;
        // The share of the remaining way covered per call, independent of frame time: 0.1875 at
        // pageSpeed 5 and 0.09375 at 2.5. For a page 150 by 120 the centre comes to rest at (-570,
        // 230).
        const float pull = 0.025f * pageSpeed * 1.5f;
        t.x += ax * pull;
        t.y += ay * pull;
    }
}

void OkayButton(GameObj* page, void (*onClick)(GameObj*)) {
    GameObj* okay = tutorialOkay;
    if (!okay) return;
    okay->transform.x = page->transform.x;
    okay->transform.y = page->transform.y - kOkayBelow;
    const Transform& t = okay->transform;
    const bool over =
        Input::hasFocus && PointInRect(Input::mouseX, Input::mouseY, t.x, t.y, t.scaleX, t.scaleY);
    ShowFrame(okay, over && okay->animation && okay->animation->frameCount >= 2 ? 1 : 0);
    if (over && Input::MouseLeft() == 2 && onClick) onClick(page);
    // Restarts the rest timer on every call while the button shows, so a presented page waits for
    // the click however long it takes. It comes after onClick, so a button that Close has just
    // hidden no longer holds the timer back.
    if (okay->visible) pageTimer = 0.0f;
}

void SetUpTutorial(int32_t n) {
    if (n < 1 || n > 5) return;
    lesson = n;
    // The armies are attached to rooms 3 and 5 right away, so those rooms have to exist before the
    // lesson is set up.
    if (n == 5) {
        PlaceArmy(3, 0, 2);
        PlaceArmy(5, 2, 0);
    }
    GameObj* page =
        ObjectManager::CreateObject(new GameObj(), OBJ_TUTORIAL_SCRIPT, Vec2{kHomeX, kHomeY}, 50,
                                    Vec2{kPageWidth, kPageHeight});
    page->SetAnimation("tutorial_" + std::to_string(n), false, false);
    // The corner spot is where the page's top-left corner rests. Centred on it, the page would
    // hang half off the screen until its first hovering step pulls it in, and a lesson that
    // starts paused (the window without focus) would show it clipped for as long as it lasts.
    page->transform.x = kHomeX + kPageWidth / 2.0f;
    page->transform.y = kHomeY - kPageHeight / 2.0f;
    for (const Step& step : ScriptOf(n))
        page->states.AddState(step.enter, step.update, step.exit);
    page->states.owner = page;
    // Both indexes are set to 0 so the script begins with StartTutorial.
    page->states.currentState = page->states.nextState = 0;
}

void Clear() {
    // Only forgets the objects, without destroying any. Nulling tutorialArrow also matters to
    // lesson 3, which creates its arrow only when this pointer is null.
    tutorialOkay = worldHighlight = hudHighlight = tutorialArrow = nullptr;
    tutorialCursor = nullptr;
    tutorialMinion = nullptr;
    startFun = 0;
    lesson = 0;
}

void Reset() {
    Clear();
    pageTarget = Vec2{kHomeX, kHomeY};
    pageTimer = 0.0f;
    pageSpeed = 5.0f;
}

} // namespace Tutorials
