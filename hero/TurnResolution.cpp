/*
 * Moves armies, minion and hero through a turn as a state machine that runs one step per Update
 * call. The order is Gather, ClearHeroPath, Cross, Evaluate, Enter, Battle, Arrive, which is not
 * the numeric order of the enum, and ClearHeroPath can lead back to Gather. Each walker's own
 * state records how far it has come, and the walking steps repeat every frame until their walkers
 * are done. Arrive finally clears TurnClock::busy, which lets the clock leave Resolution, and the
 * next planning phase puts the step back to Gather.
 */
#include "hero/TurnResolution.h"

#include <cmath>
#include <vector>

#include "app/FrameRateController.h"
#include "app/Log.h"
#include "forces/Army.h"
#include "forces/Minion.h"
#include "hero/ArmyBattle.h"
#include "hero/Player.h"
#include "hero/TurnClock.h"
#include "levels/LevelContext.h"
#include "levels/LevelGraph.h"
#include "levels/Room.h"
#include "objects/ObjectManager.h"

namespace TurnResolution {

namespace {

// Builds a fresh list on each call, so a loop over it does not depend on the object collection
// staying unchanged. The alive test holds only for the moment of the call, which is why the loops
// that merge armies test it again.
std::vector<Army*> Armies() {
    std::vector<GameObj*> found;
    ObjectManager::CollectObjectsByType(found, OBJ_ARMY);
    std::vector<Army*> armies;
    armies.reserve(found.size());
    for (GameObj* obj : found)
        if (obj->alive) armies.push_back(static_cast<Army*>(obj));
    return armies;
}

Minion* TheMinion() {
    GameObj* obj = ObjectManager::FindObjectByType(OBJ_MINION);
    return obj && obj->alive ? static_cast<Minion*>(obj) : nullptr;
}

Vec2 Centre(const Room* room) {
    return Vec2{room->transform.x, room->transform.y};
}

// Attackers stop here instead of at the centre, where the defenders stand: in a room with scaleY
// 400 the spot is 110 units lower in y.
Vec2 LoweredSpot(const Room* room) {
    return Vec2{room->transform.x, room->transform.y - 0.275f * room->transform.scaleY};
}

// The door must not be null; callers test the result of FindDoor before they come here.
Vec2 DoorPointOf(const DoorPoint* door) {
    return Vec2{door->x, door->y};
}

// An army that has reached a room's centre stands there, or joins the army already there.
void Settle(Army* army, Room* room) {
    // A dead army still noted in room->army does not count as an occupant and is replaced.
    if (!room->army || room->army == army || !room->army->alive) {
        army->state = ArmyState::Stationed;
        army->node = army->target;
        room->army = army;
        Log::Line("Army stationed in room: ", room->id, " units: ", army->Total());
    } else {
        MergeArmies(room->army, army);
        Log::Line("Army joined in room: ", room->id, " units: ", room->army->Total());
    }
}

// An army that cannot walk where it was sent (no door between the rooms) goes back to its
// own room instead of waiting for ever.
void SendHome(Army* army) {
    army->state = ArmyState::Moving;
    army->target = army->node;
}

bool Gather() {
    bool moved = false;
    for (Army* army : Armies()) {
        // Trolls may not outnumber the rest of an army waiting at a door: 3 trolls with 1 goblin
        // and 1 orc go home, 2 trolls with the same company stay.
        if (army->state == ArmyState::AtDoor && army->trolls > army->goblins + army->orcs) {
            SendHome(army);
            moved = true;
        }
    }
    for (Army* army : Armies()) {
        if (!army->alive || army->state != ArmyState::Moving) continue;
        moved = true;
        // Turning back makes target equal to node, so the next test handles the army in this same
        // pass. It also guarantees that the FindDoor call further down returns a door.
        if (army->target != army->node && !LevelGraph::FindDoor(army->node, army->target))
            SendHome(army);
        if (army->target == army->node) {
            Room* room = FindRoom(army->node);
            if (room && Walk(army, Centre(room))) Settle(army, room);
            if (!room) army->state = ArmyState::Stationed;
            continue;
        }
        if (!Walk(army, DoorPointOf(LevelGraph::FindDoor(army->node, army->target)))) continue;
        Army* waiting = nullptr;
        // Armies of one room bound for the same neighbour wait at the door as a single army.
        for (Army* other : Armies())
            if (other != army && other->state == ArmyState::AtDoor && other->node == army->node &&
                other->target == army->target)
                waiting = other;
        if (waiting)
            MergeArmies(waiting, army);
        else
            army->state = ArmyState::AtDoor;
    }
    Minion* minion = TheMinion();
    if (minion && minion->state == MinionState::Ordered) {
        if (minion->target != minion->node && !LevelGraph::FindDoor(minion->node, minion->target))
            minion->target = minion->node;
        if (minion->target == minion->node) {
            if (!FindRoom(minion->node) || Walk(minion, Minion::StandingPoint(minion->node)))
                minion->state = MinionState::Idle;
        } else if (Walk(minion, DoorPointOf(LevelGraph::FindDoor(minion->node, minion->target)))) {
            minion->state = MinionState::AtDoor;
        }
    }
    const bool minionBusy = minion && minion->state == MinionState::Ordered;
    // During planning the step stays here even when nobody moves, because orders can still come
    // in. An army's arrival counts as movement, so the step changes in a later pass.
    if (!minionBusy && !moved && TurnClock::turnPhase != TurnPhase::Planning)
        step = ResolutionStep::ClearHeroPath;
    return moved;
}

// Keeps the hero from meeting walkers head-on in a doorway. If he is going from room 3 to room 4,
// whoever waits in 4 to enter 3 is sent back, and Gather runs again until they are home; the next
// check then finds the way free and goes on to Cross.
void ClearHeroPath() {
    Player* hero = Level::hero;
    bool turned = false;
    if (hero && hero->walkState == HeroWalkState::ToExitDoor) {
        for (Army* army : Armies()) {
            if (army->state == ArmyState::AtDoor && army->node == hero->nextRoom &&
                army->target == hero->currentRoom) {
                SendHome(army);
                turned = true;
            }
        }
        Minion* minion = TheMinion();
        if (minion && minion->state == MinionState::AtDoor && minion->node == hero->nextRoom &&
            minion->target == hero->currentRoom) {
            // Ordered with its own room as target makes Gather walk the minion back to its
            // standing point.
            minion->state = MinionState::Ordered;
            minion->target = minion->node;
            turned = true;
        }
    }
    step = turned ? ResolutionStep::Gather : ResolutionStep::Cross;
}

// Takes the walkers from the door point on their side to the matching one on the far side. Armies
// and minion already wait at their doors, but the hero first has to reach his, so he passes
// through two states here. Evaluate starts only after a pass with nobody left to cross, so it sees
// all the arrivals together.
void Cross() {
    bool busy = false;
    for (Army* army : Armies()) {
        if (army->state != ArmyState::AtDoor) continue;
        busy = true;
        army->ClearSelection();
        // The arguments are swapped compared with Gather: this is the door in the target room that
        // leads back to the army's own room.
        const DoorPoint* entry = LevelGraph::FindDoor(army->target, army->node);
        if (!entry) {
            // This makes the army Moving, a state that only Gather walks, so it sets off for home
            // when the next planning phase begins.
            SendHome(army);
            continue;
        }
        if (Walk(army, DoorPointOf(entry))) army->state = ArmyState::Entering;
    }
    if (Player* hero = Level::hero) {
        if (hero->walkState == HeroWalkState::ToExitDoor) {
            busy = true;
            const DoorPoint* exit = LevelGraph::FindDoor(hero->currentRoom, hero->nextRoom);
            if (!exit || hero->nextRoom == hero->currentRoom) {
                // Nowhere to go through: he stays this turn.
                hero->walkState = HeroWalkState::Idle;
                hero->nextRoom = hero->currentRoom;
            } else if (Walk(hero, DoorPointOf(exit))) {
                hero->walkState = HeroWalkState::ToEntryDoor;
            }
        } else if (hero->walkState == HeroWalkState::ToEntryDoor) {
            busy = true;
            const DoorPoint* entry = LevelGraph::FindDoor(hero->nextRoom, hero->currentRoom);
            if (!entry || Walk(hero, DoorPointOf(entry)))
                hero->walkState = HeroWalkState::ToRoomSpot;
        }
    }
    Minion* minion = TheMinion();
    if (minion && minion->state == MinionState::AtDoor) {
        busy = true;
        const DoorPoint* entry = LevelGraph::FindDoor(minion->target, minion->node);
        if (!entry || Walk(minion, DoorPointOf(entry))) minion->state = MinionState::Crossing;
    }
    if (!busy) step = ResolutionStep::Evaluate;
}

// Decides in a single pass which arrivals attack. The rest stay Entering and walk in during
// Arrive, unless their room is under attack; then they become Joining and reinforce the defenders
// before the battle.
void Evaluate() {
    const auto rooms = static_cast<size_t>(std::max<int32_t>(LevelGraph::roomCount, 0));
    std::vector<int32_t> defenders(rooms, 0);
    std::vector<bool> attacked(rooms, false);
    // Room 0 is left out, so its defenders count stays 0 and no arrival attacks there.
    for (size_t r = 1; r < rooms; ++r) {
        const Room* room = FindRoom(static_cast<int32_t>(r));
        if (room && room->army && room->army->alive) defenders[r] = room->army->Total();
    }
    auto inRange = [&](int32_t r) { return r >= 0 && static_cast<size_t>(r) < rooms; };
    for (Army* army : Armies()) {
        if (army->state != ArmyState::Entering || !inRange(army->target)) continue;
        const int32_t held = defenders[static_cast<size_t>(army->target)];
        // An attack needs an orc and strictly greater numbers: against 4 defenders an army of 5
        // with an orc attacks, an army of 4 does not. Each army is measured alone, not together
        // with others bound for the same room.
        if (army->orcs > 0 && held > 0 && army->Total() > held) {
            army->state = ArmyState::Attacking;
            attacked[static_cast<size_t>(army->target)] = true;
        }
    }
    // Needs its own loop, because an army earlier in the list may share its room with an attacker
    // found later.
    for (Army* army : Armies())
        if (army->state == ArmyState::Entering && inRange(army->target) &&
            attacked[static_cast<size_t>(army->target)])
            army->state = ArmyState::Joining;
    step = ResolutionStep::Enter;
}

void Enter() {
    const auto rooms = static_cast<size_t>(std::max<int32_t>(LevelGraph::roomCount, 0));
    // The first attacker of each room; one already fighting there keeps the place.
    std::vector<Army*> first(rooms, nullptr);
    // The table is local to the call, so leaders from earlier frames are found again by their
    // Fighting state.
    for (Army* army : Armies())
        if (army->state == ArmyState::Fighting && army->node >= 0 &&
            static_cast<size_t>(army->node) < rooms)
            first[static_cast<size_t>(army->node)] = army;
    bool busy = false;
    for (Army* army : Armies()) {
        if (!army->alive) continue;
        if (army->state == ArmyState::Joining) {
            busy = true;
            Room* room = FindRoom(army->target);
            if (!room)
                SendHome(army);
            else if (Walk(army, Centre(room)))
                Settle(army, room);
        } else if (army->state == ArmyState::Attacking) {
            busy = true;
            Room* room = FindRoom(army->target);
            // The range test protects the index into first below.
            if (!room || army->target < 0 || static_cast<size_t>(army->target) >= rooms) {
                SendHome(army);
            } else if (Walk(army, LoweredSpot(room))) {
                // A reference, so that a leader set here is seen by attackers arriving later in
                // the same pass. The leader takes the room as its node but not room->army, which
                // still names the defenders.
                Army*& leader = first[static_cast<size_t>(army->target)];
                if (!leader) {
                    leader = army;
                    army->state = ArmyState::Fighting;
                    army->node = army->target;
                } else {
                    MergeArmies(leader, army);
                }
            }
        }
    }
    if (!busy) step = ResolutionStep::Battle;
}

void Arrive() {
    // The step stays at Arrive after the resolution is over. Without this test an idle pass would
    // clear the busy count that holds the hero's fight open.
    if (TurnClock::turnPhase != TurnPhase::Resolution) return;
    bool moved = false;
    for (Army* army : Armies()) {
        if (!army->alive || army->state != ArmyState::Entering) continue;
        moved = true;
        Room* room = FindRoom(army->target);
        if (!room) {
            army->target = army->node;
            army->state = ArmyState::Stationed;
        } else if (Walk(army, Centre(room))) {
            Settle(army, room);
        }
    }
    if (Player* hero = Level::hero; hero && hero->walkState == HeroWalkState::ToRoomSpot) {
        moved = true;
        Room* room = FindRoom(hero->nextRoom);
        if (!room || Walk(hero, Player::StandingPoint(room))) {
            hero->walkState = HeroWalkState::Idle;
            if (room) {
                // The hero changes rooms only here; until then currentRoom is the room he left,
                // which Cross needs to find his doors.
                hero->currentRoom = hero->nextRoom;
                Log::Line("Hero reached room: ", hero->currentRoom);
            } else {
                hero->nextRoom = hero->currentRoom;
            }
        }
    }
    Minion* minion = TheMinion();
    if (minion && minion->state == MinionState::Crossing) {
        if (!FindRoom(minion->target) || Walk(minion, Minion::StandingPoint(minion->target))) {
            minion->state = MinionState::Idle;
            if (FindRoom(minion->target)) minion->node = minion->target;
            minion->target = minion->node;
        }
    }
    const bool minionBusy = minion && minion->state == MinionState::Crossing;
    // An arriving army or hero still counts as moved, so the clock is released by a later pass
    // that finds them settled.
    if (!minionBusy && !moved) TurnClock::busy = 0;
}

} // namespace

ResolutionStep step = ResolutionStep::Gather;

bool Walk(GameObj* walker, Vec2 point) {
    const float s = kWalkSpeed * static_cast<float>(FrameRateController::frameTime);
    const float dx = point.x - walker->transform.x;
    const float dy = point.y - walker->transform.y;
    const float d2 = dx * dx + dy * dy;
    // A walker within one frame's step is put exactly on the point, which also keeps a zero
    // distance out of the division below. At 0.02 s a step is 10 units: a point 30 and 40 away is
    // 50 off, so the walker moves by 6 and 8.
    if (d2 <= s * s) {
        walker->transform.x = point.x;
        walker->transform.y = point.y;
        return true;
    }
    const float d = std::sqrt(d2);
    walker->transform.x += dx / d * s;
    walker->transform.y += dy / d * s;
    return false;
}

void Update() {
    // Planning forces Gather whatever the last step was, which is how a finished turn's Arrive
    // gives way to the next turn.
    if (TurnClock::turnPhase == TurnPhase::Planning || step == ResolutionStep::Gather) {
        step = ResolutionStep::Gather;
        Gather();
        return;
    }
    switch (step) {
    case ResolutionStep::ClearHeroPath:
        ClearHeroPath();
        break;
    case ResolutionStep::Cross:
        Cross();
        break;
    case ResolutionStep::Evaluate:
        Evaluate();
        break;
    case ResolutionStep::Enter:
        Enter();
        break;
    case ResolutionStep::Battle:
        if (ArmyBattle::Step()) step = ResolutionStep::Arrive;
        break;
    case ResolutionStep::Arrive:
        Arrive();
        break;
    case ResolutionStep::Gather:
        break;
    }
}

void Reset() {
    step = ResolutionStep::Gather;
}

} // namespace TurnResolution
