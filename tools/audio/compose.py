"""Composes the game's music as General MIDI files.

Each piece is described by a plan: key, mode, tempo, metre, instruments and a
form made of sections with their chord progressions. Melodies are built from
motifs (a rhythm plus a contour in scale steps) that are restated, sequenced
over the changing harmony and closed with cadences; accompaniment follows the
chords with voice-led voicings, a bass line and a drum groove. Every random
choice comes from a generator seeded per piece, so the output is repeatable.
"""

import random

import midi

MODES = {
    "ionian": [0, 2, 4, 5, 7, 9, 11],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "aeolian": [0, 2, 3, 5, 7, 8, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
    "melodic": [0, 2, 3, 5, 7, 9, 11],
    "phrygdom": [0, 1, 4, 5, 7, 8, 10],  # phrygian dominant
}

MINOR_MODES = ("aeolian", "dorian", "phrygian", "harmonic", "melodic")

NUMERALS = ["vii", "iii", "vi", "iv", "ii", "v", "i"]  # longest first
NUMERAL_STEP = {"i": 0, "ii": 2, "iii": 4, "iv": 5, "v": 7, "vi": 9, "vii": 11}

DRUM = {
    "kick": 36, "stick": 37, "snare": 38, "clap": 39, "hat": 42, "pedal": 44,
    "open": 46, "tom_lo": 45, "tom_mid": 47, "tom_hi": 50, "crash": 49,
    "ride": 51, "tamb": 54, "cowbell": 56, "bongo_hi": 60, "bongo_lo": 61,
    "conga": 63, "wood_hi": 76, "wood_lo": 77, "shaker": 82, "triangle": 81,
    "castanet": 85, "timp_lo": 41, "tom_flo": 43,
}


def parse_chord(symbol):
    """Roman numeral -> (root offset in semitones, intervals)."""
    s = symbol
    shift = 0
    while s and s[0] in "b#":
        shift += -1 if s[0] == "b" else 1
        s = s[1:]
    for numeral in NUMERALS:
        if s.lower().startswith(numeral):
            head, tail = s[: len(numeral)], s[len(numeral):]
            break
    else:
        raise ValueError("bad chord " + symbol)
    root = (NUMERAL_STEP[head.lower()] + shift) % 12
    major = head[0].isupper()
    if tail.startswith("o"):
        intervals = [0, 3, 6]
        tail = tail[1:]
    elif tail.startswith("+"):
        intervals = [0, 4, 8]
        tail = tail[1:]
    elif tail.startswith("sus"):
        intervals = [0, 5, 7]
        tail = tail[4:]
    else:
        intervals = [0, 4, 7] if major else [0, 3, 7]
    if tail == "7":
        intervals = intervals + [10 if intervals != [0, 3, 6] else 9]
    elif tail == "M7":
        intervals = intervals + [11]
    elif tail == "6":
        intervals = intervals + [9]
    elif tail:
        raise ValueError("bad chord " + symbol)
    return root, intervals


class Harmony:
    """One chord in context: its pitch classes and the scale heard over it."""

    def __init__(self, tonic, mode, symbol):
        root, intervals = parse_chord(symbol)
        self.root_pc = (tonic + root) % 12
        self.tones = [(self.root_pc + i) % 12 for i in intervals]
        scale = [(tonic + d) % 12 for d in MODES[mode]]
        adjusted = set()
        for pc in scale:
            clash = any((pc - t) % 12 in (1, 11) for t in self.tones)
            if clash and pc not in self.tones:
                continue
            adjusted.add(pc)
        adjusted.update(self.tones)
        self.scale = sorted(adjusted)

    def ladder(self, lo, hi, chord_only=False):
        pcs = self.tones if chord_only else self.scale
        return [p for p in range(lo, hi + 1) if p % 12 in pcs]


def nearest(ladder, pitch):
    return min(ladder, key=lambda p: (abs(p - pitch), p))


def nearest_index(ladder, pitch):
    return min(range(len(ladder)), key=lambda i: (abs(ladder[i] - pitch), i))


# Bar rhythms (onset, length) in quarter-note beats, by metre.
RHYTHMS = {
    4: {
        "walk": [[(0, 1), (1, 1), (2, 1), (3, 1)],
                 [(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)],
                 [(0, 0.5), (0.5, 0.5), (1, 1), (2, 1.5), (3.5, 0.5)],
                 [(0, 1), (1, 0.5), (1.5, 0.5), (2, 2)]],
        "bounce": [[(0, 0.75), (0.75, 0.25), (1, 0.75), (1.75, 0.25), (2, 1), (3, 1)],
                   [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 1), (3, 0.5), (3.5, 0.5)],
                   [(0, 1), (1, 0.75), (1.75, 0.25), (2, 1.5), (3.5, 0.5)],
                   [(0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 0.75), (2.75, 0.25), (3, 1)]],
        "busy": [[(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 0.5), (2.5, 0.5), (3, 1)],
                 [(0, 0.25), (0.25, 0.25), (0.5, 0.5), (1, 1), (2, 0.5), (2.5, 0.5), (3, 0.5), (3.5, 0.5)],
                 [(0, 1), (1, 0.5), (1.5, 0.5), (2, 0.5), (2.5, 0.5), (3, 1)],
                 [(0, 0.5), (0.5, 1), (1.5, 0.5), (2, 1), (3, 0.5), (3.5, 0.5)]],
        "long": [[(0, 2), (2, 2)], [(0, 3), (3, 1)], [(0, 1), (1, 1), (2, 2)],
                 [(0, 1.5), (1.5, 0.5), (2, 2)]],
        "cadence": [[(0, 2), (2, 2)], [(0, 1), (1, 1), (2, 2)], [(0, 4)], [(0, 3), (3, 1)]],
    },
    3: {
        "walk": [[(0, 1), (1, 1), (2, 1)], [(0, 2), (2, 1)], [(0, 1.5), (1.5, 0.5), (2, 1)],
                 [(0, 0.5), (0.5, 0.5), (1, 1), (2, 1)]],
        "bounce": [[(0, 1), (1, 0.5), (1.5, 0.5), (2, 1)], [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 1)],
                   [(0, 1.5), (1.5, 0.5), (2, 0.5), (2.5, 0.5)], [(0, 1), (1, 1), (2, 0.5), (2.5, 0.5)]],
        "busy": [[(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 0.5), (2.5, 0.5)],
                 [(0, 1), (1, 0.5), (1.5, 0.5), (2, 0.5), (2.5, 0.5)]],
        "long": [[(0, 3)], [(0, 2), (2, 1)], [(0, 1), (1, 2)]],
        "cadence": [[(0, 3)], [(0, 2), (2, 1)]],
    },
    6: {  # 6/8 counted in quarter beats: a bar is 3 beats, pulses at 0 and 1.5
        "walk": [[(0, 1), (1, 0.5), (1.5, 1), (2.5, 0.5)], [(0, 1.5), (1.5, 1), (2.5, 0.5)],
                 [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 1.5)]],
        "bounce": [[(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 0.5), (2.5, 0.5)],
                   [(0, 1), (1, 0.5), (1.5, 0.5), (2, 0.5), (2.5, 0.5)],
                   [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 1), (2.5, 0.5)]],
        "busy": [[(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 0.5), (2.5, 0.5)]],
        "long": [[(0, 1.5), (1.5, 1.5)], [(0, 3)], [(0, 1), (1, 0.5), (1.5, 1.5)]],
        "cadence": [[(0, 3)], [(0, 1.5), (1.5, 1.5)]],
    },
}


