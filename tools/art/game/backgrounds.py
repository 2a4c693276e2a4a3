"""Level backgrounds drawn from the level files, and the dark rock of the parallax layer.

Each of the nine pictures is the dungeon of its ".data" file seen from above: rooms as
flagstone chambers inside their walls, a corridor through the wall wherever two rooms are
linked, door frames at the locked doors, water with a bridge where a bridge crosses, rubble
beds at the blocked paths, the keeper's lair, and the entrance and the exit marked. The
obstacle pictures themselves are drawn by the game on top.

Beside every picture a ".level" file records the hash of the level file it was drawn from;
`--check` fails when a level file has changed since its picture was drawn.

Run with /usr/bin/python3 tools/art/game/backgrounds.py [--check]
"""

import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import gamekit as G  # noqa: F401  (sets up the shared paths)
from gamekit import C

W, H = C.SCREEN_W, C.SCREEN_H
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
LEVEL_DATA = os.path.join(ROOT, "level_data")

# (level file, picture, seed, floor stone colour, rock colour) per level
LEVELS = [
    ("Tutorial_1.data", "Backgrounds\\Tutorial_1_BG.png", 1, (112, 104, 94), (44, 40, 40)),
    ("Tutorial_2.data", "Backgrounds\\Tutorial_2_BG.png", 2, (102, 106, 114), (38, 40, 46)),
    ("Tutorial_3.data", "Backgrounds\\Tutorial_3_BG.png", 3, (116, 102, 86), (46, 40, 36)),
    ("Tutorial_4.data", "Backgrounds\\Tutorial_4_BG.png", 4, (98, 100, 108), (40, 40, 46)),
    ("Tutorial_5.data", "Backgrounds\\Tutorial_5_BG.png", 5, (120, 108, 92), (46, 42, 38)),
    ("Level_4.data", "Backgrounds\\Level1_Background.png", 6, (94, 100, 108), (36, 38, 44)),
    ("Level_5.data", "Backgrounds\\Level2_Background.png", 7, (112, 96, 90), (44, 36, 36)),
    ("Level_6.data", "Backgrounds\\Level3_Background.png", 8, (90, 100, 104), (34, 40, 42)),
    ("Level_7.data", "Backgrounds\\Level4_Background.png", 9, (104, 94, 108), (40, 36, 44)),
]

# The dungeons whose actors are drawn smaller have narrower corridors.
SIZE_FACTOR = {"Level_5.data": 0.75, "Level_6.data": 0.85, "Level_7.data": 0.65}

OPEN, LAIR, BRIDGE, DOOR, PATH = "open", "lair", "bridge", "door", "path"
WALL = 17         # wall thickness around a room, in pixels (two meet between rooms)
CORRIDOR = 50     # width of a corridor through a wall, at full size
BRIDGE_WIDTH = 46
RIVER_REACH = 150  # how far a river runs on past the rooms its bridge joins


# ---- reading a level file -------------------------------------------------------------------

def tokens_of(line):
    return [t for t in line.replace("\r", "").split(" ") if t != ""]


def kind_of(hero, minion, army, goblin):
    if hero == 5:
        return LAIR
    if hero == 6:
        return BRIDGE
    if hero == 8:
        return DOOR
    if hero == 9:
        return PATH
    return OPEN


def read_level(path):
    """Rooms {id: (x0, y0, x1, y1)} in world units and links [(a, b, kind, pa, pb)], one per
    pair of rooms, with the door points in a and in b."""
    with open(path) as f:
        lines = f.read().split("\n")
    last = int(tokens_of(lines[0])[0])
    rooms, doors, kinds = {}, {}, {}
    i = 1
    for _ in range(last + 1):
        head = tokens_of(lines[i])
        rid, x, y, w, h, k = int(head[0]), *map(float, head[1:5]), int(head[5])
        neighbours = [int(t) for t in head[6:6 + k]]
        link_kinds = [int(t) for t in tokens_of(lines[i + 1])[:k]]
        points = [float(t) for t in tokens_of(lines[i + 2])[:2 * k]]
        rooms[rid] = (x - w / 2, y - h / 2, x + w / 2, y + h / 2)
        for j, n in enumerate(neighbours):
            doors[(rid, n)] = (points[2 * j], points[2 * j + 1])
            kinds[(rid, n)] = link_kinds[j]
        i += 4
        if rid == last:
            break
    links = []
    for (a, b), kind in sorted(kinds.items()):
        if a < b and (b, a) in doors:
            pass_kind = {1: OPEN, 5: LAIR, 6: BRIDGE, 8: DOOR, 9: PATH}.get(kind, OPEN)
            links.append((a, b, pass_kind, doors[(a, b)], doors[(b, a)]))
    return rooms, links


