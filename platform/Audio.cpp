#include "platform/Audio.h"

#include "platform/DecodeAhead.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <vector>

#ifdef PENNYWICK_HAVE_MPG123
#include <mpg123.h>
#endif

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

// Samples in the output's format, from SDL_malloc, ready to become a chunk's buffer.
struct Samples {
    Uint8* data = nullptr;
    Uint32 length = 0;
};

struct OutputFormat {
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
};

// Converts buf (SDL_malloc'd, taken over) from the given format to the output's, the way the
// mixer converts a WAV file's samples: whole sample frames only.
bool Convert(const OutputFormat& out, SDL_AudioFormat format, int channels, int freq, Uint8* buf,
             Uint32 length, Samples& result) {
    if (format == out.format && channels == out.channels && freq == out.freq) {
        result.data = buf;
        result.length = length;
        return true;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), freq, out.format,
                          static_cast<Uint8>(out.channels), out.freq) < 0) {
        SDL_free(buf);
        return false;
    }
    const Uint32 frame = static_cast<Uint32>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    cvt.len = static_cast<int>(frame ? length - length % frame : length);
    cvt.buf = static_cast<Uint8*>(SDL_calloc(1, static_cast<size_t>(cvt.len) * cvt.len_mult));
    if (!cvt.buf) {
        SDL_free(buf);
        return false;
    }
    std::memcpy(cvt.buf, buf, static_cast<size_t>(cvt.len));
    SDL_free(buf);
    if (SDL_ConvertAudio(&cvt) < 0) {
        SDL_free(cvt.buf);
        return false;
    }
    result.data = cvt.buf;
    result.length = static_cast<Uint32>(cvt.len_cvt);
    return true;
}

bool DecodeWav(const std::string& path, const OutputFormat& out, Samples& result) {
    SDL_AudioSpec file;
    Uint8* buf = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1, &file, &buf, &length)) return false;
    return Convert(out, file.format, file.channels, file.freq, buf, length, result);
}

#ifdef PENNYWICK_HAVE_MPG123
SDL_AudioFormat SdlFormat(int encoding) {
    switch (encoding) {
    case MPG123_ENC_SIGNED_8:
        return AUDIO_S8;
    case MPG123_ENC_UNSIGNED_8:
        return AUDIO_U8;
    case MPG123_ENC_SIGNED_16:
        return AUDIO_S16SYS;
    case MPG123_ENC_UNSIGNED_16:
        return AUDIO_U16SYS;
    case MPG123_ENC_SIGNED_32:
        return AUDIO_S32SYS;
    case MPG123_ENC_FLOAT_32:
        return AUDIO_F32SYS;
    default:
        return 0;
    }
}

// The MP3 decoder the mixer uses, asked for the same sample formats, its output converted
// through an audio stream as the mixer's own music decoding does.
bool DecodeMp3(const std::string& path, const OutputFormat& out, Samples& result) {
    int error = MPG123_OK;
    mpg123_handle* handle = mpg123_new(nullptr, &error);
    if (!handle) return false;
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_format_none(handle);
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO,
                      MPG123_ENC_SIGNED_8 | MPG123_ENC_UNSIGNED_8 | MPG123_ENC_SIGNED_16 |
                          MPG123_ENC_UNSIGNED_16 | MPG123_ENC_SIGNED_32 | MPG123_ENC_FLOAT_32);
    long rate = 0;
    int channels = 0, encoding = 0;
    SDL_AudioStream* stream = nullptr;
    bool ok = mpg123_open(handle, path.c_str()) == MPG123_OK &&
              mpg123_getformat(handle, &rate, &channels, &encoding) == MPG123_OK &&
              SdlFormat(encoding) != 0;
    if (ok) {
        stream = SDL_NewAudioStream(SdlFormat(encoding), static_cast<Uint8>(channels),
                                    static_cast<int>(rate), out.format,
                                    static_cast<Uint8>(out.channels), out.freq);
        ok = stream != nullptr;
    }
    std::vector<unsigned char> block(16384);
    while (ok) {
        size_t done = 0;
        const int status = mpg123_read(handle, block.data(), block.size(), &done);
        if (done > 0 && SDL_AudioStreamPut(stream, block.data(), static_cast<int>(done)) < 0)
            ok = false;
        if (status == MPG123_DONE) break;
        // A change of format within the file is left to the mixer's own decoding.
        if (status != MPG123_OK) ok = false;
    }
    if (ok) ok = SDL_AudioStreamFlush(stream) == 0;
    const int available = ok ? SDL_AudioStreamAvailable(stream) : 0;
    if (available > 0) {
        result.data = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(available)));
        const int got = result.data ? SDL_AudioStreamGet(stream, result.data, available) : -1;
        if (got <= 0) {
            SDL_free(result.data);
            result.data = nullptr;
        } else {
            result.length = static_cast<Uint32>(got);
        }
    }
    if (stream) SDL_FreeAudioStream(stream);
    mpg123_close(handle);
    mpg123_delete(handle);
    return result.data != nullptr;
}
#endif

