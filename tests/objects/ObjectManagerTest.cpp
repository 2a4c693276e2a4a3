// The object manager's life cycle: creation, the update walk, deferred deletion, finding
// objects, and the layers they are drawn through.
#include "ObjectsTestSupport.h"

#include "objects/Camera.h"
#include "objects/SpriteLayer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using objtest::SceneFixture;

// Shared log of all probes, in the order of the calls. The tests compare it whole, so an
// unexpected extra call fails as surely as a missing one.
std::vector<std::string> events;

// Records what happens to it in the shared event list, and can run a hook in its Update.
class Probe : public GameObj {
  public:
    std::string name;
    // A plain function pointer, so a hook cannot capture anything; whatever it needs has to come
    // from the probe itself, such as the object in other.
    void (*onUpdate)(Probe*) = nullptr;
    Probe* other = nullptr;

    explicit Probe(std::string n = "probe") : name(std::move(n)) {}
    // Logged apart from Free, so that tests can tell the moment destruction is requested from the
    // moment the memory goes.
    ~Probe() override { events.push_back("delete " + name); }
    void Init() override { events.push_back("init " + name); }
    void Update() override {
        events.push_back("update " + name);
        if (onUpdate) onUpdate(this);
    }
    void Draw(Camera*) override { events.push_back("draw " + name); }
    void Free() override { events.push_back("free " + name); }
};

Probe* MakeProbe(const std::string& name, int32_t type = OBJ_HUD_SPRITE, int32_t depth = 0) {
    return ObjectManager::Create(new Probe(name), type, Vec2{1, 2}, depth, Vec2{3, 4}, 5.0f);
}

SpriteLayer* Hud() {
    return Scene::FindLayer("hud");
}

// Compares pointers without reading obj, and searches the layer's own list rather than trusting
// obj->layer.
bool Listed(SpriteLayer* layer, GameObj* obj) {
    for (GameObj* o : layer->sprites)
        if (o == obj) return true;
    return false;
}

class ObjectManagerTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The previous test's tear-down deletes its probes, and their destructors write to the log
        // after that test has ended.
        events.clear();
    }
};

TEST_F(ObjectManagerTest, CreationSetsPlacementFlagsLayerAndCallsInitLast) {
    struct Checker : Probe {
        bool inLayerAtInit = false;
        Checker() : Probe("c") {}
        // Init may rely on the layer, the alive flag and the id, so all three have to be set
        // before it is called. The flag is checked after Create returns.
        void Init() override { inLayerAtInit = layer != nullptr && alive && id == 0; }
    };
    auto* c = ObjectManager::Create(new Checker, OBJ_HUD_SPRITE, Vec2{1, 2}, 7, Vec2{3, 4}, 5.0f,
                                    nullptr, 0x80FF0000);
    EXPECT_TRUE(c->inLayerAtInit);
    EXPECT_EQ(c->transform.x, 1.0f);
    EXPECT_EQ(c->transform.y, 2.0f);
    EXPECT_EQ(c->transform.scaleX, 3.0f);
    EXPECT_EQ(c->transform.scaleY, 4.0f);
    EXPECT_EQ(c->transform.angle, 5.0f);
    EXPECT_EQ(c->depth, 7);
    EXPECT_EQ(c->color, 0x80FF0000u);
    EXPECT_TRUE(c->alive && c->active && c->visible);
    // Passing a colour does not by itself turn tinting on.
    EXPECT_FALSE(c->tinted || c->hovered || c->animPlaying);
    EXPECT_EQ(c->layer, Hud());
    // A null object gives null back and uses up no id: nextId is still 1 after the one real
    // creation.
    EXPECT_EQ(ObjectManager::CreateObject(nullptr, OBJ_HUD_SPRITE, {}, 0, {}), nullptr);
    EXPECT_EQ(ObjectManager::nextId, 1);
}

TEST_F(ObjectManagerTest, TypesGoToTheirLayers) {
    const struct {
        int32_t type;
        const char* layer; // null: in no layer
    } cases[] = {
        {OBJ_PARALLAX_BACKGROUND, "worldParalax"},
        {OBJ_BACKGROUND, "world"},
        {OBJ_PLAY_BUTTON, "world"},
        {OBJ_HERO, "world_no_lights"},
        {OBJ_WORLD_EMITTER, "world_no_lights"},
        {OBJ_HUD_EMITTER, "hud"},
        {OBJ_CURSOR, "hud"},
        {OBJ_WATER, nullptr}, // "water_layer" is never created
    };
    for (const auto& c : cases) {
        GameObj* obj = MakeProbe("t", c.type);
        SCOPED_TRACE(c.type);
        // A type whose layer does not exist is still created; it just belongs to no layer.
        if (c.layer == nullptr) {
            EXPECT_EQ(obj->layer, nullptr);
        } else {
            ASSERT_NE(obj->layer, nullptr);
            EXPECT_EQ(obj->layer->name, c.layer);
        }
    }
}

