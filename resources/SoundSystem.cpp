/*
 * Loads sounds by key and plays them on a pool of slots, each slot pointer being in either the
 * free or the active list. Play takes a free slot and starts its channel paused; the next Update
 * lets it run, and a later Update returns the slot once the sound has ended. Init has to succeed
 * before sounds are queued or loaded, because without a system those calls return at once. The
 * lists point into the slots vector, so it must not be resized while they are in use.
 */
#include "resources/SoundSystem.h"

#include "app/GameRandom.h"
#include "app/Log.h"
#include "resources/AssetPaths.h"

#include <algorithm>

namespace SoundSystem {

std::vector<QueuedSound> soundQueue;
platform::AudioSystem* system = nullptr;
int32_t loadedCount = 0;
int32_t poolSize = 0;
std::vector<ChannelSlot> slots;
std::vector<ChannelSlot*> freeSlots;
std::vector<ChannelSlot*> activeSlots;
std::vector<ChannelSlot*> startingSlots;
std::map<std::string, SoundRecord> sounds;
bool soundEnabled = true;

namespace {

constexpr int32_t kPoolSize = 100;

float Clamp01(float volume) {
    // The test is negated because every comparison with NaN is false: written as volume <= 0 it
    // would let NaN through both checks.
    if (!(volume > 0.0f)) return 0.0f; // also NaN
    return volume > 1.0f ? 1.0f : volume;
}

bool Remove(std::vector<ChannelSlot*>& list, ChannelSlot* slot) {
    auto found = std::find(list.begin(), list.end(), slot);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

void ApplyVolume(ChannelSlot* slot, float volume) {
    slot->volume = Clamp01(volume);
    platform::AudioChannelSetVolume(slot->channel, slot->volume);
}

// Takes the slot freed most recently, or null when all are busy.
ChannelSlot* TakeSlot() {
    if (freeSlots.empty()) return nullptr;
    ChannelSlot* slot = freeSlots.back();
    freeSlots.pop_back();
    activeSlots.push_back(slot);
    return slot;
}

ChannelSlot* PlayRecord(SoundRecord& record) {
    ChannelSlot* slot = TakeSlot();
    if (!slot) return nullptr;
    // Started paused so that the volume can be set before anything is heard. If no channel comes
    // back, the slot is still listed, and the next Update frees it.
    slot->channel = platform::AudioPlaySound(system, record.sound, true);
    if (slot->channel) platform::AudioChannelSetLoopCount(slot->channel, 0);
    startingSlots.push_back(slot);
    return slot;
}

} // namespace

bool Init() {
    if (system) return true;
    system = platform::AudioSystemCreate();
    if (!system) {
        Log::Write("WARNING SoundSystem::Init: audio could not be started; the game runs silent");
        return false;
    }
    if (!platform::AudioSystemInit(system, kPoolSize)) {
        Log::Write("WARNING SoundSystem::Init: no audio device could be opened; the game runs "
                   "silent");
        platform::AudioSystemRelease(system);
        system = nullptr;
        return false;
    }
    poolSize = kPoolSize;
    // Sized before any pointer is taken. The slots go into the free list in order and are taken
    // from its end, so the first sound gets slots[99].
    slots.assign(poolSize, ChannelSlot());
    freeSlots.clear();
    activeSlots.clear();
    startingSlots.clear();
    for (ChannelSlot& slot : slots)
        freeSlots.push_back(&slot);
    return true;
}

SoundRecord* LoadSound(const std::string& file, const std::string& key, bool queue,
                       SoundKind kind) {
    // Tested before the queue flag, so in a silent run nothing is queued and sounds add nothing to
    // the loading total.
    if (!system) return nullptr;
    if (queue) {
        soundQueue.push_back({file, key, kind});
        return nullptr;
    }
    auto found = sounds.find(key);
    // The first file loaded under a key wins. The pointer stays valid as more sounds are added,
    // because a std::map does not move its elements.
    if (found != sounds.end()) return &found->second;
    const std::string path = AssetPaths::SoundPath(file);
    platform::AudioSound* sound = kind == SoundKind::Music
                                      ? platform::AudioCreateStream(system, path.c_str())
                                      : platform::AudioCreateSound(system, path.c_str());
    if (!sound) {
        Log::Write("WARNING!! Failed to load the sound: " + file);
        return nullptr;
    }
    // The record is created after the sound itself, so a failed file leaves no empty entry and can
    // be tried again.
    SoundRecord& record = sounds[key];
    record.sound = sound;
    record.file = file;
    record.kind = kind;
    loadedCount += 1;
    return &record;
}

void DecodeQueueAhead() {
    if (!system) return;
    std::vector<std::string> paths;
    // Music is left out because it is streamed, not decoded whole.
    for (const QueuedSound& entry : soundQueue)
        if (entry.kind == SoundKind::Effect && !sounds.count(entry.key))
            paths.push_back(AssetPaths::SoundPath(entry.file));
    platform::AudioDecodeAhead(system, paths);
}

void EndDecodeAhead() {
    platform::AudioStopDecodeAhead();
}

bool QueuedSoundReady(const QueuedSound& entry) {
    // These are the entries that DecodeQueueAhead leaves out, or that cannot load at all, so there
    // is no decode to wait for.
    if (!system || entry.kind != SoundKind::Effect || sounds.count(entry.key)) return true;
    return platform::AudioSoundReady(AssetPaths::SoundPath(entry.file).c_str());
}

ChannelSlot* Play(const std::string& key, float volume) {
    if (!soundEnabled || !system) return nullptr;
    auto found = sounds.find(key);
    if (found == sounds.end()) return nullptr;
    ChannelSlot* slot = PlayRecord(found->second);
    if (slot && slot->channel) ApplyVolume(slot, volume);
    return slot;
}

ChannelSlot* PlayRandom(const std::vector<std::string>& keys, float volume) {
    // The pick draws from the sounds' own generator and not at all when nothing can play, so
    // that a run decides the same with and without sound.
    if (keys.empty() || !soundEnabled || !system) return nullptr;
    std::size_t index = 0;
    // A single key uses no draw. With 3 keys, a draw of 7 picks index 1.
    if (keys.size() > 1) index = static_cast<std::size_t>(GameRandom::SoundDraw()) % keys.size();
    return Play(keys[index], volume);
}

void SetVolume(ChannelSlot* slot, float volume) {
    if (slot && slot->channel) ApplyVolume(slot, volume);
}

void Stop(ChannelSlot* slot) {
    if (!system || !slot) return;
    platform::AudioChannelStop(slot->channel);
    // A slot whose sound has already ended was freed by Update: it must not be freed twice.
    if (Remove(activeSlots, slot)) freeSlots.push_back(slot);
    // Matters when a sound is stopped before the Update that would have started it: left in the
    // list, its channel would still be unpaused there.
    Remove(startingSlots, slot);
}

bool IsPlaying(const ChannelSlot* slot) {
    return slot && slot->channel && platform::AudioChannelIsPlaying(slot->channel);
}

void Update() {
    if (!system) return;
    platform::AudioSystemUpdate(system);
    // Done before the scan below, so that this frame's sounds are running when they are asked
    // whether they still play.
    for (ChannelSlot* slot : startingSlots)
        if (slot->channel) platform::AudioChannelSetPaused(slot->channel, false);
    startingSlots.clear();
    for (std::size_t i = 0; i < activeSlots.size();) {
        ChannelSlot* slot = activeSlots[i];
        if (!slot->channel || !platform::AudioChannelIsPlaying(slot->channel)) {
            // The erase moves the next slot to index i, so i stays put. With A, B, C active and B
            // ended, C moves to index 1 and is tested next.
            activeSlots.erase(activeSlots.begin() + static_cast<std::ptrdiff_t>(i));
            freeSlots.push_back(slot);
        } else {
            ++i;
        }
    }
}

void Shutdown() {
    // Comes before the release, so that no decoding for this system is still under way when it
    // goes.
    EndDecodeAhead();
    if (!system) return;
    platform::AudioSystemRelease(system);
    system = nullptr;
    sounds.clear(); // their sound objects went with the audio system
}

void Reset() {
    Shutdown();
    soundQueue.clear();
    sounds.clear();
    loadedCount = 0;
    poolSize = 0;
    // Slot pointers kept by callers are invalid from here on.
    slots.clear();
    freeSlots.clear();
    activeSlots.clear();
    startingSlots.clear();
    soundEnabled = true;
}

} // namespace SoundSystem
