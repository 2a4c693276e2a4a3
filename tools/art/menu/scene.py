"""Painted dungeon scenery shared by the title, loading and menu pictures:
a vaulted stone hall, torches, and the coin machine the hero feeds."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ui import c  # noqa: E402
from PIL import Image, ImageDraw, ImageFilter  # noqa: E402

W, H = c.SCREEN_W, c.SCREEN_H


def hall(seed, floor_y=560, light=(0.5, 0.45)):
    """Back wall, floor and a warm light; opaque RGBA W x H."""
    img = c.stone_wall(W, H, seed, block=(110, 56), base=c.shade(c.STONE, 0.75))
    d = ImageDraw.Draw(img)
    # floor flagstones in perspective
    floor = c.vertical_gradient(W, H - floor_y, c.shade(c.STONE, 0.55), c.shade(c.STONE, 0.3))
    img.alpha_composite(floor, (0, floor_y))
    rng = random.Random(seed + 5)
    for i in range(1, 6):
        y = floor_y + (H - floor_y) * (i / 6) ** 1.6
        d.line([(0, y), (W, y)], fill=c.rgba(c.MORTAR, 200), width=2)
    vx = W * light[0]
    for i in range(-12, 13):
        x_far = vx + i * 70
        x_near = vx + i * 190
        d.line([(x_far, floor_y), (x_near, H)], fill=c.rgba(c.MORTAR, 200), width=2)
    d.line([(0, floor_y), (W, floor_y)], fill=c.rgba(c.INK), width=4)
    img = c.apply_grain(img, seed + 9, 10)
    glow = c.radial_glow(W, H, c.TORCH, (W * light[0], H * light[1]), W * 0.6, 0.38)
    img.alpha_composite(glow)
    return img


def arch(img, cx, top, w, h, depth_colour=(6, 4, 4)):
    """A dark arched doorway with a stone frame."""
    d = ImageDraw.Draw(img)
    r = w / 2
    d.rounded_rectangle([cx - r - 18, top - 18, cx + r + 18, top + h], radius=int(r + 18),
                        fill=c.rgba(c.STONE_LIGHT), outline=c.rgba(c.INK), width=4)
    for i in range(9):
        a = math.pi * (i / 8)
        x0 = cx - math.cos(a) * (r + 18)
        y0 = top + r - math.sin(a) * (r + 18)
        x1 = cx - math.cos(a) * r
        y1 = top + r - math.sin(a) * r
        d.line([(x0, y0), (x1, y1)], fill=c.rgba(c.INK), width=3)
    d.rounded_rectangle([cx - r, top, cx + r, top + h], radius=int(r), fill=c.rgba(depth_colour))


def torch(img, x, y, phase, scale=1.0):
    """A wall torch with its flame; phase (0..1) varies the flame."""
    s = scale
    d = ImageDraw.Draw(img)
    d.polygon([(x - 10 * s, y), (x + 10 * s, y), (x + 5 * s, y + 60 * s), (x - 5 * s, y + 60 * s)],
              fill=c.rgba(c.WOOD_DARK), outline=c.rgba(c.INK))
    d.rectangle([x - 14 * s, y - 6 * s, x + 14 * s, y + 6 * s], fill=c.rgba(c.IRON), outline=c.rgba(c.INK))
    glow = c.radial_glow(int(520 * s), int(520 * s), c.TORCH, radius=260 * s,
                         strength=0.5 + 0.12 * math.sin(phase * 2 * math.pi))
    c.paste_centered(img, glow, (x, y - 30 * s))
    # flame: three nested tongues that sway with the phase
    sway = math.sin(phase * 2 * math.pi) * 6 * s
    layer = c.new_image(int(120 * s), int(140 * s))
    ld = ImageDraw.Draw(layer)
    fx, fy = 60 * s, 120 * s
    for colour, k in ((c.EMBER, 1.0), (c.TORCH, 0.72), (c.GOLD_LIGHT, 0.45)):
        hgt = (80 + 10 * math.cos(phase * 4 * math.pi)) * s * k
        wid = 26 * s * k
        ld.polygon([(fx - wid, fy), (fx - wid * 0.6, fy - hgt * 0.5), (fx + sway * k, fy - hgt),
                    (fx + wid * 0.6, fy - hgt * 0.45), (fx + wid, fy)], fill=c.rgba(colour))
        ld.ellipse([fx - wid, fy - wid * 0.9, fx + wid, fy + wid * 0.6], fill=c.rgba(colour))
    layer = layer.filter(ImageFilter.GaussianBlur(1.5 * s))
    img.alpha_composite(layer, (int(x - 60 * s), int(y - 125 * s)))


def machine(w, h, screen_fn=None, lit=True, slot_glow=1.0, seed=3):
    """The coin machine: a wooden cabinet with a screen, a marquee and a
    coin slot. screen_fn(img, box) paints the screen. Returns RGBA w x h."""
    img = c.new_image(w, h)
    d = ImageDraw.Draw(img)
    body = c.shade(c.BLOOD, 0.75)
    side = c.shade(c.BLOOD, 0.5)
    # cabinet silhouette
    pts = [(w * 0.1, h * 0.04), (w * 0.9, h * 0.04), (w * 0.92, h * 0.16), (w * 0.84, h * 0.2),
           (w * 0.84, h * 0.52), (w * 0.98, h * 0.62), (w * 0.94, h * 0.68), (w * 0.9, h),
           (w * 0.1, h), (w * 0.06, h * 0.68), (w * 0.02, h * 0.62), (w * 0.16, h * 0.52),
           (w * 0.16, h * 0.2), (w * 0.08, h * 0.16)]
    d.polygon(pts, fill=c.rgba(body), outline=c.rgba(c.INK))
    d.line(pts + [pts[0]], fill=c.rgba(c.INK), width=5)
    grad = c.vertical_gradient(w, h, (255, 255, 255), (0, 0, 0))
    shade_layer = c.new_image(w, h, (0, 0, 0, 0))
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).polygon(pts, fill=70)
    shade_layer.paste(Image.new("RGBA", (w, h), (0, 0, 0, 255)), (0, 0), mask)
    img.alpha_composite(shade_layer)
    # gold trim
    d.line([(w * 0.16, h * 0.2), (w * 0.84, h * 0.2)], fill=c.rgba(c.GOLD), width=4)
    d.line([(w * 0.16, h * 0.52), (w * 0.84, h * 0.52)], fill=c.rgba(c.GOLD), width=4)
    # marquee
    mq = (w * 0.14, h * 0.06, w * 0.86, h * 0.17)
    d.rounded_rectangle(mq, radius=10, fill=c.rgba((30, 18, 10)), outline=c.rgba(c.GOLD), width=4)
    mimg = c.new_image(int(mq[2] - mq[0]), int(mq[3] - mq[1]))
    c.draw_text_fit(mimg, (8, 4, mimg.width - 8, mimg.height - 4), "PENNYWICK",
                    face="serif-bold", fill=c.GOLD_LIGHT if lit else c.GOLD_DARK,
                    outline=c.INK, outline_width=2, glow=c.TORCH if lit else None,
                    glow_radius=6 if lit else 0, start=80)
    img.alpha_composite(mimg, (int(mq[0]), int(mq[1])))
    # screen
    sb = (int(w * 0.22), int(h * 0.235), int(w * 0.78), int(h * 0.49))
    d.rounded_rectangle([sb[0] - 10, sb[1] - 10, sb[2] + 10, sb[3] + 10], radius=18,
                        fill=c.rgba(c.INK))
    scr = c.new_image(sb[2] - sb[0], sb[3] - sb[1], (8, 14, 20, 255))
    if screen_fn:
        screen_fn(scr)
    # glass sheen
    sheen = c.new_image(scr.width, scr.height)
    ImageDraw.Draw(sheen).polygon([(0, 0), (scr.width * 0.45, 0), (scr.width * 0.15, scr.height),
                                   (0, scr.height)], fill=(255, 255, 255, 18))
    scr.alpha_composite(sheen)
    m = Image.new("L", scr.size, 0)
    ImageDraw.Draw(m).rounded_rectangle([0, 0, scr.width - 1, scr.height - 1], radius=14, fill=255)
    img.paste(scr, (sb[0], sb[1]), m)
    # control deck with a stick and buttons
    d.polygon([(w * 0.16, h * 0.52), (w * 0.84, h * 0.52), (w * 0.98, h * 0.62), (w * 0.02, h * 0.62)],
              fill=c.rgba(c.shade(body, 1.2)), outline=c.rgba(c.INK))
    d.line([(w * 0.3, h * 0.575), (w * 0.3, h * 0.535)], fill=c.rgba(c.INK), width=6)
    d.ellipse([w * 0.28, h * 0.515, w * 0.32, h * 0.545], fill=c.rgba(c.RED), outline=c.rgba(c.INK), width=2)
    for i, col in enumerate((c.GOLD, c.GREEN, c.BLUE)):
        x = w * (0.52 + i * 0.1)
        d.ellipse([x - 12, h * 0.565 - 8, x + 12, h * 0.565 + 8], fill=c.rgba(col), outline=c.rgba(c.INK), width=2)
    # coin door with its slot
    cd = (w * 0.36, h * 0.7, w * 0.64, h * 0.88)
    d.rounded_rectangle(cd, radius=10, fill=c.rgba(c.IRON), outline=c.rgba(c.INK), width=4)
    slot = (w * 0.47, h * 0.735, w * 0.53, h * 0.8)
    if slot_glow > 0:
        g = c.radial_glow(int(w * 0.4), int(w * 0.4), c.TORCH, strength=0.8 * slot_glow)
        c.paste_centered(img, g, ((slot[0] + slot[2]) / 2, (slot[1] + slot[3]) / 2))
    d.rounded_rectangle(slot, radius=4, fill=c.rgba(c.mix(c.INK, c.TORCH, 0.8 * slot_glow)),
                        outline=c.rgba(c.GOLD), width=3)
    c.draw_text_fit(img, (cd[0] + 8, h * 0.81, cd[2] - 8, h * 0.865), "1 COIN  =  1 GAME",
                    face="sans-cond-bold", fill=c.GOLD_LIGHT, start=40)
    # the cabinet's left side panel, seen at an angle: solid wood in the
    # darker side colour, with the silhouette's ink edge along its outside
    side_pts = [(w * 0.1, h * 0.04), (w * 0.16, h * 0.2), (w * 0.16, h * 0.52),
                (w * 0.06, h * 0.68), (w * 0.1, h)]
    d.polygon(side_pts, fill=c.rgba(c.mix(body, side, 0.55)))
    d.line([(w * 0.1, h * 0.04), (w * 0.1, h * 0.56)], fill=c.rgba(c.INK), width=5)
    d.line([(w * 0.16, h * 0.2), (w * 0.16, h * 0.52)], fill=c.rgba(c.INK), width=2)
    return img


def dungeon_screen(img, show_text, phase=0.0, text="INSERT COIN"):
    """The machine's screen: a tiny dungeon map and a blinking prompt."""
    w, h = img.size
    d = ImageDraw.Draw(img)
    rng = random.Random(11)
    # rooms joined by corridors
    rooms = [(0.12, 0.2), (0.42, 0.14), (0.72, 0.22), (0.22, 0.52), (0.56, 0.5), (0.84, 0.56)]
    links = [(0, 1), (1, 2), (0, 3), (1, 4), (2, 5), (3, 4), (4, 5)]
    rw, rh = w * 0.14, h * 0.2
    for a, b in links:
        ax, ay = rooms[a][0] * w + rw / 2, rooms[a][1] * h + rh / 2
        bx, by = rooms[b][0] * w + rw / 2, rooms[b][1] * h + rh / 2
        d.line([(ax, ay), (bx, by)], fill=(70, 110, 90, 255), width=5)
    for i, (x, y) in enumerate(rooms):
        d.rectangle([x * w, y * h, x * w + rw, y * h + rh], fill=(24, 48, 40, 255),
                    outline=(110, 200, 150, 255), width=2)
    # the hero (a gold dot) and a goblin army (green dots)
    hx, hy = rooms[0][0] * w + rw / 2, rooms[0][1] * h + rh / 2
    d.ellipse([hx - 6, hy - 6, hx + 6, hy + 6], fill=c.rgba(c.GOLD_LIGHT))
    gx, gy = rooms[4][0] * w + rw / 2, rooms[4][1] * h + rh / 2
    for k in range(3):
        d.ellipse([gx - 14 + k * 10, gy - 4, gx - 6 + k * 10, gy + 4], fill=c.rgba(c.SLIME))
    if show_text:
        layer = c.new_image(w, h)
        c.draw_text_fit(layer, (w * 0.08, h * 0.74, w * 0.92, h * 0.97), text, face="mono-bold",
                        fill=(255, 230, 120), outline=(60, 20, 0), outline_width=2,
                        glow=c.TORCH, glow_radius=6, start=80)
        img.alpha_composite(layer)
    # scan lines, laid over the screen so it stays opaque
    lines = c.new_image(w, h)
    ld = ImageDraw.Draw(lines)
    for y in range(0, h, 4):
        ld.line([(0, y), (w, y)], fill=(0, 0, 0, 50))
    img.alpha_composite(lines)
