/*
 * Stateless helpers that read the current input, the camera transforms and the live object list to
 * tell where the pointer is, what it touches and whether an object still exists.
 */
#include "forces/ForcesCommon.h"

#include <algorithm>
#include <cmath>

#include "app/Input.h"
#include "objects/Camera.h"
#include "objects/ObjectManager.h"
#include "resources/AssetPaths.h"

namespace Forces {

std::string ParticlePath(const std::string& file) {
    return AssetPaths::Root() + "/assets/particles/" + file;
}

bool IsLive(const GameObj* object) {
    if (!object) return false;
    const auto& live = ObjectManager::objects;
    // An object still listed but no longer flagged alive counts as gone too.
    for (const GameObj* o : live)
        if (o == object) return o->alive;
    return false;
}

Vec2 PointerThrough(const Camera* camera) {
    const Vec2 p{Input::mouseX, Input::mouseY};
    if (!camera) return p;
    // The camera's matrix maps world to screen, so its inverse takes the pointer back.
    return camera->transform.InverseMatrix().Apply(p);
}

Vec2 WorldToScreen(const Camera* worldCamera, Vec2 world) {
    if (!worldCamera) return world;
    return worldCamera->transform.Matrix().Apply(world);
}

bool Focused() {
    return Input::hasFocus;
}

bool LeftClicked() {
    return Input::MouseLeft() == 2;
}

bool RightClicked() {
    return Input::MouseRight() == 2;
}

bool Within(Vec2 p, const GameObj* object, float halfWidth, float halfHeight) {
    if (!object) return false;
    // A point exactly on the edge counts as inside.
    return std::fabs(p.x - object->transform.x) <= halfWidth &&
           std::fabs(p.y - object->transform.y) <= halfHeight;
}

} // namespace Forces
