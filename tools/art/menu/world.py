"""Animations shown in the dungeon: the minion, the tutorial highlight, the
marker arrow, the hero's mood faces and the three obstacles (locked door,
blocked path, broken bridge) with the animations that clear them.

Run with /usr/bin/python3 tools/art/menu/world.py
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ui import c  # noqa: E402
from PIL import Image, ImageDraw, ImageFilter  # noqa: E402

SS = 4  # supersampling factor for smooth edges


def canvas(w, h):
    return c.new_image(w * SS, h * SS)


def shrink(big):
    return big.resize((big.width // SS, big.height // SS), Image.LANCZOS)


def fade(img, alpha):
    out = img.copy()
    out.putalpha(out.getchannel("A").point(lambda v: int(v * alpha)))
    return out


def outline_glow(img, colour, radius, strength=1.0):
    """A soft halo of colour around the opaque part of img."""
    a = img.getchannel("A").filter(ImageFilter.MaxFilter(radius * 2 + 1))
    a = a.filter(ImageFilter.GaussianBlur(radius))
    a = a.point(lambda v: min(255, int(v * 1.6 * strength)))
    halo = c.new_image(img.width, img.height)
    halo.paste(Image.new("RGBA", img.size, c.rgba(colour)), (0, 0), a)
    halo.alpha_composite(img)
    return halo


# ---------------------------------------------------------------------------
# Minion: a small hooded goblin worker with a hammer.


def draw_minion():
    W = H = 128
    big = canvas(W, H)
    d = ImageDraw.Draw(big)
    k = SS

    def e(box, fill, outline=c.INK, width=3):
        d.ellipse([v * k for v in box], fill=c.rgba(fill),
                  outline=c.rgba(outline), width=width * k)

    def poly(pts, fill, outline=c.INK, width=3):
        pts = [(x * k, y * k) for x, y in pts]
        d.polygon(pts, fill=c.rgba(fill))
        d.line(pts + [pts[0]], fill=c.rgba(outline), width=width * k, joint="curve")

    # hammer behind the body
    d.line([(86 * k, 96 * k), (108 * k, 40 * k)], fill=c.rgba(c.INK), width=9 * k)
    d.line([(86 * k, 96 * k), (108 * k, 40 * k)], fill=c.rgba(c.WOOD_LIGHT), width=5 * k)
    poly([(94, 30), (122, 40), (118, 52), (90, 42)], c.IRON_LIGHT)
    # feet and body (a brown work smock)
    e((34, 104, 58, 120), c.WOOD_DARK)
    e((66, 104, 90, 120), c.WOOD_DARK)
    poly([(36, 64), (88, 64), (96, 112), (28, 112)], c.WOOD)
    d.line([(40 * k, 88 * k), (84 * k, 88 * k)], fill=c.rgba(c.GOLD_DARK), width=4 * k)
    # arms
    e((22, 72, 40, 92), c.GOBLIN_SKIN)
    e((80, 76, 98, 96), c.GOBLIN_SKIN)
    # head with big ears
    poly([(30, 40), (6, 26), (26, 56)], c.GOBLIN_SKIN)
    poly([(94, 40), (120, 26), (98, 56)], c.GOBLIN_SKIN)
    e((28, 22, 96, 76), c.GOBLIN_SKIN)
    # hood
    d.chord([26 * k, 14 * k, 98 * k, 70 * k], 180, 360, fill=c.rgba(c.shade(c.WOOD, 0.8)),
            outline=c.rgba(c.INK), width=3 * k)
    poly([(58, 6), (70, 6), (72, 22), (56, 22)], c.shade(c.WOOD, 0.8))
    # eyes and grin
    e((42, 42, 56, 56), c.WHITE, width=2)
    e((68, 42, 82, 56), c.WHITE, width=2)
    e((47, 46, 54, 54), c.INK, c.INK, 1)
    e((73, 46, 80, 54), c.INK, c.INK, 1)
    d.arc([48 * k, 52 * k, 78 * k, 68 * k], 20, 160, fill=c.rgba(c.INK), width=3 * k)
    return shrink(big)


def make_minion():
    body = draw_minion()
    lit = outline_glow(body, c.GOLD_LIGHT, 4, 1.2)
    c.save_animation("minion", [body, lit], 0.1, smooth=True)


# ---------------------------------------------------------------------------
# Pulsing highlight frame (tutorial marks over the dungeon)


def make_highlight():
    W = 128
    frames = []
    n = 8
    for i in range(n):
        t = 0.5 - 0.5 * math.cos(2 * math.pi * i / n)
        big = canvas(W, W)
        d = ImageDraw.Draw(big)
        inset = (10 - 6 * t) * SS
        col = c.mix(c.GOLD, c.GOLD_LIGHT, t)
        d.rounded_rectangle([inset, inset, W * SS - inset, W * SS - inset],
                            radius=18 * SS, outline=c.rgba(col), width=7 * SS)
        img = shrink(big)
        glow = img.filter(ImageFilter.GaussianBlur(5))
        out = c.new_image(W, W)
        for _ in range(2):
            out.alpha_composite(fade(glow, 0.6 + 0.4 * t))
        out.alpha_composite(img)
        frames.append(out)
    c.save_animation("highlight_anim", frames, 0.08, smooth=True)


# ---------------------------------------------------------------------------
# Marker arrow: points along +x and bobs toward its target.


def arrow_image(W, H, shift):
    big = canvas(W, H)
    d = ImageDraw.Draw(big)
    k = SS
    x0 = 8 + shift
    pts = [(x0, H * 0.34), (x0 + W * 0.52, H * 0.34), (x0 + W * 0.52, H * 0.1),
           (x0 + W * 0.86, H * 0.5), (x0 + W * 0.52, H * 0.9),
           (x0 + W * 0.52, H * 0.66), (x0, H * 0.66)]
    pts = [(x * k, y * k) for x, y in pts]
    d.polygon(pts, fill=c.rgba(c.INK))
    inner = [(x, y) for x, y in pts]
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)
    inner = [(x + (cx - x) * 0.16, y + (cy - y) * 0.22) for x, y in pts]
    d.polygon(inner, fill=c.rgba(c.GOLD))
    # highlight stripe
    d.line([(inner[0][0], inner[0][1] + 2 * k), (inner[1][0], inner[1][1] + 2 * k)],
           fill=c.rgba(c.GOLD_LIGHT), width=3 * k)
    return shrink(big)


def make_arrow():
    W, H = 128, 64
    n = 8
    frames = [arrow_image(W, H, 8 * math.sin(2 * math.pi * i / n)) for i in range(n)]
    c.save_animation("arrow_anim", frames, 0.07)


# ---------------------------------------------------------------------------
# Hero mood faces, in the order normal, angry, bored, enjoying, very happy.


HAIR = (122, 72, 36)
BANDANA = (190, 40, 36)


def hero_head(d, k, skin):
    """The hero's head: brown hair under a red bandana knotted at the side."""
    def e(box, fill, width=3):
        d.ellipse([v * k for v in box], fill=c.rgba(fill), outline=c.rgba(c.INK), width=width * k)

    e((18, 18, 110, 114), skin)
    # hair over the top of the head
    d.chord([16 * k, 8 * k, 112 * k, 88 * k], 180, 360, fill=c.rgba(HAIR),
            outline=c.rgba(c.INK), width=3 * k)
    for x in (30, 46, 62, 78, 94):
        d.polygon([((x - 8) * k, 47 * k), (x * k, 54 * k), ((x + 8) * k, 47 * k)], fill=c.rgba(HAIR))
    # bandana band and its knot
    d.polygon([(18 * k, 30 * k), (110 * k, 30 * k), (111 * k, 40 * k), (17 * k, 40 * k)],
              fill=c.rgba(BANDANA), outline=c.rgba(c.INK))
    d.polygon([(104 * k, 32 * k), (126 * k, 22 * k), (121 * k, 44 * k)], fill=c.rgba(BANDANA),
              outline=c.rgba(c.INK))