def px(x, y):
    return (x + W / 2, H / 2 - y)


def rect_px(r, grow=0):
    x0, y0 = px(r[0], r[3])
    x1, y1 = px(r[2], r[1])
    return (x0 - grow, y0 - grow, x1 + grow, y1 + grow)


def corridor_rect(pa, pb, width):
    """Pixel rectangle of a corridor from door point pa to pb (they share one coordinate)."""
    (ax, ay), (bx, by) = px(*pa), px(*pb)
    if abs(ay - by) < abs(ax - bx):  # runs left-right
        return (min(ax, bx), ay - width / 2, max(ax, bx), ay + width / 2)
    return (ax - width / 2, min(ay, by), ax + width / 2, max(ay, by))


def overlaps(r, s):
    return r[0] < s[2] and s[0] < r[2] and r[1] < s[3] and s[1] < r[3]


def water_rect(rooms, a, b, corridors):
    """The water a bridge crosses: the whole gap between its rooms, running on along the wall
    (at most RIVER_REACH beyond them) until it meets another room or corridor, or the edge."""
    ra, rb = rect_px(rooms[a]), rect_px(rooms[b])
    blockers = [rect_px(r, WALL) for k, r in rooms.items() if k not in (a, b)] + corridors
    if ra[2] <= rb[0] or rb[2] <= ra[0]:  # side by side: a channel running up and down
        x0, x1 = (ra[2], rb[0]) if ra[2] <= rb[0] else (rb[2], ra[0])
        lo, hi = min(ra[1], rb[1]), max(ra[3], rb[3])
        y0, y1 = lo, hi
        while y0 > max(0, lo - RIVER_REACH) and not any(
                overlaps((x0, y0 - 4, x1, y0), s) for s in blockers):
            y0 -= 4
        while y1 < min(H, hi + RIVER_REACH) and not any(
                overlaps((x0, y1, x1, y1 + 4), s) for s in blockers):
            y1 += 4
        return (x0, y0, x1, y1), "across"
    y0, y1 = (ra[3], rb[1]) if ra[3] <= rb[1] else (rb[3], ra[1])
    lo, hi = min(ra[0], rb[0]), max(ra[2], rb[2])
    x0, x1 = lo, hi
    while x0 > max(0, lo - RIVER_REACH) and not any(
            overlaps((x0 - 4, y0, x0, y1), s) for s in blockers):
        x0 -= 4
    while x1 < min(W, hi + RIVER_REACH) and not any(
            overlaps((x1, y0, x1 + 4, y1), s) for s in blockers):
        x1 += 4
    return (x0, y0, x1, y1), "along"


# ---- textures ------------------------------------------------------------------------------

def flagstones(w, h, seed, base):
    """Irregular flagstone floor: rows of slabs with varying widths."""
    rng = random.Random(seed)
    img = Image.new("RGBA", (w, h), C.rgba(C.shade(base, 0.45)))
    d = ImageDraw.Draw(img)
    y = -rng.randint(0, 30)
    while y < h:
        bh = rng.randint(34, 52)
        x = -rng.randint(0, 40)
        while x < w:
            bw = rng.randint(44, 86)
            c = C.shade(base, rng.uniform(0.82, 1.08))
            j = [rng.randint(-2, 2) for _ in range(4)]
            d.rounded_rectangle([x + 2 + j[0], y + 2 + j[1], x + bw - 2 + j[2], y + bh - 2 + j[3]],
                                radius=5, fill=C.rgba(c))
            d.line([(x + 6, y + 4 + j[1]), (x + bw - 6, y + 4 + j[1])],
                   fill=C.rgba(C.shade(c, 1.14)), width=1)
            d.line([(x + 6, y + bh - 4 + j[3]), (x + bw - 6, y + bh - 4 + j[3])],
                   fill=C.rgba(C.shade(c, 0.72)), width=1)
            if rng.random() < 0.12:
                cx, cy = x + rng.uniform(8, bw - 8), y + rng.uniform(6, bh - 6)
                pts = [(cx, cy)]
                for _ in range(rng.randint(2, 3)):
                    cx += rng.uniform(-10, 10)
                    cy += rng.uniform(-7, 7)
                    pts.append((cx, cy))
                d.line(pts, fill=C.rgba(C.shade(c, 0.55)), width=1)
            x += bw
        y += bh
    return C.apply_grain(img, seed + 50, 12, scale=2)


