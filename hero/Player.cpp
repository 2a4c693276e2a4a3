#include "hero/Player.h"

#include <algorithm>

#include "levels/LevelContext.h"
#include "levels/LevelGraph.h"

Player::Player() {
    visited.assign(static_cast<size_t>(std::max<int32_t>(LevelGraph::roomCount, 0)), 0);
    Level::hero = this;
}

Player::~Player() {
    if (Level::hero == this) Level::hero = nullptr;
}

void Player::Init() {}
void Player::Update() {}
void Player::UseKeys() {}
void Player::Perceive() {}
void Player::CheckRoomItems() {}
void Player::Decide() {}
int32_t Player::PathStep() {
    return currentRoom;
}
void Player::Die(Army*, Room*) {}
bool Player::TryLevelUp() {
    return false;
}
int32_t Player::XpThreshold() const {
    return Level >= 1 && Level <= 5 ? xpThresholds[Level - 1] : 0;
}
void Player::CombatStep() {}
void Player::ContinueCountdownStep() {}
void Player::ThrowCoin() {}
Vec2 Player::StandingPoint(const GameObj* room) {
    if (!room) return Vec2{0.0f, 0.0f};
    return Vec2{room->transform.x, room->transform.y - 0.275f * room->transform.scaleY};
}