def hero_face(mood):
    W = 128
    big = canvas(W, W)
    d = ImageDraw.Draw(big)
    k = SS

    def e(box, fill, outline=c.INK, width=3):
        d.ellipse([v * k for v in box], fill=c.rgba(fill),
                  outline=c.rgba(outline), width=width * k)

    skin = {"angry": c.mix(c.SKIN, c.RED, 0.25), "bored": c.mix(c.SKIN, (150, 160, 170), 0.3)}.get(mood, c.SKIN)
    hero_head(d, k, skin)
    # eyes
    if mood == "bored":
        d.line([(36 * k, 68 * k), (54 * k, 68 * k)], fill=c.rgba(c.INK), width=4 * k)
        d.line([(74 * k, 68 * k), (92 * k, 68 * k)], fill=c.rgba(c.INK), width=4 * k)
        e((40, 68, 50, 76), c.INK, c.INK, 1)
        e((78, 68, 88, 76), c.INK, c.INK, 1)
    elif mood == "very_happy":
        d.arc([36 * k, 60 * k, 54 * k, 76 * k], 200, 340, fill=c.rgba(c.INK), width=4 * k)
        d.arc([74 * k, 60 * k, 92 * k, 76 * k], 200, 340, fill=c.rgba(c.INK), width=4 * k)
    else:
        e((38, 60, 52, 76), c.WHITE, width=2)
        e((76, 60, 90, 76), c.WHITE, width=2)
        e((42, 64, 50, 74), c.INK, c.INK, 1)
        e((80, 64, 88, 74), c.INK, c.INK, 1)
    if mood == "angry":
        d.line([(32 * k, 54 * k), (56 * k, 62 * k)], fill=c.rgba(c.INK), width=5 * k)
        d.line([(96 * k, 54 * k), (72 * k, 62 * k)], fill=c.rgba(c.INK), width=5 * k)
    # mouth
    if mood == "normal":
        d.line([(50 * k, 94 * k), (78 * k, 94 * k)], fill=c.rgba(c.INK), width=4 * k)
    elif mood == "angry":
        d.arc([46 * k, 90 * k, 82 * k, 110 * k], 200, 340, fill=c.rgba(c.INK), width=4 * k)
    elif mood == "bored":
        d.line([(52 * k, 96 * k), (76 * k, 92 * k)], fill=c.rgba(c.INK), width=4 * k)
    elif mood == "enjoying":
        d.arc([44 * k, 80 * k, 84 * k, 102 * k], 20, 160, fill=c.rgba(c.INK), width=4 * k)
    else:
        d.chord([42 * k, 78 * k, 86 * k, 108 * k], 0, 180, fill=c.rgba(c.BLOOD),
                outline=c.rgba(c.INK), width=3 * k)
    return shrink(big)


