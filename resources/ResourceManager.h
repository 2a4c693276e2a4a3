#pragma once
// Owns every image texture and frame animation of the game and hands them out by key.
// The asset catalogue registers entries in the load queues; the loading screen loads them a
// few per frame; nothing is unloaded before the process ends.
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

// One animation loaded a frame image at a time, so that the loading screen can spread a long
// animation over several of its frames. LoadAnimation runs one from start to end: both write
// the same log lines in the same order.
class AnimationLoad {
  public:
    AnimationLoad() = default;
    AnimationLoad(const AnimationLoad&) = delete;
    AnimationLoad& operator=(const AnimationLoad&) = delete;
    // An animation still unfinished is dropped with the frames it has.
    ~AnimationLoad();

    // Reads the data file of name and writes "Load animation: " + name. False when there is
    // nothing to load: the animation is loaded already, the name is over-long, the data file
    // is missing or its count is 0.
    bool Begin(const std::string& name);
    // Loads the next frame image (a missing one writes its warning and is skipped). After the
    // last, the animation is stored under its name and returned; null while frames remain.
    Animation* Step();
    // Begun and not yet finished.
    bool Busy() const { return animation_ != nullptr; }
    // The path of the frame image the next Step loads, or null.
    const std::string* NextFile() const;

  private:
    Animation* animation_ = nullptr;
    std::vector<std::string> files_; // frame paths, in file order
    std::vector<float> durations_;   // parallel to files_
    std::vector<bool> tooLong_;      // parallel to files_
    std::size_t next_ = 0;
};
// Like GetAnimation, but null without loading when the name was never seen.
Animation* FindAnimation(const std::string& name);

// The full path LoadTexture reads for file.
std::string TextureFilePath(const std::string& file);
// Starts decoding ahead, in load order, the pictures of the queued textures and animations
// that are not loaded yet, holding at most maxBytes of decoded pixels.
void DecodeQueuesAhead(std::size_t maxBytes);
// Stops the decode ahead and drops what it still holds.
void EndDecodeAhead();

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
