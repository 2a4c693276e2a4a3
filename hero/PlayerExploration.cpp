// The hero's mind between fights: what he learns in a room, how he reacts to keys, levers
// and traps, and which room he walks to next.
#include <algorithm>

#include "app/GameRandom.h"
#include "app/Log.h"
#include "forces/Minion.h"
#include "hero/Fun.h"
#include "hero/Player.h"
#include "levels/LevelContext.h"
#include "levels/LevelGraph.h"
#include "levels/Room.h"
#include "objects/ObjectManager.h"
#include "objects/ParticleEmitter.h"
#include "objects/Scene.h"
#include "resources/ResourceManager.h"

namespace {

// The link states the hero tells apart. Only kOpen lets him through; a locked door is remembered
// in knownDoors, a broken bridge or blocked path in knownObstacles.
constexpr int32_t kOpen = 1;
constexpr int32_t kLockedDoor = 8;
constexpr int32_t kBrokenBridge = 6;
constexpr int32_t kBlockedPath = 9;
constexpr const char* kTrapBurstFile = "assets\\particles\\PlayerFindTrap.Emitter";

// Null when the level has no such object, so callers test the result before using it.
Minion* TheMinion() {
    return static_cast<Minion*>(ObjectManager::FindObjectByType(OBJ_MINION));
}

void Raise(FunEvent event) {
    if (Fun* fun = Fun::Find()) fun->Raise(event);
}

bool Contains(const std::vector<KnownEdge>& list, KnownEdge e) {
    return std::find(list.begin(), list.end(), e) != list.end();
}

void AddOnce(std::vector<KnownEdge>& list, KnownEdge e) {
    if (!Contains(list, e)) list.push_back(e);
}

// The first known edge that joins the room to a neighbour he can now walk to.
template <class List> int FirstOpened(const List& list, const RoomNode& node) {
    for (size_t i = 0; i < list.size(); ++i) {
        for (int32_t l = 0; l < node.linkCount; ++l) {
            if (node.heroPass[l] != kOpen) continue;
            const int32_t m = node.neighbours[l];
            // Edges are stored as seen from one side but may open while he stands on the other:
            // one recorded as 4 to 7 also matches when he is in 7 and 4 is the neighbour.
            if ((list[i].from == node.id && list[i].to == m) ||
                (list[i].from == m && list[i].to == node.id))
                return static_cast<int>(i);
        }
    }
    return -1;
}

// Removes one direction only. A record of the same link seen from the other side stays in the list
// and is found by the next FirstOpened call in Perceive's loops.
template <class List> void RemoveAllLike(List& list, int32_t from, int32_t to) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& e) { return e.from == from && e.to == to; }),
               list.end());
}

} // namespace

// Spends keys on locked doors that touch the current room until he has no keys, no such door is
// left, or OpenLockedDoor returns a negative result. Each full pass costs a key, so the loop ends.
void Player::UseKeys() {
    Minion* minion = TheMinion();
    if (!minion) return;
    while (keys > 0) {
        bool found = false;
        for (const Obstacle& o : minion->obstacles) {
            if (o.kind != -1 && o.currentKind == kLockedDoor &&
                (o.roomA == currentRoom || o.roomB == currentRoom)) {
                found = true;
                break;
            }
        }
        if (!found) return;
        // The key is deducted only after the door has opened, so a failed attempt costs nothing.
        if (minion->OpenLockedDoor(currentRoom) < 0) return;
        keys -= 1;
    }
}

