/*
 * Builds a playable level out of rooms, lights, HUD and actors, drives it frame by frame and tears
 * it down. Init fills the object manager and the shared Level context, then lets the save slot and
 * the presets set the hero's numbers. Update steps menus, music, turns and objects in a fixed
 * order, with Level::paused, Level::tutorialHold and the cursor's disabled flag deciding which
 * steps run. A change of scene is requested through GameStateManager::next and held back by
 * HoldForFade. Free undoes Init but leaves the music slot alone, so that Unload can decide whether
 * the track goes on.
 */
#include "levels/LevelState.h"

#include <string>

#include "app/GameStateManager.h"
#include "app/Input.h"
#include "app/Window.h"
#include "forces/Army.h"
#include "forces/Cursor.h"
#include "forces/ForcesHooks.h"
#include "forces/Minion.h"
#include "hero/ArmyBattle.h"
#include "hero/CombatCamera.h"
#include "hero/Fun.h"
#include "hero/HeroCombat.h"
#include "hero/HeroHooks.h"
#include "hero/Player.h"
#include "hero/TurnClock.h"
#include "hero/TurnResolution.h"
#include "levels/LevelContext.h"
#include "levels/LevelGraph.h"
#include "levels/LevelLights.h"
#include "levels/LevelTable.h"
#include "levels/Room.h"
#include "levels/Tutorials.h"
#include "menus/Achievements.h"
#include "menus/SaveSlots.h"
#include "objects/Camera.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "objects/ParticleEmitter.h"
#include "objects/Scene.h"
#include "objects/SpriteText.h"
#include "resources/AssetCatalogue.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

