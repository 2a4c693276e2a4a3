#pragma once
// The base class of everything shown during a game state: placement, flags, the drawable,
// a frame animation and a small state machine. Objects are created, updated, destroyed and
// deleted through the ObjectManager only.
#include "objects/ObjectStateMachine.h"
#include "objects/ObjectTypes.h"
#include "objects/Transform.h"

#include <cstdint>
#include <string>

class Mesh;
class Texture;
class Camera;
class SpriteLayer;
struct Animation;

class GameObj {
  public:
    int32_t id = 0;
    int32_t type = 0;
    int32_t depth = 0;
    bool alive = false;
    bool active = false;
    bool visible = false;
    bool tinted = false;  // color multiplies the texture; otherwise textures draw in white
    bool hovered = false; // set by user-interface code while the pointer is over the object
    Transform transform;
    Transform parentTransform; // frame of reference the transform is expressed in
    Mesh* mesh = nullptr;
    Texture* texture = nullptr;
    uint32_t color = 0xFFFFFFFF; // 0xAARRGGBB
    bool animPlaying = false;
    SpriteLayer* layer = nullptr;
    Animation* animation = nullptr;
    uint32_t frame = 0;
    float frameClock = 0.0f;
    float animSpeed = 1.0f;
    bool animLoop = false;
    bool animFinished = false;
    bool destroyOnAnimEnd = false;
    ObjectStateMachine states;

    GameObj();
    virtual ~GameObj();
    GameObj(const GameObj&) = delete;
    GameObj& operator=(const GameObj&) = delete;

    // Called once by ObjectManager::CreateObject, after the object is in its layer.
    virtual void Init() {}
    // Called once per frame while the object is alive and active.
    virtual void Update() {}
    // Called by the object's layer while the object is visible. The base draws a quad.
    virtual void Draw(Camera* camera);
    // Called once when the object is destroyed, before it is queued for deletion.
    virtual void Free() {}

    // Looks the animation up by key (loading it on first use; an unknown key gives none),
    // rewinds it, sets animLoop, and starts it when play is set.
    void SetAnimation(const std::string& key, bool play, bool loop);
    // Stores the record and rewinds to frame 0 (texture = frame 0's when it has one).
    void SetAnimation(Animation* record);
    void RestartAnimation();
    // Jumps to frame i when the record has a texture for it; otherwise nothing.
    void SetFrame(uint32_t i);
    // One animation step of the frame time (at most one frame advanced).
    void UpdateAnimation();

    // The shared textured-quad draw through the camera and parentTransform.
    void DrawQuad(Camera* camera);
    // The object matrix of that draw: camera, parentTransform and transform composed.
    Mat3 DrawMatrix(const Camera* camera) const;
};
