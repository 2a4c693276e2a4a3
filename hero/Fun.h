#pragma once
// The hero's fun meter (0..100): game events move it, it sets his mood portrait, decides
// whether he goes on after a death, and feeds the chat log with what he says. Also notices
// when he has reached the exit, and when he is bored. One per level (object type 20).
#include <cstdint>
#include <string>
#include <vector>

#include "objects/GameObj.h"

enum class Mood : int32_t { VeryHappy, Enjoyed, Normal, Bored, Angry };

// The events that make him say something and move the meter.
enum class FunEvent : int32_t {
    NewZone,          // first time in a room
    CombatAfterTurns, // a fight after a long quiet time
    TooMuchCombat,    // fights too close together
    KeyFound,         // first key, or a lever while holding none
    WhatDidThat,      // a lever that did nothing
    SeeReaction,      // a door or obstacle he waited for is open
    WhatTheFun,       // an obstacle opened without his lever
    LevelUp,
    Injustice, // killed while trapped or resting
    Die,
    Reexplore, // boredom
    LevelEnd,  // the exit reached
};

class Fun : public GameObj {
  public:
    int32_t fun = 50;
    int32_t previousFun = 50;
    int32_t lastDelta = 0;
    int32_t newZoneFun = 1;
    int32_t combatAfterTurnsFun = 5;
    int32_t keyFoundFun = 5;
    int32_t seeReactionFun = 5;
    int32_t levelEndFun = 35;
    int32_t levelUpFun = 5;
    int32_t dieFun = -25;
    int32_t injusticeFun = -15;
    int32_t tooMuchCombatFun = -5;
    int32_t reexploreFun = -5;
    int32_t whatDidThatFun = -5;
    int32_t whatTheFunFun = -10;
    std::vector<std::string> phrases; // newest first
    GameObj* portrait = nullptr;
    GameObj* gainNeedle = nullptr;
    GameObj* lossNeedle = nullptr;
    GameObj* valueNeedle = nullptr;
    GameObj* chatLines[3] = {nullptr, nullptr, nullptr}; // top to bottom
    GameObj* chatHighlight = nullptr;
    bool scrolling = false;
    uint32_t shownPhraseCount = 0;
    bool levelEnded = false;

    ~Fun() override;
    void Init() override;
    void Update() override;
    void Draw(Camera*) override {}

    void AddFun(int32_t amount);
    // Puts prefix + RandomRange(1, count) at the front of the chat log.
    void Say(const std::string& prefix, int32_t count);
    // Say, the event's sound, then its amount.
    void Raise(FunEvent event);
    bool WantsToContinue() const;
    int32_t ContinueDelay() const;

    static Mood MoodOf(int32_t fun);
    static const char* HeroTexture(Mood mood);     // "PVH" .. "PA"
    static const char* PortraitTexture(Mood mood); // "PlayerVeryHappyHUD" ..

    // The level's meter (the first object of type 20), or null.
    static Fun* Find();

  private:
    // The exit reached: the bonus, the save for the next level, and the next level or, after
    // the last one, the congratulation screen.
    void EndLevel();
    void UpdateGauge(float dt);
    void UpdateChatLog(float dt);
};