TEST_F(ObjectManagerTest, ObjectDestroyedDuringTheWalkIsNotUpdatedDrawnOrDeletedUntilNextFrame) {
    Probe* a = MakeProbe("a");
    Probe* b = MakeProbe("b");
    a->other = b;
    a->onUpdate = [](Probe* self) {
        ObjectManager::DestroyObject(self->other);
        // The hook must run only once. By a's next update b has been deleted, and other would
        // point to freed memory.
        self->onUpdate = nullptr;
    };
    events.clear();

    ObjectManager::UpdateObjects();
    // Free runs at once, inside a's update. The walk then reaches b, finds it destroyed and skips
    // its Update.
    EXPECT_EQ(events, (std::vector<std::string>{"update a", "free b"}));
    EXPECT_TRUE(Listed(Hud(), b)); // still listed until the layer draws
    // Lookups still return b, because it stays in the object list until it is deleted.
    EXPECT_EQ(ObjectManager::FindObjectById(b->id), b);

    events.clear();
    Hud()->Draw();
    EXPECT_EQ(events, (std::vector<std::string>{"draw a"}));
    // Drawing the layer also drops destroyed objects from its list.
    EXPECT_FALSE(Listed(Hud(), b));

    events.clear();
    ObjectManager::UpdateObjects();
    // Pending deletions come at the start of the walk, before any update, so a pointer to b stays
    // valid for the whole frame in which it was destroyed.
    EXPECT_EQ(events, (std::vector<std::string>{"delete b", "update a"}));
    EXPECT_EQ(ObjectManager::objects.size(), 1u);
}

TEST_F(ObjectManagerTest, DeletionAlsoTakesTheObjectOutOfItsLayer) {
    Probe* a = MakeProbe("a");
    ObjectManager::DestroyObject(a);
    ObjectManager::DestroyObject(a); // second request ignored
    ObjectManager::DestroyObject(nullptr);
    EXPECT_EQ(std::count(events.begin(), events.end(), "free a"), 1);
    // No layer is drawn in between here, so the deletion itself has to remove the layer's pointer;
    // otherwise the next draw would read freed memory.
    ObjectManager::UpdateObjects();
    EXPECT_TRUE(Hud()->sprites.empty());
    EXPECT_TRUE(ObjectManager::objects.empty());
}

TEST_F(ObjectManagerTest, ObjectsCreatedDuringTheWalkAreUpdatedInTheSameWalk) {
    Probe* a = MakeProbe("a");
    MakeProbe("b");
    a->onUpdate = [](Probe* self) {
        MakeProbe("child");
        self->onUpdate = nullptr;
    };
    events.clear();
    ObjectManager::UpdateObjects();
    // The child joins the end of the list, after b, and the walk still reaches it. The walk
    // therefore has to cope with a list that grows under it.
    EXPECT_EQ(events,
              (std::vector<std::string>{"update a", "init child", "update b", "update child"}));
}

TEST_F(ObjectManagerTest, InactiveObjectsAreSkipped) {
    Probe* a = MakeProbe("a");
    a->active = false;
    events.clear();
    ObjectManager::UpdateObjects();
    EXPECT_TRUE(events.empty());
}

TEST_F(ObjectManagerTest, FindReturnsTheOldestMatchIncludingDestroyedOnes) {
    Probe* first = MakeProbe("first", OBJ_ARMY);
    // Kept aside because first is deleted before this id is looked up again.
    const int32_t firstId = first->id;
    Probe* second = MakeProbe("second", OBJ_ARMY);
    MakeProbe("other", OBJ_CURSOR);
    ObjectManager::DestroyObject(first);
    // A destroyed object still counts as a match until the next walk deletes it, so callers that
    // need a live one must check alive themselves.
    EXPECT_EQ(ObjectManager::FindObjectByType(OBJ_ARMY), first);
    std::vector<GameObj*> found;
    ObjectManager::CollectObjectsByType(found, OBJ_ARMY);
    EXPECT_EQ(found, (std::vector<GameObj*>{first, second}));

    ObjectManager::UpdateObjects();
    EXPECT_EQ(ObjectManager::FindObjectByType(OBJ_ARMY), second);
    EXPECT_EQ(ObjectManager::FindObjectById(second->id), second);
    EXPECT_EQ(ObjectManager::FindObjectById(firstId), nullptr);
    EXPECT_EQ(ObjectManager::FindObjectByType(OBJ_MINION), nullptr);
}

