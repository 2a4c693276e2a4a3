/*
 * Moves the dungeon view each frame according to a mode: free scrolling, dragging and zooming, a
 * still view while the intro plays, or a jitter around a stored point. StartFight() with an army
 * and Shake() merely set the state, and Update() acts on it. A running shake takes over from the
 * other modes and hands over to the intro if an army is recorded. Once the swords have met and the
 * hold is over, the hero gets leave to fight through Level::hero->mayFight.
 */
#include "hero/CombatCamera.h"

#include <cmath>

#include "app/FrameRateController.h"
#include "app/GameRandom.h"
#include "app/Input.h"
#include "hero/Player.h"
#include "hero/TurnClock.h"
#include "levels/LevelContext.h"
#include "objects/Camera.h"
#include "objects/CircularEmitter.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

namespace CombatCamera {

namespace {

constexpr float kParallax = 0.6f;
// Must stay at 100 or above, because Update() takes a smaller shakeTimer for a shake in progress.
constexpr float kShakeIdle = 200.0f;
constexpr float kSwordSpeed = 6.0f; // fraction of the remaining way per second
constexpr float kSwordDone = 40.0f;
constexpr float kIntroHold = 1.5f;
constexpr float kScrollSpeed = 300.0f;
constexpr float kDragThreshold = 3.0f;
constexpr float kZoomIn = 1.0395f;
// Practically the reciprocal of kZoomIn, so one notch out undoes one notch in.
constexpr float kZoomOut = 0.96200097f;
constexpr float kMaxZoom = 1.9f;
constexpr float kMinZoom = 1.0526316f;
constexpr const char* kStartBurstFile = "assets\\particles\\CombatStart.Circular";

float FrameTime() {
    return static_cast<float>(FrameRateController::frameTime);
}

GameObj* Zone(Vec2 at, Vec2 size) {
    GameObj* zone =
        ObjectManager::CreateObject(new GameObj(), OBJ_HUD_TEXT, at, 50, size, 0.0f, nullptr, 0);
    zone->visible = false; // a hot zone only: nothing to draw
    return zone;
}

bool PointerIn(const GameObj* zone) {
    return zone && Input::hasFocus &&
           PointInRect(Input::mouseX, Input::mouseY, zone->transform.x, zone->transform.y,
                       zone->transform.scaleX, zone->transform.scaleY);
}

GameObj* Sword(float x, float angle) {
    GameObj* sword =
        ObjectManager::CreateObject(new GameObj(), OBJ_COMBAT_SIGN, {x, 0.0f}, 55, {300.0f, 800.0f},
                                    angle, ResourceManager::GetTexture("sword"));
    sword->parentTransform.x = 0.0f;
    sword->parentTransform.y = -100.0f;
    sword->parentTransform.angle = angle;
    return sword;
}

// One step of a sword toward its place; true once it is there.
bool MoveSword(GameObj* sword, float goalX, float goalAngle, float dt) {
    // At 1/60 s per frame a sword 600 units away moves 60, then 54, and so on. Such a move only
    // creeps up to its goal, so being within 40 units counts as arrival, and the sword stays where
    // it is then.
    const float dx = goalX - sword->transform.x;
    const float dy = -sword->transform.y;
    if (std::sqrt(dx * dx + dy * dy) < kSwordDone) return true;
    sword->transform.x += kSwordSpeed * dx * dt;
    sword->transform.y += kSwordSpeed * dy * dt;
    sword->parentTransform.angle += kSwordSpeed * (goalAngle - sword->parentTransform.angle) * dt;
    return false;
}

void AnimateIntro(float dt) {
    // RemoveIntro() nulls the sprites but leaves introShown set, so the flag alone is not enough
    // here.
    if (!introShown || !leftSword || !rightSword || !combatSign) return;
    if (!leftSwordDone) leftSwordDone = MoveSword(leftSword, -150.0f, -80.0f, dt);
    if (!rightSwordDone) rightSwordDone = MoveSword(rightSword, 150.0f, 80.0f, dt);
    combatSign->transform.scaleX += kSwordSpeed * (512.0f - combatSign->transform.scaleX) * dt;
    combatSign->transform.scaleY += kSwordSpeed * (100.0f - combatSign->transform.scaleY) * dt;
    if (!leftSwordDone || !rightSwordDone) return;
    // With a frame time above zero the timer is 0 only in the first frame after both swords
    // arrive, so the clash sounds once.
    if (introTimer == 0.0f) {
        SoundSystem::Play("Swords", 1.0f);
        ObjectManager::CreateObject(new CircularEmitter(kStartBurstFile), OBJ_HUD_EMITTER,
                                    {0.0f, 0.0f}, 50, {10.0f, 10.0f});
    }
    introTimer += dt;
    if (introTimer > kIntroHold) {
        RemoveIntro();
        if (Level::hero) Level::hero->mayFight = true;
    }
}

void CreateIntro() {
    leftSword = Sword(-750.0f, 45.0f);
    rightSword = Sword(750.0f, -45.0f);
    combatSign = ObjectManager::CreateObject(new GameObj(), OBJ_COMBAT_SIGN, {0.0f, 100.0f}, 55,
                                             {1024.0f, 200.0f}, 0.0f,
                                             ResourceManager::GetTexture("Combatsign"));
    introShown = true;
}

void UpdateShake(float dt) {
    if (!worldCamera) return;
    shakeTimer += dt;
    const float z = worldCamera->transform.scaleX != 0.0f ? worldCamera->transform.scaleX : 1.0f;
    // The offset shrinks as the view is zoomed in: a draw of 0.75 gives 5 units, or 4 at zoom
    // 1.25. It is added to the stored origin and not to the current position, so the jitter does
    // not add up to a drift.
    worldCamera->transform.x = shakeOrigin.x + (GameRandom::EffectUnit() * 20.0f - 10.0f) / z;
    worldCamera->transform.y = shakeOrigin.y + (GameRandom::EffectUnit() * 20.0f - 10.0f) / z;
    // The jitter was already applied for this frame, so the last one has to be taken back here.
    if (shakeTimer >= shakeDuration) {
        worldCamera->transform.x = shakeOrigin.x;
        worldCamera->transform.y = shakeOrigin.y;
        // A fight announced during the shake still gets its intro.
        mode = fightingArmy ? CameraMode::Intro : CameraMode::Free;
        shakeTimer = kShakeIdle;
    }
}

// The screen point under which world point w lies, and back, through the world camera.
Vec2 ToScreen(const Transform& c, Vec2 w) {
    const float a = c.angle * 3.14159265f / 180.0f;
    const float x = c.scaleX * w.x;
    const float y = c.scaleY * w.y;
    return Vec2{c.x + std::cos(a) * x - std::sin(a) * y, c.y + std::sin(a) * x + std::cos(a) * y};
}

// Undoes ToScreen() in reverse order: take off the shift, turn by the opposite angle, divide by
// the scale. A zero scale leaves the coordinate undivided.
Vec2 ToWorld(const Transform& c, Vec2 s) {
    const float a = c.angle * 3.14159265f / 180.0f;
    const float dx = s.x - c.x;
    const float dy = s.y - c.y;
    const float x = std::cos(a) * dx + std::sin(a) * dy;
    const float y = -std::sin(a) * dx + std::cos(a) * dy;
    return Vec2{c.scaleX != 0.0f ? x / c.scaleX : x, c.scaleY != 0.0f ? y / c.scaleY : y};
}

void UpdateFree(float dt) {
    if (!worldCamera || TurnClock::turnPhase == TurnPhase::HeroCombat) return;
    Transform& cam = worldCamera->transform;
    const float z = cam.scaleX;
    // The camera position is the shift of the world on the screen, so its limits grow with the
    // zoom: about 319 by 179 at zoom 1, 478 by 269 at 1.5.
    const float limitX = z * 1.4f * 227.66675f;
    const float limitY = z * 1.4f * 128.0f;

    const float step = kScrollSpeed * dt;
    float moveX = 0.0f;
    float moveY = 0.0f;
    // Looking left pushes the world right, hence the plus. Key and edge together still add one
    // step. The limit is tested before the step, so the view may pass it by less than one step.
    if ((Input::KeyState(Input::KEY_A) != 0 || PointerIn(edgeLeft)) && cam.x < limitX)
        moveX += step;
    if ((Input::KeyState(Input::KEY_D) != 0 || PointerIn(edgeRight)) && cam.x > -limitX)
        moveX -= step;
    if ((Input::KeyState(Input::KEY_S) != 0 || PointerIn(edgeBottom)) && cam.y < limitY)
        moveY += step;
    if ((Input::KeyState(Input::KEY_W) != 0 || PointerIn(edgeTop)) && cam.y > -limitY)
        moveY -= step;
    cam.x += moveX;
    cam.y += moveY;

    const float dx = Input::mouseDX;
    const float dy = Input::mouseDY;
    if (Input::MouseLeft() != 0 && dx * dx + dy * dy > kDragThreshold * kDragThreshold) {
        // Only the limit in the direction of the move is tested, so a view already outside can be
        // dragged back.
        if ((dx > 0.0f && cam.x + dx < limitX) || (dx < 0.0f && cam.x + dx > -limitX)) cam.x += dx;
        if ((dy > 0.0f && cam.y + dy < limitY) || (dy < 0.0f && cam.y + dy > -limitY)) cam.y += dy;
    }

    if (Input::wheel != 0) {
        const Vec2 pointer{Input::mouseX, Input::mouseY};
        // Must be taken before the scale changes. With the camera at x 0, zoom 1.5 and no turn, a
        // pointer at 150 lies over world 100; after one notch in, that point lies at 155.9, so the
        // camera shifts by -5.9 to keep it under the pointer.
        const Vec2 under = ToWorld(cam, pointer);
        if (Input::wheel > 0 && cam.scaleX < kMaxZoom) {
            cam.scaleX *= kZoomIn;
            cam.scaleY *= kZoomIn;
        } else if (Input::wheel < 0 && cam.scaleX > kMinZoom) {
            cam.scaleX *= kZoomOut;
            cam.scaleY *= kZoomOut;
        }
        const Vec2 now = ToScreen(cam, under);
        cam.x += pointer.x - now.x;
        cam.y += pointer.y - now.y;
    }
    if (Input::KeyState(Input::KEY_T) == 2) cam.angle = 0.0f;
}

} // namespace

Camera* worldCamera = nullptr;
Camera* backCamera = nullptr;
CameraMode mode = CameraMode::Free;
float shakeTimer = kShakeIdle;
float shakeDuration = 0.2f;
Vec2 shakeOrigin{0.0f, 0.0f};
Army* fightingArmy = nullptr;
// Stays set after RemoveIntro(), so the swords are not created again until Release() or Reset()
// clears it.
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

void Init() {
    // Has to come first, since it nulls the pointers filled in below.
    Reset();
    worldCamera = Scene::FindCamera("WorldCamera");
    backCamera = Scene::FindCamera("BackCam");
    // The bands line the inside of a 1366 by 768 screen centred on zero: 374 plus half of 20 is
    // 384, half the height.
    edgeTop = Zone({0.0f, 374.0f}, {1366.0f, 20.0f});
    edgeBottom = Zone({0.0f, -374.0f}, {1366.0f, 20.0f});
    edgeLeft = Zone({-673.0f, 0.0f}, {20.0f, 768.0f});
    edgeRight = Zone({673.0f, 0.0f}, {20.0f, 768.0f});
}

void StartFight(Army* army) {
    if (army) {
        fightingArmy = army;
        mode = CameraMode::Intro;
        return;
    }
    mode = CameraMode::Free;
    RemoveIntro();
    if (Level::hero) Level::hero->mayFight = true;
}

void RemoveIntro() {
    ObjectManager::DestroyObject(leftSword);
    ObjectManager::DestroyObject(rightSword);
    ObjectManager::DestroyObject(combatSign);
    leftSword = rightSword = combatSign = nullptr;
    leftSwordDone = rightSwordDone = false;
    introTimer = 0.0f;
}

void Shake() {
    shakeTimer = 0.0f;
    shakeDuration = 0.2f;
    mode = CameraMode::Shake;
    if (worldCamera) shakeOrigin = Vec2{worldCamera->transform.x, worldCamera->transform.y};
}

void Release() {
    fightingArmy = nullptr;
    mode = CameraMode::Free;
    introShown = false;
}

void Update() {
    const float dt = FrameTime();
    if (worldCamera && backCamera) {
        // The backdrop shifts 60 units for 100 of the world. Movement made further down reaches it
        // in the next frame.
        backCamera->transform.x = kParallax * worldCamera->transform.x;
        backCamera->transform.y = kParallax * worldCamera->transform.y;
        backCamera->transform.scaleX = worldCamera->transform.scaleX;
        backCamera->transform.scaleY = worldCamera->transform.scaleX;
    }
    AnimateIntro(dt);
    if (shakeTimer < 100.0f) mode = CameraMode::Shake;
    switch (mode) {
    case CameraMode::Intro:
        if (!introShown) CreateIntro();
        break;
    case CameraMode::Shake:
        UpdateShake(dt);
        break;
    case CameraMode::Free:
        UpdateFree(dt);
        break;
    }
}

// Only forgets the objects; unlike RemoveIntro() it destroys none of them.
void Reset() {
    worldCamera = backCamera = nullptr;
    mode = CameraMode::Free;
    shakeTimer = kShakeIdle;
    shakeDuration = 0.2f;
    shakeOrigin = Vec2{0.0f, 0.0f};
    fightingArmy = nullptr;
    introShown = leftSwordDone = rightSwordDone = false;
    introTimer = 0.0f;
    leftSword = rightSword = combatSign = nullptr;
    edgeTop = edgeBottom = edgeLeft = edgeRight = nullptr;
}

} // namespace CombatCamera
