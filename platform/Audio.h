#pragma once
// The game's audio layer: one-shot playback of preloaded sounds on a fixed number of mixer
// channels, started paused, with per-channel volume and end detection. On SDL2_mixer.
// Nothing outside platform/ sees SDL_mixer.
//
// A sound is either decoded whole into memory (effects: many may play at once) or streamed
// from its file while it plays (music: long tunes that would take megabytes of samples
// each). Streamed sounds share one extra channel, the music channel, so one of them plays at
// a time; starting another takes the channel over, and the handle of the one before then
// reports "not playing".
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct AudioSystem; // the one audio system of the process
struct AudioSound;  // a decoded sound, owned by the audio system

// A channel handle. It stays safe to use after its sound has ended: a handle whose channel
// has since been given to another sound reports "not playing" and ignores every call.
struct AudioChannel {
    int index = -1;
    uint32_t serial = 0;
    explicit operator bool() const { return index >= 0; }
};

// Starts the audio subsystem. Null on failure.
AudioSystem* AudioSystemCreate();
// Opens the output device and allocates the mixer channels. False when no device can be
// opened (the caller then releases the system and runs silent).
bool AudioSystemInit(AudioSystem* system, int channelCount);
// Once per frame.
void AudioSystemUpdate(AudioSystem* system);
// Stops everything, frees all sounds and closes the device.
void AudioSystemRelease(AudioSystem* system);

// Decodes a WAV or MP3 file. Null when it cannot be read or decoded. A file handed to
// AudioDecodeAhead is taken from there (waiting for it while it is being decoded).
AudioSound* AudioCreateSound(AudioSystem* system, const char* path);

// The samples of a decoded sound, in the output's format; false for a streamed one.
bool AudioSoundSamples(const AudioSound* sound, const uint8_t** data, uint32_t* length);

// Decoding sounds ahead on a thread of their own, in the order given, straight into the
// output's sample format, so that AudioCreateSound only hands the mixer ready samples. The
// thread never touches the mixer, so playing sounds meanwhile waits for nothing. A file the
// decode ahead cannot decode, or has not reached when it is asked for, is decoded by
// AudioCreateSound as usual. A second call adds its files after those of the first.
void AudioDecodeAhead(AudioSystem* system, const std::vector<std::string>& paths);
// True when AudioCreateSound(path) would not wait: the file is not in the decode ahead, or
// its samples are ready.
bool AudioSoundReady(const char* path);
// Stops the decode ahead and drops the samples nobody has taken.
void AudioStopDecodeAhead();
// Opens a WAV or MP3 file for streaming: only its header is read now, the samples are
// decoded while it plays. Null when it cannot be opened or is not a sound file.
AudioSound* AudioCreateStream(AudioSystem* system, const char* path);

// Claims a free channel for the sound and leaves it paused (so that the caller can set
// the volume and loop count before anything is heard). Null handle when none is free.
// A streamed sound always gets the music channel, taking it from the stream before.
AudioChannel AudioPlaySound(AudioSystem* system, AudioSound* sound, bool paused);
// -1 loops forever (the default), 0 plays once, n repeats n more times. Only before the
// channel is first unpaused.
void AudioChannelSetLoopCount(AudioChannel channel, int loops);
void AudioChannelSetPaused(AudioChannel channel, bool paused);
// 0..1, applied at once.
void AudioChannelSetVolume(AudioChannel channel, float volume);
// True while the channel's sound is playing or paused; false once it has ended or stopped.
bool AudioChannelIsPlaying(AudioChannel channel);
void AudioChannelStop(AudioChannel channel);

} // namespace platform
