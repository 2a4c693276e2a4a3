#include "levels/LevelLights.h"

#include <cstdint>
#include <fstream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/GameRandom.h"
#include "app/Log.h"
#include "graphics/Light.h"
#include "levels/LevelGraph.h"
#include "objects/Scene.h"
#include "resources/AssetPaths.h"

namespace LevelLights {

std::string currentFile;

namespace {

// More lights than this in one file is taken for a damaged count.
constexpr long long kMaxLights = 10000;

// One keyed value: the key word is read and not looked at.
template <class T> bool Keyed(std::istream& in, T& value) {
    std::string key;
    return static_cast<bool>(in >> key >> value);
}

// Two or three components, each followed by one separator character but the last.
template <class T> bool KeyedList(std::istream& in, T* values, int count) {
    std::string key;
    if (!(in >> key)) return false;
    for (int i = 0; i < count; ++i) {
        if (i > 0) in.get();
        if (!(in >> values[i])) return false;
    }
    return true;
}

uint32_t Pack(long long r, long long g, long long b) {
    auto channel = [](long long v) { return static_cast<uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return 0xFF000000u + channel(r) * 65536u + channel(g) * 256u + channel(b);
}

float RandomPulseDuration() {
    return 5.0f + 10.0f * static_cast<float>(GameRandom::EffectDraw()) /
                      static_cast<float>(GameRandom::kRandMax);
}

Mesh* ShapeMesh(int32_t shape) {
    auto found = Scene::lightMeshes.find(shape);
    return found == Scene::lightMeshes.end() ? nullptr : found->second;
}

// Reads one light; null when the file stops making sense.
Light* ReadLight(std::istream& in, long long& parentId) {
    long long id = 0, room = 0, pulse = 0, shape = 0, archetype = 0;
    float position[2] = {}, size[2] = {};
    float angle = 0.0f;
    long long colour[3] = {};
    bool visible = false;
    if (!Keyed(in, id) || !Keyed(in, room) || !KeyedList(in, position, 2) ||
        !KeyedList(in, size, 2) || !Keyed(in, angle) || !KeyedList(in, colour, 3) ||
        !Keyed(in, pulse) || !Keyed(in, shape) || !Keyed(in, archetype) || !Keyed(in, visible) ||
        !Keyed(in, parentId))
        return nullptr;

    auto* light = new Light();
    light->x = position[0];
    light->y = position[1];
    light->startWidth = light->width = size[0];
    light->startHeight = light->height = size[1];
    light->targetWidth = light->targetHeight = 0.0f;
    light->color = light->drawColor = Pack(colour[0], colour[1], colour[2]);
    light->id = static_cast<int32_t>(id);
    light->room = static_cast<int32_t>(room);
    light->drawX = light->x;
    light->drawY = light->y;
    light->angle = angle;
    light->pulse = pulse >= 0 && pulse <= 2 ? static_cast<int32_t>(pulse) : LIGHT_GROWING;
    light->shape = shape >= 0 && shape <= 8 ? static_cast<int32_t>(shape) : 0;
    light->archetype = archetype >= 0 && archetype <= 2 ? static_cast<int32_t>(archetype) : 0;
    light->on = visible;
    light->pulseTime = 0.0f;
    light->pulseDuration = RandomPulseDuration();
    light->mesh = ShapeMesh(light->shape);
    light->parent = nullptr;
    if (light->pulse != LIGHT_STATIC) {
        light->pulse = GameRandom::EffectDraw() % 2 ? LIGHT_GROWING : LIGHT_SHRINKING;
        light->StartPulse();
    }
    return light;
}

// A parent id names a light unless it is one of the small negative numbers that mean none
// (written as -1, and as their unsigned wrap-around by older tools).
bool NamesParent(long long parentId) {
    if (parentId >= -10 && parentId <= -1) return false;
    if (parentId >= 4294967286LL && parentId <= 4294967295LL) return false;
    return true;
}

} // namespace

bool LoadLights(const std::string& path) {
    // A path from the working folder (".\\level_data\\...") is taken from the asset root.
    std::string native = AssetPaths::Native(path);
    if (native.rfind("./", 0) == 0) native = AssetPaths::Root() + native.substr(1);
    std::ifstream in(native);
    if (!in) {
        Log::Write("WARNING LevelLights::LoadLights: cannot open " + path);
        return false;
    }
    currentFile = path;

    long long count = 0;
    bool roomLightsOn = true;
    if (!Keyed(in, count) || count < 0) count = 0;
    if (count > kMaxLights) {
        Log::Line("WARNING LevelLights::LoadLights: ", count, " lights is more than ", kMaxLights,
                  "; reading ", kMaxLights);
        count = kMaxLights;
    }
    if (!Keyed(in, roomLightsOn)) roomLightsOn = true;

    std::vector<Light*> added;
    std::vector<std::pair<Light*, long long>> parents;
    for (long long i = 0; i < count; ++i) {
        long long parentId = -1;
        Light* light = ReadLight(in, parentId);
        if (!light) {
            Log::Line("WARNING LevelLights::LoadLights: ", path, " stops making sense at light ",
                      i);
            break;
        }
        Scene::lights.push_back(light);
        added.push_back(light);
        if (NamesParent(parentId)) parents.emplace_back(light, parentId);
    }

    // A parent is the first light of the scene with that id (one look-up each, so a file of
    // thousands of children costs no more than reading it).
    if (!parents.empty()) {
        std::unordered_map<long long, Light*> byId;
        byId.reserve(Scene::lights.size());
        for (Light* candidate : Scene::lights)
            byId.emplace(candidate->id, candidate);
        for (auto& [light, parentId] : parents) {
            const auto found = byId.find(parentId);
            if (found != byId.end()) light->parent = found->second;
        }
    }

    for (Light* light : added)
        if (light->room >= 0 && light->room < LevelGraph::roomCount) light->on = roomLightsOn;
    Scene::SwitchLights(0, true);
    return true;
}

} // namespace LevelLights
