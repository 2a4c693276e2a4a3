#pragma once
// A named draw layer: its objects sorted by depth, drawn through the layer's camera.
// The layer does not own its objects; the ObjectManager does.
#include <cstdint>
#include <string>
#include <vector>

class Camera;
class GameObj;

class SpriteLayer {
  public:
    std::string name;
    int32_t depth = 0;
    Camera* camera = nullptr;
    std::vector<GameObj*> sprites; // ascending depth

    SpriteLayer() = default;
    SpriteLayer(const std::string& name, int32_t depth, Camera* camera);
    // Objects still listed forget the layer, so a layer cleared before the objects are
    // deleted leaves no dangling pointer behind.
    virtual ~SpriteLayer();
    SpriteLayer(const SpriteLayer&) = delete;
    SpriteLayer& operator=(const SpriteLayer&) = delete;

    // Appends the object, sets its layer to this one and re-sorts by depth; objects of one
    // depth keep the order they were added in.
    void Add(GameObj* obj);
    // Erases the object from the list (no-op when it is not listed).
    void Remove(GameObj* obj);
    // Draws the visible live objects in order; drops dead ones from the list as it meets them.
    virtual void Draw();
};
