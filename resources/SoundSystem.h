#pragma once
// Loads every sound of the catalogue once, keeps it by key, and plays sounds on a fixed pool
// of channel slots. Every sound plays once. Without an audio device the game runs silent:
// every call then does nothing and returns null.
#include "platform/Audio.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Effects are decoded whole when they load, so that many can start at once without delay.
// Music is streamed from its file while it plays: a tune decoded whole would hold tens of
// megabytes. One tune plays at a time; starting another stops the one before, whose slot
// then reports that its sound has ended.
enum class SoundKind { Effect, Music };

struct SoundRecord {
    platform::AudioSound* sound = nullptr;
    std::string file; // as given to LoadSound
    SoundKind kind = SoundKind::Effect;
};

// A caller keeps a slot to change its volume, test whether it still plays, or stop it.
// Once its sound has ended the slot may already carry another sound.
struct ChannelSlot {
    platform::AudioChannel channel; // null when nothing was started
    float volume = 1.0f;            // 0..1
};

namespace SoundSystem {

struct QueuedSound {
    std::string file; // relative to the sounds folder, may hold a subfolder
    std::string key;
    SoundKind kind = SoundKind::Effect;
};

extern std::vector<QueuedSound> soundQueue; // filled by the catalogue, read by the loading screen
extern platform::AudioSystem* system;       // null when audio could not be started
extern int32_t loadedCount;
extern int32_t poolSize; // 100
extern std::vector<ChannelSlot> slots;
extern std::vector<ChannelSlot*> freeSlots; // the last one is handed out next
extern std::vector<ChannelSlot*> activeSlots;
extern std::vector<ChannelSlot*> startingSlots; // started paused, unpaused at the next Update
extern std::map<std::string, SoundRecord> sounds;

// Gates every new sound (the options page switches it). Sounds already playing go on.
extern bool soundEnabled;

// Starts audio with 100 channels and builds the slot pool. False (and silence) without a device.
bool Init();
// With queue set, only appends (file, key, kind) to soundQueue. Otherwise loads
// "assets/sounds/" + file once per key (music: opens it for streaming). Null without a system
// or when the file fails to load.
SoundRecord* LoadSound(const std::string& file, const std::string& key, bool queue,
                       SoundKind kind = SoundKind::Effect);
// Starts decoding, in queue order, the files of the queued effects that are not loaded yet, on
// a thread of their own; LoadSound then only hands their samples to the mixer.
void DecodeQueueAhead();
// Stops that decoding and drops what it still holds.
void EndDecodeAhead();
// True when LoadSound for the entry would not wait for the decode ahead.
bool QueuedSoundReady(const QueuedSound& entry);

// Starts the sound of key at volume (clamped to 0..1); audible from the next Update.
// Null when sound is off, the key is unknown or every slot is busy.
ChannelSlot* Play(const std::string& key, float volume);
// Plays one key of the list, picked with a draw of the sounds' own (GameRandom::SoundDraw):
// picking a sound never moves a game decision.
ChannelSlot* PlayRandom(const std::vector<std::string>& keys, float volume);
void SetVolume(ChannelSlot* slot, float volume);
void Stop(ChannelSlot* slot);
// Whether the slot's channel still plays; false for a null slot or channel.
bool IsPlaying(const ChannelSlot* slot);
// Once per frame, after drawing: starts this frame's sounds and frees the slots of ended ones.
void Update();
// Releases the audio system with every sound and channel.
void Shutdown();

// Shutdown plus forgetting the queue, the sounds and the pool; soundEnabled back to true.
void Reset();

} // namespace SoundSystem
