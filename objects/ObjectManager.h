#pragma once
// The one process-wide list of live scene objects. Objects are created through it, updated
// once per frame, destroyed on request and deleted at the start of the next update, never in
// the middle of the update walk or a draw.
#include "objects/GameObj.h"
#include "objects/Transform.h"

#include <cstdint>
#include <list>
#include <vector>

class Mesh;
class Texture;

namespace ObjectManager {

extern std::list<GameObj*> objects;       // live list, creation order
extern std::list<GameObj*> pendingDelete; // destroyed, not yet deleted
extern int32_t nextId;
extern Mesh* defaultMesh; // unit quad; set by the states' Init from the graphics system

// Takes an object already constructed by its class: gives it the next id and its placement,
// makes it alive, active and visible, lists it, puts it in the layer its type names and calls
// its Init(). Returns the object, or null (doing nothing) for a null object.
GameObj* CreateObject(GameObj* obj, int32_t type, Vec2 position, int32_t depth, Vec2 scale,
                      float angle = 0.0f, Texture* texture = nullptr, uint32_t colour = 0xFFFFFFFF);

// Typed convenience over CreateObject: returns the object as its own class.
template <class T>
T* Create(T* obj, int32_t type, Vec2 position, int32_t depth, Vec2 scale, float angle = 0.0f,
          Texture* texture = nullptr, uint32_t colour = 0xFFFFFFFF) {
    return static_cast<T*>(CreateObject(obj, type, position, depth, scale, angle, texture, colour));
}

// Marks the object dead, calls its Free() and queues it. Ignores null and dead objects.
void DestroyObject(GameObj* obj);

// Once per frame: deletes the queued objects, then updates every alive and active object in
// creation order (Update, animation step, state-machine step). Objects created during the
// walk are reached in the same walk.
void UpdateObjects();

// Destroys and deletes every object and restarts ids at 0 (a state's Free).
void DestroyAllObjects();

// Destroys the one-frame objects (types 38 and 39), taking them out of their layers at once.
void DestroyFrameObjects();

// First object of the live list (creation order) with this type / id, dead-but-not-yet-
// deleted ones included; null if none.
GameObj* FindObjectByType(int32_t type);
GameObj* FindObjectById(int32_t id);
// Appends every object of the live list with this type, in order.
void CollectObjectsByType(std::vector<GameObj*>& out, int32_t type);

} // namespace ObjectManager