// Brings his knowledge up to date with the current room: first what has opened, then what is still
// shut or unexplored. It may run more than once in a turn, as CheckRoomItems calls it again after
// a find; the visited flag and AddOnce keep repeats from counting twice.
void Player::Perceive() {
    const RoomNode* node = LevelGraph::Node(currentRoom);
    if (!node) return;
    const auto here = static_cast<size_t>(currentRoom);

    if (here < visited.size() && visited[here] == 0) {
        if (Fun* fun = Fun::Find()) {
            fun->Say("PS-NZ-", 3);
            fun->AddFun(fun->newZoneFun);
        }
        visited[here] = 1;
        Scene::SwitchLights(currentRoom, true);
    }
    // Candidates belong to the current room only. PickCandidate passes them straight to GoTo, so
    // leftovers from another room would have no door from here.
    candidates.clear();

    // Obstacles he has seen closed that are open now.
    for (int i = FirstOpened(knownObstacles, *node); i >= 0;
         i = FirstOpened(knownObstacles, *node)) {
        // A copy, not a reference, because the next line erases the element from the list.
        const KnownObstacle seen = knownObstacles[static_cast<size_t>(i)];
        RemoveAllLike(knownObstacles, seen.from, seen.to);
        boredTurns = -1;
        // With a lever in hand he credits it for the change and uses one up; with none, the
        // opening comes as a surprise.
        if (levers <= 0) {
            Raise(FunEvent::WhatTheFun);
        } else {
            Raise(FunEvent::SeeReaction);
            levers -= 1;
        }
    }
    // Locked doors he has seen that are open now.
    for (int i = FirstOpened(knownDoors, *node); i >= 0; i = FirstOpened(knownDoors, *node)) {
        const KnownEdge seen = knownDoors[static_cast<size_t>(i)];
        RemoveAllLike(knownDoors, seen.from, seen.to);
        boredTurns = -1;
        Raise(FunEvent::SeeReaction);
    }

    // This room is visited now, so edges leading to it from any room are no longer unexplored.
    frontier.erase(std::remove_if(frontier.begin(), frontier.end(),
                                  [&](const KnownEdge& e) { return e.to == currentRoom; }),
                   frontier.end());

    for (int32_t l = 0; l < node->linkCount; ++l) {
        const int32_t m = node->neighbours[l];
        const int32_t e = node->heroPass[l];
        const bool unvisited = m >= 0 && static_cast<size_t>(m) < visited.size() &&
                               visited[static_cast<size_t>(m)] == 0;
        if (unvisited && e == kOpen) {
            // Two links to the same room must not double its chance of being picked.
            if (std::find(candidates.begin(), candidates.end(), m) == candidates.end())
                candidates.push_back(m);
            AddOnce(frontier, KnownEdge{currentRoom, m});
        } else if (e == kLockedDoor) {
            AddOnce(knownDoors, KnownEdge{currentRoom, m});
        } else if (e == kBlockedPath || e == kBrokenBridge) {
            auto it = std::find_if(
                knownObstacles.begin(), knownObstacles.end(),
                [&](const KnownObstacle& o) { return o.from == currentRoom && o.to == m; });
            if (it == knownObstacles.end()) {
                // A first sighting counts as seen closed, and the continue skips the check below.
                // He can therefore give up on his levers only when he sees an obstacle again.
                knownObstacles.push_back(KnownObstacle{currentRoom, m, true});
                continue;
            }
            it->seenClosed = true;
            // With levers in hand and two known obstacles, finding the first still closed proves
            // nothing. Once the second is also seen closed, no obstacle is left that the levers
            // could have opened.
            const bool allClosed = std::all_of(knownObstacles.begin(), knownObstacles.end(),
                                               [](const KnownObstacle& o) { return o.seenClosed; });
            if (levers != 0 && allClosed) {
                Raise(FunEvent::WhatDidThat);
                levers = 0; // he gives up on his levers
            }
        }
    }
}

