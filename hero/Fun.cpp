#include "hero/Fun.h"

#include <algorithm>

#include "app/GameRandom.h"
#include "objects/ObjectManager.h"

Fun::~Fun() = default;

void Fun::Init() {}

void Fun::Update() {}

void Fun::AddFun(int32_t amount) {
    fun = std::clamp(fun + amount, 0, 100);
}

void Fun::Say(const std::string& prefix, int32_t count) {
    phrases.insert(phrases.begin(), prefix + std::to_string(GameRandom::RandomRange(1, count)));
}

void Fun::Raise(FunEvent) {}

bool Fun::WantsToContinue() const {
    return fun > 25;
}

int32_t Fun::ContinueDelay() const {
    return -1;
}

Mood Fun::MoodOf(int32_t v) {
    if (v > 80) return Mood::VeryHappy;
    if (v > 60) return Mood::Enjoyed;
    if (v > 40) return Mood::Normal;
    if (v > 20) return Mood::Bored;
    return Mood::Angry;
}

const char* Fun::HeroTexture(Mood mood) {
    static const char* const keys[] = {"PVH", "PE", "PN", "PB", "PA"};
    return keys[static_cast<int>(mood)];
}

const char* Fun::PortraitTexture(Mood mood) {
    static const char* const keys[] = {"PlayerVeryHappyHUD", "PlayerEnjoyedHUD", "PlayerNormalHUD",
                                       "PlayerBoredHUD", "PlayerAngryHUD"};
    return keys[static_cast<int>(mood)];
}

Fun* Fun::Find() {
    return static_cast<Fun*>(ObjectManager::FindObjectByType(OBJ_FUN_METER));
}
