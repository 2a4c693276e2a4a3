#pragma once
// The hero: the adventurer the computer walks through the dungeon. He carries his statistics
// and his knowledge of the dungeon, shows them on the HUD, takes his turn step when the turn
// clock hands him the turn, and drives the fight in his room. One per level, published as
// Level::hero.
#include <cstdint>
#include <string>
#include <vector>

#include "objects/GameObj.h"

class Army;
class Room;
class SpriteText;
class CircularEmitter;

enum class HeroWalkState : int32_t { Idle = 0, ToExitDoor = 1, ToEntryDoor = 2, ToRoomSpot = 3 };
enum class HeroGoal : int32_t {
    Explore = 0,
    Wander = 1,
    SeekObstacle = 2,
    SeekDoor = 3,
    SeekFrontier = 4
};

// A link he knows about: from the room he stood in to the room behind it.
struct KnownEdge {
    int32_t from = 0;
    int32_t to = 0;
    bool operator==(const KnownEdge& o) const { return from == o.from && to == o.to; }
};

// An obstacle he has seen; seenClosed: seen closed since he last found a lever.
struct KnownObstacle {
    int32_t from = 0;
    int32_t to = 0;
    bool seenClosed = false;
};

class Player : public GameObj {
  public:
    int32_t health = 5;
    int32_t Attack = 1;
    int32_t Level = 1;
    int32_t Exp = 0;
    int32_t Defense = 0;
    int32_t MaxHeal = 5;
    int32_t currentRoom = 1;
    int32_t nextRoom = 99;
    int32_t targetRoom = 0;
    int32_t keys = 0;
    int32_t levers = 0;
    HeroWalkState walkState = HeroWalkState::Idle;
    HeroGoal goal = HeroGoal::Explore;
    int32_t recentRooms[3] = {0, 0, 0}; // newest first
    bool exploring = false;
    int32_t xpThresholds[5] = {2, 8, 12, 18, 24};
    bool combatStarted = false;
    bool mayFight = false;
    int32_t turnsSinceHeal = 10;
    int32_t boredTurns = 0;
    int32_t turnsSinceCombat = 7; // -1 while a fight runs
    int32_t lastCombatGap = 8;
    int32_t continueDelay = 11; // second of the countdown at which he inserts a coin; -1: never
    float continueCountdown = 0.0f;
    float coinTimer = 0.0f;
    bool coinSettled = true;
    std::string name = "Pom";
    int32_t attacksLeft = 0;
    Army* fightingArmy = nullptr;
    bool healing = false;
    int32_t trapped = 0;
    std::vector<int32_t> visited;
    std::vector<int32_t> candidates;
    std::vector<KnownEdge> knownDoors;
    std::vector<KnownObstacle> knownObstacles;
    std::vector<KnownEdge> frontier;
    bool healthTextPinned = false;
    bool expTextPinned = false;
    float barWidth = 113.0f;
    float barHeight = 23.0f;
    float barX = 602.0f;
    std::vector<GameObj*> healthMarks;
    std::vector<GameObj*> xpMarks;
    int32_t shownMaxHeal = 0;
    int32_t shownXpThreshold = 0;
    GameObj* goalArrow = nullptr;
    GameObj* coin = nullptr;
    GameObj* healthBar = nullptr;
    GameObj* xpBar = nullptr;
    GameObj* congratScreen = nullptr;
    CircularEmitter* healingEmitter = nullptr;
    SpriteText* healthText = nullptr;
    SpriteText* attackText = nullptr;
    SpriteText* levelText = nullptr;
    SpriteText* expText = nullptr;
    SpriteText* defenseText = nullptr;
    SpriteText* leversText = nullptr;
    SpriteText* keysText = nullptr;
    SpriteText* countdownText = nullptr;

    // Starts in room 1 with the first move already decided; publishes itself as Level::hero.
    Player();
    ~Player() override;
    void Init() override;
    void Update() override;

    // The turn step, in this order.
    void UseKeys();
    void Perceive();
    void CheckRoomItems();
    void Decide();
    // He stands in the last room of the level, its exit.
    bool InExit() const;
    // He shares a room with the minion, which ends the game, but not in the exit: a hero who
    // reached it has won the level.
    bool MeetsMinion() const;
    // First step of a shortest known path to targetRoom; currentRoom when there is none.
    int32_t PathStep();

    // Death by the army in room, or by a trap (both null).
    void Die(Army* army, Room* room);
    // One level gained when Exp reaches the threshold of his level.
    bool TryLevelUp();
    // Exp needed to leave his level; 0 at the top level.
    int32_t XpThreshold() const;

    // One frame of the fight against fightingArmy (the turn clock's HeroCombat phase).
    void CombatStep();
    // One frame of the continue countdown after a death on the last four levels.
    void ContinueCountdownStep();
    // Sends a coin flying into the machine.
    void ThrowCoin();

    // Takes the move toward room for this turn; false (he stays) when there is no door
    // between the two rooms, or room is his own.
    bool GoTo(int32_t room);

    // His standing point in a room: its centre, lowered by 0.275 of its height.
    static Vec2 StandingPoint(const GameObj* room);

  private:
    int32_t hudShown[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1}; // the values the HUD numbers show

    void DecideMove();
    void PickCandidate();
    void Wander();
    void UpdateHud();
    void UpdateBars();
    void UpdateCoins();
    void UpdateMarkers();
    void UpdateGoalArrow();
    void BuildSeparators();
    void FloatText(const std::string& text, const GameObj* at, uint32_t colour, float scale);
};
