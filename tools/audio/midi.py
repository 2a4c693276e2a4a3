"""Minimal Standard MIDI File (type 1) writer used by the music composer."""

import struct

TICKS_PER_BEAT = 480


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


class Track:
    """Collects timed events in beats; events are sorted when written."""

    def __init__(self, name=""):
        self.name = name
        self.events = []  # (tick, order, bytes)

    def _add(self, beat, order, data):
        tick = int(round(beat * TICKS_PER_BEAT))
        self.events.append((max(tick, 0), order, len(self.events), data))

    def tempo(self, beat, bpm):
        usec = int(round(60000000 / bpm))
        self._add(beat, 0, b"\xff\x51\x03" + usec.to_bytes(3, "big"))

    def time_signature(self, beat, num, den_pow2):
        self._add(beat, 0, bytes([0xFF, 0x58, 4, num, den_pow2, 24, 8]))

    def program(self, beat, channel, program):
        self._add(beat, 1, bytes([0xC0 | channel, program]))

    def control(self, beat, channel, controller, value):
        self._add(beat, 1, bytes([0xB0 | channel, controller, value]))

    def note(self, beat, length, channel, pitch, velocity):
        if not 0 <= pitch <= 127 or length <= 0:
            return
        velocity = max(1, min(127, int(velocity)))
        self._add(beat, 3, bytes([0x90 | channel, pitch, velocity]))
        # Note-offs sort before note-ons at the same tick so repeats retrigger.
        self._add(beat + length, 2, bytes([0x80 | channel, pitch, 0]))

    def encode(self):
        body = bytearray()
        if self.name:
            name = self.name.encode("ascii")
            body += b"\x00\xff\x03" + _varlen(len(name)) + name
        last = 0
        for tick, _, _, data in sorted(self.events):
            body += _varlen(tick - last) + data
            last = tick
        body += b"\x00\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def write(path, tracks):
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_BEAT)
    with open(path, "wb") as f:
        f.write(header)
        for track in tracks:
            f.write(track.encode())
