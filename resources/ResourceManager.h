#pragma once
// Owns every image texture and frame animation of the game and hands them out by key.
// The asset catalogue registers entries in the load queues; the loading screen loads them one
// per frame; nothing is unloaded before the process ends.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Texture;

// One frame animation: its frames and how long each one is shown.
struct Animation {
    std::string name;             // key, also the data file's and the frame folder's name
    std::vector<Texture*> frames; // loaded frames, in file order
    std::vector<float> durations; // seconds per frame, parallel to frames
    float totalDuration = 0.0f;   // sum of the loaded frames' durations
    int32_t frameCount = 0;       // the count written in the data file; may exceed frames.size()
};

namespace ResourceManager {

struct QueuedTexture {
    std::string file; // relative to the textures folder, may hold a subfolder
    std::string key;
};

// Load queues, filled by the asset catalogue and read (never emptied) by the loading screen.
extern std::vector<QueuedTexture> textureQueue;
extern std::vector<std::string> animationQueue;

extern std::map<std::string, Texture*> textures;        // key -> texture (owned)
extern std::map<std::string, Animation*> animations;    // name -> animation (owned; may be null)
extern std::map<std::string, std::string> texturePaths; // key -> full path of the loaded file
extern std::map<std::string, std::string> textureKeys;  // full path -> key

// With queue set, only appends (file, key) to textureQueue and returns null. Otherwise loads
// "assets/textures/" + file once per key; a failed load writes a warning and returns null.
Texture* LoadTexture(const std::string& file, const std::string& key, bool queue);
// The loaded texture for key, or null. Never loads.
Texture* GetTexture(const std::string& key);

// With queue set, only appends name to animationQueue and returns null. Otherwise reads the
// data file "assets/animations/data/" + name and loads its frames from
// "assets/animations/" + name + "/". A missing data file or a frame count of 0 gives null.
Animation* LoadAnimation(const char* name, bool queue);
// The animation for name, loaded on first use.
Animation* GetAnimation(const std::string& name);
// Like GetAnimation, but null without loading when the name was never seen.
Animation* FindAnimation(const std::string& name);

// How textures are made and destroyed. The default loads through the graphics system;
// tests install loaders that need no GL context.
using TextureLoadFn = Texture* (*)(const std::string& path, const char* label);
using TextureReleaseFn = void (*)(Texture*);
void SetTextureBackend(TextureLoadFn load, TextureReleaseFn release);
void UseDefaultTextureBackend();

// End of the run, while the GL context is still current: releases every texture and
// animation record and forgets every map and queue, before the graphics system goes.
void Shutdown();
// The same, for tests and tools that start over within one process.
void Reset();

} // namespace ResourceManager