// Handles the key, then the lever, then the trap. Each object is destroyed and its flag and
// pointer cleared, so it works once.
void Player::CheckRoomItems() {
    Room* room = FindRoom(currentRoom);
    if (!room) return;
    if (room->hasKey) {
        boredTurns = -1;
        if (keys < 1) Raise(FunEvent::KeyFound);
        ObjectManager::DestroyObject(room->key);
        room->key = nullptr;
        room->hasKey = false;
        keys += 1;
        // The key may open a door right here. Perceive has to come after UseKeys so that the room
        // behind it becomes a candidate in the same turn.
        UseKeys();
        Perceive();
        // Ends the plain exploring streak, so DecideMove weighs the new find against unexplored
        // rooms.
        exploring = false;
    }
    if (room->hasLever) {
        levers += 1;
        boredTurns = -1;
        exploring = false;
        // The lever may have opened any known obstacle, so earlier sightings no longer count.
        // Perceive then marks again those still closed in this room, leaving the others worth a
        // trip.
        for (KnownObstacle& o : knownObstacles)
            o.seenClosed = false;
        Perceive();
        room->hasLever = false;
        ObjectManager::DestroyObject(room->lever);
        room->lever = nullptr;
        Raise(levers < 2 ? FunEvent::KeyFound : FunEvent::WhatDidThat);
    }
    if (room->hasTrap) {
        // With a non-negative draw the damage is 3 to 5, so a hero with 5 health is left with 2, 1
        // or 0.
        health -= 3 + GameRandom::Draw() % 3;
        // DecideMove turns 2 into 1 and keeps him in place, then turns 1 into 0 and lets him act:
        // one move lost.
        trapped = 2;
        if (health < 1) {
            Die(nullptr, nullptr);
            Perceive();
        }
        // The room pointer was taken before Die, so this still clears the trap he stepped on,
        // whatever currentRoom is by now.
        room->hasTrap = false;
        ObjectManager::DestroyObject(room->trap);
        room->trap = nullptr;
        auto* burst = new ParticleEmitter(kTrapBurstFile);
        ObjectManager::CreateObject(burst, OBJ_WORLD_EMITTER, Vec2{transform.x, transform.y}, 50,
                                    Vec2{1.0f, 1.0f}, 0.0f, ResourceManager::GetTexture("plus"));
    }
}

bool Player::GoTo(int32_t room) {
    // A room he cannot leave toward (his own, or one with no door to it) means no move this
    // turn: the turn's movement has no door to walk him to.
    if (room == currentRoom || !LevelGraph::FindDoor(currentRoom, room) ||
        !LevelGraph::FindDoor(room, currentRoom)) {
        // walkState is left alone here; callers learn from the false result that they must plan
        // something else or let him stay.
        nextRoom = currentRoom;
        return false;
    }
    nextRoom = room;
    walkState = HeroWalkState::ToExitDoor;
    return true;
}

// A negative index means no move, and nextRoom keeps the current room that DecideMove put there.
void Player::PickCandidate() {
    boredTurns = -1;
    const int k = GameRandom::PickIndex(static_cast<int>(candidates.size()));
    if (k >= 0) GoTo(candidates[static_cast<size_t>(k)]);
}

// Picks an open neighbour, avoiding the recently occupied rooms and relaxing that rule one room at
// a time. With recentRooms {4, 2, 3} and neighbours 4 and 2, excluding three or two rooms leaves
// none; excluding only 4 leaves 2. In a dead end whose only neighbour is 4, the last pass excludes
// nothing and he turns back.
void Player::Wander() {
    const RoomNode* node = LevelGraph::Node(currentRoom);
    candidates.clear();
    if (!node) return;
    for (int excluded = 3; excluded >= 0 && candidates.empty(); --excluded) {
        for (int32_t l = 0; l < node->linkCount; ++l) {
            const int32_t m = node->neighbours[l];
            if (node->heroPass[l] != kOpen) continue;
            if (std::find(recentRooms, recentRooms + excluded, m) != recentRooms + excluded)
                continue;
            if (std::find(candidates.begin(), candidates.end(), m) == candidates.end())
                candidates.push_back(m);
        }
    }
    const int k = GameRandom::PickIndex(static_cast<int>(candidates.size()));
    if (k >= 0) GoTo(candidates[static_cast<size_t>(k)]);
}

bool Player::InExit() const {
    return currentRoom == LevelGraph::roomCount - 1;
}

bool Player::MeetsMinion() const {
    const Minion* minion = TheMinion();
    return minion && minion->node == currentRoom && !InExit();
}

// The minion is checked before any planning: meeting it ends the game, with no move chosen and no
// history recorded.
void Player::Decide() {
    if (MeetsMinion()) {
        Level::gameOver = true;
        return;
    }
    DecideMove();
    if (walkState == HeroWalkState::ToExitDoor)
        Log::Line("Hero heads for room: ", nextRoom);
    else
        Log::Line("Hero stays in room: ", currentRoom);
    // Shifted only after the decision, because Wander reads the older history. In room 5, {4, 2,
    // 3} becomes {5, 4, 2}; a turn spent in place enters the same room again.
    recentRooms[2] = recentRooms[1];
    recentRooms[1] = recentRooms[0];
    recentRooms[0] = currentRoom;
}

