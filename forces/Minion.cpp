#include "forces/Minion.h"

#include "menus/Tween.h"

Obstacle::Obstacle() = default;
Obstacle::~Obstacle() = default;
Obstacle::Obstacle(Obstacle&&) noexcept = default;
Obstacle& Obstacle::operator=(Obstacle&&) noexcept = default;

Minion::Minion() = default;
Minion::~Minion() = default;
void Minion::Init() {}
void Minion::Update() {}
void Minion::RegisterObstacle(int32_t, int32_t, int32_t, int32_t, GameObj*) {}
void Minion::CreateLevelObstacles(int32_t) {}
bool Minion::CanReach(int32_t roomId) const {
    return roomId == node;
}
int32_t Minion::ClearObstacle(const Obstacle&) {
    return -1;
}
int32_t Minion::OpenLockedDoor(int32_t) {
    return -1;
}
void Minion::CollectLoot(int32_t) {}
Vec2 Minion::StandingPoint(int32_t) {
    return Vec2{};
}
void Minion::UpdateEndEffects() {}
void Minion::UpdateSigns() {}
void Minion::UpdateObstacles() {}
void Minion::UpdateArrow() {}
