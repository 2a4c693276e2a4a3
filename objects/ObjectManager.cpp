#include "objects/ObjectManager.h"

#include "objects/Scene.h"
#include "objects/SpriteLayer.h"

#include <algorithm>

namespace ObjectManager {

std::list<GameObj*> objects;
std::list<GameObj*> pendingDelete;
int32_t nextId = 0;
Mesh* defaultMesh = nullptr;

namespace {

// Deletes every queued object: out of the live list (unless the whole list is about to be
// emptied anyway), out of its layer, then through its virtual destructor.
void DeletePending(bool unlist = true) {
    // Take the queue first: a destructor that destroys further objects queues them for the
    // next round instead of changing the list being walked.
    std::list<GameObj*> doomed;
    doomed.swap(pendingDelete);
    for (GameObj* obj : doomed) {
        if (unlist) objects.remove(obj);
        if (obj->layer != nullptr) obj->layer->Remove(obj);
        delete obj;
    }
}

} // namespace

GameObj* CreateObject(GameObj* obj, int32_t type, Vec2 position, int32_t depth, Vec2 scale,
                      float angle, Texture* texture, uint32_t colour) {
    if (obj == nullptr) return nullptr;
    obj->id = nextId++;
    obj->type = type;
    obj->depth = depth;
    obj->transform.x = position.x;
    obj->transform.y = position.y;
    obj->transform.scaleX = scale.x;
    obj->transform.scaleY = scale.y;
    obj->transform.angle = angle;
    obj->texture = texture;
    obj->color = colour;
    obj->alive = true;
    obj->active = true;
    obj->visible = true;
    obj->mesh = defaultMesh;
    objects.push_back(obj);
    if (const char* layerName = LayerNameForType(type)) Scene::AddToLayer(obj, layerName);
    obj->Init();
    return obj;
}

void DestroyObject(GameObj* obj) {
    if (obj == nullptr || !obj->alive) return;
    obj->alive = false;
    obj->Free();
    pendingDelete.push_back(obj);
}

void UpdateObjects() {
    DeletePending();
    // A std::list iterator stays valid while objects are appended behind it, so objects
    // created during the walk are reached in the same walk. Nothing is erased here.
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        GameObj* obj = *it;
        if (!obj->alive || !obj->active) continue;
        obj->Update();
        obj->UpdateAnimation();
        obj->states.Step();
    }
}

void DestroyAllObjects() {
    // Free() may create or destroy objects; walking by iterator keeps appended ones in reach.
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        GameObj* obj = *it;
        if (!obj->alive) continue;
        obj->alive = false;
        obj->Free();
        pendingDelete.push_back(obj);
    }
    // Every queued object is also in the live list, which is dropped as a whole here: deleting
    // them needs no search of it.
    std::list<GameObj*> listed;
    listed.swap(objects);
    DeletePending(false);
    // Whatever a destructor created or destroyed meanwhile goes as well, so that the next
    // state starts from an empty list.
    while (!objects.empty()) {
        GameObj* obj = objects.front();
        objects.pop_front();
        if (obj->alive) {
            obj->alive = false;
            obj->Free();
        }
        pendingDelete.remove(obj);
        if (obj->layer != nullptr) obj->layer->Remove(obj);
        delete obj;
    }
    pendingDelete.clear();
    nextId = 0;
}

void DestroyFrameObjects() {
    for (int32_t type :
         {static_cast<int32_t>(OBJ_NO_GOLD_MESSAGE), static_cast<int32_t>(OBJ_HERO_MARKER)}) {
        std::vector<GameObj*> found;
        CollectObjectsByType(found, type);
        for (GameObj* obj : found) {
            if (obj->layer != nullptr) obj->layer->Remove(obj);
            obj->layer = nullptr;
            DestroyObject(obj);
        }
    }
}

GameObj* FindObjectByType(int32_t type) {
    auto it = std::find_if(objects.begin(), objects.end(),
                           [type](const GameObj* obj) { return obj->type == type; });
    return it == objects.end() ? nullptr : *it;
}

GameObj* FindObjectById(int32_t id) {
    auto it = std::find_if(objects.begin(), objects.end(),
                           [id](const GameObj* obj) { return obj->id == id; });
    return it == objects.end() ? nullptr : *it;
}

void CollectObjectsByType(std::vector<GameObj*>& out, int32_t type) {
    for (GameObj* obj : objects)
        if (obj->type == type) out.push_back(obj);
}

} // namespace ObjectManager