// Tries in order: sitting out a trap, healing, continuing a trip, exploring next door, a random
// choice among the open options, a trip to the frontier, and wandering. Since nextRoom starts as
// the current room, every early return without GoTo means he stays.
void Player::DecideMove() {
    nextRoom = currentRoom;
    if (trapped == 2) {
        trapped = 1;
        return;
    }
    if (trapped == 1) trapped = 0;

    // Healing takes two decisions: this one keeps him in place, and the next restores health and
    // goes on to choose a move. The counter then goes to 0 and at once to 1, so it reads 10 again
    // at the tenth decision after that, if none in between is lost to a trap.
    if (health < MaxHeal && turnsSinceHeal >= 10 && !healing) {
        healing = true;
        return;
    }
    if (healing) {
        health = MaxHeal;
        turnsSinceHeal = 0;
        healing = false;
    }
    turnsSinceHeal += 1;

    // A trip under way goes on; one whose path is gone is planned afresh below.
    if ((goal == HeroGoal::SeekObstacle && currentRoom != targetRoom && levers > 0) ||
        (goal == HeroGoal::SeekDoor && currentRoom != targetRoom && keys > 0)) {
        // PathStep returns the current room when no path is left; GoTo then refuses and planning
        // continues below.
        if (GoTo(PathStep())) return;
    }
    // While exploring, he keeps taking unvisited neighbours without weighing levers or keys, until
    // a find in CheckRoomItems clears the flag.
    if (goal == HeroGoal::Explore && !candidates.empty() && exploring) {
        PickCandidate();
        return;
    }

    // A lever is worth a trip only if some obstacle has not been seen closed since he found it.
    const bool obstacleOption = !knownObstacles.empty() && levers > 0 &&
                                std::any_of(knownObstacles.begin(), knownObstacles.end(),
                                            [](const KnownObstacle& o) { return !o.seenClosed; });
    const bool options[3] = {!candidates.empty(), obstacleOption, !knownDoors.empty() && keys > 0};
    int available[3];
    int n = 0;
    // Packs the usable options together so each gets an equal share. With candidates and a door
    // but no obstacle, available holds 1 and 3, n is 2, and a draw of 2 selects the door.
    for (int i = 0; i < 3; ++i)
        if (options[i]) available[n++] = i + 1;
    if (n > 0) {
        switch (available[GameRandom::RandomRange(1, n) - 1]) {
        case 1:
            exploring = true;
            goal = HeroGoal::Explore;
            PickCandidate();
            break;
        case 2: {
            goal = HeroGoal::SeekObstacle;
            // Never empty here, as obstacleOption required at least one such obstacle; the index
            // drawn below is therefore valid.
            std::vector<const KnownObstacle*> open;
            for (const KnownObstacle& o : knownObstacles)
                if (!o.seenClosed) open.push_back(&o);
            targetRoom =
                open[static_cast<size_t>(GameRandom::PickIndex(static_cast<int>(open.size())))]
                    ->from;
            GoTo(PathStep());
            break;
        }
        default:
            goal = HeroGoal::SeekDoor;
            targetRoom = knownDoors[static_cast<size_t>(
                                        GameRandom::PickIndex(static_cast<int>(knownDoors.size())))]
                             .from;
            GoTo(PathStep());
            break;
        }
        return;
    }

    // A frontier trip that has arrived, or whose path is gone, is over: pick another.
    if (goal == HeroGoal::SeekFrontier && GoTo(PathStep())) return;
    if (!frontier.empty()) {
        goal = HeroGoal::SeekFrontier;
        // The target is the visited side of the edge, since PathStep walks through visited rooms
        // only. Once he is there, Perceive lists the room behind as a candidate and exploring
        // takes over.
        targetRoom =
            frontier[static_cast<size_t>(GameRandom::PickIndex(static_cast<int>(frontier.size())))]
                .from;
        if (GoTo(PathStep())) return;
    }
    goal = HeroGoal::Wander;
    Wander();
}

