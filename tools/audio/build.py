#!/usr/bin/python3
"""Builds every sound and piece of music of the game into assets/sounds/.

usage: tools/audio/build.py [--out DIR] [--only SUBSTRING ...] [--keep-work DIR]

Needs sox, lame, espeak-ng and fluidsynth with the FluidR3 General MIDI
soundfont. The output is byte-for-byte repeatable.
"""

import argparse
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import compose  # noqa: E402
import effects  # noqa: E402
import jingles  # noqa: E402
import songs  # noqa: E402
import synth  # noqa: E402
import voices  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
PEAK_DB = "-3"


def run(cmd):
    if cmd[0] == "sox":
        # Repeatable mode: sox seeds its dither noise the same way every time.
        cmd = ["sox", "-R"] + cmd[1:]
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


# ---- recipes ------------------------------------------------------------
# Each recipe writes a 44.1 kHz mono WAV of the raw sound into `out`.

def say(speaker, text, pitch=0, speed=1.0, fx=(), after=None):
    def make(out, rng):
        voices.speak(out, speaker, text, pitch, speed, list(fx))
        if after:
            overlay(out, rng, *after)
    return make


def laugh(speaker, syllable, pitches, gap=0.05, fx=()):
    def make(out, rng):
        voices.laugh(out, speaker, syllable, pitches, gap, list(fx))
    return make


def synthesised(name, crest=None):
    """A synthesised effect; `crest` (dB) evens out a spiky one so it sits
    at the loudness of the voices."""
    def make(out, rng):
        sig = effects.RECIPES[name](rng)
        synth.write_wav(out, synth.level(sig, crest) if crest else sig)
    return make


def overlay(out, rng, name, at, gain):
    """Mixes a synthesised sound into a voice, starting at `at` seconds from
    the voice's end (negative) or start (positive)."""
    extra = out + ".extra.wav"
    synth.write_wav(extra, effects.RECIPES[name](rng))
    length = float(subprocess.run(["soxi", "-D", out], check=True, capture_output=True, text=True).stdout)
    start = max(0.0, length + at if at < 0 else at)
    padded = out + ".pad.wav"
    run(["sox", extra, padded, "pad", "%.3f" % start, "0"])
    mixed = out + ".mix.wav"
    run(["sox", "-m", "-v", "1", out, "-v", str(gain), padded, mixed])
    os.replace(mixed, out)
    os.remove(extra)
    os.remove(padded)


def sigh(hum="Haaah.", pitch=-12, drop=500):
    """A tired exhale: a voiced, falling groan inside shaped breath noise."""
    def make(out, rng):
        n = synth.length(1.1)
        breath = synth.lowpass(synth.noise(rng, 1.1), 3000)
        breath = synth.mix((0, synth.bandpass(breath, 700, 2.0), 1.0), (0, synth.bandpass(breath, 1200, 2.5), 0.6))
        env = [min(1.0, i / (0.15 * synth.RATE)) * math.exp(-3.0 * max(0, i - 0.15 * synth.RATE) / synth.RATE)
               for i in range(n)]
        synth.write_wav(out, synth.apply(breath, env))
        voice = out + ".hum.wav"
        voices.speak(voice, "hero", hum, pitch, 0.7, ["bend", "0.1,-%d,0.6" % drop])
        shaped = out + ".hum2.wav"
        run(["sox", voice, shaped, "gain", "-n", "-1", "fade", "t", "0.01", "-0", "0.15"])
        os.replace(shaped, voice)
        joined = out + ".joined.wav"
        run(["sox", "-m", "-v", "0.4", out, "-v", "0.8", voice, joined])
        os.replace(joined, out)
        os.remove(voice)
    return make


def jingle(name):
    def make(out, rng):
        mid = out + ".mid"
        jingles.write(name, mid)
        rendered = out + ".render.wav"
        run(["fluidsynth", "-ni", "-g", "0.8", "-F", rendered, "-r", "44100", SOUNDFONT, mid])
        run(["sox", rendered, "-c", "1", out, "reverse", "silence", "1", "0.01", "-55d", "reverse"])
        os.remove(mid)
        os.remove(rendered)
    return make


