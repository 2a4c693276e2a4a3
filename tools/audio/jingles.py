"""Short General MIDI stings: the achievement fanfare and the loot sparkle."""

import midi


def _track(name, channel, program, volume=110, reverb=60):
    t = midi.Track(name)
    t.program(0, channel, program)
    t.control(0, channel, 7, volume)
    t.control(0, channel, 91, reverb)
    return t


def achievement():
    conductor = midi.Track("Achievement")
    conductor.tempo(0, 150)
    brass = _track("brass", 0, 61, 115)
    trumpet = _track("trumpet", 1, 56, 105)
    glock = _track("glock", 2, 9, 100)
    timp = _track("timpani", 3, 47, 110)
    # Pick-up triplet into a held major chord, C major: G4 C5 E5 | G5 (C E G C).
    for k, p in enumerate([67, 72, 76]):
        trumpet.note(k / 3, 0.3, 1, p, 100 + 6 * k)
        glock.note(k / 3, 0.3, 2, p + 12, 90)
    for p in [60, 64, 67, 72]:
        brass.note(1, 2.2, 0, p, 105)
    trumpet.note(1, 2.2, 1, 79, 118)
    for p in [84, 88, 91, 96]:
        glock.note(1 + (p - 84) / 48, 1.0, 2, p, 95)
    timp.note(0.66, 0.3, 3, 43, 90)
    timp.note(1, 1.5, 3, 48, 115)
    return [conductor, brass, trumpet, glock, timp]


def loot():
    conductor = midi.Track("Loot")
    conductor.tempo(0, 160)
    celesta = _track("celesta", 0, 8, 120)
    glock = _track("glock", 1, 9, 95)
    # A quick rising pentatonic run that lands on a bright third.
    run_notes = [72, 74, 76, 79, 81, 84, 88]
    for k, p in enumerate(run_notes):
        celesta.note(k * 0.16, 0.6 if k < 6 else 1.4, 0, p, 96 + 3 * k)
    glock.note(6 * 0.16, 1.2, 1, 96, 100)
    glock.note(6 * 0.16, 1.2, 1, 100, 90)
    return [conductor, celesta, glock]


STINGS = {"achievement": achievement, "loot": loot}


def write(name, path):
    midi.write(path, STINGS[name]())