namespace LevelState {

// These three point at objects created through the object manager, which also destroys them. Free
// sets them to null, so code that can run at other times tests them first.
GameObj* fadeOverlay = nullptr;
GameObj* welcomeMessage = nullptr;
GameObj* okayButton = nullptr;
ParticleEmitter* tears[2] = {nullptr, nullptr};
// Survives Free on purpose of the code in Unload, which stops the track only on the way to the
// main menu; Init starts a new one only when this is null.
ChannelSlot* musicSlot = nullptr;
menus::StateFade fade;
std::vector<PauseItem> pauseItems;
menus::YesNoDialog exitDialog;

namespace {

constexpr float kScreenW = 1366.0f;
constexpr float kScreenH = 768.0f;
constexpr float kFadeLength = 1.0f;    // seconds of every fade in and out
constexpr float kPauseSlide = 1000.0f; // the pause menu waits this far to the left
constexpr float kPauseSlideTime = 0.3f;
constexpr float kMusicVolume = 0.3f;
// States below this one are the lessons. The game-over screen counts from here as well: it shows
// state 6 as level 1.
constexpr int32_t kFirstRealLevel = 6;

// --- small helpers ---------------------------------------------------------------------

GameObj* Plain(int32_t type, Vec2 position, int32_t depth, Vec2 scale, const char* texture,
               uint32_t colour = 0xFFFFFFFF) {
    return ObjectManager::CreateObject(new GameObj(), type, position, depth, scale, 0.0f,
                                       texture ? ResourceManager::GetTexture(texture) : nullptr,
                                       colour);
}

// A plain object showing the first frame of an animation, not playing.
GameObj* Animated(int32_t type, Vec2 position, int32_t depth, Vec2 scale, const char* animation,
                  uint32_t colour = 0xFFFFFFFF) {
    GameObj* obj = Plain(type, position, depth, scale, nullptr, colour);
    obj->SetAnimation(animation, false, false);
    return obj;
}

void ShowFrame(GameObj* obj, bool hovered) {
    if (!obj) return;
    // Frame 1 is the hover picture. An object without an animation, or with a single frame, stays
    // on frame 0, so the frame index never passes the end.
    const uint32_t frames = obj->animation ? static_cast<uint32_t>(obj->animation->frameCount) : 0;
    obj->SetFrame(hovered && frames >= 2 ? 1 : 0);
}

void StartMusic() {
    musicSlot = SoundSystem::PlayRandom(SoundGroups::BgMusic, 1.0f);
    // PlayRandom can come back with null; the slot then stays null and the music step of Update
    // tries again in the next frame while sound is on.
    if (musicSlot) SoundSystem::SetVolume(musicSlot, kMusicVolume);
}

bool KeyPressed(int key) {
    return Input::KeyState(key) == 2;
}

bool LeftClick() {
    return Input::MouseLeft() == 2;
}

// The cursor's disabled flag is the pause menu's "open" flag as well: focus loss, the menu
// and the continue countdown all set it.
bool CursorDisabled() {
    return Level::cursor && Level::cursor->disabled;
}

void SetCursorDisabled(bool disabled) {
    if (Level::cursor) Level::cursor->disabled = disabled;
}

void Unlock(const std::string& key, int32_t amount) {
    // The amount is added before the unlock is tried, so that progress made by this very event is
    // already counted.
    menus::Achievements::Add(key, amount);
    menus::Achievements::TryUnlock(key);
}

// --- save hooks -----------------------------------------------------------------------------

void GatherProgress(menus::PlayerProgress& out) {
    // A missing hero, fun meter or cursor leaves its fields of the record as the caller passed
    // them in, instead of writing zeros over them.
    if (Player* hero = Level::hero) {
        out.attack = hero->Attack;
        out.level = hero->Level;
        out.exp = hero->Exp;
        out.defense = hero->Defense;
        out.maxHeal = hero->MaxHeal;
    }
    if (Fun* fun = Fun::Find()) out.fun = fun->fun;
    if (Cursor* cursor = Level::cursor) {
        out.coins = cursor->earnedCoins;
        out.gold = cursor->gold;
    }
}

void ApplyProgress(const menus::PlayerProgress& in) {
    if (Player* hero = Level::hero) {
        hero->Attack = in.attack;
        hero->Level = in.level;
        hero->Exp = in.exp;
        hero->Defense = in.defense;
        hero->MaxHeal = in.maxHeal;
    }
    // Both values are set together, so that loading does not leave a difference between the
    // current and the previous fun.
    if (Fun* fun = Fun::Find()) fun->fun = fun->previousFun = in.fun;
    if (Cursor* cursor = Level::cursor) {
        cursor->earnedCoins = in.coins;
        cursor->SetGold(in.gold);
    }
}

// The hero's starting values of the lessons and the first real level; the later levels go
// on with what the save file holds.
void ApplyLevelPreset(int32_t levelId) {
    // Runs after the save has been applied and overrides part of it. State 3 gives level 1, health
    // 5, attack 1, defense 0 and fun 75; state 6 gives the same with fun 50. Exp is left as
    // loaded, and states 7 to 9 return before anything is changed.
    Player* hero = Level::hero;
    Fun* fun = Fun::Find();
    Cursor* cursor = Level::cursor;
    if (levelId < 1 || levelId > kFirstRealLevel || !hero) return;
    const bool grumpy = levelId == 5;
    hero->Level = grumpy ? 2 : 1;
    hero->MaxHeal = hero->health = grumpy ? 8 : 5;
    // State 5 keeps the attack and defense that came from the save, while its level, health and
    // fun are still replaced by 2, 8 and 15.
    if (!grumpy) {
        hero->Attack = 1;
        hero->Defense = 0;
    }
    if (fun) fun->fun = fun->previousFun = grumpy ? 15 : levelId == kFirstRealLevel ? 50 : 75;
    if (cursor) cursor->SetGold(200);
}

// Connects the save, hero and forces code to this level. The lambdas capture nothing and look up
// the current state when they are called, so they can be installed before the objects they use
// exist.
void SetHooks() {
    menus::SaveSlots::SetProgressHooks(GatherProgress, ApplyProgress);
    HeroHooks::saveForNextLevel = [] { menus::SaveSlots::SaveGame(true); };
    HeroHooks::saveAchievements = [] { menus::Achievements::SaveAchievements(); };
    HeroHooks::recordFinishedGame = [](int32_t coins) {
        menus::SaveSlots::RecordFinishedGame(coins);
    };
    HeroHooks::advanceAchievement = [](const std::string& key) { Unlock(key, 1); };
    // The null test matters: Init installs this hook before it creates the overlay, and Free nulls
    // the overlay before the hooks are cleared.
    HeroHooks::darken = [](bool on) {
        if (fadeOverlay) fadeOverlay->visible = on;
    };
    ForcesHooks::addAchievement = [](const std::string& key, int32_t amount) {
        Unlock(key, amount);
    };
}

void ClearHooks() {
    menus::SaveSlots::SetProgressHooks(nullptr, nullptr);
    HeroHooks::Reset();
    ForcesHooks::Reset();
}

// --- creation -------------------------------------------------------------------------------

void CreateHud() {
    Plain(OBJ_BACKGROUND, {0.0f, 0.0f}, 0, {kScreenW, kScreenH},
          LevelTable::Find(GameStateManager::current)->background);
    Plain(OBJ_PARALLAX_BACKGROUND, {0.0f, 0.0f}, -1, {2253.9f, 1267.2f}, "ParalaxBG");
    Plain(OBJ_HUD_SCREEN_PANEL, {0.0f, 0.0f}, 21, {kScreenW, kScreenH}, "HUDBackground");
    // The areas of the HUD frame the pointer counts as "over the HUD".
    struct Panel {
        int32_t type;
        Vec2 position, size;
    };
    const Panel panels[] = {
        {OBJ_HUD_PANEL_ALWAYS, {0.0f, -350.0f}, {600.0f, 80.0f}},
        {OBJ_HUD_PANEL_ALWAYS, {-216.0f, -311.0f}, {75.0f, 75.0f}},
        {OBJ_HUD_PANEL_ALWAYS, {223.0f, -311.0f}, {75.0f, 75.0f}},
        {OBJ_HUD_PANEL_ALWAYS, {590.0f, 170.0f}, {180.0f, 425.0f}},
        {OBJ_HUD_PANEL_TOOLS, {230.0f, -238.0f}, {180.0f, 60.0f}},
        {OBJ_HUD_PANEL_BARRACKS, {-220.0f, -240.0f}, {180.0f, 60.0f}},
    };
    // The rectangles are never drawn; just their type, position and size count. The tools and
    // barracks areas have types of their own, apart from the four permanent ones.
    for (const Panel& p : panels)
        Plain(p.type, p.position, 10, p.size, nullptr, 0xFF000000)->visible = false;
}

// Needs the rooms to be loaded, because object 0 gives the reserve army its place. The cursor ends
// up as the link between the parts: it receives the minion, the reserve army and the HUD buttons.
void CreateActors(const LevelInfo& info) {
    auto* fun = new Fun();
    ObjectManager::CreateObject(fun, OBJ_FUN_METER, {650.0f, 150.0f}, 20, {30.0f, 150.0f}, 0.0f,
                                nullptr, 0xFF00FF00);
    fun->visible = false;

    // The table's scale shrinks the actors with the dungeon: at 0.75 the hero is 55 * 0.75 = 41.25
    // units wide and the minion 30.
    const float heroSize = 55.0f * info.worldScale;
    ObjectManager::CreateObject(new Player(), OBJ_HERO, {0.0f, 0.0f}, 20, {heroSize, heroSize},
                                0.0f, ResourceManager::GetTexture("PN"));

    auto* minion = new Minion();
    const float minionSize = 40.0f * info.worldScale;
    ObjectManager::CreateObject(minion, OBJ_MINION, {0.0f, 0.0f}, 12, {minionSize, minionSize},
                                0.0f, ResourceManager::GetTexture("Minion"));
    // Its picture is the first frame of its animation (there is no texture of that key).
    minion->SetAnimation("minion", false, false);

    auto* cursor = new Cursor();
    Level::cursor = cursor;
    ObjectManager::CreateObject(cursor, OBJ_CURSOR, {0.0f, 0.0f}, 1000, {60.0f, 60.0f}, 0.0f,
                                nullptr, 0xFF000000);
    cursor->minion = minion;

    // Without an object 0 the army stands at the origin. The room link below is stricter: FindRoom
    // also checks that the object really is a room.
    GameObj* lair = ObjectManager::FindObjectById(0);
    const Vec2 lairSpot = lair ? Vec2{lair->transform.x, lair->transform.y} : Vec2{};
    auto* reserve = new Army();
    ObjectManager::CreateObject(reserve, OBJ_RESERVE_ARMY, lairSpot, 15, Level::unitSize);
    reserve->expanded = true;
    cursor->reserveArmy = reserve;
    if (Room* room = FindRoom(0)) room->army = reserve;

    struct Button {
        int32_t type;
        Vec2 position, size;
        const char* animation;
        GameObj* Cursor::*slot;
    };
    const Button buttons[] = {
        {OBJ_GOBLIN_BUTTON,
         {-280.0f, -240.0f},
         {50.0f, 50.0f},
         "goblin_unit",
         &Cursor::goblinButton},
        {OBJ_ORC_BUTTON, {-220.0f, -240.0f}, {50.0f, 50.0f}, "orc_unit", &Cursor::orcButton},
        {OBJ_TROLL_BUTTON, {-160.0f, -240.0f}, {50.0f, 50.0f}, "troll_unit", &Cursor::trollButton},
        {OBJ_LEVER_BUTTON, {170.0f, -240.0f}, {70.0f, 70.0f}, "lever_butt", &Cursor::leverButton},
        {OBJ_KEY_BUTTON, {230.0f, -240.0f}, {70.0f, 70.0f}, "key_butt", &Cursor::keyButton},
        {OBJ_TRAP_BUTTON, {290.0f, -240.0f}, {70.0f, 70.0f}, "trap_butt", &Cursor::trapButton},
        {OBJ_END_TURN_BUTTON, {3.0f, -335.0f}, {245.0f, 47.0f}, "end_turn", &Cursor::endTurnButton},
        {OBJ_BARRACKS_BUTTON,
         {-216.0f, -315.0f},
         {75.0f, 75.0f},
         "barracks",
         &Cursor::barracksButton},
        {OBJ_TOOLS_BUTTON, {223.0f, -311.0f}, {75.0f, 75.0f}, "tools", &Cursor::toolsButton},
    };
    // The slot is a pointer to a member of Cursor, so each row of the table names the field that
    // receives its button. A new button needs one row and one field.
    for (const Button& b : buttons)
        cursor->*(b.slot) = Animated(b.type, b.position, 22, b.size, b.animation);
}

// Takes the object's present position as its open place and derives the hidden one from it:
// "Volume" at x = -50 waits at x = -1050. The y stays the same.
void AddPauseItem(const char* name, GameObj* obj) {
    PauseItem item;
    item.name = name;
    item.object = obj;
    obj->visible = false;
    // The tween writes through this pointer into the object's transform, and position[1] reads the
    // y that follows x. The tween must therefore be gone before the object is destroyed, and x and
    // y must stay neighbours in Transform.
    float* position = &obj->transform.x;
    const bool darkening = item.name == "ThePixel";
    // The darkening gets the same start and end, so its slide moves nothing and its visible flag
    // does the work.
    const float hiddenX = darkening ? 0.0f : position[0] - kPauseSlide;
    item.slide = std::make_unique<menus::Tween>(position, hiddenX, position[1], kPauseSlideTime,
                                                menus::Smootherstep, true, false, true);
    pauseItems.push_back(std::move(item));
}

// "ThePixel" must stay first: PauseMenuOpen and PauseMenuStep read the state of the whole menu
// from the front item's slide. The names are also the keys that ClickPauseItem compares, so a
// renamed entry would stop reacting.
void CreatePauseMenu() {
    auto add = [](const char* name, GameObj* obj) { AddPauseItem(name, obj); };
    add("ThePixel", Plain(OBJ_PAUSE_MENU, {0.0f, 0.0f}, 98, {kScreenW, kScreenH}, "ThePixel"));
    add("BG", Plain(OBJ_PAUSE_MENU, {0.0f, 25.0f}, 99, {600.0f, 500.0f}, "PauseBG"));
    add("Continue", Animated(OBJ_PAUSE_MENU, {0.0f, 100.0f}, 100, {358.8f, 66.0f}, "resume_butt"));
    add("Volume", Animated(OBJ_PAUSE_MENU, {-50.0f, -20.0f}, 100, {100.0f, 100.0f},
                           SoundSystem::soundEnabled ? "sound_yes" : "sound_no", 0xFFDDDDDD));
    GameObj* back = Plain(OBJ_PAUSE_MENU, {0.0f, -140.0f}, 100, {358.8f, 66.0f}, "MainMenu");
    back->SetAnimation("back_menu", false, false);
    add("Back to menu", back);
    add("Change screen resol",
        Animated(OBJ_PAUSE_MENU, {50.0f, -20.0f}, 100, {128.0f, 64.0f},
                 Window::fullscreen ? "windowed" : "fullscreen", 0xFFDDDDDD));
}

void CreateWelcome() {
    // The welcome belongs to the step from the last lesson into state 6. On any other entry both
    // pointers stay null, and WelcomeStep returns at once.
    if (GameStateManager::current != kFirstRealLevel || GameStateManager::previous != 5) return;
    welcomeMessage = Plain(OBJ_HUD_SPRITE, {0.0f, 0.0f}, 31, {250.0f, 300.0f}, "Wellcome");
    okayButton = Animated(OBJ_OKAY_BUTTON, {0.0f, -120.0f}, 25, {75.0f, 30.0f}, "okay");
}

// --- pause menu -----------------------------------------------------------------------------

void OpenPauseMenu() {
    // The flag and the slides have to change together, since PauseMenuOpen asks for a disabled
    // cursor as well as a forward slide.
    SetCursorDisabled(true);
    Level::paused = true;
    for (PauseItem& item : pauseItems) {
        item.object->visible = true;
        item.slide->Run(true);
    }
}

void ClosePauseMenu() {
    SetCursorDisabled(false);
    Level::paused = false;
    for (PauseItem& item : pauseItems) {
        // The darkening vanishes at once, while the other items stay visible so that they can be
        // seen sliding out.
        if (item.name == "ThePixel") item.object->visible = false;
        item.slide->Run(false);
    }
}

void ClickPauseItem(PauseItem& item) {
    if (item.name == "Continue") {
        ClosePauseMenu();
    } else if (item.name == "Volume") {
        // Only the switch is flipped here; the music step of Update stops or restarts the track in
        // the next frame. The picture is chosen after the flip and shows the new state.
        SoundSystem::soundEnabled = !SoundSystem::soundEnabled;
        item.object->SetAnimation(SoundSystem::soundEnabled ? "sound_yes" : "sound_no", false,
                                  false);
    } else if (item.name == "Back to menu") {
        exitDialog.Open("ExitWindow");
    } else if (item.name == "Change screen resol") {
        Window::SetFullscreen(!Window::fullscreen);
        // The button offers the opposite mode, so the picture is picked after the window has
        // switched: "windowed" while the game is fullscreen.
        item.object->SetAnimation(Window::fullscreen ? "windowed" : "fullscreen", false, false);
    }
}

// The "ExitWindow" question: yes leaves for the main menu, no closes it.
void UpdateExitDialog() {
    // A dialog on its way out takes no more clicks, so one answer cannot be given twice.
    if (!exitDialog.open || exitDialog.closing) return;
    const bool yes = exitDialog.IsHit(exitDialog.yesButton);
    const bool no = exitDialog.IsHit(exitDialog.noButton);
    ShowFrame(exitDialog.yesButton, yes);
    ShowFrame(exitDialog.noButton, no);
    if (!LeftClick()) return;
    if (yes) GameStateManager::next = GS_MAIN_MENU;
    // A click beside both buttons leaves the question open. Yes closes it too, while the request
    // for the main menu waits for the fade.
    if (yes || no) exitDialog.Close();
}

void PauseMenuStep() {
    if (!pauseItems.empty()) {
        // An inactive slide that last ran backwards means that the menu is completely hidden; a
        // question must not stay open without it.
        const menus::Tween& first = *pauseItems.front().slide;
        if (!first.active && !first.forward) exitDialog.Close();
    }
    for (PauseItem& item : pauseItems)
        item.slide->Step();

    // Escape peels off one layer at a time: first the question, then the pause, and only in a
    // running level does it open the menu. Focus loss also disables the cursor, so an Escape after
    // it resumes the level.
    if (KeyPressed(Input::KEY_ESCAPE)) {
        if (exitDialog.open && !exitDialog.closing)
            exitDialog.Close();
        else if (CursorDisabled())
            ClosePauseMenu();
        else
            OpenPauseMenu();
        // The pointer is not looked at in a frame that handled Escape, so a click cannot hit a
        // menu that has just changed.
        return;
    }

    // While the question is on screen, even closing, the menu entries beneath it get neither hover
    // nor clicks.
    if (exitDialog.open) {
        UpdateExitDialog();
        return;
    }
    if (!PauseMenuOpen()) return;
    for (PauseItem& item : pauseItems) {
        // These two are backdrops that lie under the entries; they would otherwise count as
        // hovered too.
        if (item.name == "BG" || item.name == "ThePixel") continue;
        const bool hovered = menus::IsPointerOver(item.object, 0.63f, 0.63f);
        ShowFrame(item.object, hovered);
        if (hovered && LeftClick()) {
            ClickPauseItem(item);
            // One click serves one entry. Leaving the loop also keeps the rest from being tested
            // after "Continue" has closed the menu.
            break;
        }
    }
}

// --- end of the game ------------------------------------------------------------------------

bool LeavingForMenu() {
    return fade.fading && fade.target == GS_MAIN_MENU;
}

// A change of state requested in this frame waits for the fade out.
void HoldForFade() {
    // The fade's ends are switched only when a change of state is actually held; otherwise a fade
    // in that is still running keeps its own values.
    if (fade.HoldStateChange()) {
        fade.from = menus::kFadeOutFrom;
        fade.to = menus::kFadeOutTo;
    }
}

void GameOverScreen() {
    // The message object doubles as the "already built" mark: this function runs in each frame of
    // the game-over state, but creates the screen just once.
    if (!ObjectManager::FindObjectByType(OBJ_RESTART_MESSAGE)) {
        Plain(OBJ_RESTART_MESSAGE, {0.0f, 0.0f}, 60, {kScreenW, kScreenH}, "Restart_Message");
        const Vec2 places[2] = {{-456.0f, 199.0f}, {583.0f, 196.0f}};
        for (int i = 0; i < 2; ++i) {
            tears[i] = ObjectManager::Create(
                new ParticleEmitter("assets\\particles\\Tears.Emitter"), OBJ_HUD_EMITTER, places[i],
                62, {1.0f, 1.0f}, 0.0f, ResourceManager::GetTexture("Tear"));
            // The object manager stands still behind this screen, and the hero's countdown
            // leaves the level paused; the level runs the tears all the same.
            tears[i]->persistent = true;
            tears[i]->runsWhilePaused = true;
        }
        const Vec2 textSize{23.4f, 40.3f};
        // States 6 to 9 are shown as 1 to 4. Lessons do not get here, because Update restarts them
        // instead.
        ObjectManager::Create(new SpriteText(GameStateManager::current - 5), OBJ_HUD_TEXT,
                              {-110.0f, -35.0f}, 62, textSize);
        const int32_t coins = Level::cursor ? Level::cursor->earnedCoins : 0;
        ObjectManager::Create(new SpriteText(coins), OBJ_HUD_TEXT, {120.0f, -35.0f}, 62, textSize);
    }
    for (ParticleEmitter* t : tears)
        if (t) t->Update();
    // The game is recorded once, however often M is pressed while the screen fades out.
    if (KeyPressed(Input::KEY_M) && !LeavingForMenu()) {
        menus::SaveSlots::RecordFinishedGame(Level::cursor ? Level::cursor->earnedCoins : 0);
        menus::Achievements::SaveAchievements();
        // HoldForFade picks this request up at the end of the same Update, which makes
        // LeavingForMenu true for the frames that follow.
        GameStateManager::next = GS_MAIN_MENU;
    }
}

void WelcomeStep() {
    if (GameStateManager::current != kFirstRealLevel || Level::paused || !okayButton) return;
    const Transform& t = okayButton->transform;
    const bool over =
        Input::hasFocus && PointInRect(Input::mouseX, Input::mouseY, t.x, t.y, t.scaleX, t.scaleY);
    if (over && LeftClick()) {
        ObjectManager::DestroyObject(welcomeMessage);
        ObjectManager::DestroyObject(okayButton);
        // The null button ends this step for the rest of the level, and the return keeps SetFrame
        // below from using it.
        welcomeMessage = okayButton = nullptr;
        return;
    }
    okayButton->SetFrame(over ? 1 : 0);
}

} // namespace

// Both conditions are needed: focus loss disables the cursor without bringing the menu in.
bool PauseMenuOpen() {
    return !pauseItems.empty() && pauseItems.front().slide->forward && CursorDisabled();
}

void Load() {
    AssetCatalogue::RegisterAll();
}

void Init() {
    const LevelInfo* info = LevelTable::Find(GameStateManager::current);
    if (!info) info = LevelTable::Find(LevelTable::kFirstLevel);
    Level::levelId = info->stateId;

    // 1. A one-second fade in from black.
    tears[0] = tears[1] = nullptr;
    fade.Begin(menus::kFadeInFrom, menus::kFadeInTo);
    // 2. Music goes on from the last level when it still plays.
    if (!musicSlot) StartMusic();
    // 3. Scale of the actors; layers and cameras.
    Level::worldScale = info->worldScale;
    // Units shrink with the level as the actors do: the scale 0.85 of state 8 gives 51 by 51.
    Level::unitSize = Vec2{60.0f * info->worldScale, 60.0f * info->worldScale};
    Scene::Init();
    if (Camera* world = Scene::FindCamera("WorldCamera")) world->transform.y = info->startViewY;
    // Emitters receive the address of the flag, not its value, so later pauses reach them without
    // another call.
    ParticleEmitter::pauseFlag = &Level::paused;
    // Has to come before LoadGame and SaveGame below, which move the hero's numbers through the
    // progress hooks.
    SetHooks();
    // 4. The rooms come first, so that room numbers and object ids agree.
    LevelGraph::LoadLevel(info->levelFile);
    // Lights are tied to rooms while they load, so the rooms must exist by now.
    LevelLights::LoadLights(info->lightsFile);
    // The tutorial script of states 1 to 5, right after the rooms and lights.
    if (info->tutorial > 0) Tutorials::SetUpTutorial(info->tutorial);

    // 5. The level's objects.
    fadeOverlay = Plain(OBJ_HUD_SPRITE, {0.0f, 0.0f}, 49, {kScreenW, kScreenH}, "ThePixel");
    fadeOverlay->visible = false;
    TurnClock::Start();
    CombatCamera::Init();
    CreateHud();
    CreateActors(*info);

    // 6. Panels closed, nothing paused or held.
    Level::cursor->ShowBarracksPanel(false);
    Level::cursor->ShowToolsPanel(false);
    Level::cursor->barracksOpen = Level::cursor->toolsOpen = false;
    Level::paused = false;
    Level::tutorialHold = false;
    Level::gameOver = false;
    Level::cursor->disabled = false;

    // 7. The slot: what the save holds, written back with this level; then the presets.
    menus::SaveSlots::LoadGame();
    // The hero and cursor already exist here, so the loaded values have somewhere to go. The
    // preset follows the write, which keeps its starting values out of this save.
    menus::SaveSlots::SaveGame(false);
    ApplyLevelPreset(info->stateId);

    // 8. to 10. The pause menu, the continue panel and the welcome of the first real level.
    CreatePauseMenu();
    GameObj* insertCoin =
        Plain(OBJ_PAUSE_SCREEN_PANEL, {0.0f, 0.0f}, 50, {1000.0f, 700.0f}, nullptr);
    insertCoin->SetAnimation("insert_coin_game", true, true);
    insertCoin->animSpeed = 0.03f;
    insertCoin->visible = false;
    CreateWelcome();
}

void Update() {
    Cursor* cursor = Level::cursor;
    Player* hero = Level::hero;

    // 1. to 5.
    if (cursor && cursor->animation) cursor->SetFrame(0);
    Input::clipCursor = !Level::paused;
    exitDialog.Update();
    // Checked in each frame without focus. Nothing here lifts the pause when focus returns;
    // ClosePauseMenu does, on Escape.
    if (!Input::hasFocus) {
        Level::paused = true;
        SetCursorDisabled(true);
    }
    // While a tutorial's okay button exists, the darkening copies its visibility.
    if (fadeOverlay && Tutorials::tutorialOkay)
        fadeOverlay->visible = Tutorials::tutorialOkay->visible;

    // 6. The congratulations after the last level wait for M.
    // (The way back to the menu fades out like every other change of state.)
    if (hero && hero->congratScreen) {
        if (KeyPressed(Input::KEY_M)) GameStateManager::next = GS_MAIN_MENU;
        // The early return skips the call at the end of Update, so the request for the menu has to
        // be held for the fade here.
        HoldForFade();
        return;
    }

    // 7. Music follows the sound switch.
    if (!SoundSystem::soundEnabled) {
        if (musicSlot) SoundSystem::Stop(musicSlot);
        // A null slot makes the branch below start a new track once sound is switched on again.
        musicSlot = nullptr;
    } else if (!musicSlot || !SoundSystem::IsPlaying(musicSlot)) {
        StartMusic();
    }

    // 8. to 10. Last frame's markers; the camera; the turn.
    ObjectManager::DestroyFrameObjects();
    // Read once, so that camera, flying units and turns stop or run together in this frame. A
    // tutorial hold stops just these; the menu and object steps below go on.
    const bool running = !Level::paused && !Level::tutorialHold;
    if (running) CombatCamera::Update();
    if (running) {
        if (cursor) cursor->UpdateFlyingUnits();
        TurnClock::Update();
        TurnResolution::Update();
    }

    // 11. The continue countdown of a fallen hero, or the pause menu.
    if (hero && hero->continueCountdown > 0.0f && !Level::IsTutorial())
        hero->ContinueCountdownStep();
    else if (!hero || hero->continueDelay != -1)
        PauseMenuStep();

    // 12. to 14.
    menus::Achievements::UpdateNotices(Level::paused || CursorDisabled());
    Scene::UpdateLights();
    if (cursor) cursor->visible = !Level::gameOver;

    // 15. Objects, or the end of the game.
    if (!Level::gameOver) {
        ObjectManager::UpdateObjects();
    } else if (Level::IsTutorial()) {
        // A lost lesson restarts without a game-over screen. Clearing the flag keeps the request
        // from being repeated while the screen fades.
        Level::gameOver = false;
        GameStateManager::next = GS_RESTART;
    } else {
        GameOverScreen();
    }

    // 16. The welcome message's okay button.
    WelcomeStep();

    // 17. A change of state waits for the fade out.
    HoldForFade();
}

void Draw() {
    Scene::Draw();
    // Comes last so that the fade covers the finished scene.
    fade.Draw(kFadeLength);
}

void Free() {
    Level::paused = false;
    tears[0] = tears[1] = nullptr;
    fadeOverlay = welcomeMessage = okayButton = nullptr;
    Tutorials::Clear();
    // The slides hold pointers into the objects' transforms, so they go before DestroyAllObjects.
    pauseItems.clear();
    exitDialog.Clear();
    ObjectManager::DestroyAllObjects();
    Level::cursor = nullptr;
    Level::hero = nullptr;
    Scene::Clear();
    menus::Achievements::ClearNotices();
    LevelGraph::FreeLevel();
    // Cleared after the objects are gone, so that a hook is still valid should one be called
    // during their destruction.
    ClearHooks();
    TurnClock::Reset();
    TurnResolution::Reset();
    CombatCamera::Reset();
    HeroCombat::Reset();
    ArmyBattle::Reset();
    Level::Reset();
}

void Unload() {
    // On the way to another level the slot is kept, and the next Init finds it set and lets the
    // track play on.
    if (musicSlot && GameStateManager::next == GS_MAIN_MENU) {
        SoundSystem::Stop(musicSlot);
        musicSlot = nullptr;
    }
    ObjectManager::DestroyAllObjects();
}

} // namespace LevelState
