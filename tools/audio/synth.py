"""Small sample-level synthesis kit for the sound effects (pure Python).

Signals are plain lists of floats at RATE samples per second. Noise comes
from a generator seeded by the caller, so every sound renders identically.
"""

import math
import struct
import wave

RATE = 44100


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def length(seconds):
    return int(seconds * RATE)


def mix(*parts):
    """Sums (offset_seconds, signal, gain) parts into one signal."""
    end = 0
    for offset, sig, _ in parts:
        end = max(end, int(offset * RATE) + len(sig))
    out = [0.0] * end
    for offset, sig, gain in parts:
        start = int(offset * RATE)
        for i, v in enumerate(sig):
            out[start + i] += v * gain
    return out


def scale(sig, gain):
    return [v * gain for v in sig]


def env_exp(n, decay, attack=0.002):
    """Fast attack, exponential decay (decay = seconds to fall by 60 dB)."""
    a = max(1, int(attack * RATE))
    k = math.log(1000.0) / max(decay * RATE, 1)
    return [(i / a if i < a else math.exp(-k * (i - a))) for i in range(n)]


def env_adsr(n, attack, release, sustain_curve=1.0):
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        if i < a:
            g = i / a
        elif i > n - r:
            g = max(0.0, (n - i) / r)
        else:
            g = 1.0
        out.append(g ** sustain_curve)
    return out


def apply(sig, env):
    return [s * e for s, e in zip(sig, env)]


def sine(freq, seconds, phase=0.0):
    """freq may be a number or a function of time (a glide)."""
    n = length(seconds)
    out = []
    p = phase
    for i in range(n):
        f = freq(i / RATE) if callable(freq) else freq
        p += 2 * math.pi * f / RATE
        out.append(math.sin(p))
    return out


def square(freq, seconds, duty=0.5):
    n = length(seconds)
    out = []
    p = 0.0
    for i in range(n):
        f = freq(i / RATE) if callable(freq) else freq
        p = (p + f / RATE) % 1.0
        out.append(1.0 if p < duty else -1.0)
    return out


def saw(freq, seconds):
    n = length(seconds)
    out = []
    p = 0.0
    for i in range(n):
        f = freq(i / RATE) if callable(freq) else freq
        p = (p + f / RATE) % 1.0
        out.append(2.0 * p - 1.0)
    return out


def noise(rng, seconds):
    return [rng.uniform(-1.0, 1.0) for _ in range(length(seconds))]


class Biquad:
    """RBJ cookbook filters."""

    def __init__(self, kind, freq, q=0.707):
        w = 2 * math.pi * freq / RATE
        cw, sw = math.cos(w), math.sin(w)
        alpha = sw / (2 * q)
        if kind == "lowpass":
            b = [(1 - cw) / 2, 1 - cw, (1 - cw) / 2]
        elif kind == "highpass":
            b = [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2]
        elif kind == "bandpass":
            b = [alpha, 0.0, -alpha]
        else:
            raise ValueError(kind)
        a = [1 + alpha, -2 * cw, 1 - alpha]
        self.b = [x / a[0] for x in b]
        self.a = [1.0, a[1] / a[0], a[2] / a[0]]

    def run(self, sig):
        b0, b1, b2 = self.b
        _, a1, a2 = self.a
        x1 = x2 = y1 = y2 = 0.0
        out = []
        for x in sig:
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out.append(y)
        return out


def lowpass(sig, freq, q=0.707):
    return Biquad("lowpass", freq, q).run(sig)


def highpass(sig, freq, q=0.707):
    return Biquad("highpass", freq, q).run(sig)


def bandpass(sig, freq, q=2.0):
    return Biquad("bandpass", freq, q).run(sig)


def sweep_filter(sig, kind, f0, f1, q=1.0, block=64):
    """A filter whose centre glides exponentially from f0 to f1."""
    out = []
    n = len(sig)
    x1 = x2 = y1 = y2 = 0.0
    for start in range(0, n, block):
        t = start / max(n - 1, 1)
        f = f0 * (f1 / f0) ** t
        bq = Biquad(kind, f, q)
        b0, b1, b2 = bq.b
        _, a1, a2 = bq.a
        for x in sig[start:start + block]:
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out.append(y)
    return out


def partials(freqs_amps_decays, seconds, rng=None, detune=0.0):
    """A struck object: a sum of decaying sine partials (bells, blades, coins)."""
    n = length(seconds)
    out = [0.0] * n
    for f, amp, decay in freqs_amps_decays:
        if rng is not None and detune:
            f *= 1.0 + rng.uniform(-detune, detune)
        k = math.log(1000.0) / max(decay * RATE, 1)
        w = 2 * math.pi * f / RATE
        ph = rng.uniform(0, 2 * math.pi) if rng is not None else 0.0
        for i in range(n):
            out[i] += amp * math.sin(w * i + ph) * math.exp(-k * i)
    return out


def normalise(sig, peak=1.0):
    m = max((abs(v) for v in sig), default=0.0)
    return sig if m == 0 else [v * peak / m for v in sig]


def write_wav(path, sig):
    """Writes 32-bit float samples as 16-bit PCM for sox to finish off."""
    sig = normalise(sig, 0.9)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in sig))


def crest_db(sig):
    peak = max((abs(v) for v in sig), default=0.0)
    rms = math.sqrt(sum(v * v for v in sig) / max(len(sig), 1))
    return 99.0 if rms == 0 else 20 * math.log10(peak / rms)


def level(sig, target_crest_db):
    """Raises the body of a spiky sound (a clash, a knock) against its
    transients with a gentle tanh saturation, until its peak-to-RMS ratio
    comes down to the target or the drive reaches its limit."""
    sig = normalise(sig)
    drive = 1.0
    out = sig
    while crest_db(out) > target_crest_db and drive < 24:
        drive *= 1.25
        t = math.tanh(drive)
        out = [math.tanh(drive * v) / t for v in sig]
    return out
