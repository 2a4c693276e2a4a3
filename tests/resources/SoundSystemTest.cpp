/*
 * Checks sound playback from loading a file to the return of its slot, reading the sound system's
 * static pool and lists directly. The fixture writes WAV files into a scratch asset root, starts
 * the system on the dummy driver and loads a short and a long sound. A play takes a slot from the
 * back of the free list and stays paused until the next update; a stop returns the slot at once.
 * Tests that need a sound to end poll the real clock against a deadline.
 */
#include "ResourceTestSupport.h"

#include "app/GameRandom.h"
#include "resources/SoundSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace {

using restest::LogCapture;
using restest::ScratchRoot;

// A mono 16-bit PCM WAV file of a quiet tone.
std::string ToneWav(int milliseconds) {
    // The sample count is rounded down: 40 ms gives 22050 * 40 / 1000 = 882 samples, 3000 ms gives
    // 66150. The product is 32-bit unsigned, so it holds up to 194783 ms before it wraps.
    const uint32_t rate = 22050;
    const uint32_t samples = rate * static_cast<uint32_t>(milliseconds) / 1000;
    std::string wav;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&](uint16_t v) {
        wav += static_cast<char>(v & 0xFF);
        wav += static_cast<char>(v >> 8);
    };
    wav += "RIFF";
    // The RIFF size leaves out the first 8 bytes: 44 header bytes plus the data, less 8. For 40 ms
    // that is 36 + 1764 = 1800.
    put32(36 + samples * 2);
    wav += "WAVEfmt ";
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(samples * 2);
    // The sign flips every 25 samples, so a full wave takes 50 and the tone is 22050 / 50 = 441
    // Hz. A level of 2000 out of 32767 keeps it quiet.
    for (uint32_t i = 0; i < samples; ++i)
        put16(static_cast<uint16_t>(static_cast<int16_t>((i / 25) % 2 ? 2000 : -2000)));
    return wav;
}

// The sound system on SDL_mixer's "dummy" output, which mixes in real time without a device.
class SoundSystemTest : public ::testing::Test {
  protected:
    // The scratch root is a member, so it exists before this runs and the files land below it. The
    // driver must be chosen before Init opens the audio output.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SoundSystem::Reset();
        // Click is short enough to wait out in a test; Long, at 3 s, is still playing when the
        // checks that need a running sound are made.
        root.Write("assets/sounds/Menu/Click.wav", ToneWav(40));
        root.Write("assets/sounds/Long.wav", ToneWav(3000));
        ASSERT_TRUE(SoundSystem::Init());
        ASSERT_NE(SoundSystem::LoadSound("Menu\\Click.wav", "Click", false), nullptr);
        ASSERT_NE(SoundSystem::LoadSound("Long.wav", "Long", false), nullptr);
    }
    void TearDown() override { SoundSystem::Reset(); }
    ScratchRoot root;
    LogCapture log;
};