def make_player_states():
    frames = [hero_face(m) for m in ("normal", "angry", "bored", "enjoying", "very_happy")]
    c.save_animation("player_states", frames, 0.2)


# ---------------------------------------------------------------------------
# Locked door (120 x 120). Frame 0: shut and padlocked. Opening starts at
# frame 1: the key turns, the lock drops, the door swings open; the sparkle
# comes at frame 10; then the picture fades and is removed.


def door_frame(W, key_turn, lock_drop, open_amount, spark, alpha):
    big = canvas(W, W)
    d = ImageDraw.Draw(big)
    k = SS
    # stone arch
    d.rounded_rectangle([10 * k, 8 * k, (W - 10) * k, (W - 4) * k], radius=50 * k,
                        fill=c.rgba(c.STONE_LIGHT), outline=c.rgba(c.INK), width=4 * k)
    d.rounded_rectangle([24 * k, 22 * k, (W - 24) * k, (W - 4) * k], radius=40 * k,
                        fill=c.rgba((8, 6, 6)))
    # the door leaf narrows as it swings open (hinge on the left)
    leaf_w = (W - 48) * (1 - 0.85 * open_amount)
    if leaf_w > 2:
        lx0, lx1 = 24, 24 + leaf_w
        leaf = canvas(W, W)
        ld = ImageDraw.Draw(leaf)
        ld.rounded_rectangle([lx0 * k, 22 * k, lx1 * k, (W - 4) * k],
                             radius=int(40 * k * (1 - open_amount * 0.7)),
                             fill=c.rgba(c.shade(c.WOOD, 1 - 0.35 * open_amount)),
                             outline=c.rgba(c.INK), width=3 * k)
        planks = 4
        for i in range(1, planks):
            x = lx0 + leaf_w * i / planks
            ld.line([(x * k, 26 * k), (x * k, (W - 6) * k)], fill=c.rgba(c.WOOD_DARK), width=2 * k)
        for y in (44, 92):
            ld.rectangle([lx0 * k, y * k, lx1 * k, (y + 8) * k], fill=c.rgba(c.IRON),
                         outline=c.rgba(c.INK), width=k)
        # clip the leaf to the opening
        mask = Image.new("L", leaf.size, 0)
        ImageDraw.Draw(mask).rounded_rectangle([24 * k, 22 * k, (W - 24) * k, (W - 4) * k],
                                               radius=40 * k, fill=255)
        leaf.putalpha(Image.composite(leaf.getchannel("A"), mask, mask).point(lambda v: v))
        big.alpha_composite(leaf)
    # padlock on the leaf's edge
    if lock_drop < 1.0:
        lx = 24 + leaf_w - 14 if leaf_w > 30 else W / 2
        ly = 70 + lock_drop * 40
        la = 1 - lock_drop
        lock = canvas(W, W)
        lk = ImageDraw.Draw(lock)
        shackle_lift = 8 if lock_drop > 0 else 0
        lk.arc([(lx - 10) * k, (ly - 22 - shackle_lift) * k, (lx + 10) * k, (ly - 2 - shackle_lift) * k],
               180, 360, fill=c.rgba(c.IRON_LIGHT), width=5 * k)
        lk.line([((lx - 10) * k, (ly - 12 - shackle_lift) * k), ((lx - 10) * k, (ly - 2) * k)],
                fill=c.rgba(c.IRON_LIGHT), width=5 * k)
        if shackle_lift == 0:
            lk.line([((lx + 10) * k, (ly - 12) * k), ((lx + 10) * k, (ly - 2) * k)],
                    fill=c.rgba(c.IRON_LIGHT), width=5 * k)
        lk.rounded_rectangle([(lx - 15) * k, (ly - 4) * k, (lx + 15) * k, (ly + 20) * k],
                             radius=4 * k, fill=c.rgba(c.GOLD), outline=c.rgba(c.INK), width=2 * k)
        lk.ellipse([(lx - 3) * k, (ly + 3) * k, (lx + 3) * k, (ly + 9) * k], fill=c.rgba(c.INK))
        # the key, turning in the lock
        if key_turn > 0 and lock_drop == 0:
            ang = math.radians(90 * key_turn)
            kx, ky = lx, ly + 6
            dx, dy = math.cos(ang), math.sin(ang)
            lk.line([(kx * k, ky * k), ((kx + 4 * dy) * k, (ky + 26) * k)],
                    fill=c.rgba(c.GOLD_LIGHT), width=4 * k)
            r = 7 * (0.4 + 0.6 * abs(math.cos(ang)))
            lk.ellipse([(kx - r) * k, (ky + 24) * k, (kx + r) * k, (ky + 38) * k],
                       outline=c.rgba(c.GOLD_LIGHT), width=3 * k)
        if la < 1:
            lock.putalpha(lock.getchannel("A").point(lambda v: int(v * la)))
        big.alpha_composite(lock)
    img = shrink(big)
    if spark > 0:
        img.alpha_composite(c.radial_glow(W, W, c.GOLD_LIGHT, (W / 2, W * 0.6), W * 0.45, spark))
    if alpha < 1:
        img = fade(img, alpha)
    return img


