#include "hero/CombatCamera.h"

namespace CombatCamera {

Camera* worldCamera = nullptr;
Camera* backCamera = nullptr;
CameraMode mode = CameraMode::Free;
float shakeTimer = 200.0f;
float shakeDuration = 0.2f;
Vec2 shakeOrigin{0.0f, 0.0f};
Army* fightingArmy = nullptr;
bool introShown = false;
bool leftSwordDone = false, rightSwordDone = false;
float introTimer = 0.0f;
GameObj* leftSword = nullptr;
GameObj* rightSword = nullptr;
GameObj* combatSign = nullptr;
GameObj* edgeTop = nullptr;
GameObj* edgeBottom = nullptr;
GameObj* edgeLeft = nullptr;
GameObj* edgeRight = nullptr;

void Init() {}
void StartFight(Army* army) {
    fightingArmy = army;
}
void RemoveIntro() {}
void Shake() {}
void Update() {}
void Release() {
    fightingArmy = nullptr;
    mode = CameraMode::Free;
    introShown = false;
}
void Reset() {
    worldCamera = backCamera = nullptr;
    mode = CameraMode::Free;
    shakeTimer = 200.0f;
    fightingArmy = nullptr;
    introShown = leftSwordDone = rightSwordDone = false;
    introTimer = 0.0f;
    leftSword = rightSword = combatSign = nullptr;
    edgeTop = edgeBottom = edgeLeft = edgeRight = nullptr;
}

} // namespace CombatCamera
