#pragma once
// Shared set-up of the forces tests: the scene layers without a GL context, a 1/60 s frame, a
// small dungeon loaded from a scratch level file, the level's minion, cursor, reserve army and
// HUD buttons made as the level state makes them, and input driven by hand.
#include "app/FrameRateController.h"
#include "app/Input.h"
#include "forces/Army.h"
#include "forces/Cursor.h"
#include "forces/ForcesHooks.h"
#include "forces/Minion.h"
#include "graphics/Texture.h"
#include "hero/TurnClock.h"
#include "levels/LevelContext.h"
#include "levels/LevelGraph.h"
#include "levels/Room.h"
#include "menus/Achievements.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"
#include "resources/AssetPaths.h"
#include "resources/ResourceManager.h"

#include "support/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace forcestest {

// One link of the test dungeon: from room a to room b with a link kind.
struct Link {
    int32_t a, b, kind;
};

struct RoomRect {
    float x, y, w, h;
};

// The dungeon most tests use:
//
//     [0] --1-- [1] --7 (repaired bridge)-- [2]
//                |                           |
//                9 (blocked path)            6 (broken bridge)
//                |                           |
//               [3] -------------------------+
//                |
//                8 (locked door)
//                |
//               [4]
inline const std::vector<RoomRect>& DungeonRooms() {
    static const std::vector<RoomRect> rooms = {{-450, 250, 200, 150},
                                                {-150, 250, 200, 150},
                                                {150, 250, 200, 150},
                                                {-150, 0, 200, 150},
                                                {-150, -250, 200, 150}};
    return rooms;
}
inline const std::vector<Link>& DungeonLinks() {
    static const std::vector<Link> links = {{0, 1, 1}, {1, 2, 7}, {1, 3, 9}, {2, 3, 6}, {3, 4, 8}};
    return links;
}

// The text of a level file for the rooms and (two-way) links; each door point lies 40 % of
// the way from a room's centre toward its neighbour's.
inline std::string LevelFileText(const std::vector<RoomRect>& rooms,
                                 const std::vector<Link>& links) {
    int32_t doorCount = 0;
    std::ostringstream body;
    for (size_t r = 0; r < rooms.size(); ++r) {
        std::vector<std::pair<int32_t, int32_t>> out; // neighbour, kind
        for (const Link& l : links) {
            if (l.a == static_cast<int32_t>(r)) out.push_back({l.b, l.kind});
            if (l.b == static_cast<int32_t>(r)) out.push_back({l.a, l.kind});
        }
        doorCount += static_cast<int32_t>(out.size());
        const RoomRect& rr = rooms[r];
        body << r << ' ' << rr.x << ' ' << rr.y << ' ' << rr.w << ' ' << rr.h << ' ' << out.size();
        for (auto& o : out)
            body << ' ' << o.first;
        body << " \n";
        for (size_t i = 0; i < out.size(); ++i)
            body << (i ? " " : "") << out[i].second;
        body << " \n";
        for (size_t i = 0; i < out.size(); ++i) {
            const RoomRect& to = rooms[static_cast<size_t>(out[i].first)];
            body << (i ? " " : "") << rr.x + (to.x - rr.x) * 0.4f << ' '
                 << rr.y + (to.y - rr.y) * 0.4f;
        }
        body << " \n\n";
    }
    std::ostringstream text;
    text << rooms.size() - 1 << ' ' << doorCount << " \n" << body.str();
    return text.str();
}

using testsupport::FakeTextures;

class ForcesFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::SetUpGameLayers();
        char pattern[] = "/tmp/pw_forces_XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directories(root + "/level_data");
        std::filesystem::create_directories(root + "/assets");
        // The shipped particle descriptions, so that the effects live as long as in the game.
        std::filesystem::copy(std::string(PENNYWICK_SOURCE_DIR) + "/assets/particles",
                              root + "/assets/particles", std::filesystem::copy_options::recursive);
        AssetPaths::SetRoot(root);
        Input::Reset();
        Input::hasFocus = true;
        TurnClock::Reset();
        TurnClock::turnPhase = TurnPhase::Planning;
        ForcesHooks::addAchievement = [](const std::string& key, int32_t amount) {
            menus::Achievements::Add(key, amount);
            menus::Achievements::TryUnlock(key);
        };
        for (const char* name :
             {"cursor", "minion", "goblin_unit", "orc_unit", "troll_unit", "key_butt", "lever_butt",
              "trap_butt", "end_turn", "barracks", "tools"})
            AddAnimation(name, name == std::string("cursor") ? 3 : 2);
        AddAnimation("key_open_anim", 14);
        AddAnimation("repair_bridge_anim", 14);
        AddAnimation("open_blocked_path_anim", 10);
    }

    void TearDown() override {
        LevelGraph::FreeLevel();
        ObjectManager::DestroyAllObjects();
        Scene::Clear();
        for (auto& entry : ResourceManager::animations)
            delete entry.second;
        ResourceManager::animations.clear();
        ResourceManager::textures.clear();
        menus::Achievements::Reset();
        ForcesHooks::Reset();
        TurnClock::Reset();
        Input::Reset();
        Level::Reset();
        AssetPaths::SetRoot(".");
        std::filesystem::remove_all(root);
        FrameRateController::frameTime = 0.0;
    }

    // An animation of n frames of 0.1 s under the name, as the resource manager keeps them.
    Animation* AddAnimation(const std::string& name, int32_t n) {
        auto* a = new Animation;
        a->name = name;
        a->frameCount = n;
        for (int32_t i = 0; i < n; ++i) {
            a->frames.push_back(textures.Get(nextTexture++));
            a->durations.push_back(0.1f);
            a->totalDuration += 0.1f;
        }
        ResourceManager::animations[name] = a;
        return a;
    }

    // Gives a texture key a picture, so that objects drawn with it count as textured.
    Texture* AddTexture(const std::string& key) {
        Texture* t = textures.Get(nextTexture++);
        ResourceManager::textures[key] = t;
        return t;
    }

    // Writes and loads the dungeon (the rooms become objects 0..n-1).
    void LoadDungeon(const std::vector<RoomRect>& rooms = DungeonRooms(),
                     const std::vector<Link>& links = DungeonLinks()) {
        std::ofstream(root + "/level_data/test.data", std::ios::binary)
            << LevelFileText(rooms, links);
        ASSERT_EQ(LevelGraph::LoadLevel("test.data"), 0);
    }

    // The level's forces as the level state creates them: minion in minionRoom, cursor,
    // reserve army in room 0, the HUD buttons and panel areas.
    void CreateForces(int32_t minionRoom = 1) {
        auto* m = new Minion();
        m->node = m->target = minionRoom;
        minion = ObjectManager::Create(m, OBJ_MINION, Vec2{0, 0}, 12, Vec2{40, 40});
        cursor = ObjectManager::Create(new Cursor(), OBJ_CURSOR, Vec2{0, 0}, 1000, Vec2{60, 60},
                                       0.0f, nullptr, 0xFF000000);
        Level::cursor = cursor;
        cursor->minion = minion;
        const GameObj* room0 = ObjectManager::FindObjectById(0);
        reserve = ObjectManager::Create(new Army(), OBJ_RESERVE_ARMY,
                                        Vec2{room0->transform.x, room0->transform.y}, 15,
                                        Level::unitSize);
        reserve->expanded = true;
        cursor->reserveArmy = reserve;
        cursor->goblinButton = Button(OBJ_GOBLIN_BUTTON, -280, -240, 50, "goblin_unit");
        cursor->orcButton = Button(OBJ_ORC_BUTTON, -220, -240, 50, "orc_unit");
        cursor->trollButton = Button(OBJ_TROLL_BUTTON, -160, -240, 50, "troll_unit");
        cursor->leverButton = Button(OBJ_LEVER_BUTTON, 170, -240, 70, "lever_butt");
        cursor->keyButton = Button(OBJ_KEY_BUTTON, 230, -240, 70, "key_butt");
        cursor->trapButton = Button(OBJ_TRAP_BUTTON, 290, -240, 70, "trap_butt");
        cursor->endTurnButton = Button(OBJ_END_TURN_BUTTON, 3, -335, 245, "end_turn", 47);
        cursor->barracksButton = Button(OBJ_BARRACKS_BUTTON, -216, -315, 75, "barracks");
        cursor->toolsButton = Button(OBJ_TOOLS_BUTTON, 223, -311, 75, "tools");
        cursor->ShowBarracksPanel(false);
        cursor->ShowToolsPanel(false);
        Panel(OBJ_HUD_PANEL_ALWAYS, 0, -350, 600, 80);
        Panel(OBJ_HUD_PANEL_BARRACKS, -220, -240, 180, 60);
        Panel(OBJ_HUD_PANEL_TOOLS, 230, -238, 180, 60);
    }

    GameObj* Button(int32_t type, float x, float y, float w, const char* anim, float h = 0) {
        GameObj* b = ObjectManager::CreateObject(new GameObj(), type, Vec2{x, y}, 22,
                                                 Vec2{w, h > 0 ? h : w});
        b->SetAnimation(anim, false, false);
        return b;
    }

    void Panel(int32_t type, float x, float y, float w, float h) {
        GameObj* p = ObjectManager::CreateObject(new GameObj(), type, Vec2{x, y}, 10, Vec2{w, h},
                                                 0.0f, nullptr, 0xFF000000);
        p->visible = false;
    }

    // One frame of the cursor as the level runs it: the pointer frame is put back, then every
    // object updates; the input of the frame is whatever the test set before.
    void Frame() {
        ObjectManager::DestroyFrameObjects();
        if (cursor) cursor->SetFrame(0);
        if (cursor) cursor->UpdateFlyingUnits();
        ObjectManager::UpdateObjects();
        // The next frame's input starts from "held" / "up".
        for (uint8_t& b : Input::mouseButtons)
            if (b == 2) b = 1;
        for (uint8_t& k : Input::keys)
            if (k == 2) k = 1;
    }

    void Point(float x, float y) {
        Input::mouseX = x;
        Input::mouseY = y;
    }
    // A press this frame and a release before the next: one frame with the button state 2.
    void Click(int button, float x, float y) {
        Point(x, y);
        Input::mouseButtons[button] = 2;
        Frame();
        Input::mouseButtons[button] = 0;
    }
    void LeftClick(float x, float y) { Click(Input::MOUSE_LEFT, x, y); }
    void RightClick(float x, float y) { Click(Input::MOUSE_RIGHT, x, y); }
    void PressKey(int key) {
        Input::keys[key] = 2;
        Frame();
        Input::keys[key] = 0;
    }
    void Hold(int key, bool down) { Input::keys[key] = down ? 1 : 0; }

    Room* RoomAt(int32_t id) { return FindRoom(id); }
    // The centre of a room (world and screen coincide with the default cameras).
    Vec2 Centre(int32_t id) {
        const Room* r = RoomAt(id);
        return Vec2{r->transform.x, r->transform.y};
    }

    int32_t Progress(const std::string& key) { return menus::Achievements::Get(key).current; }

    // Objects of a type, in creation order.
    static std::vector<GameObj*> OfType(int32_t type) {
        std::vector<GameObj*> out;
        ObjectManager::CollectObjectsByType(out, type);
        std::vector<GameObj*> alive;
        for (GameObj* o : out)
            if (o->alive) alive.push_back(o);
        return alive;
    }

    std::string root;
    FakeTextures textures;
    size_t nextTexture = 0;
    Minion* minion = nullptr;
    Cursor* cursor = nullptr;
    Army* reserve = nullptr;
};

} // namespace forcestest