// Depth-first search with its own stack over visited rooms and open links, keeping the first step
// of the shortest path found. A mark of 1 means the room is visited and not on the path being
// tried. Rooms on the stack are set to 0, which prevents cycles.
int32_t Player::PathStep() {
    if (targetRoom == currentRoom || !LevelGraph::Node(currentRoom)) return currentRoom;
    std::vector<int32_t> marks = visited;
    marks.resize(static_cast<size_t>(std::max<int32_t>(LevelGraph::roomCount, 0)), 0);
    auto marked = [&](int32_t room) {
        return room >= 0 && static_cast<size_t>(room) < marks.size() &&
               marks[static_cast<size_t>(room)] == 1;
    };
    auto setMark = [&](int32_t room, int32_t value) {
        if (room >= 0 && static_cast<size_t>(room) < marks.size())
            marks[static_cast<size_t>(room)] = value;
    };
    setMark(currentRoom, 0);

    struct Frame {
        int32_t room;
        int32_t cursor;    // index of the neighbour held; -1 when exhausted
        int32_t neighbour; // the room itself when exhausted
    };
    // The next usable neighbour below index `from`, scanning toward the first.
    auto advance = [&](Frame& f, int32_t from) {
        const RoomNode* node = LevelGraph::Node(f.room);
        // Scanning downward lets the cursor alone record progress: everything at or above it has
        // been tried.
        for (int32_t l = from - 1; node && l >= 0; --l) {
            const int32_t m = node->neighbours[l];
            if (node->heroPass[l] == kOpen && marked(m)) {
                f.cursor = l;
                f.neighbour = m;
                return;
            }
        }
        f.cursor = -1;
        f.neighbour = f.room;
    };
    auto makeFrame = [&](int32_t room) {
        Frame f{room, -1, room};
        const RoomNode* node = LevelGraph::Node(room);
        advance(f, node ? node->linkCount : 0);
        return f;
    };

    std::vector<Frame> stack;
    stack.push_back(makeFrame(currentRoom));
    if (stack[0].cursor < 0) return currentRoom;
    if (stack[0].neighbour == targetRoom) return targetRoom;

    // Larger than any path expected here, so the first one found replaces it. Length is the stack
    // size: a target next to the start is found with one frame, one step away.
    int32_t best = 9999;
    int32_t ties = 1;
    int32_t result = currentRoom;
    while (stack[0].cursor >= 0) {
        Frame& top = stack.back();
        if (top.cursor < 0) {
            // The room becomes free again so that other branches may pass through it. The loop
            // condition keeps the starting frame from being popped here, so a parent always
            // remains to advance.
            setMark(top.room, 1);
            stack.pop_back();
            advance(stack.back(), stack.back().cursor);
            continue;
        }
        if (top.neighbour == targetRoom) {
            const auto pathLength = static_cast<int32_t>(stack.size());
            if (pathLength < best) {
                best = pathLength;
                ties = 1;
                result = stack[0].neighbour;
            } else if (pathLength == best) {
                ties += 1;
                // The second equal path replaces the result one time in two, the third one time in
                // three, which gives equal paths about equal chances. Paths are counted, not first
                // steps: a neighbour that begins two of them is twice as likely.
                if (GameRandom::Draw() % ties == 0) result = stack[0].neighbour;
            }
            // Any other way on from this room would be longer, so its frame is finished.
            top.cursor = -1;
            top.neighbour = top.room;
            continue;
        }
        // A longer path than the best one found cannot win or tie: no need to walk it.
        if (static_cast<int32_t>(stack.size()) + 1 > best) {
            // With a best of 3, a stack of 2 may still tie by going one room deeper, but a stack
            // of 3 would need at least 4 steps.
            advance(top, top.cursor);
            continue;
        }
        const int32_t next = top.neighbour;
        // Marked before its frame is built, so the search below cannot come back to this room. The
        // push may move the stack's storage, so top must not be used after it.
        setMark(next, 0);
        stack.push_back(makeFrame(next));
    }
    return result;
}
