/*
 * Loads textures and frame animations, stores them in maps by key, and releases them together at
 * the end. A request is either appended to a queue or carried out at once, and a finished load is
 * found in its map by the next request. AnimationLoad builds an animation privately, one frame
 * image per Step, and puts it in the map when the last frame has been tried. Images are made and
 * destroyed through two replaceable functions, so whatever one backend loads must be released
 * while that backend is installed.
 */
#include "resources/ResourceManager.h"

#include "app/Log.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/Texture.h"
#include "platform/ImageFile.h"
#include "resources/AnimationFile.h"
#include "resources/AssetPaths.h"

namespace ResourceManager {

std::vector<QueuedTexture> textureQueue;
std::vector<std::string> animationQueue;
std::map<std::string, Texture*> textures;
std::map<std::string, Animation*> animations;
std::map<std::string, std::string> texturePaths;
std::map<std::string, std::string> textureKeys;

namespace {

// Longest full path the loaders build: names whose folder prefix takes them past it are
// refused.
constexpr std::size_t kMaxPathLength = 255;
// Both prefixes are counted with the leading "./". A texture name may thus have up to 237
// characters (237 + 18 = 255) and an animation name up to 230.
constexpr std::size_t kTexturePrefixLength = 18;   // "./assets/textures/"
constexpr std::size_t kAnimationPrefixLength = 25; // "./assets/animations/data/"

Texture* DefaultLoad(const std::string& path, const char* label) {
    return GraphicsSystem::LoadTexture(path.c_str(), label);
}

void DefaultRelease(Texture* texture) {
    delete texture;
}

// Length of a path as the game sees it from the working directory ("./assets/..."), whatever
// root folder the paths were built from.
std::size_t GameLength(const std::string& path) {
    // Replaces the root's length by the one character of ".", so the limit does not depend on
    // where the game is installed. With the root "/opt/game", "/opt/game/assets/a.png" has 22
    // characters and gives 22 - 9 + 1 = 14, the length of "./assets/a.png". The path must begin
    // with the root, since the subtraction is unsigned.
    return path.size() - AssetPaths::Root().size() + 1;
}

TextureLoadFn loadTexture = DefaultLoad;
TextureReleaseFn releaseTexture = DefaultRelease;

} // namespace

// A null argument selects the default for that function alone. Textures already in the maps are
// not touched and will be released by the new function, so change backends while nothing is
// loaded.
void SetTextureBackend(TextureLoadFn load, TextureReleaseFn release) {
    loadTexture = load ? load : DefaultLoad;
    releaseTexture = release ? release : DefaultRelease;
}

void UseDefaultTextureBackend() {
    SetTextureBackend(nullptr, nullptr);
}

Texture* LoadTexture(const std::string& file, const std::string& key, bool queue) {
    if (queue) {
        textureQueue.push_back({file, key});
        return nullptr;
    }
    auto found = textures.find(key);
    // A repeated key returns the first texture, even when file differs.
    if (found != textures.end() && found->second) return found->second;

    Log::Write("Load texture: " + file);
    if (file.size() + kTexturePrefixLength > kMaxPathLength) return nullptr;

    const std::string fullPath = TextureFilePath(file);
    // Both path maps are filled before the load, so they keep their entries when it fails. The
    // textures map gets none then, and a later call with the key tries the file again.
    texturePaths[key] = fullPath;
    textureKeys[fullPath] = key;

    Texture* texture = loadTexture(fullPath, key.c_str());
    if (!texture) {
        Log::Write("");
        Log::Write("WARNING!!! the texture \"" + file + "\" failed to load");
        return nullptr;
    }
    textures[key] = texture;
    return texture;
}

std::string TextureFilePath(const std::string& file) {
    // A name that already holds the textures folder is used as it stands.
    std::string native = AssetPaths::Native(file);
    return native.find(AssetPaths::TextureFolder()) != std::string::npos
               ? native
               : AssetPaths::TexturePath(file);
}

// Lists files in the order QueueLoader asks for them and applies the same tests as the loads:
// entries already loaded and over-long names are left out. The animation data files are read here
// just to learn the frame names; Begin reads them again.
void DecodeQueuesAhead(std::size_t maxBytes) {
    std::vector<std::string> paths;
    for (const QueuedTexture& entry : textureQueue)
        if (!GetTexture(entry.key) && entry.file.size() + kTexturePrefixLength <= kMaxPathLength)
            paths.push_back(TextureFilePath(entry.file));
    for (const std::string& name : animationQueue) {
        auto found = animations.find(name);
        if (found != animations.end() && found->second) continue;
        if (name.size() + kAnimationPrefixLength > kMaxPathLength) continue;
        AnimationFileData data;
        if (!ReadAnimationFile(AssetPaths::AnimationDataPath(name), data)) continue;
        for (const AnimationFileFrame& frame : data.frames)
            if (!frame.nameTooLong) {
                std::string path = AssetPaths::AnimationFramePath(name, frame.file);
                if (GameLength(path) <= kMaxPathLength) paths.push_back(std::move(path));
            }
    }
    platform::PrefetchImageFiles(paths, maxBytes);
}

void EndDecodeAhead() {
    platform::StopPrefetch();
}

Texture* GetTexture(const std::string& key) {
    auto found = textures.find(key);
    return found != textures.end() ? found->second : nullptr;
}

Animation* LoadAnimation(const char* name, bool queue) {
    if (!name) return nullptr;
    if (queue) {
        animationQueue.push_back(name);
        return nullptr;
    }
    auto found = animations.find(name);
    if (found != animations.end() && found->second) return found->second;

    AnimationLoad load;
    if (!load.Begin(name)) return nullptr;
    Animation* animation = nullptr;
    // Step returns null until the last frame is done: with 3 frames, the third call ends the loop.
    // The check of Begin above is essential, because Step on a loader that was never begun returns
    // null forever.
    while (!animation)
        animation = load.Step();
    return animation;
}

AnimationLoad::~AnimationLoad() {
    // Step clears animation_ when it hands the animation to the map, so what is still here belongs
    // to this object alone.
    if (!animation_) return;
    for (Texture* frame : animation_->frames)
        releaseTexture(frame);
    delete animation_;
}

bool AnimationLoad::Begin(const std::string& key) {
    // Also false while another animation is in progress. Callers that take false as nothing to
    // load must test Busy first, or they would pass over an entry that was never begun.
    if (animation_) return false;
    auto found = animations.find(key);
    if (found != animations.end() && found->second) return false; // loaded already
    if (key.size() + kAnimationPrefixLength > kMaxPathLength) return false;

    AnimationFileData data;
    if (!ReadAnimationFile(AssetPaths::AnimationDataPath(key), data)) return false;
    if (data.frameCount == 0) return false;

    animation_ = new Animation;
    animation_->name = key;
    // The count as written in the file. Step goes by the number of frame paths instead, so the two
    // may differ.
    animation_->frameCount = data.frameCount;
    files_.clear();
    durations_.clear();
    tooLong_.clear();
    for (const AnimationFileFrame& frame : data.frames) {
        files_.push_back(AssetPaths::AnimationFramePath(key, frame.file));
        durations_.push_back(frame.duration);
        tooLong_.push_back(frame.nameTooLong);
    }
    next_ = 0;
    Log::Write("Load animation: " + key);
    return true;
}

const std::string* AnimationLoad::NextFile() const {
    return animation_ && next_ < files_.size() ? &files_[next_] : nullptr;
}

Animation* AnimationLoad::Step() {
    if (!animation_) return nullptr;
    if (next_ < files_.size()) {
        // Advanced before the load, so a frame that fails is passed over and the next Step goes on
        // with the one after it.
        const std::size_t i = next_++;
        const std::string& path = files_[i];
        Texture* texture = nullptr;
        if (!tooLong_[i] && GameLength(path) <= kMaxPathLength)
            texture = loadTexture(path, nullptr);
        if (texture) {
            // Frames and durations grow together, which keeps them parallel when a frame is
            // missing. If the second of three 0.1 s frames fails, two frames remain and
            // totalDuration is 0.2.
            animation_->frames.push_back(texture);
            animation_->durations.push_back(durations_[i]);
            animation_->totalDuration += durations_[i];
        } else {
            Log::Write("");
            Log::Write("");
            Log::Write("WARNING!!! the animation frame " + std::to_string(i) + " (\"" + path +
                       "\") of \"" + animation_->name + "\" failed to load");
            Log::Write("");
            Log::Write("");
        }
        if (next_ < files_.size()) return nullptr;
    }
    Animation* done = animation_;
    // Ownership passes to the map here. Without clearing the pointer, Busy would stay true and the
    // destructor would delete an animation still in use.
    animation_ = nullptr;
    animations[done->name] = done;
    return done;
}

Animation* GetAnimation(const std::string& name) {
    auto found = animations.find(name);
    if (found != animations.end() && found->second) return found->second;
    // The null entry records that the name was asked for. It stays if the load fails, and
    // FindAnimation then tries again instead of treating the name as unknown.
    if (found == animations.end()) animations[name] = nullptr;
    return LoadAnimation(name.c_str(), false);
}

Animation* FindAnimation(const std::string& name) {
    auto found = animations.find(name);
    if (found == animations.end()) return nullptr;
    if (!found->second) return GetAnimation(name);
    return found->second;
}

namespace {

// Deletes the animation records but not the textures their frames point to, so Reset must release
// those first, while the records can still be walked.
void Forget() {
    for (auto& entry : animations)
        delete entry.second;
    textureQueue.clear();
    animationQueue.clear();
    textures.clear();
    animations.clear();
    texturePaths.clear();
    textureKeys.clear();
}

} // namespace

void Shutdown() {
    Reset();
}

void Reset() {
    EndDecodeAhead();
    for (auto& entry : textures)
        if (entry.second) releaseTexture(entry.second);
    for (auto& entry : animations)
        if (entry.second)
            for (Texture* frame : entry.second->frames)
                releaseTexture(frame);
    Forget();
}

} // namespace ResourceManager
