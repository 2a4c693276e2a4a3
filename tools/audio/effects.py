"""Recipes for the synthesised sound effects. Each takes a seeded generator
and returns a signal (list of floats at synth.RATE)."""

import math

import synth as s


def _burst(rng, seconds, lo=None, hi=None, decay=None):
    sig = s.noise(rng, seconds)
    if hi:
        sig = s.lowpass(sig, hi)
    if lo:
        sig = s.highpass(sig, lo)
    return s.apply(sig, s.env_exp(len(sig), decay or seconds, 0.0005))


def blade_clash(rng, f0, ring=1.0):
    ratios = [1.0, 2.32, 3.87, 5.41, 6.93, 9.2, 11.7]
    amps = [1.0, 0.75, 0.6, 0.5, 0.35, 0.25, 0.15]
    decays = [0.9, 0.75, 0.6, 0.5, 0.4, 0.3, 0.25]
    body = s.partials([(f0 * r, a, d * ring) for r, a, d in zip(ratios, amps, decays)], 1.0 * ring, rng, 0.01)
    hit = _burst(rng, 0.03, lo=2500, decay=0.03)
    return s.mix((0, body, 0.6), (0, hit, 0.8))


def scrape(rng, seconds, f0=3000, f1=7000):
    sig = s.sweep_filter(s.noise(rng, seconds), "bandpass", f0, f1, q=4.0)
    n = len(sig)
    env = [math.sin(math.pi * i / n) ** 1.5 for i in range(n)]
    return s.apply(sig, env)


def swords(rng):
    return s.mix((0.0, blade_clash(rng, 610), 1.0),
                 (0.22, blade_clash(rng, 690, 0.8), 0.85),
                 (0.40, scrape(rng, 0.35), 0.5),
                 (0.72, blade_clash(rng, 560, 1.1), 1.0))


def shield(rng):
    ratios = [1.0, 1.59, 2.14, 2.65, 3.4, 4.2, 5.1]
    body = s.partials([(185 * r, 1.0 / (1 + 0.5 * k), 0.55 - 0.06 * k) for k, r in enumerate(ratios)], 0.7, rng, 0.01)
    thud = s.apply(s.sine(lambda t: 95 - 40 * t, 0.25), s.env_exp(s.length(0.25), 0.2))
    hit = _burst(rng, 0.05, hi=3500, decay=0.05)
    return s.mix((0, body, 0.7), (0, thud, 0.8), (0, hit, 0.7))


def click(rng):
    tick = _burst(rng, 0.02, lo=1500, hi=6000, decay=0.012)
    tone = s.apply(s.sine(1900, 0.035), s.env_exp(s.length(0.035), 0.03, 0.0005))
    return s.mix((0, tick, 0.8), (0, tone, 0.5))


def highlight(rng):
    n = s.length(0.09)
    tone = s.sine(lambda t: 880 + 5000 * t, 0.09)
    over = s.sine(lambda t: 2 * (880 + 5000 * t), 0.09)
    env = [min(1.0, i / (0.006 * s.RATE)) * math.exp(-4.0 * i / n) for i in range(n)]
    return s.apply(s.mix((0, tone, 1.0), (0, over, 0.2)), env)


def coin(rng, f0=None, decay=0.35, size=1.0):
    f0 = f0 or rng.uniform(2000, 2900)
    ring = s.partials([(f0, 1.0, decay), (f0 * 2.21, 0.6, decay * 0.8), (f0 * 3.42, 0.35, decay * 0.6),
                       (f0 * 0.57, 0.25 * size, decay * 0.5)], decay * 1.1, rng, 0.004)
    tick = _burst(rng, 0.006, lo=3000, decay=0.005)
    return s.mix((0, ring, 0.6), (0, tick, 0.6))


def drop_coin(rng):
    parts = [(0.0, coin(rng, 2650, 0.3), 1.0)]
    # The coin rolls down the chute: quick, quieter taps speeding up.
    t = 0.12
    for k in range(7):
        parts.append((t, coin(rng, rng.uniform(2300, 3100), 0.08), 0.35 - 0.02 * k))
        t += 0.06 - 0.004 * k
    thunk = s.apply(s.sine(lambda x: 160 - 60 * x, 0.2), s.env_exp(s.length(0.2), 0.15))
    parts.append((t + 0.05, coin(rng, 1900, 0.45, 1.5), 1.0))
    parts.append((t + 0.05, thunk, 0.6))
    return s.mix(*parts)


def coins_dropping(rng):
    parts = []
    t = 0.0
    gap = 0.025
    while t < 1.5:
        parts.append((t, coin(rng, None, rng.uniform(0.12, 0.35)), rng.uniform(0.35, 0.8) * (1.2 - t / 2)))
        t += gap * rng.uniform(0.5, 1.5)
        gap *= 1.08
    pile = s.apply(s.lowpass(s.noise(rng, 0.6), 900), s.env_exp(s.length(0.6), 0.5, 0.01))
    parts.append((0.0, pile, 0.5))
    return s.mix(*parts)


