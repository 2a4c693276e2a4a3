#pragma once
// The main menu's objects and state while the menu is the current state. The state functions
// of MainMenu.h make one screen in Init and drop it in Free; only the menu's own code and its
// tests include this header.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "menus/StateFade.h"
#include "menus/Tween.h"
#include "menus/YesNoDialog.h"

class GameObj;
class SpriteText;

namespace menus {

// One save slot on the slot page.
struct SaveSlot {
    GameObj* fileButton = nullptr;    // the card
    GameObj* statsButton = nullptr;   // "more_stats" (kept hidden)
    GameObj* resumeButton = nullptr;  // "resume_newgame": frame 0 resume, frame 1 new game
    bool exists = false;              // its file could be opened
    bool damaged = false;             // its file is there but cannot be read
    std::string fileName;             // "Save0" ..
    std::string achievementsFileName; // "Achievements0" ..
    std::string playerName;           // the stored name, empty for an empty slot
    float homeX = 0.0f;
};

class MainMenuScreen {
  public:
    // Builds every object of the menu; the page rests on the main buttons.
    explicit MainMenuScreen(std::vector<std::string> achievementKeys);
    // Drops the slides and the dialogs and destroys every object of the state.
    ~MainMenuScreen();
    MainMenuScreen(const MainMenuScreen&) = delete;
    MainMenuScreen& operator=(const MainMenuScreen&) = delete;

    void Update();
    void Draw();
    // Fills the statistics texts of the slot page from a slot file.
    void ShowSlotStatistics(const std::string& fileName);

    // Every slide of the menu; the lists and single slides below point into it.
    std::vector<std::unique_ptr<Tween>> tweens;
    std::vector<Tween*> menuSlides; // play, how to play, credits, high scores, exit
    std::vector<Tween*> slotSlides; // the slot panel's first, then the cards' and the texts'
    Tween* slotPanelSlide = nullptr;
    Tween* howToPlaySlide = nullptr;
    Tween* creditsSlide = nullptr;
    Tween* highScoreSlide = nullptr;
    Tween* backSlide = nullptr;
    Tween* slotPlaySlide = nullptr;
    Tween* statsSlide = nullptr;
    Tween* deleteSlide = nullptr;
    float staggerTime = 0.0f;
    bool staggerForward = true;

    bool highScorePageOpen = false;
    SaveSlot* chosenSlot = nullptr;
    bool nameEntryActive = false;
    std::string nameBuffer = "AAA";
    int32_t nameCaret = 0;
    uint32_t dialogGuardFrame = 0;
    YesNoDialog exitDialog;
    YesNoDialog deleteDialog;
    StateFade fade; // in from black on entering; out to black before a change of state
    // The main button the keyboard has lit (an object type), 0 for none.
    int32_t keyFocus = 0;

    SaveSlot slots[3];
    // Slot texts as (slot file name, text) pairs; each has its slide in slotSlides.
    std::vector<std::pair<std::string, SpriteText*>> slotTexts;
    std::vector<SpriteText*> highScoreRows;
    SpriteText* noScoresText = nullptr;       // "NO SCORES YET" on an empty chart
    std::vector<std::string> achievementKeys; // the template's keys, in page order
    std::map<std::string, GameObj*> achievementPictures;

    GameObj* background = nullptr;
    SpriteText* nameText = nullptr;
    GameObj* playButton = nullptr;
    GameObj* howToPlayButton = nullptr;
    GameObj* creditsButton = nullptr;
    GameObj* highScoreButton = nullptr;
    GameObj* exitButton = nullptr;
    GameObj* soundToggle = nullptr;
    GameObj* screenToggle = nullptr;
    GameObj* statsButton = nullptr;
    GameObj* slotPlayButton = nullptr;
    GameObj* slotPanel = nullptr;
    GameObj* deleteButton = nullptr;
    GameObj* arrowKeysHint = nullptr;
    GameObj* backButton = nullptr;
    GameObj* howToPlayPage = nullptr;
    GameObj* creditsPage = nullptr;
    GameObj* achievementsPage = nullptr;
    SpriteText* statisticsTexts[5] = {}; // total, games, best, average whole, thousandths
    GameObj* highScoreChart = nullptr;
    GameObj* highScoreBacking = nullptr; // opaque, under the rows; follows the chart
    GameObj* menuPointer = nullptr;
    GameObj* pageOverlay = nullptr;
    GameObj* achievementsOverlay = nullptr;

  private:
    enum class Answer { None, Yes, No };

    Tween* Own(std::unique_ptr<Tween> tween);
    Tween* Slide(GameObj* obj, float hiddenX, float hiddenY);
    Tween* SlideBy(GameObj* obj, float dx, float dy);
    bool Leaving() const;
    void ShowScreenMode();
    void MainButtonsLeave();
    void ResetName();
    void HideAchievementsPage();
    void ShowHighScoreRows(bool shown);
    void BuildHighScoreRows();
    void BuildAchievementPictures();
    void FillAchievementsPage(const SaveSlot& slot);
    void ScrollAchievements();
    Answer AnswerOf(YesNoDialog& dialog, uint32_t openedFrame);
    void AddSlotText(SaveSlot& slot, int index, float x, float y, const std::string& text,
                     uint32_t colour);
    void RefreshSlot(SaveSlot& slot, int index);
    void BuildSlotPage();
    void RemoveSlotTexts(const std::string& fileName);
    void ChooseSlots();
    void DeleteChosenSlot();
    void HandleDeleting();
    bool NameEntryStep();
    void ResumeChosenSlot();
    void SlotPageControls();
    bool PageOpen() const;
    bool SubPageClosed() const;
    bool MainPageAtHome() const;
    void GoBack(bool escape);
    GameObj* ButtonOfType(int32_t type) const;
    void HandleExitDialogButtons();
    void ClickButton(int32_t type, GameObj* button);
    void MoveKeyFocus();
    // Hover feedback and click reaction of the menu button of that object type.
    void HandleMenuButton(int32_t type);
    // Advances the menu's slides.
    void StepMenuSlides();
    void FollowChart();
    void StepMusic();

    std::map<SpriteText*, Tween*> slotTextSlides;
    bool toggleShowsFullscreen = false;
    uint32_t exitDialogHandledFrame = UINT32_MAX;
    uint32_t exitOpenedFrame = 0;
    uint32_t deleteOpenedFrame = 0;
};

namespace MainMenuTesting {
// The running menu's screen, null while the menu is not the current state.
MainMenuScreen* Screen();
} // namespace MainMenuTesting

} // namespace menus
