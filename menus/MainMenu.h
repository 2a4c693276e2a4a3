#pragma once
// The main menu (game state 0): five buttons, the option toggles, the slot page, the how-to-
// play, credits, high-score and achievements pages, and the exit question. Its Load, like the
// level state's, registers the asset catalogue.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "menus/StateFade.h"
#include "menus/Tween.h"
#include "menus/YesNoDialog.h"

class GameObj;
class SpriteText;
struct ChannelSlot;

namespace MainMenu {
void Load();
void Init();
void Update();
void Draw();
void Free();
void Unload();

// One save slot on the slot page.
struct SaveSlot {
    GameObj* fileButton = nullptr;    // the card
    GameObj* statsButton = nullptr;   // "more_stats" (kept hidden)
    GameObj* resumeButton = nullptr;  // "resume_newgame": frame 0 resume, frame 1 new game
    bool exists = false;              // its file could be opened
    std::string fileName;             // "Save0" ..
    std::string achievementsFileName; // "Achievements0" ..
    std::string playerName;           // the stored name, empty for an empty slot
    float homeX = 0.0f;
};

// Menu state, valid while the menu is the current state.
extern std::vector<menus::Tween*> menuSlides; // play, how to play, credits, high scores, exit
extern float staggerTime;
extern bool staggerForward;
extern std::vector<menus::Tween*> slotSlides;
extern menus::Tween* slotPanelSlide;
extern menus::Tween* howToPlaySlide;
extern menus::Tween* creditsSlide;
extern menus::Tween* highScoreSlide;
extern menus::Tween* backSlide;
extern menus::Tween* slotPlaySlide;
extern menus::Tween* statsSlide;
extern menus::Tween* deleteSlide;
extern bool highScorePageOpen;
extern SaveSlot* chosenSlot;
extern bool nameEntryActive;
extern std::string nameBuffer;
extern int32_t nameCaret;
extern uint32_t dialogGuardFrame;
extern menus::YesNoDialog exitDialog;
extern menus::YesNoDialog deleteDialog;
extern ChannelSlot* menuMusic;
extern menus::StateFade fade; // in from black on entering; out to black before a change of state
extern GameObj* menuPointer;

extern SaveSlot slots[3];
// Slot texts as (slot file name, text) pairs, with their slides.
extern std::vector<std::pair<std::string, SpriteText*>> slotTexts;
extern std::vector<SpriteText*> highScoreRows;
extern std::vector<std::string> achievementKeys; // the template's keys, in page order
extern std::map<std::string, GameObj*> achievementPictures;

// Menu objects.
extern GameObj* background;
extern SpriteText* nameText;
extern GameObj* playButton;
extern GameObj* howToPlayButton;
extern GameObj* creditsButton;
extern GameObj* highScoreButton;
extern GameObj* exitButton;
extern GameObj* soundToggle;
extern GameObj* screenToggle;
extern GameObj* statsButton;
extern GameObj* slotPlayButton;
extern GameObj* slotPanel;
extern GameObj* deleteButton;
extern GameObj* arrowKeysHint;
extern GameObj* backButton;
extern GameObj* howToPlayPage;
extern GameObj* creditsPage;
extern GameObj* achievementsPage;
extern SpriteText* statisticsTexts[5]; // total, games, best, average whole, average thousandths
extern GameObj* highScoreChart;
extern GameObj* pageOverlay;
extern GameObj* achievementsOverlay;

// Hover feedback and click reaction of the menu button of that object type.
void HandleMenuButton(int32_t type);
// Advances the menu's slides.
void StepMenuSlides();
// Fills the statistics texts of the slot page from a slot file.
void ShowSlotStatistics(const std::string& fileName);
} // namespace MainMenu