def jingle_with(name, effect, at, gain):
    base = jingle(name)

    def make(out, rng):
        base(out, rng)
        overlay(out, rng, effect, at, gain)
    return make


DIE = ["bend", "0.05,-500,0.6"]
GROAN = ["bend", "0.1,-300,0.5"]
SQUEAL = ["bend", "0.03,+300,0.1", "bend", "0.15,-700,0.25"]

# key, file under assets/sounds (the catalogue's names), recipe
SOUNDS = [
    ("GoblinSelected_1", "Selection/Goblin/GoblinSelected_1.wav", say("goblin", "Yes, boss?")),
    ("GoblinSelected_2", "Selection/Goblin/GoblinSelected_2.wav", say("goblin", "Sneaky sneaky!", pitch=8)),
    ("GoblinSelected_3", "Selection/Goblin/GoblinSelected_3.wav", say("goblin", "Me go, me go!", pitch=-5)),
    ("OrcSelected_1", "Selection/Orc/OrcSelected_1.wav", say("orc", "Orders, keeper?")),
    ("OrcSelected_2", "Selection/Orc/OrcSelected_2.wav", say("orc", "Who to smash?", pitch=5)),
    ("OrcSelected_3", "Selection/Orc/OrcSelected_3.wav", say("orc", "Orc is ready.", pitch=-5)),
    ("TrollSelected_1", "Selection/Troll/TrollSelected_1.wav", say("troll", "Troll here.", speed=1.15)),
    ("TrollSelected_2", "Selection/Troll/TrollSelected_2.wav", say("troll", "Huh? What?", pitch=6, speed=1.15)),
    ("TrollSelected_3", "Selection/Troll/TrollSelected_3.wav", say("troll", "Me go.", pitch=-4)),
    ("OrcHitted_1", "Hit/Orc/OrcHitted_1.wav", say("orc", "Urgh!", speed=1.2)),
    ("OrcHitted_2", "Hit/Orc/OrcHitted_2.wav", say("orc", "Gah!", pitch=10, speed=1.2)),
    ("TrollHitted_1", "Hit/Troll/TrollHitted_1.wav", say("troll", "[[h'Vmf]]", speed=1.4, fx=GROAN)),
    ("TrollHitted_2", "Hit/Troll/TrollHitted_2.wav", say("troll", "Oww!", pitch=8, speed=1.4, fx=GROAN)),
    ("GoblinDie_1", "Dying/Goblin/GoblinDie_1.wav", say("goblin", "Eeeek!", pitch=15, speed=0.7, fx=SQUEAL)),
    ("GoblinDie_2", "Dying/Goblin/GoblinDie_2.wav", say("goblin", "No fair!", speed=0.8, fx=SQUEAL)),
    ("GoblinDie_3", "Dying/Goblin/GoblinDie_3.wav", say("goblin", "Yaaaah!", pitch=10, speed=0.7, fx=SQUEAL)),
    ("OrcDie_1", "Dying/Orc/OrcDie_1.wav", say("orc", "Aargh!", fx=DIE, after=("body_fall_light", -0.1, 0.8))),
    ("OrcDie_2", "Dying/Orc/OrcDie_2.wav", say("orc", "Orc... fall...", speed=0.9, fx=DIE)),
    ("OrcDie_3", "Dying/Orc/OrcDie_3.wav", say("orc", "Urrrgh!", pitch=8, fx=DIE, after=("body_fall_light", -0.1, 0.8))),
    ("OrcDie_4", "Dying/Orc/OrcDie_4.wav", say("orc", "Not... like this!", fx=DIE)),
    ("TrollDie_1", "Dying/Troll/TrollDie_1.wav", say("troll", "Hooooh...", fx=DIE, after=("body_fall_heavy", -0.35, 1.0))),
    ("TrollDie_2", "Dying/Troll/TrollDie_2.wav", say("troll", "Troll sleep now.", fx=DIE)),
    ("TrollDie_3", "Dying/Troll/TrollDie_3.wav", say("troll", "Rooaargh!", pitch=6, fx=DIE, after=("body_fall_heavy", -0.35, 1.0))),
    ("TrollDie_4", "Dying/Troll/TrollDie_4.wav", say("troll", "Mama...", pitch=-4, fx=DIE, after=("body_fall_heavy", -0.3, 1.0))),
    ("PlayerBored_1", "Hero/Bored/SIGH_1.mp3", sigh()),
    ("PlayerBored_2", "Hero/Bored/SIGH_2.mp3", sigh("[[h'V:m:]]", -6, 350)),
    ("PlayerBored_3", "Hero/Bored/SIGH_3.mp3", say("hero", "Ugh... seriously?", pitch=-6, speed=0.85)),
    ("Swords", "SWORDS.mp3", synthesised("swords", 17)),
    ("PlayerEnjoy_1", "Hero/Enjoying/LAUGH_1.mp3", laugh("hero", "hah", [34, 26, 18, 11, 4], 0.04)),
    ("PlayerEnjoy_2", "Hero/Enjoying/LAUGH_2.mp3", laugh("hero", "heh", [20, 14, 22, 12, 6], 0.05)),
    ("PlayerEnjoy_3", "Hero/Enjoying/LAUGH_3.mp3", say("hero", "Ha ha! Yes!", pitch=14, speed=1.1)),
    ("PlayerHitted_1", "Hero/Fighting/Hurt/HURT_1.mp3", say("hero", "Ouch!", pitch=10, speed=1.3)),
    ("PlayerHitted_2", "Hero/Fighting/Hurt/HURT_2.mp3", say("hero", "Oof!", pitch=0, speed=1.3)),
    ("PlayerHitted_3", "Hero/Fighting/Hurt/HURT_3.mp3", say("hero", "Ugh!", pitch=5, speed=1.3)),
    ("PlayerDie_1", "Hero/Fighting/Dead/DEATH_1.mp3", say("hero", "Aaargh!", pitch=20, fx=DIE, after=("body_fall_light", -0.1, 0.7))),
    ("PlayerDie_2", "Hero/Fighting/Dead/DEATH_2.mp3", say("hero", "Noooo!", pitch=15, speed=0.8, fx=DIE)),
    ("PlayerDie_3", "Hero/Fighting/Dead/DEATH_3.mp3", say("hero", "Not... again...", pitch=-4, speed=0.8, fx=DIE)),
    ("PlayerDie_4", "Hero/Fighting/Dead/DEATH_4.mp3", say("hero", "Oh no... urk!", pitch=6, fx=DIE, after=("body_fall_light", -0.05, 0.7))),
    ("MinionRepair", "Minion/Repair/Repair_bridge.mp3", synthesised("repair_bridge", 17)),
    ("MinionUnBlock", "Minion/UnBlock/Unblock_path.mp3", synthesised("unblock_path", 17)),
    ("OpenDoor", "Hero/Open door/OpenDoor.mp3", synthesised("open_door", 17)),
    ("Highlight_1", "Menu/Highlight.wav", synthesised("highlight")),
    ("Click", "Menu/Click.wav", synthesised("click")),
    ("DropCoin", "Machine/DropCoin.mp3", synthesised("drop_coin", 17)),
    ("CoinsDropping", "Machine/CoinsDropping.mp3", synthesised("coins_dropping", 17)),
    ("StartPlaying", "Machine/Machine_Powerup01.wav", synthesised("powerup")),
    ("Buy", "Machine/Purchase.mp3", synthesised("purchase", 17)),
    ("Achievement Unlock", "Achievement Unlock.wav", jingle("achievement")),
    ("Shield", "Shield.mp3", synthesised("shield", 17)),
    ("PutKey", "PutKey.wav", synthesised("put_key", 17)),
    ("PutLever", "PutLever.wav", synthesised("put_lever", 17)),
    ("LootGain", "Loot.mp3", jingle_with("loot", "loot", 0.0, 0.6)),
]

