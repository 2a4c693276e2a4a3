#pragma once
// The level's camera controller: the keeper scrolls, drags and zooms the dungeon view between
// fights; the first fight of a level opens with two crossing swords; every blow shakes the
// view. Init() at the level's start, Update() every frame before the turn clock.
#include <cstdint>

#include "objects/Transform.h"

class Army;
class Camera;
class GameObj;

namespace CombatCamera {

enum class CameraMode : int32_t { Intro = 0, Free = 2, Shake = 3 };

extern Camera* worldCamera;
extern Camera* backCamera;
extern CameraMode mode;
extern float shakeTimer;
extern float shakeDuration;
extern Vec2 shakeOrigin;
extern Army* fightingArmy;
extern bool introShown;
extern bool leftSwordDone, rightSwordDone;
extern float introTimer;
extern GameObj* leftSword;
extern GameObj* rightSword;
extern GameObj* combatSign;
extern GameObj* edgeTop;
extern GameObj* edgeBottom;
extern GameObj* edgeLeft;
extern GameObj* edgeRight;

void Init();
void StartFight(Army* army);
void RemoveIntro();
// A blow: the view trembles for 0.2 s and comes back exactly where it was.
void Shake();
void Update();
// Releases the camera from the fight intro: no army, free mode, intro forgotten.
void Release();
void Reset();

} // namespace CombatCamera