def make_locked_door():
    W = 168
    f = [door_frame(W, 0, 0, 0, 0, 1)]                       # 0: locked
    for t in (0.33, 0.66, 1.0):                             # 1-3: key turns
        f.append(door_frame(W, t, 0, 0, 0, 1))
    for t in (0.35, 0.7, 1.0):                              # 4-6: lock drops
        f.append(door_frame(W, 1, t, 0, 0, 1))
    for t in (0.3, 0.6, 0.85):                              # 7-9: door swings
        f.append(door_frame(W, 1, 1, t, 0, 1))
    f.append(door_frame(W, 1, 1, 1.0, 0.8, 1))              # 10: sparkle
    for a in (0.75, 0.5, 0.25):                             # 11-13: fades
        f.append(door_frame(W, 1, 1, 1.0, 0.3 * a, a))
    c.save_animation("key_open_anim", f, 0.08, smooth=True)


# ---------------------------------------------------------------------------
# Blocked path (80 x 80): a heap of boulders. Clearing plays from frame 0:
# the rocks crack and roll apart, the last settle as dust by frame 7.

ROCKS = [(-22, 12, 20), (10, 16, 22), (-4, -8, 24), (26, -6, 16), (-30, -12, 14),
         (6, -28, 15), (-16, 30, 12), (24, 28, 12)]