MUSIC = [
    ("MenuMusic", "Menu/MenuMusic.mp3"),
    ("BgMusic_1", "BG/BgMusic_1.mp3"), ("BgMusic_2", "BG/BgMusic_2.mp3"), ("BgMusic_3", "BG/BgMusic_3.mp3"),
    ("BgMusic_4", "BG/BgMusic_4.mp3"), ("BgMusic_5", "BG/BgMusic_5.mp3"), ("BgMusic_6", "BG/BgMusic_6.mp3"),
    ("BgMusic_7", "BG/BgMusic_7.mp3"), ("BgMusic_8", "BG/BgMusic_8.mp3"),
]

# Voices are kept at 22.05 kHz (speech needs no more); effects keep 44.1 kHz.
VOICE_RATE = "22050"


# Voices are brought to a steadier level before normalising, so that a
# whispered sigh and a shouted death cry sit at a similar loudness.
LEVEL_VOICE = ["compand", "0.005,0.12", "6:-70,-70,-45,-28,-25,-14,0,-6", "0", "-20", "0.005"]


def is_voice(path):
    return (path.split("/")[0] in ("Selection", "Hit", "Dying", "Hero") and "Open door" not in path
            and "Bored" not in path)


def finish(raw, dest, path, work):
    """Levels, fades both ends, normalises and encodes as the name says."""
    length = float(subprocess.run(["soxi", "-D", raw], check=True, capture_output=True, text=True).stdout)
    fade_out = min(0.03, length / 4)
    level = LEVEL_VOICE if is_voice(path) else []
    rate = VOICE_RATE if path.split("/")[0] in ("Selection", "Hit", "Dying") else "44100"
    shape = ["gain", "-3", *level, "fade", "t", "0.005", "-0", "%.3f" % fade_out, "gain", "-n", PEAK_DB]
    if dest.endswith(".wav"):
        run(["sox", raw, "-r", rate, "-c", "1", "-b", "16", "-e", "signed-integer", dest, *shape])
    else:
        tmp = os.path.join(work, "encode.wav")
        run(["sox", raw, "-r", "44100", "-c", "1", "-b", "16", tmp, *shape])
        run(["lame", "--quiet", "-V", "4", "-m", "m", "--noreplaygain", tmp, dest])
        os.remove(tmp)