// Decodes a sound file into the output's format without the mixer. False for anything it
// does not know, which the mixer then decodes itself.
bool DecodeSamples(const std::string& path, const OutputFormat& out, Samples& result) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    char magic[4] = {};
    const bool read = SDL_RWread(file, magic, 1, 4) == 4;
    SDL_RWclose(file);
    if (!read) return false;
    if (std::memcmp(magic, "RIFF", 4) == 0 || std::memcmp(magic, "WAVE", 4) == 0)
        return DecodeWav(path, out, result);
#ifdef PENNYWICK_HAVE_MPG123
    const auto byte = [&magic](int i) { return static_cast<unsigned char>(magic[i]); };
    if (std::memcmp(magic, "ID3", 3) == 0 || (byte(0) == 0xFF && (byte(1) & 0xE0) == 0xE0))
        return DecodeMp3(path, out, result);
#endif
    return false;
}

DecodeAhead<Samples> decodeAhead([](Samples& samples) { SDL_free(samples.data); });

// The samples of path from the decode ahead, waiting while they are being decoded. False when
// the file is not there, the decode ahead has not reached it or could not decode it.
bool TakeDecoded(const std::string& path, Samples& samples) {
    return decodeAhead.Take(path, samples) == DecodeAhead<Samples>::Taken::Decoded;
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
    AudioStopDecodeAhead();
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
    Mix_Chunk* chunk = nullptr;
    Samples samples;
    if (TakeDecoded(path, samples)) {
        // The chunk owns the samples from here: the mixer frees them with it.
        chunk = Mix_QuickLoad_RAW(samples.data, samples.length);
        if (chunk)
            chunk->allocated = 1;
        else
            SDL_free(samples.data);
    } else {
        SDL_free(samples.data);
        chunk = Mix_LoadWAV(path);
    }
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

bool AudioSoundSamples(const AudioSound* sound, const uint8_t** data, uint32_t* length) {
    if (!sound || !sound->chunk) return false;
    if (data) *data = sound->chunk->abuf;
    if (length) *length = sound->chunk->alen;
    return true;
}

void AudioDecodeAhead(AudioSystem* system, const std::vector<std::string>& paths) {
    if (!system || !system->deviceOpen || paths.empty()) return;
    OutputFormat out;
    if (!Mix_QuerySpec(&out.freq, &out.format, &out.channels)) return;
#ifdef PENNYWICK_HAVE_MPG123
    mpg123_init(); // once, before any thread decodes
#endif
    decodeAhead.Add(paths, [out](const std::string& path, Samples& samples) {
        return DecodeSamples(path, out, samples);
    });
}

bool AudioSoundReady(const char* path) {
    return !path || decodeAhead.Ready(path);
}

void AudioStopDecodeAhead() {
    decodeAhead.Stop();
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