def rock_shape(d, cx, cy, r, seed, k, colour, cracked):
    rng = random.Random(seed)
    pts = []
    n = 9
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * rng.uniform(0.78, 1.05)
        pts.append(((cx + math.cos(a) * rr) * k, (cy + math.sin(a) * rr * 0.85) * k))
    d.polygon(pts, fill=c.rgba(colour), outline=c.rgba(c.INK))
    d.line(pts + [pts[0]], fill=c.rgba(c.INK), width=2 * k)
    # a lit upper face
    d.chord([(cx - r * 0.7) * k, (cy - r * 0.8) * k, (cx + r * 0.5) * k, (cy + r * 0.1) * k],
            180, 330, fill=c.rgba(c.shade(colour, 1.25)))
    if cracked:
        d.line([((cx - r * 0.3) * k, (cy - r * 0.6) * k), (cx * k, cy * k),
                ((cx + r * 0.2) * k, (cy + r * 0.7) * k)], fill=c.rgba(c.INK), width=2 * k)


def rubble_frame(W, t, crack, dust):
    big = canvas(W, W)
    d = ImageDraw.Draw(big)
    k = SS
    cx = cy = W / 2
    for i, (x, y, r) in enumerate(sorted(ROCKS, key=lambda v: v[1])):
        ang = math.atan2(y + 0.1, x + 0.1)
        dist = t * 40
        shrink_r = r * max(0.0, 1 - t * 1.05)
        if shrink_r < 2:
            continue
        px_ = cx + x * 1.2 + math.cos(ang) * dist
        py_ = cy + y * 1.2 + math.sin(ang) * dist
        rock_shape(d, px_, py_, shrink_r * 1.2, i * 7 + 3, k, c.mix(c.STONE_LIGHT, c.WOOD, 0.15 * (i % 3)), crack)
    img = shrink(big)
    if dust > 0:
        dust_img = c.radial_glow(W, W, (200, 186, 160), (cx, cy + 6), W * 0.48, dust)
        img.alpha_composite(dust_img)
    return img


def make_blocked_path():
    W = 128
    frames = [rubble_frame(W, 0, False, 0),
              rubble_frame(W, 0.0, True, 0.1),
              rubble_frame(W, 0.08, True, 0.3),
              rubble_frame(W, 0.2, True, 0.5),
              rubble_frame(W, 0.35, True, 0.6),
              rubble_frame(W, 0.5, True, 0.6),
              rubble_frame(W, 0.7, True, 0.5),
              rubble_frame(W, 0.9, True, 0.4),     # 7: the path is clear
              fade(rubble_frame(W, 1.0, True, 0.25), 1),
              fade(rubble_frame(W, 1.0, True, 0.1), 1)]
    c.save_animation("open_blocked_path_anim", frames, 0.1, smooth=True)


# ---------------------------------------------------------------------------
# Broken bridge. Frame 0: the square picture (80 x 80); frame 1: the long
# picture (135 x 40) used on wide crossings. Repair starts at frame 2 on
# the square picture: planks fly in and a hammer nails them down; the
# sparkle comes at frame 10, then the picture fades and is removed.


def plank(d, x0, y0, x1, y1, k, colour=c.WOOD_LIGHT, broken=False):
    d.rectangle([x0 * k, y0 * k, x1 * k, y1 * k], fill=c.rgba(colour),
                outline=c.rgba(c.INK), width=2 * k)
    d.line([((x0 + 3) * k, (y0 + (y1 - y0) * 0.35) * k), ((x1 - 3) * k, (y0 + (y1 - y0) * 0.35) * k)],
           fill=c.rgba(c.shade(colour, 0.75)), width=k)
    if broken:
        d.polygon([((x1 - 6) * k, y0 * k), (x1 * k, y0 * k), (x1 * k, y1 * k), ((x1 - 10) * k, ((y0 + y1) / 2) * k)],
                  fill=c.rgba((0, 0, 0, 0)))


