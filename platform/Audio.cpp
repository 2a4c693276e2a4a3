#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <vector>

struct platform::AudioSound {
    Mix_Chunk* chunk = nullptr;
};

namespace {

// What the layer knows about one mixer channel. A channel is claimed paused: the sound is
// only handed to the mixer when it is first unpaused, so the volume and loop count set in
// between apply from the first sample (and no pause has to reach the mixer in time).
struct ChannelState {
    uint32_t serial = 0;                     // bumped at every claim and stop
    platform::AudioSound* pending = nullptr; // claimed, not yet started
    bool started = false;                    // handed to the mixer
    int loops = -1;
    float volume = 1.0f;
};

} // namespace

struct platform::AudioSystem {
    bool mixerStarted = false;
    bool deviceOpen = false;
    std::vector<ChannelState> channels;
    std::vector<AudioSound*> sounds;
};

namespace platform {

namespace {

AudioSystem* current = nullptr;

ChannelState* Lookup(AudioChannel channel) {
    if (!current || channel.index < 0 ||
        channel.index >= static_cast<int>(current->channels.size()))
        return nullptr;
    ChannelState& state = current->channels[channel.index];
    return state.serial == channel.serial ? &state : nullptr;
}

bool Busy(const ChannelState& state, int index) {
    return state.pending || (state.started && Mix_Playing(index));
}

int MixVolume(float volume) {
    if (!(volume > 0.0f)) return 0;
    if (volume > 1.0f) volume = 1.0f;
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void Start(ChannelState& state, int index) {
    AudioSound* sound = state.pending;
    state.pending = nullptr;
    Mix_Volume(index, MixVolume(state.volume));
    state.started = Mix_PlayChannel(index, sound->chunk, state.loops) == index;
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
        for (AudioSound* sound : system->sounds) {
            Mix_FreeChunk(sound->chunk);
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

AudioChannel AudioPlaySound(AudioSystem* system, AudioSound* sound, bool paused) {
    AudioChannel channel;
    if (!system || system != current || !sound) return channel;
    for (int i = 0; i < static_cast<int>(system->channels.size()); ++i) {
        ChannelState& state = system->channels[i];
        if (Busy(state, i)) continue;
        state.serial += 1;
        state.pending = sound;
        state.started = false;
        state.loops = -1;
        state.volume = 1.0f;
        channel.index = i;
        channel.serial = state.serial;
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
    } else if (state->started) {
        paused ? Mix_Pause(channel.index) : Mix_Resume(channel.index);
    }
}

void AudioChannelSetVolume(AudioChannel channel, float volume) {
    ChannelState* state = Lookup(channel);
    if (!state) return;
    state->volume = volume;
    if (state->started) Mix_Volume(channel.index, MixVolume(volume));
}

bool AudioChannelIsPlaying(AudioChannel channel) {
    ChannelState* state = Lookup(channel);
    return state && Busy(*state, channel.index);
}

void AudioChannelStop(AudioChannel channel) {
    ChannelState* state = Lookup(channel);
    if (!state) return;
    if (state->started) Mix_HaltChannel(channel.index);
    state->pending = nullptr;
    state->started = false;
    state->serial += 1;
}

} // namespace platform
