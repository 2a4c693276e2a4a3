/*
 * Runs the title menu as one screen object that Init builds, Update steps, Draw paints and Free
 * drops, while the music and the template keys outlive it. The constructor makes the objects at
 * their shown places and gives the moving ones slides that hide them. From then on the direction
 * of a slide, together with a few flags, is the record of which page is open. Update turns input
 * into those directions in a fixed order: slides, slot page, Escape, page controls, Back, main
 * buttons, toggles. Confirming a name or resuming a slot sets GameStateManager::next, which starts
 * the game.
 */
#include "menus/MainMenu.h"

#include <algorithm>
#include <cstdio>

#include "app/FrameRateController.h"
#include "app/GameStateManager.h"
#include "app/Input.h"
#include "app/SaveFolder.h"
#include "app/Window.h"
#include "menus/Achievements.h"
#include "menus/HighScores.h"
#include "menus/MainMenuScreen.h"
#include "menus/SaveSlots.h"
#include "menus/Settings.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "objects/RectangularEmitter.h"
#include "objects/Scene.h"
#include "objects/SpriteText.h"
#include "resources/AssetCatalogue.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

namespace menus {

namespace {

constexpr float kSlideTime = 0.6f;
constexpr float kCardWidth = 209.6f, kCardHeight = 379.2f;
constexpr float kSlotX[3] = {-300.0f, 0.0f, 300.0f};
// The cards hide at -900, -1050 and -1200, their slot x minus the distance. Half the screen is 683
// wide and half a card 104.8, so even the nearest one ends at -795.2, clear of the left edge. The
// slides share one duration, so the cards farther right move faster.
constexpr float kSlotSlideDistance[3] = {600.0f, 1050.0f, 1500.0f};
constexpr const char* kSlotFiles[3] = {"Save0", "Save1", "Save2"};
constexpr const char* kAchievementFiles[3] = {"Achievements0", "Achievements1", "Achievements2"};
constexpr uint32_t kSlotTextColour = 0xFF0000FF;
constexpr uint32_t kDamagedTextColour = 0xFFB01818;
constexpr const char* kDamagedText = "DAMAGED";
// A picture is 98 high; the factor leaves a gap of 9.8 between neighbours and gives a step of
// 107.8.
constexpr float kPictureX = 75.0f, kPictureTop = 300.0f, kPictureSpacing = 98.0f * 1.1f;
constexpr float kAverageWholeX = -364.0f;
constexpr int32_t kKeyBackspace = 0x08;
// The high-score rows' place on the chart (rows from y 50 down by 28, ten of them).
constexpr Vec2 kBackingOffset{0.0f, -7.0f};
// With the chart at y -68 and the offset of -7, the backing covers y 64 down to -214, inside the
// chart's 82 to -218, so it does not stick out around the picture.
constexpr Vec2 kBackingSize{292.0f, 278.0f};
constexpr int32_t kKeyY = 'Y', kKeyN = 'N';

// The five main buttons in screen order, top to bottom: the keyboard walks them.
constexpr int32_t kMainButtons[5] = {OBJ_PLAY_BUTTON, OBJ_HOW_TO_PLAY_BUTTON, OBJ_CREDITS_BUTTON,
                                     OBJ_HIGH_SCORE_BUTTON, OBJ_EXIT_BUTTON};

// Lives across visits of the menu: the music goes on when a level restarts the menu, and the
// template's keys are read once.
ChannelSlot* menuMusic = nullptr;
std::vector<std::string> templateKeys;
std::unique_ptr<MainMenuScreen> screen;

bool Clicked() {
    return Input::MouseLeft() == 2;
}

bool Pressed(int32_t key) {
    return Input::KeyState(key) == 2;
}

void PlayClick() {
    SoundSystem::PlayRandom(SoundGroups::Click, 1.0f);
}

// Object and slide pointers of the menu can be null when something could not be made. These small
// helpers take null quietly, and Visible and Forward answer false for it, so the page logic can
// use them without checks of its own.
void SetFrame(GameObj* obj, uint32_t frame) {
    if (obj) obj->SetFrame(frame);
}

void Show(GameObj* obj, bool shown) {
    if (obj) obj->visible = shown;
}

bool Visible(const GameObj* obj) {
    return obj && obj->visible;
}

void Run(Tween* t, bool forward) {
    if (t) t->Run(forward);
}

bool Forward(const Tween* t) {
    return t && t->forward;
}

GameObj* Make(int32_t type, Vec2 position, int32_t depth, Vec2 size, const char* texture = nullptr,
              const char* animation = nullptr) {
    GameObj* obj =
        ObjectManager::CreateObject(new GameObj(), type, position, depth, size, 0.0f,
                                    texture ? ResourceManager::GetTexture(texture) : nullptr);
    if (obj && animation) obj->SetAnimation(animation, false, false);
    return obj;
}

SpriteText* MakeText(int32_t type, Vec2 position, int32_t depth, Vec2 size,
                     const std::string& text = std::string()) {
    return ObjectManager::Create(new SpriteText(-1, text), type, position, depth, size);
}

// When Play gives no channel, menuMusic stays null and StepMusic tries again in the next update.
void StartMusic() {
    menuMusic = SoundSystem::Play("MenuMusic", 1.0f);
    if (menuMusic) SoundSystem::SetVolume(menuMusic, 0.3f);
}

// Saves both options together, so a toggle must have changed its flag before this is called.
void RememberSettings() {
    Settings::Save({SoundSystem::soundEnabled, Window::fullscreen});
}

} // namespace

// The list owns the slides and the rest of the class keeps plain pointers to them. Those pointers
// survive growth of the list because it stores unique_ptr values; they end when a slide is erased,
// as RemoveSlotTexts does.
Tween* MainMenuScreen::Own(std::unique_ptr<Tween> tween) {
    tweens.push_back(std::move(tween));
    return tweens.back().get();
}

// A stopped slide, facing backward, whose shown value is the object's present position; the
// object moves to the hidden position at once.
Tween* MainMenuScreen::Slide(GameObj* obj, float hiddenX, float hiddenY) {
    return Own(std::make_unique<Tween>(obj ? &obj->transform.x : nullptr, hiddenX, hiddenY,
                                       kSlideTime, Smootherstep, false, false));
}

// Call it while the object still stands at its shown place, since the hidden one is measured from
// there: the play button at x -350 with dx -500 hides at -850. A second call would measure from
// the hidden place.
Tween* MainMenuScreen::SlideBy(GameObj* obj, float dx, float dy) {
    const float x = obj ? obj->transform.x : 0.0f, y = obj ? obj->transform.y : 0.0f;
    return Slide(obj, x + dx, y + dy);
}

// A state change is already on its way: the menu keeps running, but the slot page no longer
// takes choices (they would change the slot under the starting game).
bool MainMenuScreen::Leaving() const {
    return fade.fading && fade.target != GameStateManager::current;
}

// The screen toggle shows the mode a click would choose. The F key switches the mode without
// the toggle, so the menu follows the mode itself.
void MainMenuScreen::ShowScreenMode() {
    if (!screenToggle) return;
    screenToggle->SetAnimation(Window::fullscreen ? "windowed" : "fullscreen", false, false);
    // Remembers the mode on display; Update compares it with the window's mode and calls this
    // method again when they differ.
    toggleShowsFullscreen = Window::fullscreen;
}

// Starts the staggered exit over: StepMenuSlides counts from zero again and sends the buttons
// backward one after another. The keyboard focus goes too, so Enter cannot press a button that is
// leaving.
void MainMenuScreen::MainButtonsLeave() {
    staggerTime = 0.0f;
    staggerForward = false;
    keyFocus = 0;
}

// Buffer and caret are reset together. The text object keeps its old letters for now;
// NameEntryStep copies the buffer into it when the entry next runs.
void MainMenuScreen::ResetName() {
    nameBuffer = "AAA";
    nameCaret = 0;
    nameEntryActive = false;
    Show(nameText, false);
}

void MainMenuScreen::HideAchievementsPage() {
    Show(achievementsPage, false);
    for (SpriteText* t : statisticsTexts)
        Show(t, false);
    for (auto& entry : achievementPictures)
        Show(entry.second, false);
}

void MainMenuScreen::ShowHighScoreRows(bool shown) {
    for (SpriteText* row : highScoreRows)
        Show(row, shown);
    Show(noScoresText, shown && highScoreRows.empty());
}

// High-score chart rows.
void MainMenuScreen::BuildHighScoreRows() {
    // A table that already holds scores is used as it stands; the file is read when it is empty.
    // The rows are built once per screen, so a score added later shows when the menu is made anew.
    if (HighScores::table.empty()) HighScores::LoadHighScores();
    float y = 50.0f;
    for (const HighScoreEntry& e : HighScores::table) {
        SpriteText* name = MakeText(OBJ_HUD_SPRITE, Vec2{-500.0f, y}, 22, Vec2{20.0f, 28.0f});
        SpriteText* score = MakeText(OBJ_HUD_SPRITE, Vec2{-340.0f, y}, 22, Vec2{20.0f, 28.0f});
        if (name) name->SetText(e.name);
        if (score) score->SetNumber(e.score);
        // Name and score share one list because they are shown and hidden together. Texts that
        // could not be made are left out, so the list holds no null.
        for (SpriteText* t : {name, score}) {
            if (!t) continue;
            Show(t, false);
            highScoreRows.push_back(t);
        }
        y -= 28.0f;
    }
    // An empty chart says so, on its first row.
    noScoresText =
        MakeText(OBJ_HUD_SPRITE, Vec2{-500.0f, 50.0f}, 22, Vec2{20.0f, 28.0f}, "NO SCORES YET");
    Show(noScoresText, false);
}

// The key doubles as the texture name. The pictures start hidden on one spot, and
// FillAchievementsPage spreads them when the page opens. A picture that could not be made is
// stored as null and skipped later.
void MainMenuScreen::BuildAchievementPictures() {
    for (const std::string& key : achievementKeys) {
        GameObj* picture = Make(OBJ_HUD_SPRITE, Vec2{kPictureX, kPictureTop}, 29,
                                Vec2{243.0f, 98.0f}, key.c_str());
        Show(picture, false);
        achievementPictures[key] = picture;
    }
}

// The slot's records are loaded first because the tint below reads them through Get. Positions are
// set anew at each opening, which also undoes earlier scrolling: the pictures stand at y 300,
// 192.2, 84.4 and so on. A missing picture takes no step, so it leaves no gap.
void MainMenuScreen::FillAchievementsPage(const SaveSlot& slot) {
    Achievements::LoadAchievements(slot.achievementsFileName);
    float y = kPictureTop;
    for (const std::string& key : achievementKeys) {
        GameObj* picture = achievementPictures[key];
        if (!picture) continue;
        picture->tinted = true;
        picture->color = Achievements::Get(key).gained ? 0xFFFFFFFF : 0xFF555555;
        picture->transform.x = kPictureX;
        picture->transform.y = y;
        picture->visible = true;
        y -= kPictureSpacing;
    }
    Show(achievementsPage, true);
    // When the save file cannot be opened, the number texts stay hidden and the page still opens.
    ShowSlotStatistics(slot.fileName);
}

void MainMenuScreen::ScrollAchievements() {
    if (Input::wheel == 0 || achievementKeys.empty()) return;
    GameObj* first = achievementPictures[achievementKeys.front()];
    GameObj* last = achievementPictures[achievementKeys.back()];
    if (!first || !last) return;
    float dy = 0.0f;
    // Scrolling stops once the end of the list has come into view. With 8 pictures the last starts
    // at y -454.6; three steps of 50 bring it to -304.6, which is no longer below -310. The first
    // then stands at 450, and three steps back return it to 300.
    if (Input::wheel > 0 && first->transform.y > 310.0f) dy = -50.0f;
    if (Input::wheel < 0 && last->transform.y < -310.0f) dy = 50.0f;
    if (dy == 0.0f) return;
    for (auto& entry : achievementPictures)
        if (entry.second) entry.second->transform.y += dy;
}

// The buttons of an open question: the hit one and the pointer light up, and a click on it
// answers with a click sound. Enter or Y answers yes and N answers no, from the frame after
// the question opened (the key that opened it does not answer it). A question that is sliding
// away takes no answer.
MainMenuScreen::Answer MainMenuScreen::AnswerOf(YesNoDialog& dialog, uint32_t openedFrame) {
    if (!dialog.open || dialog.closing) return Answer::None;
    const bool yesHit = dialog.IsHit(dialog.yesButton);
    const bool noHit = dialog.IsHit(dialog.noButton);
    SetFrame(dialog.yesButton, yesHit ? 1 : 0);
    SetFrame(dialog.noButton, noHit ? 1 : 0);
    if (yesHit || noHit) SetFrame(menuPointer, 1);
    Answer answer = Answer::None;
    if (Clicked() && (yesHit || noHit)) answer = yesHit ? Answer::Yes : Answer::No;
    if (FrameRateController::frameCount != openedFrame) {
        if (Pressed(Input::KEY_ENTER) || Pressed(kKeyY)) answer = Answer::Yes;
        // N is tested last, so No wins when it comes in the same frame as Enter, Y or a click on
        // the yes button.
        if (Pressed(kKeyN)) answer = Answer::No;
    }
    if (answer != Answer::None) PlayClick();
    return answer;
}

// ---- Slot page ----

void MainMenuScreen::AddSlotText(SaveSlot& slot, int index, float x, float y,
                                 const std::string& text, uint32_t colour) {
    SpriteText* t = MakeText(OBJ_HUD_SPRITE, Vec2{x, y}, 22, Vec2{18.0f, 31.0f}, text);
    if (!t) return;
    t->color = colour;
    // The text is made at its place on the card and hidden by the card's own distance, so both
    // travel together. Four containers then know the text or its slide: tweens, slotSlides,
    // slotTextSlides and slotTexts. RemoveSlotTexts has to clear all four.
    Tween* slide = SlideBy(t, -kSlotSlideDistance[index], 0.0f);
    slotSlides.push_back(slide);
    slotTextSlides[t] = slide;
    slotTexts.emplace_back(slot.fileName, t);
}

// Brings a card in line with its save file: condition flags, card picture, resume tag and the
// texts on it. The name must have been read into the slot beforehand. Texts are added without
// removing older ones, so RemoveSlotTexts has to come first if a card is refreshed again.
void MainMenuScreen::RefreshSlot(SaveSlot& slot, int index) {
    if (slot.statsButton) {
        slot.statsButton->SetAnimation("more_stats", false, false);
        slot.statsButton->visible = false;
    }
    if (slot.resumeButton) slot.resumeButton->SetAnimation("resume_newgame", false, false);
    const SaveSlots::SlotCondition condition = SaveSlots::ReadSlotCondition(slot.fileName);
    slot.exists = condition != SaveSlots::SlotCondition::Empty;
    slot.damaged = condition == SaveSlots::SlotCondition::Damaged;
    if (slot.exists) {
        SetFrame(slot.resumeButton, SaveSlots::ReadSlotGameOver(slot.fileName) ? 1 : 0);
        if (slot.fileButton) slot.fileButton->SetAnimation("file_exist", true, false);
    } else {
        if (slot.fileButton) slot.fileButton->SetAnimation("file_no_exist", false, false);
        Show(slot.resumeButton, false);
    }
    const float x = slot.homeX;
    // Clearing the name in this branch also keeps the resume tag hidden, because Update shows the
    // tag for slots that have a name.
    if (slot.damaged) {
        // One word on the name's line, and no level or coins: the slot can only be deleted.
        slot.playerName.clear();
        // Seven letters, 18 wide and set at 0.85 of their width, make 107.1. Half of that to the
        // left and half a letter back gives a start at x - 44.55. Another word in kDamagedText
        // needs its own letter count here.
        const float width = 18.0f * 0.85f * 7.0f;
        AddSlotText(slot, index, x - width / 2.0f + 9.0f, kCardHeight / 4 - 15.0f, kDamagedText,
                    kDamagedTextColour);
        return;
    }
    if (slot.playerName.empty()) return;
    AddSlotText(slot, index, x - kCardWidth / 4 + 33.0f, kCardHeight / 4 - 15.0f, slot.playerName,
                kSlotTextColour);
    AddSlotText(slot, index, x, -78.0f, std::to_string(SaveSlots::ReadSlotLevel(slot.fileName)),
                kSlotTextColour);
    AddSlotText(slot, index, x, -158.0f, std::to_string(SaveSlots::ReadSlotCoins(slot.fileName)),
                kSlotTextColour);
}

void MainMenuScreen::BuildSlotPage() {
    SaveSlots::SelectSlot(nullptr);
    for (int i = 0; i < 3; ++i) {
        SaveSlot& s = slots[i];
        s = SaveSlot{};
        const float x = kSlotX[i];
        // RefreshSlot places the texts from this value. By then SlideBy has moved the card to its
        // hidden place, so the card's transform no longer tells where home is.
        s.homeX = x;
        s.fileName = kSlotFiles[i];
        s.achievementsFileName = kAchievementFiles[i];
        s.fileButton = Make(OBJ_HUD_SPRITE, Vec2{x, 0.0f}, 10, Vec2{kCardWidth, kCardHeight});
        s.statsButton = Make(OBJ_HUD_SPRITE, Vec2{x, -227.52f}, 10, Vec2{220.0f, 40.7f});
        s.resumeButton = Make(OBJ_HUD_SPRITE, Vec2{x + 84.8f, 189.6f}, 11, Vec2{180.0f, 60.0f});
        if (s.resumeButton) s.resumeButton->transform.angle = 20.0f;
        s.playerName = SaveSlots::ReadSlotName(s.fileName);
        slotSlides.push_back(SlideBy(s.fileButton, -kSlotSlideDistance[i], 0.0f));
        slotSlides.push_back(SlideBy(s.resumeButton, -kSlotSlideDistance[i], 0.0f));
    }
    for (int i = 0; i < 3; ++i)
        RefreshSlot(slots[i], i);
}

// Undoes AddSlotText for one slot. The order matters: the slide leaves slotSlides before it is
// freed, since StepMenuSlides steps those plain pointers, and it is freed before its text is
// destroyed, since it was built with an address inside that text's transform.
void MainMenuScreen::RemoveSlotTexts(const std::string& fileName) {
    for (auto it = slotTexts.begin(); it != slotTexts.end();) {
        if (it->first != fileName) {
            ++it;
            continue;
        }
        SpriteText* t = it->second;
        auto slide = slotTextSlides.find(t);
        if (slide != slotTextSlides.end()) {
            Tween* gone = slide->second;
            slotSlides.erase(std::remove(slotSlides.begin(), slotSlides.end(), gone),
                             slotSlides.end());
            tweens.erase(std::remove_if(tweens.begin(), tweens.end(),
                                        [gone](const std::unique_ptr<Tween>& owned) {
                                            return owned.get() == gone;
                                        }),
                         tweens.end());
            slotTextSlides.erase(slide);
        }
        ObjectManager::DestroyObject(t);
        it = slotTexts.erase(it);
    }
}

// Handles hovering and clicks on the three cards. The hovered flag lets the highlight sound play
// once per visit of the pointer and is cleared when the pointer leaves. Update does not call this
// while the delete question is open, while the achievements page shows or while a state change is
// on its way.
void MainMenuScreen::ChooseSlots() {
    for (SaveSlot& s : slots) {
        GameObj* card = s.fileButton;
        if (!card) continue;
        if (card->animPlaying) {
            card->animPlaying = false;
            card->SetFrame(0);
        }
        if (!IsPointerOver(card, 1.0f, 1.0f)) {
            card->SetFrame(0);
            card->hovered = false;
            continue;
        }
        SetFrame(menuPointer, 1);
        if (!card->hovered) {
            card->SetFrame(1);
            if (card->visible) SoundSystem::Play("Highlight_1", 0.1f);
        }
        card->hovered = true;
        if (!Clicked()) continue;
        chosenSlot = &s;
        // NameEntryStep and ResumeChosenSlot later work on the slot selected here. The achievement
        // file is selected along with it so that both belong to the same slot.
        SaveSlots::SelectSlot(s.fileName.c_str());
        SaveSlots::SelectAchievementsFile(s.achievementsFileName.c_str());
        // The file on disk decides: without one the player types a name for a new game, otherwise
        // an entry begun on another card is dropped.
        if (!SaveSlots::SlotFileExists(s.fileName)) {
            nameEntryActive = true;
            if (nameText) {
                // These are the offsets RefreshSlot uses for a saved name, so the typed letters
                // stand where the name will appear later: on a card at x -300 that is x -319.4 and
                // y 79.8.
                nameText->transform.x = card->transform.x - card->transform.scaleX / 4 + 33.0f;
                nameText->transform.y = card->transform.y + card->transform.scaleY / 4 - 15.0f;
                nameText->transform.scaleX = 18.0f;
                nameText->transform.scaleY = 31.0f;
            }
        } else {
            nameEntryActive = false;
            if (nameText) nameText->SetText("AAA");
            Show(nameText, false);
        }
    }
}

// Expects a chosen slot, which HandleDeleting has checked. The reference is taken before
// chosenSlot is cleared, and the rest works through it. The name is cleared at the end because
// Update would otherwise show the resume tag again in the next frame.
void MainMenuScreen::DeleteChosenSlot() {
    SaveSlot& s = *chosenSlot;
    chosenSlot = nullptr;
    s.exists = false;
    s.damaged = false;
    std::remove((SaveFolder() + s.fileName).c_str());
    // The achievement file goes with the save, or LoadAchievements would give the next player of
    // this slot the old progress. If there is no such file, the call fails and the result is
    // ignored.
    std::remove((SaveFolder() + s.achievementsFileName).c_str());
    if (s.fileButton) {
        s.fileButton->SetAnimation("file_no_exist", false, false);
        s.fileButton->SetFrame(0);
        s.fileButton->hovered = false;
    }
    SetFrame(deleteButton, 0);
    Run(slotPlaySlide, false);
    Run(statsSlide, false);
    Run(deleteSlide, false);
    RemoveSlotTexts(s.fileName);
    deleteDialog.Close();
    Show(s.statsButton, false);
    Show(s.resumeButton, false);
    s.playerName.clear();
}

void MainMenuScreen::HandleDeleting() {
    if (!chosenSlot || !chosenSlot->exists) return;
    if (chosenSlot->fileButton) chosenSlot->fileButton->animPlaying = false;
    if (!deleteDialog.open) {
        if (IsPointerOver(deleteButton, 1.0f, 1.0f)) {
            SetFrame(menuPointer, 1);
            if (Clicked()) {
                deleteDialog.Open("DeleteConfirm");
                deleteOpenedFrame = FrameRateController::frameCount;
            }
        }
        // Leaving here keeps the click that opened the question from being read as its answer in
        // the same frame.
        return;
    }
    switch (AnswerOf(deleteDialog, deleteOpenedFrame)) {
    case Answer::Yes:
        DeleteChosenSlot();
        break;
    case Answer::No:
        deleteDialog.Close();
        break;
    case Answer::None:
        break;
    }
}

// The three-letter name of an empty slot. Returns true when the name was confirmed. The arrow
// keys turn the letter at the caret and move the caret; typing a letter puts it at the caret
// and moves right, Space puts a blank there, Backspace moves back.
bool MainMenuScreen::NameEntryStep() {
    for (SaveSlot& s : slots)
        if (s.fileButton) s.fileButton->animPlaying = false;
    // Taken before the caret can move, so Up and Down turn the letter it stood on when the frame
    // began. The caret stays within 0 to 2, the three places of the buffer.
    char& c = nameBuffer[static_cast<size_t>(nameCaret)];
    // Up runs from A to Z and then straight back to A, and turns a blank into A. Down from A gives
    // the blank, then Z, then Y.
    if (Pressed(Input::KEY_UP)) c = (c == ' ' || c == 'Z') ? 'A' : static_cast<char>(c + 1);
    if (Pressed(Input::KEY_DOWN))
        c = (c == 'A') ? ' ' : (c == ' ' ? 'Z' : static_cast<char>(c - 1));
    if (Pressed(Input::KEY_RIGHT) && nameCaret < 2) ++nameCaret;
    if (Pressed(Input::KEY_LEFT) && nameCaret > 0) --nameCaret;
    // The caret stops at the last place: typing B, O, B gives BOB with the caret at 2, and a
    // further letter replaces the last one. Letters pressed in the same frame are entered in
    // alphabetical order.
    for (int32_t key = 'A'; key <= 'Z'; ++key) {
        if (!Pressed(key)) continue;
        nameBuffer[static_cast<size_t>(nameCaret)] = static_cast<char>(key);
        if (nameCaret < 2) ++nameCaret;
    }
    if (Pressed(Input::KEY_SPACE)) {
        nameBuffer[static_cast<size_t>(nameCaret)] = ' ';
        if (nameCaret < 2) ++nameCaret;
    }
    if (Pressed(kKeyBackspace) && nameCaret > 0) --nameCaret;
    if (nameText) {
        if (nameText->GetText() != nameBuffer) nameText->SetText(nameBuffer);
        nameText->caretIndex = nameCaret;
    }
    const bool hit = IsPointerOver(slotPlayButton, 0.63f, 0.63f);
    if (hit) SetFrame(menuPointer, 1);
    SetFrame(slotPlayButton, hit ? 1 : 0);
    if (!Pressed(Input::KEY_ENTER) && !(hit && Clicked())) return false;
    SaveSlots::run.playerName = SaveSlots::CleanPlayerName(nameBuffer);
    SoundSystem::Play("StartPlaying", 1.0f);
    // Asking for another state is what starts the game. The caller ends the entry on the true
    // returned below, so this is done once.
    GameStateManager::next = SaveSlots::ReadSlotLevel(SaveSlots::slotFile);
    return true;
}

// Reads name and level from the selected file again instead of taking them from the card, so the
// game starts with what the file holds now.
void MainMenuScreen::ResumeChosenSlot() {
    SaveSlots::run.playerName = SaveSlots::ReadSlotName(SaveSlots::slotFile);
    GameStateManager::next = SaveSlots::ReadSlotLevel(SaveSlots::slotFile);
}

// Decides frame by frame which controls of the slot page stand in view, going by the chosen slot:
// none, damaged, existing or empty. The same direction is given to a slide again and again, so a
// repeated Run must not restart it.
void MainMenuScreen::SlotPageControls() {
    if (!chosenSlot) {
        Run(slotPlaySlide, false);
        Show(arrowKeysHint, false);
        return;
    }
    if (chosenSlot->damaged) {
        // Nothing to resume or look at: the file can only be deleted.
        Show(arrowKeysHint, false);
        SetFrame(chosenSlot->fileButton, 1);
        Run(slotPlaySlide, false);
        Run(statsSlide, false);
        Run(deleteSlide, true);
        return;
    }
    Run(slotPlaySlide, true);
    if (chosenSlot->exists) {
        Show(arrowKeysHint, false);
        SetFrame(chosenSlot->fileButton, 1);
        Run(deleteSlide, true);
        Run(statsSlide, true);
        // The achievements page lies over the play button, which therefore takes no click while
        // the page shows.
        if (Visible(achievementsPage)) return;
        if (IsPointerOver(slotPlayButton, 0.63f, 1.0f)) {
            SetFrame(menuPointer, 1);
            SetFrame(slotPlayButton, 1);
            if (Clicked() && !Leaving()) ResumeChosenSlot();
        } else {
            SetFrame(slotPlayButton, 0);
        }
        return;
    }
    if (nameEntryActive && !Leaving()) {
        Show(nameText, true);
        Run(slotPlaySlide, true);
        Run(statsSlide, false);
        if (NameEntryStep()) nameEntryActive = false;
    }
    // After a confirmed name the panel is still forward, so the name and the play button stay in
    // view while the screen fades. They leave once the panel itself goes back.
    if (!nameEntryActive && !Forward(slotPanelSlide)) {
        Run(slotPlaySlide, false);
        Show(nameText, false);
    }
    Show(arrowKeysHint, true);
    Run(deleteSlide, false);
}

// ---- Going back ----

bool MainMenuScreen::PageOpen() const {
    return Forward(slotPanelSlide) || Forward(howToPlaySlide) || Forward(creditsSlide) ||
           highScorePageOpen;
}

bool MainMenuScreen::SubPageClosed() const {
    // The exact opposite of PageOpen. A new page has to be added to both, or the Back button and
    // the refusal to open a second page would disagree.
    return !Forward(howToPlaySlide) && !Forward(creditsSlide) && !Forward(slotPanelSlide) &&
           !highScorePageOpen;
}

// Undoes one layer per call, from the top down: exit question, achievements page, chosen slot,
// name entry and last the page itself. Escape and the Back button share this ladder; the escape
// flag marks the steps that belong to the key alone, such as opening the exit question.
void MainMenuScreen::GoBack(bool escape) {
    if (escape && exitDialog.open) {
        exitDialog.Close();
        return;
    }
    if (chosenSlot && Visible(achievementsPage)) {
        HideAchievementsPage();
        Run(slotPlaySlide, true);
        Run(statsSlide, true);
        Run(deleteSlide, true);
        return;
    }
    if (chosenSlot) {
        SetFrame(chosenSlot->fileButton, 0);
        chosenSlot = nullptr;
        Run(slotPlaySlide, false);
        Run(statsSlide, false);
        Run(deleteSlide, false);
        if (nameEntryActive) {
            ResetName();
            PlayClick();
        }
        return;
    }
    if (Forward(slotPanelSlide) && nameEntryActive) {
        ResetName();
        if (!escape) {
            Run(slotPlaySlide, false);
            Run(statsSlide, false);
            PlayClick();
        }
        return;
    }
    if (Visible(achievementsPage)) {
        HideAchievementsPage();
        return;
    }
    // The play button rests at x -350 and hides at -850, so -450 or more means that the main page
    // is in place or nearly so. No page is left to close then, and Escape asks about quitting.
    if (escape && playButton && playButton->transform.x >= -450.0f) {
        exitDialog.Open("ExitWindow");
        exitOpenedFrame = FrameRateController::frameCount;
        return;
    }
    // Sends the slides of all four pages backward, which spares asking which one was open, and
    // starts the main buttons on their way in.
    ShowHighScoreRows(false);
    staggerTime = 0.0f;
    staggerForward = true;
    Show(pageOverlay, false);
    Run(creditsSlide, false);
    Run(howToPlaySlide, false);
    Run(backSlide, false);
    Run(slotPanelSlide, false);
    Run(highScoreSlide, false);
    if (!escape) {
        Run(slotPlaySlide, false);
        Run(statsSlide, false);
    }
    highScorePageOpen = false;
    for (auto& entry : achievementPictures)
        Show(entry.second, false);
    ResetName();
    SetFrame(deleteButton, 0);
    if (!escape) PlayClick();
}

GameObj* MainMenuScreen::ButtonOfType(int32_t type) const {
    switch (type) {
    case OBJ_SOUND_TOGGLE:
        return soundToggle;
    case OBJ_SCREEN_MODE_TOGGLE:
        return screenToggle;
    case OBJ_PLAY_BUTTON:
        return playButton;
    case OBJ_HOW_TO_PLAY_BUTTON:
        return howToPlayButton;
    case OBJ_CREDITS_BUTTON:
        return creditsButton;
    case OBJ_HIGH_SCORE_BUTTON:
        return highScoreButton;
    case OBJ_EXIT_BUTTON:
        return exitButton;
    case OBJ_BACK_BUTTON:
        return backButton;
    case OBJ_DELETE_BUTTON:
        return deleteButton;
    // The search serves types whose button is not kept in a member.
    default:
        return ObjectManager::FindObjectByType(type);
    }
}

// The exit question's buttons take a click once per frame, however many menu buttons lie
// under the dialog.
void MainMenuScreen::HandleExitDialogButtons() {
    if (exitDialogHandledFrame == FrameRateController::frameCount) return;
    exitDialogHandledFrame = FrameRateController::frameCount;
    switch (AnswerOf(exitDialog, exitOpenedFrame)) {
    case Answer::Yes:
        GameStateManager::next = GS_QUIT;
        break;
    case Answer::No:
        exitDialog.Close();
        // Marks the frame so that the remaining HandleMenuButton calls return at once; otherwise
        // the click on No could also press a button lying under the dialog.
        dialogGuardFrame = FrameRateController::frameCount;
        break;
    case Answer::None:
        break;
    }
}

// Expects a button that is not null, which HandleMenuButton has checked. How to play, credits,
// high scores and exit are refused while a page is open, so a click on a button still sliding away
// does nothing. Play leaves its own panel out of that test.
void MainMenuScreen::ClickButton(int32_t type, GameObj* button) {
    switch (type) {
    case OBJ_SOUND_TOGGLE:
        // StepMusic follows this flag in the next update, where it stops or starts the music.
        SoundSystem::soundEnabled = !SoundSystem::soundEnabled;
        button->SetAnimation(SoundSystem::soundEnabled ? "sound_yes" : "sound_no", false, false);
        RememberSettings();
        break;
    case OBJ_SCREEN_MODE_TOGGLE:
        Window::SetFullscreen(!Window::fullscreen);
        ShowScreenMode();
        RememberSettings();
        break;
    case OBJ_PLAY_BUTTON:
        if (Forward(howToPlaySlide) || Forward(creditsSlide) || highScorePageOpen ||
            !button->visible)
            break;
        Show(pageOverlay, true);
        Run(slotPanelSlide, true);
        MainButtonsLeave();
        Run(backSlide, true);
        highScorePageOpen = false;
        PlayClick();
        break;
    case OBJ_HOW_TO_PLAY_BUTTON:
    case OBJ_CREDITS_BUTTON:
        if (!SubPageClosed()) break;
        Show(pageOverlay, true);
        Run(type == OBJ_HOW_TO_PLAY_BUTTON ? howToPlaySlide : creditsSlide, true);
        MainButtonsLeave();
        Run(backSlide, true);
        highScorePageOpen = false;
        PlayClick();
        break;
    case OBJ_HIGH_SCORE_BUTTON:
        if (!SubPageClosed()) break;
        Show(pageOverlay, true);
        ShowHighScoreRows(true);
        highScorePageOpen = true;
        MainButtonsLeave();
        Run(highScoreSlide, true);
        Run(backSlide, true);
        PlayClick();
        break;
    case OBJ_EXIT_BUTTON:
        if (!SubPageClosed()) break;
        exitDialog.Open("ExitWindow");
        exitOpenedFrame = FrameRateController::frameCount;
        PlayClick();
        break;
    case OBJ_BACK_BUTTON:
        if (PageOpen()) GoBack(false);
        break;
    default:
        break;
    }
}

// The main page with its buttons in place and nothing over them.
bool MainMenuScreen::MainPageAtHome() const {
    return SubPageClosed() && staggerForward && !exitDialog.open && !Visible(achievementsPage) &&
           !Leaving() && playButton && playButton->transform.x >= -450.0f;
}

// Up and Down light the main buttons one after another (round at the ends); moving the mouse
// hands the buttons back to the pointer.
void MainMenuScreen::MoveKeyFocus() {
    if (!MainPageAtHome() || Input::mouseDX != 0.0f || Input::mouseDY != 0.0f) {
        keyFocus = 0;
        return;
    }
    const int32_t count = static_cast<int32_t>(sizeof kMainButtons / sizeof kMainButtons[0]);
    // Here -1 stands for no lit button: Down then starts at the first and Up at the last.
    // Otherwise the remainder wraps the index round; with five buttons, Down from 4 gives 5 % 5 =
    // 0 and Up from 0 gives 4.
    int32_t index = -1;
    for (int32_t i = 0; i < count; ++i)
        if (kMainButtons[i] == keyFocus) index = i;
    if (Pressed(Input::KEY_DOWN)) index = index < 0 ? 0 : (index + 1) % count;
    if (Pressed(Input::KEY_UP)) index = index < 0 ? count - 1 : (index + count - 1) % count;
    keyFocus = index < 0 ? 0 : kMainButtons[index];
}

// Common path of the menu's buttons: hover look, highlight sound and click. While the exit
// question is open the button goes dark and the input goes to the question instead. Pointer and
// keyboard focus light a button in the same way, and Enter presses the one the keyboard has lit.
void MainMenuScreen::HandleMenuButton(int32_t type) {
    if (dialogGuardFrame == FrameRateController::frameCount) return;
    GameObj* button = ButtonOfType(type);
    if (!button) return;
    if (exitDialog.open) {
        button->SetFrame(0);
        button->hovered = false;
        HandleExitDialogButtons();
        return;
    }
    const bool pointed = IsPointerOver(button, 0.63f, 1.0f);
    const bool keyLit = keyFocus != 0 && keyFocus == type;
    if (!pointed && !keyLit) {
        button->SetFrame(0);
        button->hovered = false;
        return;
    }
    if (pointed && button->visible) SetFrame(menuPointer, 1);
    if (!button->hovered) {
        button->SetFrame(1);
        if (button->visible) SoundSystem::Play("Highlight_1", 0.1f);
    }
    button->hovered = true;
    if ((pointed && Clicked()) || (keyLit && Pressed(Input::KEY_ENTER))) ClickButton(type, button);
}

// The backing has no slide of its own and copies the chart's place. Update calls this after
// stepping the slides; the other way round the backing would trail the chart by a frame.
void MainMenuScreen::FollowChart() {
    if (!highScoreBacking || !highScoreChart) return;
    highScoreBacking->transform.x = highScoreChart->transform.x + kBackingOffset.x;
    highScoreBacking->transform.y = highScoreChart->transform.y + kBackingOffset.y;
}

void MainMenuScreen::StepMenuSlides() {
    const float dt = static_cast<float>(FrameRateController::frameTime);
    staggerTime += dt;
    // One button is set going per 0.06 of stagger time: at 0.13 the index is 2, the third button.
    // From 0.30 on the index lies past the five slides and nothing more is started, while those
    // already running are still stepped below.
    const size_t k = static_cast<size_t>(staggerTime / 0.06f);
    if (k < menuSlides.size()) menuSlides[k]->Run(staggerForward);
    for (Tween* t : menuSlides)
        t->Step(dt);
    for (Tween* t : slotSlides)
        t->Step(dt);
    // slotPanelSlide is not in this list because it heads slotSlides; a step in both loops would
    // move it twice per frame.
    for (Tween* t : {backSlide, slotPlaySlide, statsSlide, deleteSlide, howToPlaySlide,
                     creditsSlide, highScoreSlide})
        if (t) t->Step(dt);
}

void MainMenuScreen::ShowSlotStatistics(const std::string& fileName) {
    SlotStatistics stats;
    if (!ReadSlotStatistics(fileName, stats)) return;
    // The page draws the decimal point between the whole part and the thousandths, so the
    // thousandths keep their leading zeros (2.05 reads "2" and "050") and a whole part of
    // several digits grows to the left, ending where a single digit stands.
    char thousandths[16];
    std::snprintf(thousandths, sizeof thousandths, "%03d", stats.averageThousandths);
    // The order has to match statPositions in the constructor. Entry 3, the whole part of the
    // average, is moved further down.
    const std::string values[5] = {std::to_string(stats.total), std::to_string(stats.games),
                                   std::to_string(stats.best), std::to_string(stats.averageWhole),
                                   thousandths};
    for (int i = 0; i < 5; ++i) {
        if (!statisticsTexts[i]) continue;
        statisticsTexts[i]->SetText(values[i]);
        statisticsTexts[i]->visible = true;
    }
    if (SpriteText* whole = statisticsTexts[3]) {
        // The start is put back first because the shift is measured from it. If the last digit is
        // then laid out at -340, the text moves left by 24 to start at -388, and that digit ends
        // up at -364.
        whole->transform.x = kAverageWholeX;
        std::vector<GlyphQuad> glyphs;
        whole->Layout(glyphs);
        if (!glyphs.empty()) whole->transform.x -= glyphs.back().transform.x - kAverageWholeX;
    }
}

MainMenuScreen::MainMenuScreen(std::vector<std::string> keys) : achievementKeys(std::move(keys)) {
    fade.Begin(0xFFFFFFFF, 0x00000000);
    // A channel left from an earlier visit plays on; StepMusic looks after it from here.
    if (!menuMusic && SoundSystem::soundEnabled) StartMusic();

    Scene::Init();

    BuildHighScoreRows();
    BuildAchievementPictures();
    BuildSlotPage();

    const Vec2 screenSize{1366.0f, 768.0f};
    background = Make(OBJ_BACKGROUND, Vec2{0.0f, 0.0f}, -5, screenSize);
    if (background) {
        background->SetAnimation("Insert_coin", true, true);
        background->animSpeed = 0.03f;
    }
    nameText = MakeText(OBJ_HUD_SPRITE, Vec2{0.0f, 200.0f}, 25, Vec2{50.0f, 120.0f}, "AAA");
    if (nameText) {
        nameText->color = 0xFF000000;
        nameText->visible = false;
    }
    playButton =
        Make(OBJ_PLAY_BUTTON, Vec2{-350.0f, 80.0f}, 20, Vec2{400.0f, 74.0f}, nullptr, "play_butt");
    howToPlayButton = Make(OBJ_HOW_TO_PLAY_BUTTON, Vec2{-350.0f, -20.0f}, 20, Vec2{400.0f, 74.0f},
                           nullptr, "htp_butt");
    creditsButton = Make(OBJ_CREDITS_BUTTON, Vec2{-350.0f, -120.0f}, 20, Vec2{400.0f, 74.0f},
                         nullptr, "credits_butt");
    highScoreButton = Make(OBJ_HIGH_SCORE_BUTTON, Vec2{-350.0f, -220.0f}, 20, Vec2{400.0f, 74.0f},
                           nullptr, "achievement_butt");
    exitButton = Make(OBJ_EXIT_BUTTON, Vec2{-535.0f, -335.0f}, 20, Vec2{300.0f, 55.5f}, nullptr,
                      "exit_butt");
    // StepMenuSlides picks from this list by index, so the order here is the order in which the
    // buttons move.
    for (GameObj* b : {playButton, howToPlayButton, creditsButton, highScoreButton, exitButton})
        menuSlides.push_back(SlideBy(b, -500.0f, 0.0f));
    soundToggle = Make(OBJ_SOUND_TOGGLE, Vec2{600.0f, 350.0f}, 35, Vec2{64.0f, 64.0f}, nullptr,
                       SoundSystem::soundEnabled ? "sound_yes" : "sound_no");
    screenToggle =
        Make(OBJ_SCREEN_MODE_TOGGLE, Vec2{500.0f, 350.0f}, 35, Vec2{128.0f, 64.0f}, nullptr);
    ShowScreenMode();
    statsButton =
        Make(OBJ_HUD_SPRITE, Vec2{535.0f, -250.0f}, 26, Vec2{300.0f, 55.5f}, nullptr, "more_stats");
    statsSlide = SlideBy(statsButton, 400.0f, 0.0f);
    slotPlayButton =
        Make(OBJ_HUD_SPRITE, Vec2{535.0f, -175.0f}, 24, Vec2{300.0f, 55.5f}, nullptr, "play_butt");
    slotPlaySlide = SlideBy(slotPlayButton, 400.0f, 0.0f);
    slotPanel = Make(OBJ_SLOT_PANEL, Vec2{8.0f, 30.0f}, 23, Vec2{1000.0f, 768.0f}, "ChooseCpu");
    slotPanelSlide = SlideBy(slotPanel, 0.0f, 900.0f);
    // The panel's slide joins those of the cards so that the loops in StepMenuSlides and Update
    // move panel, cards and texts together. Its forward flag is also what tells whether the slot
    // page is open.
    slotSlides.insert(slotSlides.begin(), slotPanelSlide);
    deleteButton = Make(OBJ_DELETE_BUTTON, Vec2{-535.0f, -325.0f}, 28, Vec2{300.0f, 55.5f}, nullptr,
                        "delete_file");
    deleteSlide = SlideBy(deleteButton, -400.0f, 0.0f);
    arrowKeysHint =
        Make(OBJ_HUD_SPRITE, Vec2{0.0f, -265.0f}, 28, Vec2{280.0f, 60.8f}, "UseArrowKeys");
    Show(arrowKeysHint, false);
    backButton =
        Make(OBJ_BACK_BUTTON, Vec2{535.0f, -325.0f}, 28, Vec2{300.0f, 55.5f}, "Exit", "back_butt");
    // Slide takes the hidden place itself, not a distance: 935 is 400 to the right of the button's
    // home at 535.
    backSlide = Slide(backButton, 935.0f, -325.0f);
    howToPlayPage =
        Make(OBJ_HOW_TO_PLAY_PAGE, Vec2{-350.0f, -110.0f}, 23, Vec2{354.4f, 458.4f}, "HTPPage");
    howToPlaySlide = Slide(howToPlayPage, -350.0f, -680.0f);
    creditsPage =
        Make(OBJ_CREDITS_PAGE, Vec2{-350.0f, -100.0f}, 23, Vec2{200.0f, 487.0f}, "CreditsPage");
    creditsSlide = Slide(creditsPage, -350.0f, -680.0f);
    achievementsPage = Make(OBJ_HUD_SPRITE, Vec2{0.0f, 0.0f}, 28, screenSize, "More_achi");
    Show(achievementsPage, false);
    const Vec2 statPositions[5] = {{-335.0f, 40.0f},
                                   {-335.0f, 155.0f},
                                   {-335.0f, -178.0f},
                                   {kAverageWholeX, -66.0f},
                                   {-335.2f, -66.0f}};
    for (int i = 0; i < 5; ++i)
        statisticsTexts[i] = MakeText(OBJ_HUD_SPRITE, statPositions[i], 30, Vec2{28.8f, 49.6f});
    highScoreChart =
        Make(OBJ_HUD_SPRITE, Vec2{-390.0f, -68.0f}, 27, Vec2{300.0f, 300.0f}, "Highscores_chart");
    highScoreSlide = SlideBy(highScoreChart, 0.0f, -500.0f);
    // The rows are drawn beneath the chart's picture: a dark backing under them keeps the
    // brick wall from showing through.
    highScoreBacking = Make(OBJ_HUD_SPRITE, Vec2{0.0f, 0.0f}, 21, kBackingSize, "black");
    if (highScoreBacking) {
        highScoreBacking->tinted = true;
        highScoreBacking->color = 0xFF120E0C;
    }
    FollowChart();
    menuPointer = Make(OBJ_CURSOR, Vec2{0.0f, 0.0f}, 1000, Vec2{60.0f, 60.0f}, nullptr, "cursor");
    if (menuPointer) {
        menuPointer->color = 0xFF000000;
        menuPointer->SetFrame(0);
    }
    pageOverlay = Make(OBJ_PAGE_OVERLAY, Vec2{0.0f, 0.0f}, 20, screenSize, "ThePixel");
    Show(pageOverlay, false);
    achievementsOverlay = Make(OBJ_HUD_SPRITE, Vec2{0.0f, 0.0f}, 27, screenSize, "ThePixel");
    Show(achievementsOverlay, false);

    for (Tween* t : slotSlides)
        t->Run(false);
}

// The dialogs are cleared while their objects still exist, before DestroyAllObjects empties the
// manager. Text entry is switched off here because no further Update will do it, and the next
// state would find the keys still kept for typing.
MainMenuScreen::~MainMenuScreen() {
    exitDialog.Clear();
    deleteDialog.Clear();
    Input::textEntry = false;
    ObjectManager::DestroyAllObjects();
    Scene::Clear();
}

// Brings the channel in line with the sound option: starts it when sound comes on, stops and
// forgets it when sound goes off, and starts it again when the track has ended.
void MainMenuScreen::StepMusic() {
    if (!menuMusic) {
        if (SoundSystem::soundEnabled) StartMusic();
    } else if (!SoundSystem::soundEnabled) {
        SoundSystem::Stop(menuMusic);
        menuMusic = nullptr;
    } else if (!SoundSystem::IsPlaying(menuMusic)) {
        StartMusic();
    }
}

void MainMenuScreen::Update() {
    if (menuPointer) {
        menuPointer->transform.x = Input::mouseX;
        menuPointer->transform.y = Input::mouseY - 2.0f;
        // The pointer starts the frame unlit; the hit tests further down light it again.
        menuPointer->SetFrame(0);
    }
    Input::clipCursor = false;
    exitDialog.Update();
    // The slides stand still until a running fade has passed time 1, so the main buttons begin to
    // come in after that.
    if (!(fade.fading && fade.time <= 1.0f)) StepMenuSlides();
    FollowChart();

    // Read once so that slides, cards and texts agree within the frame. A page opened by a button
    // further down takes effect here in the next frame.
    const bool pageForward = Forward(slotPanelSlide);
    for (Tween* t : slotSlides)
        t->Run(pageForward);
    for (SaveSlot& s : slots) {
        Show(s.statsButton, false);
        Show(s.resumeButton, pageForward && !s.playerName.empty());
    }
    for (auto& entry : slotTexts)
        Show(entry.second, pageForward);

    // While a name is typed, H is a letter.
    if (Pressed(Input::KEY_H) && !nameEntryActive) {
        GameObj* burst = ObjectManager::CreateObject(new RectangularEmitter(), OBJ_HUD_EMITTER,
                                                     Vec2{0.0f, 0.0f}, 50, Vec2{1.0f, 1.0f});
        if (burst) burst->color = 0xFFFFFFFF;
    }

    StepMusic();

    if (pageForward && !Visible(achievementsPage)) {
        // Gives the delete button its hover look and sound. ClickButton has no case for it; the
        // click is read in HandleDeleting.
        HandleMenuButton(OBJ_DELETE_BUTTON);
        if (!Leaving()) {
            if (!deleteDialog.open) ChooseSlots();
            HandleDeleting();
        }
        deleteDialog.Update();
        // An open question holds back the rest of the update: Escape, the page controls, the main
        // buttons and the option toggles wait until it is gone.
        if (deleteDialog.open) return;
        if (chosenSlot && !chosenSlot->damaged) {
            if (IsPointerOver(statsButton, 0.63f, 1.0f)) {
                SetFrame(menuPointer, 1);
                SetFrame(statsButton, 1);
                if (Clicked()) FillAchievementsPage(*chosenSlot);
            } else {
                SetFrame(statsButton, 0);
            }
        }
    }
    Show(achievementsOverlay, Visible(achievementsPage));

    if (Pressed(Input::KEY_ESCAPE)) GoBack(true);

    SlotPageControls();
    // The game leaves the keys to the name entry while it runs (F is a letter then).
    Input::textEntry = nameEntryActive;

    // The first picture speaks for the whole list: it is visible while the page shows. If it could
    // not be made, the wheel does nothing.
    if (pageForward && !achievementKeys.empty() &&
        Visible(achievementPictures[achievementKeys.front()]))
        ScrollAchievements();

    if (Visible(backButton)) HandleMenuButton(OBJ_BACK_BUTTON);
    ObjectManager::UpdateObjects();
    if (toggleShowsFullscreen != Window::fullscreen) ShowScreenMode();
    MoveKeyFocus();
    for (int32_t type : kMainButtons)
        HandleMenuButton(type);
    // The achievements page covers the whole screen, the option toggles with it.
    if (!Visible(achievementsPage)) {
        HandleMenuButton(OBJ_SOUND_TOGGLE);
        HandleMenuButton(OBJ_SCREEN_MODE_TOGGLE);
    }

    // Comes after the code above that may have set GameStateManager::next, so a request can be
    // noticed in the frame that made it.
    fade.HoldStateChange();
    // No texts on the cards is taken to mean that no slot is left to delete, which overrides the
    // direction SlotPageControls may have given.
    if (slotTexts.empty()) Run(deleteSlide, false);
}

void MainMenuScreen::Draw() {
    Scene::Draw();
    // Two seconds: one to black, one held black before the next state starts.
    fade.Draw(2.0f);
}

namespace MainMenuTesting {
MainMenuScreen* Screen() {
    return screen.get();
}
} // namespace MainMenuTesting

} // namespace menus

namespace MainMenu {

void Load() {
    AssetCatalogue::RegisterAll();
}

void Init() {
    // An empty list is read again at the next start of the menu, so a template that was missing
    // before is picked up then.
    if (menus::templateKeys.empty()) menus::templateKeys = menus::Achievements::TemplateKeys();
    // The old screen has to go before the new one is built. Its destructor destroys the manager's
    // objects, and in the other order it would take those of the new screen with it.
    menus::screen.reset();
    menus::screen = std::make_unique<menus::MainMenuScreen>(menus::templateKeys);
}

void Update() {
    if (menus::screen) menus::screen->Update();
}

void Draw() {
    if (menus::screen) menus::screen->Draw();
}

// The music plays on after this; Unload is what stops it.
void Free() {
    menus::screen.reset();
}

// Expects Free to have run, since a live screen would keep pointers to the objects destroyed here.
// Clearing the keys makes the next Init read the template again.
void Unload() {
    if (menus::menuMusic) SoundSystem::Stop(menus::menuMusic);
    menus::menuMusic = nullptr;
    ObjectManager::DestroyAllObjects();
    Scene::Clear();
    menus::templateKeys.clear();
}

} // namespace MainMenu