def rock(w, h, seed, base):
    """Rough dark bedrock: overlapping boulders, blurred, with grain."""
    rng = random.Random(seed * 13)
    img = Image.new("RGBA", (w, h), C.rgba(C.shade(base, 0.8)))
    d = ImageDraw.Draw(img)
    for _ in range(int(w * h / 900)):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(8, 30)
        c = C.shade(base, rng.uniform(0.72, 1.12))
        d.ellipse([x - r, y - r * 0.8, x + r, y + r * 0.8], fill=C.rgba(c))
    img = img.filter(ImageFilter.GaussianBlur(2.2))
    d = ImageDraw.Draw(img)
    for _ in range(int(w * h / 6000)):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        pts = [(x, y)]
        for _ in range(rng.randint(2, 5)):
            x += rng.uniform(-16, 16)
            y += rng.uniform(-16, 16)
            pts.append((x, y))
        d.line(pts, fill=C.rgba(C.shade(base, 0.4)), width=1)
    return C.apply_grain(img, seed + 7, 16, scale=2)


def water(w, h, seed):
    rng = random.Random(seed * 17)
    img = Image.new("RGBA", (w, h), (22, 52, 70, 255))
    d = ImageDraw.Draw(img)
    for _ in range(int(w * h / 500)):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        rx, ry = rng.uniform(6, 18), rng.uniform(2, 5)
        d.arc([x - rx, y - ry, x + rx, y + ry], 200, 340, fill=(70, 126, 146, 255), width=1)
    for _ in range(int(w * h / 1500)):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(10, 30)
        d.ellipse([x - r, y - r / 2, x + r, y + r / 2], fill=(26, 60, 80, 255))
    return img.filter(ImageFilter.GaussianBlur(0.8))


# ---- the pieces of a dungeon ---------------------------------------------------------------

def mask_of(rects, grow=0):
    m = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(m)
    for r in rects:
        d.rectangle([r[0] - grow, r[1] - grow, r[2] + grow, r[3] + grow], fill=255)
    return m


def draw_bridge(img, rect, direction, at):
    """Wooden planks across the water at `at` (pixels), spanning the channel."""
    d = ImageDraw.Draw(img)
    cx, cy = at
    if direction == "across":  # the water runs up and down: the bridge goes left-right
        x0, x1 = rect[0] - 14, rect[2] + 14
        y0, y1 = cy - BRIDGE_WIDTH / 2, cy + BRIDGE_WIDTH / 2
        d.rectangle([x0, y0 - 3, x1, y0 + 1], fill=(70, 46, 26, 255))
        d.rectangle([x0, y1 - 1, x1, y1 + 3], fill=(70, 46, 26, 255))
        x = x0
        while x < x1:
            d.rectangle([x, y0, x + 7, y1], fill=(132, 92, 52, 255), outline=(84, 56, 30, 255))
            x += 9
        for px_ in (x0, x1):
            for py_ in (y0, y1):
                d.ellipse([px_ - 5, py_ - 5, px_ + 5, py_ + 5], fill=(92, 64, 36, 255))
    else:  # the water runs left-right: the bridge goes up-down
        y0, y1 = rect[1] - 14, rect[3] + 14
        x0, x1 = cx - BRIDGE_WIDTH / 2, cx + BRIDGE_WIDTH / 2
        d.rectangle([x0 - 3, y0, x0 + 1, y1], fill=(70, 46, 26, 255))
        d.rectangle([x1 - 1, y0, x1 + 3, y1], fill=(70, 46, 26, 255))
        y = y0
        while y < y1:
            d.rectangle([x0, y, x1, y + 7], fill=(132, 92, 52, 255), outline=(84, 56, 30, 255))
            y += 9
        for px_ in (x0, x1):
            for py_ in (y0, y1):
                d.ellipse([px_ - 5, py_ - 5, px_ + 5, py_ + 5], fill=(92, 64, 36, 255))


def draw_door_frame(img, crect, across):
    """Stone jambs and a threshold where a locked door stands (it opens for good)."""
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = crect
    stone, dark = (150, 144, 136, 255), (60, 56, 54, 255)
    if across:  # corridor runs left-right: jambs above and below its middle
        cx = (x0 + x1) / 2
        d.rectangle([cx - 9, y0 - 8, cx + 9, y0 + 4], fill=stone, outline=dark)
        d.rectangle([cx - 9, y1 - 4, cx + 9, y1 + 8], fill=stone, outline=dark)
        d.rectangle([cx - 3, y0 + 4, cx + 3, y1 - 4], fill=(88, 70, 50, 255))
    else:
        cy = (y0 + y1) / 2
        d.rectangle([x0 - 8, cy - 9, x0 + 4, cy + 9], fill=stone, outline=dark)
        d.rectangle([x1 - 4, cy - 9, x1 + 8, cy + 9], fill=stone, outline=dark)
        d.rectangle([x0 + 4, cy - 3, x1 - 4, cy + 3], fill=(88, 70, 50, 255))