TEST_F(ObjectManagerTest, DestroyAllFreesEveryLiveObjectOnceAndRestartsIds) {
    MakeProbe("a");
    Probe* b = MakeProbe("b");
    MakeProbe("c");
    ObjectManager::DestroyObject(b);
    events.clear();
    ObjectManager::DestroyAllObjects();
    // b had its Free before the log was cleared, so it shows up only as a deletion, and first,
    // since it was already pending. Every Free comes before the first delete, so a Free can still
    // reach the other objects.
    EXPECT_EQ(events,
              (std::vector<std::string>{"free a", "free c", "delete b", "delete a", "delete c"}));
    EXPECT_TRUE(ObjectManager::objects.empty());
    EXPECT_TRUE(ObjectManager::pendingDelete.empty());
    EXPECT_TRUE(Hud()->sprites.empty());
    EXPECT_EQ(MakeProbe("next")->id, 0);
}

TEST_F(ObjectManagerTest, FrameObjectsLeaveTheirLayerAtOnce) {
    Probe* gold = MakeProbe("gold", OBJ_NO_GOLD_MESSAGE);
    Probe* marker = MakeProbe("marker", OBJ_HERO_MARKER);
    Probe* keep = MakeProbe("keep", OBJ_HUD_SPRITE);
    // Ends the objects of certain types, here the message and the marker but not the plain HUD
    // sprite. Unlike DestroyObject, it takes them off their layer without waiting for a draw.
    ObjectManager::DestroyFrameObjects();
    EXPECT_FALSE(gold->alive);
    EXPECT_FALSE(marker->alive);
    EXPECT_TRUE(keep->alive);
    EXPECT_FALSE(Listed(Hud(), gold));
    EXPECT_FALSE(Listed(Scene::FindLayer("world_no_lights"), marker));
    ObjectManager::UpdateObjects();
    // The two were still held in the object list until this walk deleted them.
    EXPECT_EQ(ObjectManager::objects.size(), 1u);
}

TEST_F(ObjectManagerTest, LayerKeepsDepthOrderAndSkipsInvisibleObjects) {
    MakeProbe("d10", OBJ_HUD_SPRITE, 10);
    MakeProbe("d1", OBJ_HUD_SPRITE, 1);
    Probe* hidden = MakeProbe("hidden", OBJ_HUD_SPRITE, 3);
    MakeProbe("d5", OBJ_HUD_SPRITE, 5);
    hidden->visible = false;
    events.clear();
    Hud()->Draw();
    EXPECT_EQ(events, (std::vector<std::string>{"draw d1", "draw d5", "draw d10"}));
    // Being invisible only skips the draw. The object keeps its place in the layer and can be
    // shown again.
    EXPECT_TRUE(Listed(Hud(), hidden));
}

TEST_F(ObjectManagerTest, ObjectsOfOneDepthDrawInTheOrderTheyWereAdded) {
    // Enough objects for the sort to leave its small-list path: overlapping sprites of one
    // depth must not swap places whenever another object joins the layer.
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        const int32_t depth = i % 2 == 0 ? 4 : 2;
        MakeProbe(std::to_string(i), OBJ_HUD_SPRITE, depth);
    }
    // The expected order is all of depth 2 first (1, 3, ... 39), then depth 4 (0, 2, ... 38), each
    // in order of creation.
    for (int32_t depth : {2, 4})
        for (int i = 0; i < 40; ++i)
            if ((i % 2 == 0 ? 4 : 2) == depth) expected.push_back("draw " + std::to_string(i));
    events.clear();
    Hud()->Draw();
    EXPECT_EQ(events, expected);
}

TEST_F(ObjectManagerTest, ClearingTheSceneBeforeTheObjectsLeavesNoDanglingLayer) {
    Probe* a = MakeProbe("a");
    Scene::Clear();
    // Clearing the scene resets the layer pointer of objects that outlive it, which is what lets
    // the two be torn down in either order.
    EXPECT_EQ(a->layer, nullptr);
    ObjectManager::DestroyAllObjects(); // must not touch the deleted layer
    EXPECT_TRUE(ObjectManager::objects.empty());
}

} // namespace
