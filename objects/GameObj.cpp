/*
 * Places an object through its parent and camera, draws it as one quad, and steps its frame
 * animation. The two halves meet in texture: the animation methods replace it when the frame
 * changes, and DrawQuad draws whatever it holds. Changing the record always rewinds it, while
 * UpdateAnimation gathers time in frameClock and moves on when a frame's duration has passed.
 */
#include "objects/GameObj.h"

#include "app/FrameRateController.h"
#include "graphics/Renderer.h"
#include "objects/Camera.h"
#include "objects/ObjectManager.h"
#include "resources/ResourceManager.h"

#include <cmath>

GameObj::GameObj() {
    // The state machine keeps a pointer back to this object, which stays right because objects
    // cannot be copied.
    states.owner = this;
}

GameObj::~GameObj() = default;

void GameObj::Draw(Camera* camera) {
    DrawQuad(camera);
}

Mat3 GameObj::DrawMatrix(const Camera* camera) const {
    const Transform view = camera != nullptr ? camera->transform : Transform{};
    const Transform& p = parentTransform;
    const Transform& t = transform;

    // Scales multiply and angles add separately, so the final matrix has no shear even when a
    // rotated object sits in an unevenly scaled parent.
    const float sx = p.scaleX * view.scaleX * t.scaleX;
    const float sy = p.scaleY * view.scaleY * t.scaleY;
    const float a = p.angle + view.angle + t.angle;

    // The parent's origin seen through the camera.
    const float cv = std::cos(DegToRad(view.angle));
    const float sv = std::sin(DegToRad(view.angle));
    const float ox = view.x + cv * view.scaleX * p.x - sv * view.scaleY * p.y;
    const float oy = view.y + sv * view.scaleX * p.x + cv * view.scaleY * p.y;

    // The object's position inside the parent, seen through the camera.
    const float b = p.angle + view.angle;
    const float kx = p.scaleX * view.scaleX;
    const float ky = p.scaleY * view.scaleY;
    const float cb = std::cos(DegToRad(b));
    const float sb = std::sin(DegToRad(b));
    // With no camera or rotation, a parent at x 100 with scale 2 puts an object at x 10 on 100 + 2
    // * 10 = 120.
    const float x = ox + cb * kx * t.x - sb * ky * t.y;
    const float y = oy + sb * kx * t.x + cb * ky * t.y;

    return Mat3::Translation(x, y) * Mat3::Rotation(a) * Mat3::Scale(sx, sy);
}

void GameObj::DrawQuad(Camera* camera) {
    if (mesh == nullptr) return;
    const Mat3 m = DrawMatrix(camera);
    Renderer::setObjectMatrix(m.Data());
    // An object without a texture takes its own colour even when it is not tinted.
    if (texture != nullptr && !tinted)
        Renderer::setObjectColor(1.0f, 1.0f, 1.0f, 1.0f);
    else
        Renderer::setObjectColorARGB(color);
    Renderer::setAnimationMtx();
    Renderer::setTexture1(texture);
    Renderer::Draw(mesh);
}

void GameObj::SetAnimation(const std::string& key, bool play, bool loop) {
    SetAnimation(ResourceManager::GetAnimation(key));
    animLoop = loop;
    // Without play, animPlaying keeps its value, so an object that was already playing goes on
    // with the new record.
    if (play) {
        animPlaying = true;
        animFinished = false;
    }
}

void GameObj::SetAnimation(Animation* record) {
    animation = record;
    RestartAnimation();
}

void GameObj::RestartAnimation() {
    frame = 0;
    frameClock = 0.0f;
    animFinished = false;
    // A missing or empty record leaves the previous texture in place.
    if (animation != nullptr && !animation->frames.empty()) texture = animation->frames[0];
}

void GameObj::SetFrame(uint32_t i) {
    if (animation == nullptr || i >= animation->frames.size()) return;
    frame = i;
    texture = animation->frames[i];
    frameClock = 0.0f;
}

void GameObj::UpdateAnimation() {
    if (animation == nullptr || !animPlaying) return;
    frameClock += static_cast<float>(FrameRateController::frameTime) * animSpeed;

    bool advanced = false;
    if (frame < animation->durations.size() && frameClock >= animation->durations[frame]) {
        // The surplus carries over: 0.12 seconds on a frame of 0.1 leaves 0.02 for the next one.
        frameClock -= animation->durations[frame];
        ++frame;
        advanced = true;
    }

    const uint32_t count =
        animation->frameCount > 0 ? static_cast<uint32_t>(animation->frameCount) : 0u;
    if (frame == count) {
        if (animLoop) {
            frame = 0;
        } else {
            // Steps back from one past the end, so the last picture stays up.
            frame = count > 0 ? count - 1 : 0;
            animPlaying = false;
            animFinished = true;
            if (destroyOnAnimEnd) ObjectManager::DestroyObject(this);
        }
    }

    // Comes after the wrap, so a loop shows frame 0 in the same step.
    if (advanced && frame < animation->frames.size()) texture = animation->frames[frame];
}