def bridge_square(W, planks_in, hammer, spark, alpha):
    """Bridge seen across its length: vertical rope rails, horizontal planks."""
    big = canvas(W, W)
    d = ImageDraw.Draw(big)
    k = SS
    x0, x1 = 26, W - 26
    # rails (ropes)
    for x in (x0 - 4, x1 + 4):
        d.line([(x * k, 6 * k), (x * k, (W - 6) * k)], fill=c.rgba(c.INK), width=6 * k)
        d.line([(x * k, 6 * k), (x * k, (W - 6) * k)], fill=c.rgba((180, 150, 100)), width=3 * k)
    n = 9
    step = (W - 16) / n
    for i in range(n):
        y = 8 + i * step
        # broken bridge: the middle planks are missing, the rest askew
        missing = 3 <= i <= 5
        if missing:
            t = planks_in[i - 3] if planks_in else 0
            if t <= 0:
                continue
            off = (1 - t) * 60 * (1 if i % 2 else -1)
            plank(d, x0 + off, y + (1 - t) * -30, x1 + off, y + step - 3 + (1 - t) * -30, k,
                  c.shade(c.WOOD_LIGHT, 1.1))
        else:
            tilt = 0 if planks_in else (3 if i in (2, 6) else 0)
            plank(d, x0, y + tilt, x1 - (10 if i in (2, 6) and not planks_in else 0), y + step - 3, k)
    img = shrink(big)
    if hammer is not None:
        hx, hy, ang = W * 0.72, W * 0.45, hammer
        hb = canvas(W, W)
        hd = ImageDraw.Draw(hb)
        a = math.radians(ang)
        ex, ey = hx + math.cos(a) * 34, hy - math.sin(a) * 34
        hd.line([(hx * k, hy * k), (ex * k, ey * k)], fill=c.rgba(c.INK), width=8 * k)
        hd.line([(hx * k, hy * k), (ex * k, ey * k)], fill=c.rgba(c.WOOD_LIGHT), width=4 * k)
        px_, py_ = -math.sin(a), -math.cos(a)
        hd.line([((ex - px_ * 12) * k, (ey - py_ * 12) * k), ((ex + px_ * 12) * k, (ey + py_ * 12) * k)],
                fill=c.rgba(c.INK), width=14 * k)
        hd.line([((ex - px_ * 11) * k, (ey - py_ * 11) * k), ((ex + px_ * 11) * k, (ey + py_ * 11) * k)],
                fill=c.rgba(c.IRON_LIGHT), width=9 * k)
        img.alpha_composite(shrink(hb))
    if spark > 0:
        img.alpha_composite(c.radial_glow(W, W, c.GOLD_LIGHT, (W / 2, W / 2), W * 0.45, spark))
    if alpha < 1:
        img = fade(img, alpha)
    return img


def bridge_long():
    """Bridge seen from the side over a long crossing, broken in the middle."""
    W, H = 216, 64
    big = canvas(W, H)
    d = ImageDraw.Draw(big)
    k = SS
    y0, y1 = 22, 42
    # ropes sagging toward the break
    d.line([(4 * k, 14 * k), (86 * k, 24 * k)], fill=c.rgba((180, 150, 100)), width=3 * k)
    d.line([(130 * k, 24 * k), (212 * k, 14 * k)], fill=c.rgba((180, 150, 100)), width=3 * k)
    for i in range(9):
        x = 6 + i * 10
        drop = max(0, i - 5) * 3
        d.rectangle([x * k, (y0 + drop) * k, (x + 8) * k, (y1 + drop) * k], fill=c.rgba(c.WOOD_LIGHT),
                    outline=c.rgba(c.INK), width=2 * k)
    for i in range(9):
        x = 202 - i * 10
        drop = max(0, i - 5) * 3
        d.rectangle([x * k, (y0 + drop) * k, (x + 8) * k, (y1 + drop) * k], fill=c.rgba(c.WOOD_LIGHT),
                    outline=c.rgba(c.INK), width=2 * k)
    # a dangling broken plank
    d.polygon([(98 * k, 40 * k), (104 * k, 38 * k), (110 * k, 60 * k), (104 * k, 62 * k)],
              fill=c.rgba(c.WOOD), outline=c.rgba(c.INK))
    return shrink(big)


def make_bridge():
    W = 128
    f = [bridge_square(W, None, None, 0, 1), bridge_long()]
    steps = [((0.3, 0, 0), 60), ((0.8, 0.2, 0), 20), ((1, 0.6, 0), 60), ((1, 1, 0.3), 10),
             ((1, 1, 0.8), 60), ((1, 1, 1), 10), ((1, 1, 1), 50), ((1, 1, 1), 15)]
    for planks_in, ang in steps:                            # 2-9: repair
        f.append(bridge_square(W, planks_in, ang, 0, 1))
    f.append(bridge_square(W, (1, 1, 1), None, 0.8, 1))     # 10: sparkle
    for a in (0.75, 0.5, 0.25):                             # 11-13: fades
        f.append(bridge_square(W, (1, 1, 1), None, 0.3 * a, a))
    c.save_animation("repair_bridge_anim", f, 0.08, smooth=True)


def main():
    make_minion()
    make_highlight()
    make_arrow()
    make_player_states()
    make_locked_door()
    make_blocked_path()
    make_bridge()


if __name__ == "__main__":
    main()