def build_music(name, dest, work):
    plan = next(p for p in songs.PIECES if p["name"] == name)
    mid = os.path.join(work, name + ".mid")
    seconds = compose.Piece(plan).write(mid)
    rendered = os.path.join(work, name + ".render.wav")
    run(["fluidsynth", "-ni", "-g", "0.8", "-F", rendered, "-r", "44100", SOUNDFONT, mid])
    trimmed = os.path.join(work, name + ".trim.wav")
    run(["sox", rendered, trimmed, "reverse", "silence", "1", "0.05", "-60d", "reverse"])
    length = float(subprocess.run(["soxi", "-D", trimmed], check=True, capture_output=True, text=True).stdout)
    final = os.path.join(work, name + ".final.wav")
    run(["sox", trimmed, "-c", "1", final, "remix", "-", "fade", "t", "0.01", "%.3f" % length, "2.5", "gain", "-n", PEAK_DB])
    run(["lame", "--quiet", "-V", "5", "-m", "m", "--noreplaygain", final, dest])
    return seconds


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "assets", "sounds"))
    ap.add_argument("--only", nargs="*", default=[])
    ap.add_argument("--keep-work")
    args = ap.parse_args()

    work = args.keep_work or tempfile.mkdtemp(prefix="pw_audio_")
    os.makedirs(work, exist_ok=True)

    def wanted(key):
        return not args.only or any(o.lower() in key.lower() for o in args.only)

    for index, (key, path, recipe) in enumerate(SOUNDS):
        if not wanted(key):
            continue
        dest = os.path.join(args.out, path)
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        raw = os.path.join(work, key.replace(" ", "_") + ".raw.wav")
        recipe(raw, random.Random(1000 + index))
        finish(raw, dest, path, work)
        print("sound", key, "->", path)
    for key, path in MUSIC:
        if not wanted(key):
            continue
        dest = os.path.join(args.out, path)
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        seconds = build_music(key, dest, work)
        print("music", key, "->", path, "%.1f s composed" % seconds)
    if not args.keep_work:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
