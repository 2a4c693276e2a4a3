#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <vector>

struct platform::AudioSound {
    Mix_Chunk* chunk = nullptr; // decoded whole, or
    Mix_Music* music = nullptr; // streamed from its file
};

namespace {

// What the layer knows about one mixer channel. A channel is claimed paused: the sound is
// only handed to the mixer when it is first unpaused, so the volume and loop count set in
// between apply from the first sample (and no pause has to reach the mixer in time).
struct ChannelState {
    uint32_t serial = 0;                     // bumped at every claim and stop
    platform::AudioSound* pending = nullptr; // claimed, not yet started
    bool started = false;                    // handed to the mixer
    bool paused = false;                     // started, then paused
    int loops = -1;
    float volume = 1.0f;
};

} // namespace

struct platform::AudioSystem {
    bool mixerStarted = false;
    bool deviceOpen = false;
    std::vector<ChannelState> channels; // the mixer's channels, for decoded sounds
    ChannelState music;                 // the one channel of streamed sounds
    std::vector<AudioSound*> sounds;
};

namespace platform {

namespace {

AudioSystem* current = nullptr;

// The music channel's index comes after the mixer's channels.
int MusicIndex(const AudioSystem* system) {
    return static_cast<int>(system->channels.size());
}

bool IsMusic(int index) {
    return current && index == MusicIndex(current);
}

ChannelState* Lookup(AudioChannel channel) {
    if (!current || channel.index < 0 || channel.index > MusicIndex(current)) return nullptr;
    ChannelState& state =
        IsMusic(channel.index) ? current->music : current->channels[channel.index];
    return state.serial == channel.serial ? &state : nullptr;
}

bool Busy(const ChannelState& state, int index) {
    if (state.pending) return true;
    if (!state.started) return false;
    if (IsMusic(index)) return state.paused || Mix_PlayingMusic();
    return Mix_Playing(index);
}

int MixVolume(float volume) {
    if (!(volume > 0.0f)) return 0;
    if (volume > 1.0f) volume = 1.0f;
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void Start(ChannelState& state, int index) {
    AudioSound* sound = state.pending;
    state.pending = nullptr;
    state.paused = false;
    if (sound->music) {
        // The mixer counts plays of a tune, not repeats after the first.
        Mix_VolumeMusic(MixVolume(state.volume));
        state.started = Mix_PlayMusic(sound->music, state.loops < 0 ? -1 : state.loops + 1) == 0;
        return;
    }
    Mix_Volume(index, MixVolume(state.volume));
    state.started = Mix_PlayChannel(index, sound->chunk, state.loops) == index;
}

void Claim(ChannelState& state, AudioSound* sound, int index, AudioChannel& channel) {
    state.serial += 1;
    state.pending = sound;
    state.started = false;
    state.paused = false;
    state.loops = -1;
    state.volume = 1.0f;
    channel.index = index;
    channel.serial = state.serial;
}

} // namespace

AudioSystem* AudioSystemCreate() {
    if (current) return nullptr; // one audio system per process
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    current = new AudioSystem;
    return current;
}

bool AudioSystemInit(AudioSystem* system, int channelCount) {
    if (!system || system->deviceOpen || channelCount < 1) return false;
    Mix_Init(MIX_INIT_MP3);
    system->mixerStarted = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
    system->deviceOpen = true;
    int allocated = Mix_AllocateChannels(channelCount);
    system->channels.assign(allocated > 0 ? allocated : 0, ChannelState());
    return allocated == channelCount;
}

void AudioSystemUpdate(AudioSystem*) {
    // The mixer runs on its own thread; nothing is left to do once per frame.
}

void AudioSystemRelease(AudioSystem* system) {
    if (!system) return;
    if (system->deviceOpen) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (AudioSound* sound : system->sounds) {
            if (sound->chunk) Mix_FreeChunk(sound->chunk);
            if (sound->music) Mix_FreeMusic(sound->music);
            delete sound;
        }
        Mix_CloseAudio();
    }
    if (system->mixerStarted) Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (current == system) current = nullptr;
    delete system;
}

AudioSound* AudioCreateSound(AudioSystem* system, const char* path) {
    if (!system || !system->deviceOpen || !path) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(path);
    if (!chunk) return nullptr;
    AudioSound* sound = new AudioSound;
    sound->chunk = chunk;
    system->sounds.push_back(sound);
    return sound;
}

AudioSound* AudioCreateStream(AudioSystem* system, const char* path) {
    if (!system || !system->deviceOpen || !path) return nullptr;
    Mix_Music* music = Mix_LoadMUS(path);
    if (!music) return nullptr;
    AudioSound* sound = new AudioSound;
    sound->music = music;
    system->sounds.push_back(sound);
    return sound;
}

AudioChannel AudioPlaySound(AudioSystem* system, AudioSound* sound, bool paused) {
    AudioChannel channel;
    if (!system || system != current || !sound) return channel;
    if (sound->music) {
        ChannelState& state = system->music;
        if (state.started) Mix_HaltMusic(); // the tune before gives way
        Claim(state, sound, MusicIndex(system), channel);
        if (!paused) Start(state, channel.index);
        return channel;
    }
    for (int i = 0; i < static_cast<int>(system->channels.size()); ++i) {
        ChannelState& state = system->channels[i];
        if (Busy(state, i)) continue;
        Claim(state, sound, i, channel);
        if (!paused) Start(state, i);
        return channel;
    }
    return channel;
}

void AudioChannelSetLoopCount(AudioChannel channel, int loops) {
    ChannelState* state = Lookup(channel);
    if (state && state->pending) state->loops = loops < -1 ? -1 : loops;
}

void AudioChannelSetPaused(AudioChannel channel, bool paused) {
    ChannelState* state = Lookup(channel);
    if (!state) return;
    if (state->pending) {
        if (!paused) Start(*state, channel.index);
    } else if (state->started && IsMusic(channel.index)) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        state->paused = paused;
    } else if (state->started) {
        paused ? Mix_Pause(channel.index) : Mix_Resume(channel.index);
    }
}

void AudioChannelSetVolume(AudioChannel channel, float volume) {
    ChannelState* state = Lookup(channel);
    if (!state) return;
    state->volume = volume;
    if (!state->started) return;
    if (IsMusic(channel.index))
        Mix_VolumeMusic(MixVolume(volume));
    else
        Mix_Volume(channel.index, MixVolume(volume));
}

bool AudioChannelIsPlaying(AudioChannel channel) {
    ChannelState* state = Lookup(channel);
    return state && Busy(*state, channel.index);
}

void AudioChannelStop(AudioChannel channel) {
    ChannelState* state = Lookup(channel);
    if (!state) return;
    if (state->started && IsMusic(channel.index))
        Mix_HaltMusic();
    else if (state->started)
        Mix_HaltChannel(channel.index);
    state->pending = nullptr;
    state->started = false;
    state->paused = false;
    state->serial += 1;
}

} // namespace platform
