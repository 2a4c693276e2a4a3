#include "objects/Scene.h"

#include "app/FrameRateController.h"
#include "app/GameRandom.h"
#include "graphics/ColourLerp.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/Light.h"
#include "graphics/LightShapes.h"
#include "graphics/Mesh.h"
#include "graphics/Program.h"
#include "graphics/Renderer.h"
#include "graphics/Texture.h"
#include "objects/Camera.h"
#include "objects/GameObj.h"
#include "objects/ObjectManager.h"
#include "objects/SpriteLayer.h"
#include "objects/Transform.h"
#include "resources/ResourceManager.h"

#include <algorithm>
#include <cmath>

namespace Scene {

std::vector<SpriteLayer*> layers;
std::vector<Camera*> cameras;
std::vector<Light*> lights;
std::map<int32_t, Mesh*> lightMeshes;
Texture* lightTarget = nullptr;
Texture* blackTexture = nullptr;
float blinkTimer = 0.0f;
int32_t setupCount = 0;
bool lightMapReady = false;

namespace {
constexpr const char* kUnlitLayer = "world_no_lights";
constexpr uint32_t kAmbientClear = 0xFF919191;
constexpr float kBlinkPeriod = 1.4f;
constexpr int32_t kQuadShape = 6;
// The light map is rendered at half the virtual screen's width and height and stretched over
// the frame with linear filtering. The lights are soft gradients, so the composite differs from
// a full-size map by a few steps of a colour channel at most, while the software rasteriser,
// which the frame's draw waits for when the map is first sampled, fills a quarter of the
// pixels.
constexpr int32_t kLightMapWidth = Texture::kRenderWidth / 2;
constexpr int32_t kLightMapHeight = Texture::kRenderHeight / 2;

void CreateLightTarget() {
    lightTarget = nullptr;
    // Without a context (a headless run) there is nothing to render into.
    if (!GraphicsSystem::HasContext()) return;
    Texture* target = new Texture(kLightMapWidth, kLightMapHeight);
    if (target->glTexture == 0) {
        delete target;
        return;
    }
    GraphicsSystem::setRenderTexture("Lights", target);
    lightTarget = target;
}

void BuildLightShapes() {
    lightMeshes[kQuadShape] = GraphicsSystem::getQuad();
    for (int32_t shape : {4, 5, 7, 8}) {
        const LightShapes::Disc* disc = LightShapes::DiscOf(shape);
        lightMeshes[shape] = LightShapes::BuildDisc(100 / disc->steps, disc->core);
    }
    lightMeshes[0] = LightShapes::BuildCorner(0);
    lightMeshes[1] = LightShapes::BuildCorner(1);
    lightMeshes[3] = LightShapes::BuildCorner(3);
    lightMeshes[2] = LightShapes::BuildCorner(2);
}

// The object matrix of a shape placed by t and seen through camera v (a scene object's draw
// with an identity parent transform).
Mat3 ThroughCamera(const Transform& v, const Transform& t) {
    const float b = DegToRad(v.angle);
    const float c = std::cos(b), s = std::sin(b);
    const float x = v.x + c * v.scaleX * t.x - s * v.scaleY * t.y;
    const float y = v.y + s * v.scaleX * t.x + c * v.scaleY * t.y;
    return Mat3::Translation(x, y) * Mat3::Rotation(v.angle + t.angle) *
           Mat3::Scale(v.scaleX * t.scaleX, v.scaleY * t.scaleY);
}

const Mat3& FullScreen() {
    static const Mat3 m = Mat3::Scale(Renderer::kVirtualWidth, Renderer::kVirtualHeight);
    return m;
}

// Light map: a dark ambient grey with every lit light added on top. Leaves the light target
// bound with additive blending and the program that was current. The light program draws a
// disc as one quad; without it (no context) the meshes go through the current program.
void RenderLightMap(Camera* camera) {
    static const Transform kNoCamera;
    const Transform& view = camera ? camera->transform : kNoCamera;
    Renderer::setObjectColor(0.0f, 0.0f, 0.0f, 1.0f);
    Renderer::setTexture1(nullptr);
    Renderer::setRenderTexture(lightTarget);
    Renderer::clearColour = kAmbientClear;
    // Without a light map the lights go straight onto the frame, which must not be wiped.
    if (lightTarget) Renderer::Clear();
    Renderer::setBlendMode(Renderer::BLEND_ADDITIVE);
    Program* const previous = Renderer::currentProgram;
    Program* const shapes = GraphicsSystem::getProgram("Light");
    const bool quads = shapes && shapes->id != 0;
    if (quads) Renderer::useProgram(shapes);
    for (const Light* light : lights) {
        if (!light->on || !light->mesh) continue;
        Transform placement;
        placement.x = light->drawX;
        placement.y = light->drawY;
        placement.scaleX = light->width;
        placement.scaleY = light->height;
        placement.angle = light->angle;
        Renderer::setObjectMatrix(ThroughCamera(view, placement).Data());
        Renderer::setObjectColorARGB(light->drawColor);
        const LightShapes::Disc* disc = quads ? LightShapes::DiscOf(light->shape) : nullptr;
        if (quads) Renderer::setDiscShape(disc ? disc->steps : 0, disc ? disc->core : 0.0f);
        Renderer::Draw(disc ? lightMeshes[kQuadShape] : light->mesh);
    }
    if (quads) Renderer::useProgram(previous);
}

// Multiplies everything drawn so far by the light map.
void ComposeLightMap() {
    Renderer::setRenderTexture(nullptr);
    Renderer::setBlendMode(Renderer::BLEND_MULTIPLY);
    Renderer::setObjectMatrix(FullScreen().Data());
    Renderer::setObjectColor(1.0f, 1.0f, 1.0f, 1.0f);
    Renderer::setTexture1(lightTarget);
    Renderer::Draw(GraphicsSystem::getMesh("Quad_flip_Y"));

    Renderer::setBlendMode(Renderer::BLEND_NORMAL);
    Renderer::setTexture1(nullptr);
}

// Back to the window after the light map was rendered ahead of the layers, in the state the
// frame began with: normal blending, white, no texture, identity matrix. The finished map is
// bound once for a draw that covers no pixel: a software rasteriser settles the dependency on
// a freshly rendered texture at the first draw that samples it, by rasterising everything
// queued for the frame so far. Here that is nothing yet; at the composite it would be the
// whole lit world, waited for on the main thread.
void BeginFramePass() {
    static const float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    static const float kCollapsed[9] = {0, 0, 0, 0, 0, 0, 0, 0, 1};
    Renderer::setRenderTexture(nullptr);
    Renderer::setBlendMode(Renderer::BLEND_NORMAL);
    Renderer::setObjectMatrix(kCollapsed);
    Renderer::setTexture1(lightTarget);
    Renderer::Draw(GraphicsSystem::getMesh("Quad_flip_Y"));
    Renderer::setTexture1(nullptr);
    Renderer::setObjectMatrix(kIdentity);
    Renderer::setObjectColor(1.0f, 1.0f, 1.0f, 1.0f);
}
} // namespace

void Init() {
    blinkTimer = 0.0f;
    AddLayer("worldParalax", -1, "BackCam");
    AddLayer("world", 0, "WorldCamera");
    AddLayer(kUnlitLayer, 1, "WorldCamera");
    AddLayer("hud", 2, "HUDCamera");
    if (setupCount++ == 0) {
        CreateLightTarget();
        blackTexture = nullptr;
        BuildLightShapes();
    }
}

SpriteLayer* AddLayer(const std::string& name, int32_t depth, const std::string& cameraName) {
    Camera* camera = FindCamera(cameraName);
    if (!camera) {
        camera = new Camera(cameraName);
        cameras.push_back(camera);
    }
    SpriteLayer* layer = new SpriteLayer(name, depth, camera);
    layers.push_back(layer);
    std::stable_sort(layers.begin(), layers.end(), [](const SpriteLayer* a, const SpriteLayer* b) {
        return a->depth < b->depth;
    });
    return layer;
}

SpriteLayer* FindLayer(const std::string& name) {
    for (SpriteLayer* layer : layers)
        if (layer->name == name) return layer;
    return nullptr;
}

void AddToLayer(GameObj* object, const std::string& layerName) {
    if (SpriteLayer* layer = FindLayer(layerName)) layer->Add(object);
}

Camera* FindCamera(const std::string& name) {
    for (Camera* camera : cameras)
        if (camera->name == name) return camera;
    return nullptr;
}

void PrepareLightMap() {
    if (!lightTarget || lights.empty()) return;
    // The frame's own clear comes next and keeps the colour the last lights pass left.
    const uint32_t frameClear = Renderer::clearColour;
    RenderLightMap(FindCamera("WorldCamera"));
    BeginFramePass();
    Renderer::clearColour = frameClear;
    lightMapReady = true;
}

void Draw() {
    // The light map does not depend on anything the layers draw, so it is rendered before
    // them (by PrepareLightMap, ahead of the frame's clear, or here); it is laid over the lit
    // layers at the same point as ever. Without a light target the lights go straight onto
    // the frame and keep their place.
    Camera* worldCamera = FindCamera("WorldCamera");
    const bool mapFirst = lightTarget && !lights.empty();
    if (mapFirst && !lightMapReady) {
        RenderLightMap(worldCamera);
        BeginFramePass();
    }
    lightMapReady = false;
    size_t i = 0;
    for (; i < layers.size() && layers[i]->name != kUnlitLayer; ++i)
        layers[i]->Draw();
    if (mapFirst) {
        Renderer::clearColour = kAmbientClear;
        ComposeLightMap();
    } else {
        DrawLights(worldCamera);
    }
    for (; i < layers.size(); ++i)
        layers[i]->Draw();
}

void DrawLights(Camera* camera) {
    if (lights.empty()) return;
    RenderLightMap(camera);
    ComposeLightMap();
}

void Clear() {
    for (SpriteLayer* layer : layers) {
        // Objects outlive their layer: make sure none keeps pointing at it.
        for (GameObj* object : layer->sprites)
            if (object && object->layer == layer) object->layer = nullptr;
        delete layer;
    }
    layers.clear();
    for (Camera* camera : cameras)
        delete camera;
    cameras.clear();
    for (Light* light : lights)
        delete light;
    lights.clear();
    // Textures belong to the resource manager; look "black" up again in the next state.
    blackTexture = nullptr;
    lightMapReady = false;
}

void SwitchLights(int32_t room, bool on) {
    if (room == -1) return;
    for (Light* light : lights)
        if (light->room == room) light->on = on;
}

void UpdateLights() {
    UpdateLights(static_cast<float>(FrameRateController::frameTime));
}

void UpdateLights(float dt) {
    for (Light* light : lights)
        if (light->archetype != LIGHT_BLINKING) light->Animate(dt);
    blinkTimer += dt;
    if (blinkTimer <= kBlinkPeriod) return;
    blinkTimer = 0.0f;
    const int32_t group = GameRandom::EffectDraw() % 4;
    for (Light* light : lights)
        if (light->archetype == LIGHT_BLINKING) light->on = (light->id & 3) == group;
}

bool ScreenFade(uint32_t from, uint32_t to, float t) {
    Mesh* quad = ObjectManager::defaultMesh;
    if (!quad) return true;
    if (!blackTexture) blackTexture = ResourceManager::GetTexture("black");
    const uint32_t colour = ColourLerp(from, to, t);
    Renderer::setTexture1(blackTexture);
    Renderer::setObjectColorARGB(colour);
    Renderer::setObjectMatrix(FullScreen().Data());
    Renderer::Draw(quad);
    return colour == to;
}

void Release() {
    Clear();
    for (auto& entry : lightMeshes)
        if (entry.first != kQuadShape) delete entry.second;
    lightMeshes.clear();
    lightTarget = nullptr; // deleted with the graphics system's render textures
    setupCount = 0;
}

} // namespace Scene