def bar_beats(metre):
    return 3 if metre in (3, 6) else 4


def strong(onset, metre):
    if metre == 4:
        return onset in (0, 2)
    if metre == 6:
        return onset in (0, 1.5)
    return onset == 0


class Piece:
    def __init__(self, plan):
        self.plan = plan
        self.rng = random.Random(plan["seed"])
        self.tonic = plan["tonic"]
        self.mode = plan["mode"]
        self.metre = plan["metre"]
        self.beats = bar_beats(self.metre)
        self.tracks = {}
        self.conductor = midi.Track(plan["name"])
        self.conductor.tempo(0, plan["tempo"])
        if self.metre == 6:
            self.conductor.time_signature(0, 6, 3)
        else:
            self.conductor.time_signature(0, self.metre, 2)
        self.voicing = {}

    # ---- instruments -------------------------------------------------
    def track(self, role):
        if role not in self.tracks:
            inst = self.plan["instruments"][role]
            channel = inst["channel"]
            t = midi.Track(role)
            if channel != 9:
                t.program(0, channel, inst["program"])
            t.control(0, channel, 7, inst.get("volume", 100))
            t.control(0, channel, 10, inst.get("pan", 64))
            t.control(0, channel, 91, inst.get("reverb", 50))
            t.control(0, channel, 93, inst.get("chorus", 0))
            self.tracks[role] = t
        return self.tracks[role]

    def play(self, role, beat, length, pitch, velocity):
        inst = self.plan["instruments"][role]
        # A touch of velocity variation keeps repeated notes from sounding stamped.
        velocity = velocity * inst.get("level", 1.0) + self.rng.uniform(-4, 4)
        self.track(role).note(beat, length, inst["channel"], pitch, velocity)

    # ---- harmony helpers ---------------------------------------------
    def chords_of_bar(self, bar_symbol):
        symbols = bar_symbol.split()
        span = self.beats / len(symbols)
        return [(i * span, span, Harmony(self.tonic, self.mode, s)) for i, s in enumerate(symbols)]

    @staticmethod
    def harmony_at(chords, onset):
        for start, span, h in chords:
            if start <= onset < start + span:
                return h
        return chords[-1][2]

    # ---- melody ------------------------------------------------------
    def make_motif(self, style):
        rhythm = self.rng.choice(RHYTHMS[self.metre][style])
        steps = []
        direction = self.rng.choice([1, -1])
        for _ in rhythm[1:]:
            r = self.rng.random()
            if r < 0.55:
                step = direction
            elif r < 0.75:
                step = 2 * direction
            elif r < 0.88:
                step = -direction
            else:
                step = 0
            if self.rng.random() < 0.3:
                direction = -direction
            steps.append(step)
        anchor = self.rng.choice([0, 1, 2])
        return {"rhythm": rhythm, "steps": steps, "anchor": anchor}

    def realise_bar(self, motif, chords, lo, hi, previous, centre, cadence=None):
        """Pitches for one bar of a motif over the bar's chords."""
        notes = []
        pitch = None
        for k, (onset, length) in enumerate(motif["rhythm"]):
            h = self.harmony_at(chords, onset)
            scale = h.ladder(lo, hi)
            tones = h.ladder(lo, hi, chord_only=True)
            if k == 0:
                # Start on the motif's anchor chord tone, near where the line is.
                target = previous if previous is not None else centre
                wanted = h.tones[motif["anchor"] % len(h.tones)]
                options = [p for p in tones if p % 12 == wanted] or tones
                pitch = nearest(options, (target * 2 + centre) / 3)
            else:
                step = motif["steps"][k - 1]
                if pitch >= hi - 2 and step > 0:
                    step = -step
                if pitch <= lo + 2 and step < 0:
                    step = -step
                i = nearest_index(scale, pitch) + step
                i = max(0, min(len(scale) - 1, i))
                pitch = scale[i]
                if strong(onset, self.metre) and pitch % 12 not in h.tones:
                    pitch = nearest(tones, pitch + (0.5 if step >= 0 else -0.5))
            notes.append([onset, length, pitch])
        if cadence is not None:
            h = self.harmony_at(chords, notes[-1][0])
            tones = h.ladder(lo, hi, chord_only=True)
            wanted = [p for p in tones if p % 12 in cadence] or tones
            notes[-1][2] = nearest(wanted, notes[-1][2])
        return notes

    def melody_section(self, bars, style, lo, hi, motifs=None):
        """Builds a section's tune as periods of two four-bar phrases."""
        centre = (lo + hi) // 2
        if motifs is None:
            motifs = {
                "a": self.make_motif(style),
                "b": self.make_motif(style),
                "c": self.make_motif(style),
                "d": self.make_motif(style),
                "half": {**self.make_motif("cadence"), "anchor": 2},
                "full": {**self.make_motif("cadence"), "anchor": 0},
            }
        # Phrase shapes: statement, restatement (sequenced by the harmony),
        # contrast, cadence; the answer phrase closes on the tonic.
        shape = ["a", "a", "b", "half", "a", "c", "d", "full"]
        tonic_pcs = [self.tonic % 12]
        fifth_pcs = [(self.tonic + 7) % 12, (self.tonic + 2) % 12, (self.tonic + 4) % 12,
                     (self.tonic + 3) % 12]
        out = []
        previous = None
        for bar_index, bar_symbol in enumerate(bars):
            chords = self.chords_of_bar(bar_symbol)
            key = shape[bar_index % 8]
            cadence = None
            if key == "full" or bar_index == len(bars) - 1:
                key = "full"
                cadence = tonic_pcs
            elif key == "half":
                cadence = fifth_pcs
            notes = self.realise_bar(motifs[key], chords, lo, hi, previous, centre, cadence)
            previous = notes[-1][2]
            out.append(notes)
        return out, motifs

    def write_melody(self, role, start_bar, bars_notes, velocity, legato=0.92, octave=0):
        for b, notes in enumerate(bars_notes):
            base = (start_bar + b) * self.beats
            for onset, length, pitch in notes:
                accent = 8 if strong(onset, self.metre) else 0
                self.play(role, base + onset, length * legato, pitch + 12 * octave, velocity + accent)

    def write_counter(self, role, start_bar, bars, bars_notes, velocity, lo, hi):
        """A slower second voice: a third or sixth under the tune on the main beats."""
        pulses = [0, 2] if self.metre == 4 else [0, 1.5] if self.metre == 6 else [0]
        span = self.beats / len(pulses)
        for b, bar_symbol in enumerate(bars):
            chords = self.chords_of_bar(bar_symbol)
            notes = bars_notes[b]
            base = (start_bar + b) * self.beats
            for p in pulses:
                h = self.harmony_at(chords, p)
                sounding = [n for n in notes if n[0] <= p] or notes[:1]
                top = sounding[-1][2]
                tones = [t for t in h.ladder(lo, hi, chord_only=True) if t <= top - 3]
                if not tones:
                    continue
                pitch = tones[-1]
                self.play(role, base + p, span * 0.95, pitch, velocity)

    # ---- accompaniment -------------------------------------------------
    def voice(self, role, h, centre):
        prev = self.voicing.get(role)
        candidates = []
        pcs = h.tones[:4]
        for inversion in range(len(pcs)):
            order = pcs[inversion:] + pcs[:inversion]
            for base_oct in range(-1, 2):
                pitches = []
                p = (centre // 12 + base_oct) * 12 + order[0]
                pitches.append(p)
                for pc in order[1:]:
                    q = pitches[-1] + 1
                    while q % 12 != pc:
                        q += 1
                    pitches.append(q)
                candidates.append(pitches)

        def cost(c):
            spread = abs(sum(c) / len(c) - centre)
            if prev is None:
                return spread
            return sum(abs(a - b) for a, b in zip(sorted(c), sorted(prev))) + spread * 0.5

        best = min(candidates, key=cost)
        self.voicing[role] = best
        return best

    def write_chords(self, role, start_bar, bars, style, velocity, centre=62):
        for b, bar_symbol in enumerate(bars):
            base = (start_bar + b) * self.beats
            for start, span, h in self.chords_of_bar(bar_symbol):
                pitches = self.voice(role, h, centre)
                hits = self.comp_pattern(style, start, span)
                for onset, length, accent in hits:
                    for p in pitches:
                        self.play(role, base + onset, length, p, velocity + accent)

    def comp_pattern(self, style, start, span):
        if style == "pad":
            return [(start, span * 0.98, 0)]
        if style == "stab":
            return [(start, 0.35, 10)]
        if style == "offbeat":  # the "pah" of an oom-pah: chords between the bass notes
            offsets = {4: [1, 3], 3: [1, 2], 6: [1, 2.5]}[self.metre]
            return [(start + o, 0.4, 0) for o in offsets if o < span]
        if style == "strum":
            pattern = {4: [(0, 0.9, 8), (1, 0.4, -6), (1.5, 0.9, 0), (2.5, 0.4, -6), (3, 0.9, 4)],
                       3: [(0, 0.9, 8), (1, 0.9, -4), (2, 0.9, -4)],
                       6: [(0, 0.9, 8), (1, 0.45, -6), (1.5, 0.9, 2), (2.5, 0.45, -6)]}[self.metre]
            return [(start + o, l, a) for o, l, a in pattern if o < span]
        if style == "pulse":  # steady eighths, tense
            hits, t = [], start
            while t < start + span - 1e-6:
                hits.append((t, 0.45, 8 if (t - start) % 2 == 0 else -4))
                t += 0.5
            return hits
        raise ValueError(style)

    def write_arpeggio(self, role, start_bar, bars, velocity, centre=64, rate=0.5, shape=(0, 1, 2, 3, 2, 1)):
        for b, bar_symbol in enumerate(bars):
            base = (start_bar + b) * self.beats
            for start, span, h in self.chords_of_bar(bar_symbol):
                pitches = sorted(self.voice(role, h, centre))
                pitches = pitches + [pitches[0] + 12]
                t, k = start, 0
                while t < start + span - 1e-6:
                    p = pitches[shape[k % len(shape)] % len(pitches)]
                    self.play(role, base + t, rate * 0.9, p, velocity + (6 if k == 0 else 0))
                    t += rate
                    k += 1

    def write_bass(self, role, start_bar, bars, style, velocity, lo=33, hi=52):
        for b, bar_symbol in enumerate(bars):
            base = (start_bar + b) * self.beats
            chords = self.chords_of_bar(bar_symbol)
            next_bar = bars[b + 1] if b + 1 < len(bars) else bars[0]
            next_root = self.chords_of_bar(next_bar)[0][2].root_pc
            for idx, (start, span, h) in enumerate(chords):
                root = nearest([p for p in range(lo, hi + 1) if p % 12 == h.root_pc], (lo + hi) / 2 - 3)
                fifth = root + 7 if root + 7 <= hi else root - 5
                third = root + (h.tones[1] - h.tones[0]) % 12
                if style == "root":
                    self.play(role, base + start, span * 0.95, root, velocity)
                elif style == "halves":
                    half = span / 2 if span >= 2 else span
                    self.play(role, base + start, half * 0.9, root, velocity + 6)
                    if half < span:
                        self.play(role, base + start + half, half * 0.9, fifth, velocity)
                elif style == "oompah":
                    step = 1.5 if self.metre == 6 else (1 if self.metre == 3 else 2)
                    t, k = start, 0
                    while t < start + span - 1e-6:
                        if self.metre == 3 and k > 0:
                            break
                        self.play(role, base + t, 0.8, root if k % 2 == 0 else fifth, velocity + (6 if k == 0 else 0))
                        t += step
                        k += 1
                elif style == "walk":
                    last_chord = idx == len(chords) - 1
                    target = nearest([p for p in range(lo, hi + 1) if p % 12 == next_root], root)
                    approach = target - 1 if target > root else target + 1
                    line = [root, third, fifth, approach if last_chord else third]
                    n = int(round(span))
                    for k in range(n):
                        self.play(role, base + start + k, 0.9, line[k % 4] if n >= 4 else line[k], velocity + (6 if k == 0 else 0))
                elif style == "eighths":
                    t, k = start, 0
                    while t < start + span - 1e-6:
                        p = root if k % 4 != 3 else (root + 12 if root + 12 <= hi + 7 else fifth)
                        self.play(role, base + t, 0.42, p, velocity + (8 if k % 2 == 0 else 0))
                        t += 0.5
                        k += 1
                elif style == "gallop":  # 6/8 or fast: long-short-short
                    pattern = [(0, 0.5), (0.5, 0.25), (0.75, 0.25)] if self.metre == 4 else [(0, 1), (1, 0.5)]
                    unit = 1 if self.metre == 4 else 1.5
                    t = start
                    while t < start + span - 1e-6:
                        for o, l in pattern:
                            self.play(role, base + t + o, l * 0.9, root if o == 0 else fifth if o < 0.8 else root, velocity + (8 if o == 0 else 0))
                        t += unit
                else:
                    raise ValueError(style)

    def write_drums(self, role, start_bar, n_bars, groove, velocity, fill=True, crash=True):
        pattern = GROOVES[groove]
        for b in range(n_bars):
            base = (start_bar + b) * self.beats
            last = fill and b == n_bars - 1
            for name, hits in pattern.items():
                for onset, v in hits:
                    if last and onset >= self.beats - 1 and name not in ("kick",):
                        continue
                    self.play(role, base + onset, 0.2, DRUM[name], velocity * v)
            if crash and b == 0:
                self.play(role, base, 0.5, DRUM["crash"], velocity * 0.9)
            if last:
                fill_drums = FILLS.get(groove, [("snare", 0.25)])
                t = self.beats - 1
                k = 0
                while t < self.beats - 1e-6:
                    name, step = fill_drums[k % len(fill_drums)]
                    self.play(role, base + t, 0.2, DRUM[name], velocity * (0.7 + 0.1 * k))
                    t += step
                    k += 1

    # ---- assembly ------------------------------------------------------
    def build(self):
        bar = 0
        motifs = {}
        plan = self.plan
        for section in plan["form"]:
            bars = section["chords"]
            n = len(bars)
            tune_key = section.get("tune")
            if "melody" in section:
                role = section["melody"]
                lo, hi = plan["instruments"][role].get("range", (60, 81))
                if tune_key and tune_key in motifs:
                    tune, _ = self.melody_section(bars, section.get("style", plan["style"]), lo, hi, motifs[tune_key])
                else:
                    tune, m = self.melody_section(bars, section.get("style", plan["style"]), lo, hi)
                    if tune_key:
                        motifs[tune_key] = m
                self.write_melody(role, bar, tune, section.get("melody_vel", 92),
                                  plan["instruments"][role].get("legato", 0.92))
                if "double" in section:
                    self.write_melody(section["double"], bar, tune, section.get("melody_vel", 92) - 20,
                                      plan["instruments"][section["double"]].get("legato", 0.92),
                                      octave=plan["instruments"][section["double"]].get("octave", 0))
                if "counter" in section:
                    c = section["counter"]
                    clo, chi = plan["instruments"][c].get("range", (50, 72))
                    self.write_counter(c, bar, bars, tune, section.get("counter_vel", 70), clo, chi)
            for role, style, vel in section.get("comp", []):
                self.write_chords(role, bar, bars, style, vel, plan["instruments"][role].get("centre", 62))
            for role, vel in section.get("arp", []):
                inst = plan["instruments"][role]
                self.write_arpeggio(role, bar, bars, vel, inst.get("centre", 64), inst.get("rate", 0.5),
                                    inst.get("shape", (0, 1, 2, 3, 2, 1)))
            for role, style, vel in section.get("bass", []):
                inst = plan["instruments"][role]
                self.write_bass(role, bar, bars, style, vel, *inst.get("range", (33, 52)))
            if "drums" in section:
                groove, vel = section["drums"]
                self.write_drums("drums", bar, n, groove, vel, section.get("fill", True), section.get("crash", True))
            bar += n
        # Closing chord: tonic held for a bar and a half with a final low note.
        end = bar * self.beats
        final = Harmony(self.tonic, self.mode, plan.get("final", "i" if self.mode in MINOR_MODES else "I"))
        for role in plan.get("final_roles", []):
            inst = plan["instruments"][role]
            pitches = self.voice(role, final, inst.get("centre", 62))
            for p in pitches:
                self.play(role, end, self.beats * 1.5, p, 80)
        if "bass" in plan["instruments"]:
            root = nearest([p for p in range(33, 53) if p % 12 == final.root_pc], 40)
            self.play("bass", end, self.beats * 1.5, root, 90)
        if "drums" in plan["instruments"]:
            self.play("drums", end, 1, DRUM["crash"], 64)
            self.play("drums", end, 1, DRUM["kick"], 80)
        total_beats = end + self.beats * 1.5
        return total_beats

    def seconds(self, beats):
        return beats * 60.0 / self.plan["tempo"]

    def write(self, path):
        beats = self.build()
        order = ["drums", "bass"]
        roles = sorted(self.tracks, key=lambda r: (order.index(r) if r in order else 9, r))
        midi.write(path, [self.conductor] + [self.tracks[r] for r in roles])
        return self.seconds(beats)


GROOVES = {
    "light4": {"kick": [(0, 0.9), (2, 0.7)], "stick": [(1, 0.6), (3, 0.6)],
               "hat": [(0, 0.5), (0.5, 0.35), (1, 0.5), (1.5, 0.35), (2, 0.5), (2.5, 0.35), (3, 0.5), (3.5, 0.35)]},
    "brush4": {"kick": [(0, 0.7), (2.5, 0.5)], "ride": [(0, 0.5), (1, 0.45), (1.66, 0.3), (2, 0.5), (3, 0.45), (3.66, 0.3)],
               "pedal": [(1, 0.4), (3, 0.4)]},
    "march": {"kick": [(0, 0.9), (2, 0.8)], "snare": [(1, 0.7), (3, 0.7), (3.5, 0.4), (3.75, 0.4)],
              "hat": [(0, 0.4), (1, 0.4), (2, 0.4), (3, 0.4)]},
    "jig": {"kick": [(0, 0.9), (1.5, 0.6)], "tamb": [(0, 0.5), (0.5, 0.3), (1, 0.35), (1.5, 0.5), (2, 0.3), (2.5, 0.35)],
            "bongo_hi": [(1, 0.4), (2.5, 0.4)]},
    "tiptoe": {"wood_hi": [(0, 0.6), (1.5, 0.4), (2, 0.6)], "wood_lo": [(1, 0.5), (3, 0.5)], "shaker": [(0.5, 0.3), (1.5, 0.3), (2.5, 0.3), (3.5, 0.3)],
               "kick": [(0, 0.5)]},
    "drive": {"kick": [(0, 1.0), (1.5, 0.7), (2, 0.9), (3.5, 0.6)], "snare": [(1, 0.8), (3, 0.85)],
              "hat": [(t / 2, 0.45 if t % 2 == 0 else 0.3) for t in range(8)]},
    "toms": {"tom_flo": [(0, 0.9), (0.75, 0.5), (2, 0.8), (2.75, 0.5)], "tom_lo": [(1.5, 0.6), (3.5, 0.6)],
             "kick": [(0, 0.8), (2, 0.7)], "shaker": [(t / 2, 0.3) for t in range(8)]},
    "waltz": {"kick": [(0, 0.8)], "stick": [(1, 0.4), (2, 0.4)], "triangle": [(0, 0.3)]},
    "gallop": {"kick": [(0, 1.0), (1, 0.7), (2, 1.0), (3, 0.7)], "snare": [(1, 0.85), (3, 0.9)],
               "ride": [(t / 2, 0.5) for t in range(8)], "tom_lo": [(3.75, 0.5)]},
    "timpani": {"timp_lo": [(0, 0.9), (2, 0.6)], "tom_flo": [(3, 0.5), (3.5, 0.5)]},
    "bounce3": {"kick": [(0, 0.85)], "hat": [(1, 0.4), (2, 0.4)], "tamb": [(1.5, 0.3)]},
}

FILLS = {
    "light4": [("snare", 0.25)],
    "drive": [("snare", 0.25), ("tom_hi", 0.25), ("tom_mid", 0.25), ("tom_lo", 0.25)],
    "gallop": [("tom_hi", 0.25), ("tom_mid", 0.25), ("tom_lo", 0.25), ("tom_flo", 0.25)],
    "toms": [("tom_lo", 0.25), ("tom_flo", 0.25)],
    "jig": [("bongo_hi", 0.5)],
    "tiptoe": [("wood_hi", 0.25), ("wood_lo", 0.25)],
    "march": [("snare", 0.25)],
    "waltz": [("stick", 0.5)],
    "brush4": [("snare", 0.5)],
    "timpani": [("timp_lo", 0.25)],
    "bounce3": [("bongo_hi", 0.5)],
}
