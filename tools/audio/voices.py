"""Spoken and sung voices: espeak-ng lines shaped with sox into creatures."""

import os
import subprocess

# Voice character per speaker: espeak voice, base pitch (0-99), speed (words
# per minute) and the sox effects that turn the synthetic voice into the
# creature. Pitch shifts in sox move the formants too, so a goblin sounds
# small and a troll sounds huge.
SPEAKERS = {
    "goblin": dict(voice="en+m3", pitch=75, speed=210,
                   fx=["pitch", "650", "tempo", "1.12", "overdrive", "6", "0", "highpass", "250", "highpass", "80"]),
    "orc": dict(voice="en+Demonic", pitch=30, speed=155,
                fx=["pitch", "-300", "overdrive", "14", "0", "lowpass", "3600", "bass", "+3", "highpass", "50"]),
    "troll": dict(voice="en+Demonic", pitch=15, speed=120,
                  fx=["tempo", "0.82", "pitch", "-700", "overdrive", "8", "0", "lowpass", "2400", "bass", "+5",
                      "pad", "0", "0.4", "reverb", "35", "highpass", "35"]),
    "hero": dict(voice="en+m3", pitch=48, speed=165, fx=["highpass", "90", "pad", "0", "0.2", "reverb", "12", "highpass", "60"]),
}


def run(cmd):
    if cmd[0] == "sox":
        # Repeatable mode: sox seeds its dither noise the same way every time.
        cmd = ["sox", "-R"] + cmd[1:]
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def speak(out, speaker, text, pitch_offset=0, speed_scale=1.0, extra_fx=()):
    """Renders one line to out (44.1 kHz mono WAV), trimmed of espeak's silences."""
    sp = SPEAKERS[speaker]
    raw = out + ".espeak.wav"
    run(["espeak-ng", "-v", sp["voice"], "-p", str(max(0, min(99, sp["pitch"] + pitch_offset))),
         "-s", str(int(sp["speed"] * speed_scale)), "-a", "100", "-w", raw, text])
    trimmed = out + ".trim.wav"
    run(["sox", raw, "-r", "44100", "-c", "1", "-b", "16", trimmed,
         "silence", "1", "0.005", "-50d", "reverse", "silence", "1", "0.005", "-50d", "reverse"])
    # espeak can stop a final vowel dead; a short fade keeps that from clicking
    # once pitch bends and reverb are applied.
    run(["sox", trimmed, out, "fade", "t", "0.003", "-0", "0.04",
         "pad", "0.01", "0.02", "gain", "-6", *extra_fx, *sp["fx"]])
    os.remove(raw)
    os.remove(trimmed)


def laugh(out, speaker, syllable, pitches, gap=0.05, extra_fx=()):
    """A laugh as separate syllables whose pitch falls, closer to a real laugh
    than one flat sentence."""
    parts = []
    for k, p in enumerate(pitches):
        part = "%s.%d.wav" % (out, k)
        speak(part, speaker, syllable, pitch_offset=p, speed_scale=1.3, extra_fx=())
        # Keep only the burst of each syllable: a laugh runs at about five a second.
        short = part + ".short.wav"
        run(["sox", part, short, "trim", "0", "0.16", "fade", "t", "0.005", "0.16", "0.06"])
        os.replace(short, part)
        parts.append(part)
    joined = out + ".joined.wav"
    # Short gaps between syllables.
    spaced = []
    for part in parts:
        padded = part + ".pad.wav"
        run(["sox", part, padded, "pad", "0", str(gap)])
        spaced.append(padded)
    run(["sox", *spaced, joined])
    run(["sox", joined, out, *extra_fx])
    for f in parts + spaced + [joined]:
        os.remove(f)