def draw_rubble_bed(img, crect, seed):
    """Loose stones in a corridor where a blocked path lies (the rock fall is the game's)."""
    rng = random.Random(seed)
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = crect
    for _ in range(26):
        x, y, r = rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(2, 5)
        d.ellipse([x - r, y - r * 0.8, x + r, y + r * 0.8], fill=(96, 90, 86, 255),
                  outline=(46, 42, 40, 255))


def plaque(img, room, text, colour, scale):
    """A small sign in the room's upper left corner."""
    r = rect_px(room)
    size = max(12, int(17 * scale))
    fnt = C.font(size, "serif-bold")
    w = int(fnt.getlength(text)) + 14
    h = size + 10
    x, y = r[0] + 8, r[1] + 8
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([x, y, x + w, y + h], radius=4, fill=(34, 28, 24, 235),
                        outline=colour + (255,), width=2)
    C.draw_text(img, (x + w / 2, y + h / 2 + 1), text, fnt, fill=colour, outline=(0, 0, 0),
                anchor="mm")
    return x, y + h


def stairs(img, at, colour, down):
    """Steps seen from above: lighter to darker toward the way they lead."""
    d = ImageDraw.Draw(img)
    x, y = at
    for i in range(5):
        f = 1.0 - i * 0.15 if down else 0.45 + i * 0.15
        c = tuple(int(v * f) for v in colour)
        d.rectangle([x, y + i * 7, x + 46, y + i * 7 + 6], fill=c + (255,), outline=(30, 26, 24, 255))


def lair_circle(img, room):
    """The keeper's lair: a purple rune circle on its floor."""
    r = rect_px(room)
    cx, cy = (r[0] + r[2]) / 2, (r[1] + r[3]) / 2
    rad = min(r[2] - r[0], r[3] - r[1]) * 0.36
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    d.ellipse([cx - rad, cy - rad, cx + rad, cy + rad], outline=(170, 90, 220, 200), width=3)
    d.ellipse([cx - rad * 0.8, cy - rad * 0.8, cx + rad * 0.8, cy + rad * 0.8],
              outline=(130, 70, 190, 170), width=2)
    pts = [(cx + rad * 0.8 * math.cos(math.pi / 2 + k * 4 * math.pi / 5),
            cy - rad * 0.8 * math.sin(math.pi / 2 + k * 4 * math.pi / 5)) for k in range(6)]
    d.line(pts, fill=(150, 80, 210, 170), width=2)
    img.alpha_composite(layer.filter(ImageFilter.GaussianBlur(0.6)))


