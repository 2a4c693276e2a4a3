"""Level backgrounds: flagstone dungeon floors, one tint per level, and the
dark rock of the parallax layer behind them.

Run with /usr/bin/python3 tools/art/game/backgrounds.py
"""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import gamekit as G
from gamekit import C

W, H = C.SCREEN_W, C.SCREEN_H

# (file, seed, stone colour, accent) per level background
LEVELS = [
    ("Backgrounds\\Tutorial_1_BG.png", 1, (92, 86, 80), "moss"),
    ("Backgrounds\\Tutorial_2_BG.png", 2, (84, 88, 96), "water"),
    ("Backgrounds\\Tutorial_3_BG.png", 3, (96, 84, 72), "moss"),
    ("Backgrounds\\Tutorial_4_BG.png", 4, (80, 82, 90), "bones"),
    ("Backgrounds\\Tutorial_5_BG.png", 5, (100, 90, 78), "water"),
    ("Backgrounds\\Level1_Background.png", 6, (76, 80, 88), "moss"),
    ("Backgrounds\\Level2_Background.png", 7, (92, 78, 72), "bones"),
    ("Backgrounds\\Level3_Background.png", 8, (70, 78, 82), "water"),
    ("Backgrounds\\Level4_Background.png", 9, (86, 74, 86), "bones"),
]


def flagstones(w, h, seed, base):
    """Irregular flagstone floor: rows of slabs with varying widths."""
    rng = random.Random(seed)
    img = Image.new("RGBA", (w, h), C.rgba(C.shade(base, 0.35)))
    d = ImageDraw.Draw(img)
    y = -rng.randint(0, 40)
    while y < h:
        bh = rng.randint(70, 110)
        x = -rng.randint(0, 80)
        while x < w:
            bw = rng.randint(90, 170)
            f = rng.uniform(0.8, 1.1)
            c = C.shade(base, f)
            j = [rng.randint(-3, 3) for _ in range(4)]
            d.rounded_rectangle([x + 4 + j[0], y + 4 + j[1], x + bw - 4 + j[2], y + bh - 4 + j[3]],
                                radius=10, fill=C.rgba(c))
            # a light top edge and a dark lower edge per slab
            d.line([(x + 12, y + 7 + j[1]), (x + bw - 12, y + 7 + j[1])],
                   fill=C.rgba(C.shade(c, 1.15)), width=2)
            d.line([(x + 12, y + bh - 7 + j[3]), (x + bw - 12, y + bh - 7 + j[3])],
                   fill=C.rgba(C.shade(c, 0.75)), width=2)
            if rng.random() < 0.18:
                # a crack
                cx, cy = x + rng.uniform(20, bw - 20), y + rng.uniform(15, bh - 15)
                pts = [(cx, cy)]
                for _ in range(rng.randint(2, 4)):
                    cx += rng.uniform(-22, 22)
                    cy += rng.uniform(-14, 14)
                    pts.append((cx, cy))
                d.line(pts, fill=C.rgba(C.shade(c, 0.5)), width=2)
            x += bw
        y += bh
    return img


def accents(img, seed, kind):
    rng = random.Random(seed * 31)
    w, h = img.size
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    if kind == "moss":
        for _ in range(40):
            x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(6, 26)
            d.ellipse([x - r, y - r * 0.6, x + r, y + r * 0.6], fill=(70, 110, 50, 70))
    elif kind == "water":
        for _ in range(9):
            x, y = rng.uniform(0, w), rng.uniform(0, h)
            rx, ry = rng.uniform(30, 80), rng.uniform(12, 30)
            d.ellipse([x - rx, y - ry, x + rx, y + ry], fill=(40, 80, 110, 110))
            d.arc([x - rx * 0.6, y - ry * 0.6, x + rx * 0.6, y + ry * 0.6], 200, 330,
                  fill=(140, 190, 220, 110), width=2)
    elif kind == "bones":
        for _ in range(14):
            x, y = rng.uniform(0, w), rng.uniform(0, h)
            a = rng.uniform(0, math.pi)
            dx, dy = math.cos(a) * 14, math.sin(a) * 14
            d.line([(x - dx, y - dy), (x + dx, y + dy)], fill=(200, 190, 170, 150), width=4)
            for sx in (-1, 1):
                ex, ey = x + sx * dx, y + sx * dy
                d.ellipse([ex - 4, ey - 4, ex + 4, ey + 4], fill=(200, 190, 170, 150))
    # loose pebbles and an iron drain grate or two on every floor
    for _ in range(60):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(2, 5)
        d.ellipse([x - r, y - r * 0.7, x + r, y + r * 0.7], fill=(30, 28, 30, 150))
        d.ellipse([x - r + 1, y - r * 0.7, x + r - 1, y + r * 0.3], fill=(120, 114, 108, 150))
    for _ in range(2):
        x, y = rng.uniform(120, w - 420), rng.uniform(120, h - 160)
        d.rounded_rectangle([x - 30, y - 20, x + 30, y + 20], radius=5, fill=(18, 16, 18, 230),
                            outline=(70, 70, 76, 255), width=3)
        for i in range(-2, 3):
            d.line([(x + i * 10, y - 17), (x + i * 10, y + 17)], fill=(80, 80, 86, 255), width=3)
    layer = layer.filter(ImageFilter.GaussianBlur(1.0))
    img.alpha_composite(layer)
    return img


def level_background(file_name, seed, base, kind):
    img = flagstones(W, H, seed, base)
    img = C.apply_grain(img, seed + 50, 14, scale=2)
    img = accents(img, seed, kind)
    # warm torchlight pools and dark corners
    rng = random.Random(seed * 7)
    for _ in range(4):
        x, y = rng.uniform(150, W - 350), rng.uniform(120, H - 120)
        glow = C.radial_glow(420, 420, (255, 170, 80), strength=0.22)
        C.paste_centered(img, glow, (x, y))
    img = C.vignette(img, 0.85)
    C.save_png(img, C.texture_path(file_name), colours=96)


def parallax():
    w, h = 1127, 634
    img = flagstones(w, h, 77, (52, 50, 56))
    img = img.filter(ImageFilter.GaussianBlur(2))
    img = C.apply_grain(img, 78, 10, scale=3)
    img = C.vignette(img, 0.9)
    C.save_png(img, C.texture_path("Backgrounds\\Paralax_Background.png"), colours=64)


def main():
    for entry in LEVELS:
        level_background(*entry)
    parallax()


if __name__ == "__main__":
    main()
