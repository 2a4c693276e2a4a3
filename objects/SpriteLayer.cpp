#include "objects/SpriteLayer.h"

#include "objects/GameObj.h"

#include <algorithm>

SpriteLayer::SpriteLayer(const std::string& layerName, int32_t layerDepth, Camera* layerCamera)
    : name(layerName), depth(layerDepth), camera(layerCamera) {}

SpriteLayer::~SpriteLayer() {
    for (GameObj* obj : sprites)
        if (obj != nullptr && obj->layer == this) obj->layer = nullptr;
}

void SpriteLayer::Add(GameObj* obj) {
    if (obj == nullptr) return;
    sprites.push_back(obj);
    obj->layer = this;
    // Stable, so that objects of one depth keep the order they were added in and overlapping
    // sprites do not swap places whenever another object joins the layer.
    std::stable_sort(sprites.begin(), sprites.end(), [](const GameObj* a, const GameObj* b) {
        // Null entries (never added by the game, but tolerated by the draw) sort first.
        if (a == nullptr || b == nullptr) return a == nullptr && b != nullptr;
        return a->depth < b->depth;
    });
}

void SpriteLayer::Remove(GameObj* obj) {
    auto it = std::find(sprites.begin(), sprites.end(), obj);
    if (it != sprites.end()) sprites.erase(it);
}

void SpriteLayer::Draw() {
    for (size_t i = 0; i < sprites.size();) {
        GameObj* obj = sprites[i];
        if (obj == nullptr) {
            ++i;
            continue;
        }
        if (!obj->alive) {
            sprites.erase(sprites.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (obj->visible) obj->Draw(camera);
        ++i;
    }
}
