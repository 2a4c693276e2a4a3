#!/usr/bin/python3
"""Writes the level graphs (".data") and light lists (".lights") of the nine dungeons into
level_data/ from tools/levels/designs.py, after checking each design.

Run from the repository root:  /usr/bin/python3 tools/levels/make_levels.py [--check]
With --check nothing is written; the exit status says whether the committed files match
the designs.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import designs  # noqa: E402
from designs import BRIDGE, DOOR, LAIR, OPEN, PATH  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "level_data")

DOOR_INSET = 18.0    # a door point lies this far inside its room
DOOR_MARGIN = 10.0   # ... and this far from the ends of the shared wall
MIN_GAP, MAX_GAP = 20.0, 60.0  # the wall between two linked rooms
MAX_WATER = 120.0    # ... or the water a bridge spans
MIN_SHARED = 36.0    # the shared length of two linked rooms
PICTURE_REACH = 50.0  # an obstacle picture lies this close to both of its rooms
BRIDGE_REACH = 70.0  # ... half a long bridge for bridges
MAX_LINKS = 12


class DesignError(Exception):
    pass


def num(v):
    """A number as the level files write it: integers plain, others with two decimals."""
    v = round(float(v), 2)
    if v == int(v):
        return str(int(v))
    return ("%.2f" % v).rstrip("0")


def border(a, b):
    """How rectangles a and b face each other: (axis, wall position, shared lo, shared hi,
    side) with axis 'x' for a vertical wall; side +1 when b lies right of / above a."""
    ax0, ay0, ax1, ay1 = a
    bx0, by0, bx1, by1 = b
    if ax1 <= bx0 or bx1 <= ax0:
        gap = bx0 - ax1 if ax1 <= bx0 else ax0 - bx1
        side = 1 if ax1 <= bx0 else -1
        lo, hi = max(ay0, by0), min(ay1, by1)
        wall = (ax1 + bx0) / 2 if side > 0 else (bx1 + ax0) / 2
        return "x", wall, lo, hi, side, gap
    if ay1 <= by0 or by1 <= ay0:
        gap = by0 - ay1 if ay1 <= by0 else ay0 - by1
        side = 1 if ay1 <= by0 else -1
        lo, hi = max(ax0, bx0), min(ax1, bx1)
        wall = (ay1 + by0) / 2 if side > 0 else (by1 + ay0) / 2
        return "y", wall, lo, hi, side, gap
    raise DesignError("rooms %s and %s overlap" % (a, b))


def rect_distance(r, p):
    x0, y0, x1, y1 = r
    dx = max(x0 - p[0], 0, p[0] - x1)
    dy = max(y0 - p[1], 0, p[1] - y1)
    return (dx * dx + dy * dy) ** 0.5


def door_points(rooms, a, b, spot, kind):
    """The door point in a toward b and the one in b toward a."""
    axis, wall, lo, hi, side, gap = border(rooms[a], rooms[b])
    if not (MIN_GAP <= gap <= (MAX_WATER if kind == BRIDGE else MAX_GAP)):
        raise DesignError("rooms %d and %d are %g apart" % (a, b, gap))
    if hi - lo < MIN_SHARED:
        raise DesignError("rooms %d and %d share only %g units" % (a, b, hi - lo))
    if spot is None:
        along = (lo + hi) / 2
    else:
        along = spot[1] if axis == "x" else spot[0]
        along = min(max(along, lo + DOOR_MARGIN), hi - DOOR_MARGIN)
    ra, rb = rooms[a], rooms[b]
    if axis == "x":
        ea = ra[2] if side > 0 else ra[0]
        eb = rb[0] if side > 0 else rb[2]
        pa = (ea - side * DOOR_INSET, along)
        pb = (eb + side * DOOR_INSET, along)
    else:
        ea = ra[3] if side > 0 else ra[1]
        eb = rb[1] if side > 0 else rb[3]
        pa = (along, ea - side * DOOR_INSET)
        pb = (along, eb + side * DOOR_INSET)
    return pa, pb


def build(lv):
    """Checks a design and returns its rooms in order with their links and door points."""
    rooms = lv["rooms"]
    n = len(rooms)
    if sorted(rooms) != list(range(n)):
        raise DesignError("rooms must be numbered 0..%d" % (n - 1))
    ids = list(range(n))
    for i in ids:
        x0, y0, x1, y1 = rooms[i]
        if x1 - x0 < 100 or y1 - y0 < 50:
            raise DesignError("room %d is too small" % i)
        for j in ids[i + 1:]:
            border(rooms[i], rooms[j])  # raises when they overlap
    out = {i: [] for i in ids}
    seen = set()
    for link in lv["links"]:
        a, b, kind = link[0], link[1], link[2]
        spot = link[3] if len(link) > 3 else None
        key = (min(a, b), max(a, b))
        if key in seen:
            raise DesignError("link %d-%d is listed twice" % key)
        seen.add(key)
        if (kind in (BRIDGE, DOOR, PATH)) != (spot is not None):
            raise DesignError("link %d-%d: obstacles and only obstacles name a picture" % key)
        if (kind == LAIR) != (0 in key):
            raise DesignError("link %d-%d: the keeper's passages and only they join room 0" % key)
        if spot is not None:
            for r in (a, b):
                d = rect_distance(rooms[r], spot)
                if d > (BRIDGE_REACH if kind == BRIDGE else PICTURE_REACH):
                    raise DesignError("the picture of %d-%d is %g from room %d" % (a, b, d, r))
        pa, pb = door_points(rooms, a, b, spot, kind)
        out[a].append((b, kind, pa))
        out[b].append((a, kind, pb))
    for i in ids:
        if len(out[i]) > MAX_LINKS:
            raise DesignError("room %d has %d links" % (i, len(out[i])))
        if not out[i]:
            raise DesignError("room %d has no link" % i)
    return out


def data_text(lv):
    links = build(lv)
    rooms = lv["rooms"]
    n = len(rooms)
    lines = ["%d %d " % (n - 1, sum(len(v) for v in links.values()))]
    for i in range(n):
        x0, y0, x1, y1 = rooms[i]
        head = [str(i), num((x0 + x1) / 2), num((y0 + y1) / 2), num(x1 - x0), num(y1 - y0),
                str(len(links[i]))] + [str(b) for b, _, _ in links[i]]
        lines.append(" ".join(head) + " ")
        lines.append("".join(str(k) + " " for _, k, _ in links[i]))
        lines.append("".join(num(p[0]) + " " + num(p[1]) + " " for _, _, p in links[i]))
        lines.append("")
    return "\n".join(lines) + "\n"


# Light colours per level: the room glow and the torch flame.
PALETTE = {
    1: ((96, 86, 66), (150, 86, 30)),
    2: ((80, 88, 104), (140, 90, 40)),
    3: ((98, 84, 64), (150, 80, 28)),
    4: ((86, 86, 96), (146, 88, 36)),
    5: ((100, 88, 70), (150, 84, 30)),
    6: ((84, 90, 98), (144, 86, 34)),
    7: ((96, 80, 76), (150, 78, 30)),
    8: ((78, 90, 96), (140, 88, 40)),
    9: ((92, 80, 96), (150, 80, 36)),
}
EXIT_GLOW = (70, 130, 70)
LAIR_GLOW = (90, 60, 120)
LAIR_CRYSTALS = [(120, 60, 160), (60, 90, 170), (150, 60, 120), (80, 70, 170)]


def lights_text(lv):
    rooms = lv["rooms"]
    n = len(rooms)
    scale = lv["scale"]
    glow, flame = PALETTE[lv["state"]]
    lights = []

    def add(room, pos, size, colour, shape, archetype, parent=-1, state=0):
        lights.append(dict(id=len(lights), room=room, pos=pos, size=size, colour=colour,
                           shape=shape, archetype=archetype, parent=parent, state=state))
        return len(lights) - 1

    for i in range(n):
        x0, y0, x1, y1 = rooms[i]
        w, h = x1 - x0, y1 - y0
        centre = ((x0 + x1) / 2, (y0 + y1) / 2)
        colour = LAIR_GLOW if i == 0 else EXIT_GLOW if i == n - 1 else glow
        room_glow = add(i, centre, (w * 1.5, h * 1.6), colour, 4, 0)
        # A torch on the north wall flickers with the room's glow.
        torch_size = 80 * scale
        add(i, (x0 + w * 0.3, y1 - 8 * scale), (torch_size, torch_size), flame, 4, 1,
            parent=room_glow)
        if w > 260:
            add(i, (x0 + w * 0.75, y1 - 8 * scale), (torch_size, torch_size), flame, 4, 1,
                parent=room_glow)
    # Crystals in the keeper's lair take turns to shine.
    x0, y0, x1, y1 = rooms[0]
    while len(lights) % 4:
        add(0, ((x0 + x1) / 2, (y0 + y1) / 2), (1, 1), (0, 0, 0), 6, 0, state=2)
    for k, colour in enumerate(LAIR_CRYSTALS):
        fx = 0.15 + 0.7 * k / 3
        add(0, (x0 + (x1 - x0) * fx, y0 + (y1 - y0) * 0.3), (60 * scale, 60 * scale), colour,
            4, 2)

    out = ["LightNumber %d" % len(lights), "RoomLightsOn 0"]
    for L in lights:
        out += [
            "ID %d" % L["id"],
            "Room %d" % L["room"],
            "Pos %s, %s" % (num(L["pos"][0]), num(L["pos"][1])),
            "Sca %s, %s" % (num(L["size"][0]), num(L["size"][1])),
            "Ang 0",
            "Color %d, %d, %d" % L["colour"],
            "State %d" % L["state"],
            "Type %d" % L["shape"],
            "Archetype %d" % L["archetype"],
            "Visible 0",
            "ParentID %d" % L["parent"],
        ]
    return "\n".join(out) + "\n"


def reachable(lv, start, passes):
    """Rooms reachable from start through links whose kind passes(kind) accepts."""
    seen, todo = {start}, [start]
    while todo:
        r = todo.pop()
        for link in lv["links"]:
            a, b, kind = link[0], link[1], link[2]
            for s, t in ((a, b), (b, a)):
                if s == r and t not in seen and passes(kind):
                    seen.add(t)
                    todo.append(t)
    return seen


def check_winnable(lv):
    """With the minion clearing every path and bridge it can reach and the hero opening every
    locked door he reaches with a key, the hero gets from room 1 to the exit."""
    exit_room = len(lv["rooms"]) - 1
    cleared = set()
    while True:
        def hero_pass(kind, link=None):
            return kind == OPEN
        hero_links = [l for l in lv["links"] if l[2] == OPEN or (l[0], l[1]) in cleared]
        hero = reachable(dict(links=hero_links), 1, lambda k: True)
        # Doors next to a room the hero reaches open with a key.
        more = {(l[0], l[1]) for l in lv["links"] if l[2] == DOOR and (l[0] in hero or l[1] in hero)}
        minion_links = [l for l in lv["links"]
                        if l[2] in (OPEN, LAIR, PATH) or (l[0], l[1]) in cleared | more]
        minion = reachable(dict(links=minion_links), lv["minion"], lambda k: True)
        more |= {(l[0], l[1]) for l in lv["links"] if l[2] in (PATH, BRIDGE)
                 and (l[0] in minion or l[1] in minion)}
        if more <= cleared:
            break
        cleared |= more
    if exit_room not in hero:
        raise DesignError("the exit cannot be reached")
    if 0 in hero:
        raise DesignError("the hero can walk into the keeper's lair")


def main():
    check_only = "--check" in sys.argv
    stale = []
    for state, lv in sorted(designs.LEVELS.items()):
        try:
            data = data_text(lv)
            check_winnable(lv)
        except DesignError as e:
            print("%s: %s" % (lv["name"], e))
            return 1
        for ext, text in ((".data", data), (".lights", lights_text(lv))):
            path = os.path.join(OUT, lv["name"] + ext)
            old = open(path).read() if os.path.exists(path) else None
            if old == text:
                continue
            if check_only:
                stale.append(path)
            else:
                with open(path, "w", newline="\n") as f:
                    f.write(text)
                print("wrote", os.path.relpath(path, ROOT))
    if stale:
        print("out of date:", " ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