def level_background(data_file, picture, seed, base, rock_colour):
    rooms, links = read_level(os.path.join(LEVEL_DATA, data_file))
    last = max(rooms)
    scale = SIZE_FACTOR.get(data_file, 1.0)
    corridors = [(corridor_rect(pa, pb, CORRIDOR * scale), kind)
                 for a, b, kind, pa, pb in links if kind != BRIDGE]
    corridor_rects = [c for c, _ in corridors]

    img = rock(W, H, seed, rock_colour)
    floor_rects = [rect_px(r) for r in rooms.values()] + corridor_rects
    # Walls: a lighter ring of dressed stone around every floor.
    # Walls: dark dressed stone around every floor, its inner edge catching the light.
    wall = Image.new("RGBA", (W, H), C.rgba(C.shade(rock_colour, 1.12)))
    wall = C.apply_grain(wall, seed + 3, 12, scale=1)
    img.paste(Image.new("RGBA", (W, H), C.rgba(C.shade(rock_colour, 0.45))), (0, 0),
              mask_of(floor_rects, WALL + 2))
    img.paste(wall, (0, 0), mask_of(floor_rects, WALL))
    img.paste(Image.new("RGBA", (W, H), C.rgba(C.shade(rock_colour, 1.9))), (0, 0),
              mask_of(floor_rects, 3))
    # Water, then the floors.
    bridges = []
    for a, b, kind, pa, pb in links:
        if kind != BRIDGE:
            continue
        rect, direction = water_rect(rooms, a, b, corridor_rects)
        water_img = water(W, H, seed + a * 31 + b)
        m = mask_of([rect])
        img.paste(water_img, (0, 0), m)
        mid = px((pa[0] + pb[0]) / 2, (pa[1] + pb[1]) / 2)
        bridges.append((rect, direction, mid))
    floor = flagstones(W, H, seed, base)
    lair = rect_px(rooms[0])
    tinted = ImageChops.multiply(floor, Image.new("RGBA", (W, H), (190, 160, 220, 255)))
    floor_mask = mask_of(floor_rects)
    img.paste(floor, (0, 0), floor_mask)
    img.paste(tinted, (0, 0), mask_of([lair]))
    # Each chamber in a light of its own.
    rng = random.Random(seed * 5)
    tone = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    td = ImageDraw.Draw(tone)
    for rid in sorted(rooms):
        if rid == 0:
            continue
        a = rng.randint(0, 46)
        td.rectangle(rect_px(rooms[rid]), fill=(0, 0, 0, a) if rng.random() < 0.6
                     else (255, 236, 210, a // 2))
    img.alpha_composite(tone)
    # A soft shadow along the inside of every wall.
    shade = Image.new("RGBA", (W, H), (0, 0, 0, 255))
    inner = floor_mask.filter(ImageFilter.MinFilter(9)).filter(ImageFilter.GaussianBlur(5))
    edge = ImageChops.subtract(floor_mask, inner).point(lambda v: int(v * 0.55))
    img.paste(shade, (0, 0), edge)

    for rect, direction, mid in bridges:
        draw_bridge(img, rect, direction, mid)
    for (crect, kind), (a, b, _, pa, pb) in zip(corridors, [l for l in links if l[2] != BRIDGE]):
        across = abs(pa[1] - pb[1]) < abs(pa[0] - pb[0])
        if kind == DOOR:
            draw_door_frame(img, crect, across)
        elif kind == PATH:
            draw_rubble_bed(img, crect, seed + a * 7 + b)
    lair_circle(img, rooms[0])

    # The entrance and the exit.
    x, y = plaque(img, rooms[1], "Entrance", (240, 200, 110), scale)
    stairs(img, (x + 4, y + 6), (170, 160, 150), down=True)
    x, y = plaque(img, rooms[last], "Exit", (150, 235, 140), scale)
    stairs(img, (x + 4, y + 6), (150, 190, 140), down=False)
    glow = C.radial_glow(220, 220, (120, 255, 120), strength=0.25)
    C.paste_centered(img, glow, (x + 27, y + 24))

    img = C.vignette(img, 0.55)
    path = C.texture_path(picture)
    C.save_png(img, path, colours=128)
    write_stamp(picture, data_file)


def parallax():
    """Dark cave rock far behind the dungeon."""
    w, h = 1127, 634
    img = rock(w, h, 77, (40, 38, 46))
    img = img.filter(ImageFilter.GaussianBlur(1.5))
    img = C.vignette(img, 0.9)
    C.save_png(img, C.texture_path("Backgrounds\\Paralax_Background.png"), colours=48)


# ---- keeping pictures and level files in step ------------------------------------------------

def level_hash(data_file):
    """FNV-1a (64 bits) of the level file's bytes, as 16 hex digits; the test suite computes
    the same."""
    h = 0xCBF29CE484222325
    with open(os.path.join(LEVEL_DATA, data_file), "rb") as f:
        for byte in f.read():
            h = ((h ^ byte) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % h


def stamp_path(picture):
    return os.path.splitext(C.texture_path(picture))[0] + ".level"


def write_stamp(picture, data_file):
    with open(stamp_path(picture), "w", newline="\n") as f:
        f.write("%s fnv1a64 %s\n" % (data_file, level_hash(data_file)))


def check():
    stale = []
    for data_file, picture, *_ in LEVELS:
        try:
            with open(stamp_path(picture)) as f:
                name, _, digest = f.read().split()
        except (OSError, ValueError):
            stale.append(picture)
            continue
        if name != data_file or digest != level_hash(data_file):
            stale.append(picture)
    for picture in stale:
        print("drawn from an older level file:", picture)
    return 1 if stale else 0


def main():
    for entry in LEVELS:
        level_background(*entry)
    parallax()


if __name__ == "__main__":
    if "--check" in sys.argv:
        sys.exit(check())
    only = [a for a in sys.argv[1:] if not a.startswith("-")]
    if only:
        for entry in LEVELS:
            if entry[0] in only:
                level_background(*entry)
    else:
        main()