def bell(rng, f0, decay):
    return s.partials([(f0, 1.0, decay), (f0 * 2.0, 0.5, decay * 0.7), (f0 * 3.0, 0.25, decay * 0.5),
                       (f0 * 4.2, 0.2, decay * 0.35), (f0 * 5.4, 0.1, decay * 0.25)], decay, rng, 0.002)


def purchase(rng):
    ka = s.mix((0, _burst(rng, 0.04, lo=800, hi=5000, decay=0.03), 1.0),
               (0, s.apply(s.sine(220, 0.06), s.env_exp(s.length(0.06), 0.05)), 0.6))
    return s.mix((0.0, ka, 0.8),
                 (0.09, bell(rng, 1568, 0.9), 0.6),
                 (0.09, bell(rng, 2093, 0.8), 0.5),
                 (0.16, coin(rng, 2500, 0.25), 0.4),
                 (0.23, coin(rng, 2800, 0.2), 0.3))


def powerup(rng):
    notes = [523.25, 659.25, 783.99, 1046.5, 1318.5, 1568.0]
    parts = []
    for k, f in enumerate(notes):
        n = 0.16 if k < len(notes) - 1 else 0.6
        tone = s.mix((0, s.square(f, n, 0.3), 0.5), (0, s.sine(f * 2, n), 0.3))
        tone = s.apply(tone, s.env_adsr(len(tone), 0.004, n * 0.6))
        parts.append((k * 0.07, s.lowpass(tone, 5000), 0.6))
    sweep = s.sine(lambda t: 150 * (12 ** (t / 0.5)) if t < 0.5 else 1800, 0.6)
    sweep = s.apply(sweep, s.env_adsr(len(sweep), 0.05, 0.3))
    shimmer = s.apply(s.sine(lambda t: 2093 + 30 * math.sin(2 * math.pi * 7 * t), 0.7),
                      s.env_adsr(s.length(0.7), 0.05, 0.5))
    return s.mix(*parts, (0.0, sweep, 0.3), (0.4, shimmer, 0.25))


def put_key(rng):
    parts = []
    for k in range(5):
        parts.append((0.03 * k + rng.uniform(0, 0.02), coin(rng, rng.uniform(3300, 5200), 0.12, 0.3), 0.5))
    thud = s.mix((0, s.apply(s.sine(lambda t: 180 - 80 * t, 0.12), s.env_exp(s.length(0.12), 0.1)), 0.8),
                 (0, _burst(rng, 0.03, hi=2500, decay=0.03), 0.5))
    parts.append((0.22, thud, 0.9))
    parts.append((0.24, coin(rng, 3900, 0.2, 0.3), 0.5))
    return s.mix(*parts)


def put_lever(rng):
    parts = []
    t = 0.0
    for k in range(5):
        parts.append((t, _burst(rng, 0.012, lo=1800, hi=6000, decay=0.01), 0.5))
        t += 0.055 - 0.006 * k
    clunk = s.partials([(150, 1.0, 0.25), (330, 0.6, 0.18), (710, 0.3, 0.12), (1250, 0.2, 0.08)], 0.35, rng, 0.01)
    thump = _burst(rng, 0.06, hi=1800, decay=0.06)
    spring = s.apply(s.sine(lambda x: 1400 + 120 * math.sin(2 * math.pi * 18 * x), 0.3), s.env_exp(s.length(0.3), 0.25))
    parts += [(t + 0.02, clunk, 1.0), (t + 0.02, thump, 0.7), (t + 0.04, spring, 0.12)]
    return s.mix(*parts)


def loot(rng):
    notes = [1046.5, 1318.5, 1568.0, 2093.0, 2637.0]
    parts = []
    for k, f in enumerate(notes):
        parts.append((k * 0.055, bell(rng, f, 0.5), 0.5))
    for k in range(4):
        parts.append((0.02 + 0.07 * k, coin(rng, None, 0.2), 0.35))
    return s.mix(*parts)


def creak(rng, seconds):
    """Stick-slip friction of a hinge: a jittery pulse train through wood resonances."""
    n = s.length(seconds)
    sig = [0.0] * n
    t = 0.0
    while t < seconds:
        x = t / seconds
        rate = 160 + 260 * math.sin(math.pi * x) ** 2 + 60 * math.sin(2 * math.pi * 3.1 * x)
        i = int(t * s.RATE)
        amp = 0.6 + 0.4 * rng.random()
        for j in range(40):
            if i + j < n:
                sig[i + j] += amp * math.exp(-j / 6.0) * (1 if j % 2 == 0 else -0.6)
        t += (1.0 / rate) * rng.uniform(0.85, 1.15)
    body = s.mix((0, s.bandpass(sig, 900, 6), 1.0), (0, s.bandpass(sig, 1800, 8), 0.8),
                 (0, s.bandpass(sig, 3300, 10), 0.4))
    env = [math.sin(math.pi * min(1.0, i / n)) ** 0.7 for i in range(n)]
    return s.apply(body, env)


