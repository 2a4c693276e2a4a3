#pragma once
// What is drawn each frame: the draw layers in depth order (each with its camera), the named
// cameras, the level's lights with their shapes and the light map. A frame is the background
// and world layers, then the lights pass (lights added into the light map, which then
// multiplies the frame), then the unlit layers and the HUD; states may add a fade on top. The
// light map itself is rendered at the start of the frame, ahead of the layers.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Camera;
class GameObj;
class Mesh;
class SpriteLayer;
class Texture;
struct Light;

namespace Scene {

extern std::vector<SpriteLayer*> layers;     // owned; ascending depth, stable
extern std::vector<Camera*> cameras;         // owned; creation order
extern std::vector<Light*> lights;           // owned
extern std::map<int32_t, Mesh*> lightMeshes; // light shapes 0..8
extern Texture* lightTarget;                 // the render texture "Lights", or null
extern Texture* blackTexture;                // "black", looked up by the first fade
extern float blinkTimer;
extern int32_t setupCount; // scene set-ups this run
extern bool lightMapReady; // PrepareLightMap rendered this frame's map; Draw uses it

// Layers "worldParalax" (-1, "BackCam"), "world" (0, "WorldCamera"), "world_no_lights"
// (1, "WorldCamera"), "hud" (2, "HUDCamera"); on the first call of the run also the light
// map and the light shapes.
void Init();
// Creates the camera when no camera has that name. Returns the new layer.
SpriteLayer* AddLayer(const std::string& name, int32_t depth, const std::string& cameraName);
// Adds the object to the first layer of that name; nothing when there is none.
void AddToLayer(GameObj* object, const std::string& layerName);
SpriteLayer* FindLayer(const std::string& name);
Camera* FindCamera(const std::string& name);

// Renders this frame's light map into the light target, ahead of everything else the frame
// draws: the main loop calls it before the frame is cleared, so that the frame's clear and
// layers go to the rasteriser in one piece. Nothing without lights or a light target. The
// renderer's clear colour is left as it was.
void PrepareLightMap();
// Draws the layers up to "world_no_lights", the lights pass, then the rest. With a light
// target the light map is rendered before the layers (unless PrepareLightMap did so this
// frame) and laid over the frame at the same point.
void Draw();
// The lights pass through the given camera; nothing when there are no lights.
void DrawLights(Camera* camera);
// Destroys layers (not their objects), cameras and lights.
void Clear();

// Switches every light of the room on or off; room -1 is ignored.
void SwitchLights(int32_t room, bool on);
// Once per frame: animates the lights and every 1.4 s lights one of four groups of the
// blinking lights.
void UpdateLights();
// As UpdateLights with an explicit step in seconds.
void UpdateLights(float dt);

// Draws a full-screen veil of ColourLerp(from, to, t) over the "black" texture. Returns true
// once the colour equals to (and when there is nothing to draw with).
bool ScreenFade(uint32_t from, uint32_t to, float t);

// Shutdown: forgets the shapes and the light map (the graphics system deletes the map) and
// lets the next Init build them again.
void Release();

} // namespace Scene