// The order matters because slots are taken from the back: with slot i at index i, the first play
// gets slot 99. Loading a sound takes no slot.
TEST_F(SoundSystemTest, PoolStartsFullInArrayOrder) {
    ASSERT_EQ(SoundSystem::poolSize, 100);
    ASSERT_EQ(SoundSystem::freeSlots.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(SoundSystem::freeSlots[i], &SoundSystem::slots[i]);
    EXPECT_EQ(SoundSystem::loadedCount, 2);
}

TEST_F(SoundSystemTest, LoadingKeepsOneRecordPerKeyAndWarnsOnMissingFiles) {
    // Looks the key up with count first, since operator[] alone would insert an empty record and
    // hide a missing one.
    SoundRecord* click =
        SoundSystem::sounds.count("Click") ? &SoundSystem::sounds["Click"] : nullptr;
    EXPECT_EQ(SoundSystem::LoadSound("Menu\\Click.wav", "Click", false), click);
    EXPECT_EQ(click->file, "Menu\\Click.wav");
    EXPECT_EQ(SoundSystem::LoadSound("Nope.mp3", "Nope", false), nullptr);
    EXPECT_EQ(LogCapture::lines().back(), "WARNING!! Failed to load the sound: Nope.mp3");
    EXPECT_EQ(SoundSystem::sounds.count("Nope"), 0u);
    EXPECT_EQ(SoundSystem::loadedCount, 2);
    // With the third argument true the call queues the file and returns null, so a missing file is
    // accepted into the queue here.
    EXPECT_EQ(SoundSystem::LoadSound("Nope.mp3", "Nope", true), nullptr);
    ASSERT_EQ(SoundSystem::soundQueue.size(), 1u);
    EXPECT_EQ(SoundSystem::soundQueue[0].key, "Nope");
}

TEST_F(SoundSystemTest, LoadsMp3) {
    std::ifstream in(std::string(PENNYWICK_SOURCE_DIR) + "/tests/fixtures/resources/tone.mp3",
                     std::ios::binary);
    root.Write("assets/sounds/Machine/tone.mp3",
               std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_NE(SoundSystem::LoadSound("Machine\\tone.mp3", "Tone", false), nullptr);
    ChannelSlot* slot = SoundSystem::Play("Tone", 1.0f);
    ASSERT_NE(slot, nullptr);
    SoundSystem::Update();
    EXPECT_TRUE(SoundSystem::IsPlaying(slot));
}

TEST_F(SoundSystemTest, HundredAndOnePlaysInAFrameGiveHundredSlots) {
    int played = 0;
    // No update runs between the plays, so the slots pile up in both the active and the starting
    // list. Plays 0 to 99 empty the pool, and play 100 returns null rather than cutting off an
    // older sound.
    for (int i = 0; i < 101; ++i) {
        ChannelSlot* slot = SoundSystem::Play("Long", 0.5f);
        if (i < 100) {
            ASSERT_NE(slot, nullptr) << i;
            EXPECT_TRUE(slot->channel) << i;
            ++played;
        } else {
            EXPECT_EQ(slot, nullptr);
        }
    }
    EXPECT_EQ(played, 100);
    EXPECT_TRUE(SoundSystem::freeSlots.empty());
    EXPECT_EQ(SoundSystem::activeSlots.size(), 100u);
    EXPECT_EQ(SoundSystem::startingSlots.size(), 100u);
    SoundSystem::Update();
    EXPECT_TRUE(SoundSystem::startingSlots.empty());
    EXPECT_EQ(SoundSystem::activeSlots.size(), 100u); // all still playing
}

TEST_F(SoundSystemTest, StoppedSlotIsTheNextOneHandedOut) {
    ChannelSlot* a = SoundSystem::Play("Long", 1.0f);
    ChannelSlot* b = SoundSystem::Play("Long", 1.0f);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a, &SoundSystem::slots[99]); // the last free slot goes first
    SoundSystem::Update();
    SoundSystem::Stop(a);
    EXPECT_FALSE(SoundSystem::IsPlaying(a));
    EXPECT_TRUE(SoundSystem::IsPlaying(b));
    EXPECT_EQ(SoundSystem::Play("Click", 1.0f), a);

    // Stopping a slot twice does not free it twice.
    SoundSystem::Stop(b);
    SoundSystem::Stop(b);
    // Free slots run 100, 98 after two plays, 99 after stopping a, 98 after Click, 99 after the
    // first stop of b; the second stop must leave 99. A slot listed twice could go to two sounds
    // at once.
    std::size_t free = SoundSystem::freeSlots.size();
    EXPECT_EQ(free, 99u);
    EXPECT_EQ(std::count(SoundSystem::freeSlots.begin(), SoundSystem::freeSlots.end(), b), 1);
}

TEST_F(SoundSystemTest, VolumeIsClampedToZeroOne) {
    const std::pair<float, float> cases[] = {{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}};
    for (const auto& c : cases) {
        // The raw value goes through both Play and SetVolume, so each path has to clamp: 1.7
        // becomes 1, -0.2 becomes 0 and 0.4 stays.
        ChannelSlot* slot = SoundSystem::Play("Click", c.first);
        ASSERT_NE(slot, nullptr);
        EXPECT_FLOAT_EQ(slot->volume, c.second);
        SoundSystem::SetVolume(slot, c.first);
        EXPECT_FLOAT_EQ(slot->volume, c.second);
    }
}

TEST_F(SoundSystemTest, UnknownKeyOrSoundOffPlaysNothing) {
    EXPECT_EQ(SoundSystem::Play("NoSuchKey", 1.0f), nullptr);
    EXPECT_EQ(SoundSystem::freeSlots.size(), 100u);
    EXPECT_TRUE(SoundSystem::activeSlots.empty());
    EXPECT_TRUE(SoundSystem::startingSlots.empty());
    SoundSystem::soundEnabled = false;
    EXPECT_EQ(SoundSystem::Play("Click", 1.0f), nullptr);
    EXPECT_EQ(SoundSystem::PlayRandom({"Click", "Long"}, 1.0f), nullptr);
    EXPECT_EQ(SoundSystem::freeSlots.size(), 100u);
}

TEST_F(SoundSystemTest, SoundEndsAndItsSlotIsFreed) {
    ChannelSlot* slot = SoundSystem::Play("Click", 1.0f);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(SoundSystem::IsPlaying(slot)); // paused until the next update, but alive
    SoundSystem::Update();
    EXPECT_TRUE(SoundSystem::IsPlaying(slot));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The dummy output runs in real time, so the 40 ms click ends by the wall clock. The deadline
    // turns a sound that never ends into a failed check instead of a hang.
    while (SoundSystem::IsPlaying(slot) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(SoundSystem::IsPlaying(slot));
    SoundSystem::Update();
    EXPECT_TRUE(SoundSystem::activeSlots.empty());
    EXPECT_EQ(SoundSystem::freeSlots.size(), 100u);
    EXPECT_EQ(SoundSystem::freeSlots.back(), slot);
}

TEST_F(SoundSystemTest, OldChannelOfAReusedSlotDoesNotControlTheNewSound) {
    ChannelSlot* slot = SoundSystem::Play("Long", 1.0f);
    ASSERT_NE(slot, nullptr);
    // Keeps the first play's channel, because the slot gets a new one when it is reused. Stopping
    // through this old value must leave the second sound playing, though both used the same slot.
    platform::AudioChannel old = slot->channel;
    SoundSystem::Stop(slot);
    ASSERT_EQ(SoundSystem::Play("Long", 1.0f), slot);
    SoundSystem::Update();
    EXPECT_FALSE(platform::AudioChannelIsPlaying(old));
    platform::AudioChannelStop(old);
    EXPECT_TRUE(SoundSystem::IsPlaying(slot));
}

TEST_F(SoundSystemTest, PlayRandomPicksAmongTheKeysAndAOneKeyListPlaysThatKey) {
    int played = 0, missed = 0;
    for (int i = 0; i < 200; ++i) {
        // Both results are stopped in each round, so the pool never runs dry; a null from an empty
        // pool would otherwise be counted as a missed pick.
        ChannelSlot* one = SoundSystem::PlayRandom({"Click"}, 1.0f);
        ASSERT_NE(one, nullptr) << i;
        SoundSystem::Stop(one);
        ChannelSlot* slot = SoundSystem::PlayRandom({"Click", "Missing"}, 1.0f);
        (slot ? played : missed) += 1;
        SoundSystem::Stop(slot);
    }
    // With even picks about 100 of the 200 rounds fall on each side, with a standard deviation
    // near 7. A bound of 50 all but rules out a chance failure, while a picker stuck on one key
    // fails.
    EXPECT_GT(played, 50);
    EXPECT_GT(missed, 50);
    EXPECT_EQ(SoundSystem::PlayRandom({}, 1.0f), nullptr);
}

namespace {
// A scripted run of 300 frames on a clock of 1/60 s per frame: sounds picked at random now
// and then, and a game decision every third frame. Returns the decisions.
std::vector<int> ScriptedRun(bool withSounds) {
    GameRandom::Reset();
    double now = 5000.0;
    // The clock refers to the local variable now, so it must not be called once this function has
    // returned; the reset at the end comes while now still exists.
    GameRandom::SetClock([&now] { return now; });
    std::vector<int> decisions;
    for (int frame = 0; frame < 300; ++frame) {
        // The pick comes before the game's draw of the same frame, as on frame 21, so a generator
        // shared by both would shift the decisions.
        if (withSounds && frame % 7 == 0)
            SoundSystem::Stop(SoundSystem::PlayRandom({"Click", "Missing", "Long"}, 1.0f));
        // These clicks are left to end by themselves: 300 / 5 = 60 plays fit in the 100 slots even
        // if none has ended, as the loop does not wait for real time.
        if (withSounds && frame % 5 == 0) SoundSystem::PlayRandom({"Click"}, 0.5f);
        if (frame % 3 == 0) decisions.push_back(GameRandom::Draw());
        SoundSystem::Update();
        now += 1.0 / 60.0;
    }
    GameRandom::Reset();
    return decisions;
}
} // namespace

// Random picks of sounds come from a draw of their own: the game decides the same with sound,
// with sound switched off, without an audio device, and without any sound at all.
TEST_F(SoundSystemTest, SoundPicksNeverMoveTheGamesDecisions) {
    const std::vector<int> silent = ScriptedRun(false);
    EXPECT_EQ(ScriptedRun(true), silent) << "with an audio device";
    SoundSystem::soundEnabled = false;
    EXPECT_EQ(ScriptedRun(true), silent) << "with sound switched off";
    SoundSystem::Reset();
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    ASSERT_FALSE(SoundSystem::Init());
    EXPECT_EQ(ScriptedRun(true), silent) << "without an audio device";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Tunes stream from their files on the one music channel, beside the effects' channels.
TEST_F(SoundSystemTest, MusicStreamsAndItsSlotBehavesLikeAnEffects) {
    root.Write("assets/sounds/BG/Short.wav", ToneWav(150));
    std::ifstream in(std::string(PENNYWICK_SOURCE_DIR) + "/tests/fixtures/resources/tone.mp3",
                     std::ios::binary);
    root.Write("assets/sounds/BG/Tone.mp3", std::string(std::istreambuf_iterator<char>(in), {}));
    SoundRecord* shortTune =
        SoundSystem::LoadSound("BG/Short.wav", "Short", false, SoundKind::Music);
    ASSERT_NE(shortTune, nullptr);
    EXPECT_EQ(shortTune->kind, SoundKind::Music);
    ASSERT_NE(SoundSystem::LoadSound("BG/Tone.mp3", "Tone", false, SoundKind::Music), nullptr);
    EXPECT_EQ(SoundSystem::LoadSound("BG/None.mp3", "None", false, SoundKind::Music), nullptr);
    EXPECT_EQ(LogCapture::lines().back(), "WARNING!! Failed to load the sound: BG/None.mp3");
    EXPECT_EQ(SoundSystem::loadedCount, 4);

    // Start, volume (clamped), "still playing" across the first update, then the end.
    ChannelSlot* music = SoundSystem::PlayRandom({"Short"}, 1.7f);
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
    SoundSystem::SetVolume(music, 0.3f);
    EXPECT_FLOAT_EQ(music->volume, 0.3f);
    EXPECT_TRUE(SoundSystem::IsPlaying(music));
    // Effects play beside it on every one of their channels.
    ChannelSlot* effect = SoundSystem::Play("Long", 1.0f);
    ASSERT_NE(effect, nullptr);
    SoundSystem::Update();
    EXPECT_TRUE(SoundSystem::IsPlaying(music));
    EXPECT_TRUE(SoundSystem::IsPlaying(effect));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (SoundSystem::IsPlaying(music) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(SoundSystem::IsPlaying(music)); // played once, not looped
    EXPECT_TRUE(SoundSystem::IsPlaying(effect));
    SoundSystem::Update();
    EXPECT_EQ(SoundSystem::freeSlots.back(), music);

    // A stopped tune's slot is the next one handed out; the next tune starts from the top.
    ChannelSlot* tone = SoundSystem::Play("Tone", 0.5f);
    // The ended tune's slot was last on the free list, so this play must get it back. Music
    // therefore draws on the same pool of slots as the effects.
    ASSERT_EQ(tone, music);
    SoundSystem::Update();
    EXPECT_TRUE(SoundSystem::IsPlaying(tone));
    SoundSystem::Stop(tone);
    EXPECT_FALSE(SoundSystem::IsPlaying(tone));
    EXPECT_EQ(SoundSystem::freeSlots.back(), tone);

    // One tune at a time: a second one takes the music over and the first reads as ended.
    ChannelSlot* first = SoundSystem::Play("Tone", 1.0f);
    SoundSystem::Update();
    // Each play gets a slot, but there is one music channel, so first loses it at this call,
    // before any update.
    ChannelSlot* second = SoundSystem::Play("Tone", 1.0f);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(SoundSystem::IsPlaying(first));
    EXPECT_TRUE(SoundSystem::IsPlaying(second));
    SoundSystem::Stop(first); // a stale slot stops nothing
    SoundSystem::Update();
    EXPECT_TRUE(SoundSystem::IsPlaying(second));
    EXPECT_EQ(std::count(SoundSystem::activeSlots.begin(), SoundSystem::activeSlots.end(), first),
              0);
}

// Copies the samples out, so they can be compared after further loads. An empty result stands for
// a null record or a sound without samples to give, which is how the streamed tune is told from
// the effects.
std::vector<uint8_t> Samples(const SoundRecord* record) {
    const uint8_t* data = nullptr;
    uint32_t length = 0;
    if (!record || !platform::AudioSoundSamples(record->sound, &data, &length)) return {};
    return std::vector<uint8_t>(data, data + length);
}

// Queued effects decoded on the decode ahead's thread come out as the very samples the mixer's
// own decoding gives (a WAV at another rate and channel count, an MP3), and play, change volume
// and stop as any other effect. A file it cannot decode loads as it did before, and a tune is
// left to stream.
TEST_F(SoundSystemTest, EffectsDecodedAheadAreTheMixersOwnSamplesAndPlayTheSame) {
    std::ifstream in(std::string(PENNYWICK_SOURCE_DIR) + "/tests/fixtures/resources/tone.mp3",
                     std::ios::binary);
    root.Write("assets/sounds/Machine/tone.mp3",
               std::string(std::istreambuf_iterator<char>(in), {}));
    // The file exists and opens like a WAV but holds no valid sound, so it gets past a test for
    // existence and fails in decoding.
    root.Write("assets/sounds/Bad.wav", "RIFFxxxxWAVEnot a sound at all");
    root.Write("assets/sounds/BG/Tune.wav", ToneWav(100));
    const SoundRecord* mixerTone = SoundSystem::LoadSound("Machine/tone.mp3", "Tone", false);
    const std::vector<uint8_t> clickSamples = Samples(&SoundSystem::sounds["Click"]);
    const std::vector<uint8_t> toneSamples = Samples(mixerTone);
    ASSERT_FALSE(clickSamples.empty());
    ASSERT_FALSE(toneSamples.empty());

    const SoundSystem::QueuedSound queued[] = {
        {"Menu\\Click.wav", "AheadClick", SoundKind::Effect},
        {"Machine/tone.mp3", "AheadTone", SoundKind::Effect},
        {"Bad.wav", "Bad", SoundKind::Effect},
        {"BG/Tune.wav", "Tune", SoundKind::Music},
    };
    for (const SoundSystem::QueuedSound& entry : queued)
        SoundSystem::LoadSound(entry.file, entry.key, true, entry.kind);
    SoundSystem::DecodeQueueAhead();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Ready must also come true for the broken file and the tune, or the wait would run to its
    // deadline; it does not mean that samples were decoded.
    auto allReady = [&] {
        return std::all_of(std::begin(queued), std::end(queued), SoundSystem::QueuedSoundReady);
    };
    while (!allReady() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(allReady());
    // The effects' samples are held already: their files are not read again.
    std::filesystem::remove(root.path + "/assets/sounds/Menu/Click.wav");
    std::filesystem::remove(root.path + "/assets/sounds/Machine/tone.mp3");
    for (const SoundSystem::QueuedSound& entry : queued)
        SoundSystem::LoadSound(entry.file, entry.key, false, entry.kind);
    EXPECT_EQ(Samples(&SoundSystem::sounds["AheadClick"]), clickSamples);
    EXPECT_EQ(Samples(&SoundSystem::sounds["AheadTone"]), toneSamples);
    EXPECT_EQ(SoundSystem::sounds.count("Bad"), 0u);
    // Exactly one warning over queueing, decoding ahead and the final load, so the failure is not
    // reported twice.
    EXPECT_EQ(std::count(LogCapture::lines().begin(), LogCapture::lines().end(),
                         "WARNING!! Failed to load the sound: Bad.wav"),
              1);
    EXPECT_EQ(SoundSystem::sounds["Tune"].kind, SoundKind::Music);
    EXPECT_TRUE(Samples(&SoundSystem::sounds["Tune"]).empty()); // streamed

    ChannelSlot* click = SoundSystem::Play("AheadClick", 2.0f);
    ChannelSlot* tone = SoundSystem::Play("AheadTone", 0.5f);
    ASSERT_NE(click, nullptr);
    ASSERT_NE(tone, nullptr);
    EXPECT_FLOAT_EQ(click->volume, 1.0f);
    SoundSystem::Update();
    EXPECT_TRUE(SoundSystem::IsPlaying(tone));
    SoundSystem::SetVolume(tone, 0.25f);
    EXPECT_FLOAT_EQ(tone->volume, 0.25f);
    SoundSystem::Stop(tone);
    EXPECT_FALSE(SoundSystem::IsPlaying(tone));
    EXPECT_EQ(SoundSystem::freeSlots.back(), tone);
    // The 40 ms click ends on its own and its slot is freed.
    while (SoundSystem::IsPlaying(click) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(SoundSystem::IsPlaying(click));
    SoundSystem::Update();
    EXPECT_EQ(std::count(SoundSystem::activeSlots.begin(), SoundSystem::activeSlots.end(), click),
              0);
}

// Runs without the fixture, so it does its own reset and has no sound files. After a failed Init,
// loads and plays return null, a queued load adds nothing to the queue, and the other calls must
// accept the null slots that plays return.
TEST(SoundSystemSilent, NoDeviceMeansSilenceNotFailure) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    SoundSystem::Reset();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(SoundSystem::Init());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(SoundSystem::system, nullptr);
    EXPECT_EQ(SoundSystem::LoadSound("Menu/Click.wav", "Click", true), nullptr);
    EXPECT_TRUE(SoundSystem::soundQueue.empty());
    EXPECT_EQ(SoundSystem::LoadSound("Menu/Click.wav", "Click", false), nullptr);
    EXPECT_EQ(SoundSystem::Play("Click", 1.0f), nullptr);
    EXPECT_EQ(SoundSystem::PlayRandom({"Click"}, 1.0f), nullptr);
    SoundSystem::SetVolume(nullptr, 1.0f);
    SoundSystem::Stop(nullptr);
    EXPECT_FALSE(SoundSystem::IsPlaying(nullptr));
    SoundSystem::Update();
    SoundSystem::Shutdown();
    // The environment and the sound system's static state outlive the test, so both are put back
    // for the tests that follow.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundSystem::Reset();
}

} // namespace