def wood_knock(rng, f0=420, decay=0.09):
    body = s.partials([(f0, 1.0, decay), (f0 * 2.3, 0.6, decay * 0.8), (f0 * 3.9, 0.3, decay * 0.6)], decay * 1.5, rng, 0.02)
    low = s.apply(s.sine(lambda t: 120 - 50 * t, 0.12), s.env_exp(s.length(0.12), 0.1))
    hit = _burst(rng, 0.02, hi=4000, decay=0.02)
    return s.mix((0, body, 0.8), (0, low, 0.7), (0, hit, 0.6))


def open_door(rng):
    latch = s.mix((0, _burst(rng, 0.02, lo=1200, hi=6000, decay=0.015), 0.7),
                  (0.05, s.partials([(900, 1, 0.1), (2100, 0.5, 0.07)], 0.12, rng), 0.5),
                  (0.05, _burst(rng, 0.03, hi=3000, decay=0.03), 0.5))
    thunk = s.mix((0, wood_knock(rng, 240, 0.14), 1.0),
                  (0, s.apply(s.sine(lambda t: 140 - 40 * t, 0.3), s.env_exp(s.length(0.3), 0.25)), 0.6))
    return s.mix((0.0, latch, 0.5), (0.18, creak(rng, 1.0), 1.0), (1.18, thunk, 0.7))


def saw_stroke(rng, seconds):
    sig = s.bandpass(s.noise(rng, seconds), 2600, 1.5)
    n = len(sig)
    teeth = [0.55 + 0.45 * math.sin(2 * math.pi * 55 * i / s.RATE) ** 2 for i in range(n)]
    env = [math.sin(math.pi * i / n) for i in range(n)]
    return s.apply(s.apply(sig, teeth), env)


def repair_bridge(rng):
    return s.mix((0.0, wood_knock(rng, 430), 1.0), (0.3, wood_knock(rng, 410), 0.95),
                 (0.6, wood_knock(rng, 445), 1.0),
                 (0.85, saw_stroke(rng, 0.32), 0.4), (1.2, saw_stroke(rng, 0.32), 0.4),
                 (1.6, wood_knock(rng, 380, 0.12), 1.0))


def pick_strike(rng):
    metal = s.partials([(1850, 1.0, 0.2), (2700, 0.6, 0.15), (4150, 0.4, 0.1), (5600, 0.2, 0.08)], 0.25, rng, 0.01)
    crack = _burst(rng, 0.05, hi=6000, decay=0.05)
    thud = s.apply(s.sine(lambda t: 110 - 40 * t, 0.15), s.env_exp(s.length(0.15), 0.12))
    return s.mix((0, metal, 0.5), (0, crack, 0.9), (0, thud, 0.6))


def rubble(rng, seconds):
    parts = []
    t = 0.0
    while t < seconds:
        grain = s.bandpass(s.noise(rng, rng.uniform(0.01, 0.04)), rng.uniform(600, 3000), 3)
        grain = s.apply(grain, s.env_exp(len(grain), len(grain) / s.RATE, 0.0005))
        parts.append((t, grain, rng.uniform(0.3, 1.0) * (1 - t / seconds) ** 0.5))
        t += rng.uniform(0.005, 0.03) * (1 + 3 * t / seconds)
    rumble = s.apply(s.lowpass(s.noise(rng, seconds), 220), s.env_exp(s.length(seconds), seconds, 0.02))
    parts.append((0, rumble, 1.2))
    return s.mix(*parts)


def unblock_path(rng):
    return s.mix((0.0, pick_strike(rng), 1.0), (0.35, pick_strike(rng), 1.0),
                 (0.5, rubble(rng, 1.1), 0.9))


def body_fall(rng, weight=1.0):
    """A heavy body hitting the floor."""
    thud = s.apply(s.sine(lambda t: 70 * weight ** -0.3 - 25 * t, 0.4), s.env_exp(s.length(0.4), 0.35))
    dust = s.apply(s.lowpass(s.noise(rng, 0.3), 700), s.env_exp(s.length(0.3), 0.25, 0.003))
    return s.mix((0, thud, 1.0), (0, dust, 0.6))


RECIPES = {
    "swords": swords, "shield": shield, "click": click, "highlight": highlight, "drop_coin": drop_coin,
    "coins_dropping": coins_dropping, "purchase": purchase, "powerup": powerup, "put_key": put_key,
    "put_lever": put_lever, "loot": loot, "open_door": open_door, "repair_bridge": repair_bridge,
    "unblock_path": unblock_path,
    "body_fall_light": lambda rng: body_fall(rng, 0.7), "body_fall_heavy": lambda rng: body_fall(rng, 2.0),
}
