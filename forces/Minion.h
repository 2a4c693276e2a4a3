#pragma once
// The keeper's single worker: stands in one room, walks to a neighbouring room when ordered,
// clears the broken bridges and blocked paths that touch its room, and picks up the loot in
// the rooms it visits. Locked doors are obstacles too, but only the hero opens them, with a
// key, through OpenLockedDoor. The hero reaching the minion's room loses the game.
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "objects/GameObj.h"

namespace menus {
class Tween;
}
class ParticleEmitter;

// One obstacle of the level. A free record has kind -1.
struct Obstacle {
    int32_t kind = -1; // link kind while closed: 6 broken bridge, 8 locked door, 9 blocked path
    int32_t clearedKind = 0; // link kind once cleared: 7 for a bridge, 1 otherwise
    int32_t currentKind = 0; // kind until cleared, then clearedKind
    int32_t roomA = 0;
    int32_t roomB = 0;
    GameObj* animation = nullptr;        // the obstacle's picture; null once cleared
    std::unique_ptr<menus::Tween> pulse; // grows the picture to 1.5 times its size and back

    Obstacle();
    ~Obstacle();
    Obstacle(Obstacle&&) noexcept;
    Obstacle& operator=(Obstacle&&) noexcept;
};

// A blocked path being cleared: its picture and the two spark emitters beside it.
struct PathWork {
    GameObj* animation = nullptr;
    ParticleEmitter* sparkA = nullptr;
    ParticleEmitter* sparkB = nullptr;
};

// Minion::state values.
namespace MinionState {
enum Value : int32_t {
    Idle = 0,     // standing in `node`
    Ordered = 1,  // walking to the door toward `target` (or back to its spot)
    AtDoor = 2,   // waiting at the door toward `target`
    Crossing = 3, // going through the door into `target`
};
}

class Minion : public GameObj {
  public:
    int32_t node = 7;
    int32_t target = 7;
    int32_t state = MinionState::Idle;
    uint32_t obstacleCount = 0;
    std::vector<Obstacle> obstacles;           // obstacleCount records
    menus::Tween* pulseUnderPointer = nullptr; // pulse of the obstacle last under the pointer
    GameObj* arrow = nullptr;
    GameObj* closedSign = nullptr; // "ClosedError"
    GameObj* repairSign = nullptr; // "RepairError"
    std::unique_ptr<menus::Tween> closedSignTween;
    std::unique_ptr<menus::Tween> repairSignTween;
    std::list<PathWork> pathWorks;
    std::list<GameObj*> playingWorks; // obstacle animations that still owe their end effect

    // Takes its starting room from the running level's obstacle table.
    Minion();
    ~Minion() override;

    // Stands in its room, creates the two signs and the level's obstacle pictures.
    void Init() override;
    void Update() override;
    // Nothing without a picture, rather than a blank block.
    void Draw(Camera* camera) override;

    // Fills the first free record; with every record used, adds one.
    void RegisterObstacle(int32_t kind, int32_t clearedKind, int32_t roomA, int32_t roomB,
                          GameObj* animation);
    // Creates the pictures of the level's obstacles from the table and registers them.
    void CreateLevelObstacles(int32_t levelId);

    // True for its own room, and for a neighbour whose link the minion may pass.
    bool CanReach(int32_t roomId) const;
    // Clears the obstacle whose picture is record's; its cleared kind, or -1 when no record
    // has that picture.
    int32_t ClearObstacle(const Obstacle& record);
    // Opens one of the locked doors touching roomId (picked at random among several) and
    // returns the room on its other side; -1 when none touches it.
    int32_t OpenLockedDoor(int32_t roomId);
    // Takes the loot lying in the room, if any.
    void CollectLoot(int32_t roomId);

    // Where the minion stands in a room: its centre plus (-0.275 w, -0.288 h).
    static Vec2 StandingPoint(int32_t roomId);

  private:
    void UpdateEndEffects();
    void UpdateSigns();
    void UpdateObstacles();
    void UpdateArrow();
};
