"""Draws a composed piece as a piano roll (PNG) for checking its shape by eye.

usage: pianoroll.py NAME OUT.png [FIRST_BAR BARS]
"""

import sys

from PIL import Image, ImageDraw

import compose
import songs

COLOURS = [(255, 90, 90), (90, 200, 255), (255, 210, 60), (120, 255, 120), (220, 120, 255),
           (255, 150, 40), (200, 200, 200), (80, 120, 255)]


def main():
    name, out = sys.argv[1], sys.argv[2]
    plan = next(p for p in songs.PIECES if p["name"] == name)
    piece = compose.Piece(plan)
    piece.build()
    first = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    count = int(sys.argv[4]) if len(sys.argv) > 4 else 16
    beats = piece.beats
    width, px_beat, px_note = 1600, 1600 / (count * beats), 6
    img = Image.new("RGB", (width, 100 * px_note), (16, 16, 24))
    draw = ImageDraw.Draw(img)
    for b in range(count + 1):
        x = b * beats * px_beat
        draw.line([(x, 0), (x, img.height)], fill=(60, 60, 70))
    for k, (role, track) in enumerate(sorted(piece.tracks.items())):
        if role == "drums":
            continue
        on = {}
        for tick, order, _, data in sorted(track.events):
            status = data[0] & 0xF0
            if status == 0x90:
                on[data[1]] = tick
            elif status == 0x80 and data[1] in on:
                t0 = on.pop(data[1]) / 480 - first * beats
                t1 = tick / 480 - first * beats
                if t1 < 0 or t0 > count * beats:
                    continue
                y = (110 - data[1]) * px_note
                draw.rectangle([t0 * px_beat, y, t1 * px_beat - 1, y + px_note - 2], fill=COLOURS[k % 8])
        draw.text((5, 5 + 12 * k), role, fill=COLOURS[k % 8])
    img.save(out)


if __name__ == "__main__":
    main()
