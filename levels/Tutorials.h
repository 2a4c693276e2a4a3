#pragma once
// The five tutorial lessons of states 1 to 5. Each is a small picture book, the tutorial page,
// in the top-left corner of the HUD; its state machine walks through the lesson: a step points
// at something with a pulsing highlight, waits until the keeper or the game has done what the
// page asks, and turns the page. Some steps fly the page to the middle of the screen and hold
// the game until the "okay" button under it is clicked. At the start a lesson hides the HUD
// buttons it does not need yet and brings them back as it reaches them.
#include <cstdint>

#include "objects/Transform.h"

class GameObj;
class Cursor;
class Minion;

namespace Tutorials {

constexpr float kHomeX = -645.0f; // the page's corner spot
constexpr float kHomeY = 290.0f;
constexpr float kPageWidth = 150.0f;
constexpr float kPageHeight = 120.0f;
constexpr float kPresentedWidth = 315.0f; // 150 x 2.1

extern GameObj* tutorialOkay;   // the okay button under a presented page; hidden at creation
extern GameObj* worldHighlight; // pulsing frame over a dungeon object
extern GameObj* hudHighlight;   // the same over a HUD object
extern GameObj* tutorialArrow;  // the arrow of the lever lesson, or null
extern Cursor* tutorialCursor;
extern Minion* tutorialMinion;
extern int32_t startFun; // the fun meter's value when the lesson began
extern Vec2 pageTarget;  // home (-645, 290) or the middle (0, 0)
extern float pageTimer;  // seconds the page has rested at its target
extern float pageSpeed;  // speed factor of the page's flight; kept across lessons

// Creates the page of lesson n (1..5) with its script; lesson 5 first places its two armies.
// Other numbers do nothing.
void SetUpTutorial(int32_t n);

// Forgets the process-wide pointers (the objects die with the level's other objects).
void Clear();
// Clear() plus the page flight's start values, as in a fresh process (for tests).
void Reset();

// The page's movement, shared by the steps; exposed for tests.
void MovePage(GameObj* page);
void HoverPage(GameObj* page);
// The okay button's pointing and clicking; runs onClick on a left click on it.
void OkayButton(GameObj* page, void (*onClick)(GameObj*));
// Shows frame i of the object's animation (its picture when loaded); beyond the last frame,
// nothing.
void ShowFrame(GameObj* obj, uint32_t i);
// Shows the page's next frame when its animation has one.
void NextPage(GameObj* page);

} // namespace Tutorials
