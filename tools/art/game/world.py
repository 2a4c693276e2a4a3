"""Pictures of the dungeon view: armies, units, the hero token, items placed
in rooms, highlights, particles, the combat pictures and the small signs.

Run with /usr/bin/python3 tools/art/game/world.py
"""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import gamekit as G
from gamekit import C

T = C.texture_path


def save(img, rel, **kw):
    C.save_png(img, T(rel), **kw)


# ---------------------------------------------------------------------------
# Hero tokens (world figure and combat icon)

MOODS = [("Player_Normal", "normal"), ("Player_Angry", "angry"),
         ("Player_Bored", "bored"), ("Player_Enjoyed", "enjoyed"),
         ("Player_VeryHappy", "veryhappy")]


def hero_tokens():
    for name, mood in MOODS:
        big = G.canvas(200, 200)
        p = G.Pen(big)
        p.ellipse(50, 95, 30, 5, fill=C.rgba(C.INK, 110))
        G.hero_figure(p, mood)
        img = G.finish(big, 200, 200)
        save(img, "PlayerStates\\%s.png" % name)


# ---------------------------------------------------------------------------
# Armies and units


def army_icon(highlight, troll_damaged):
    size = 128
    big = G.canvas(size, size)
    p = G.Pen(big)
    red = (150, 30, 30) if not highlight else (190, 50, 44)
    rim = C.GOLD_LIGHT if highlight else C.GOLD
    # crossed weapons behind the shield
    p.line([(14, 14), (86, 86)], C.INK, width=9)
    p.line([(86, 14), (14, 86)], C.INK, width=9)
    p.line([(14, 14), (86, 86)], C.IRON_LIGHT, width=5)
    p.line([(86, 14), (14, 86)], C.WOOD_LIGHT, width=5)
    p.poly([(78, 6), (96, 10), (92, 26), (82, 22)], fill=C.IRON_LIGHT, outline=C.INK, width=1.5)
    # shield
    shield = [(20, 18), (80, 18), (80, 52), (50, 90), (20, 52)]
    p.poly([(x, y + 2) for x, y in shield], fill=C.INK)
    p.poly(shield, fill=rim, outline=C.INK, width=2)
    inner = [(26, 24), (74, 24), (74, 50), (50, 82), (26, 50)]
    p.poly(inner, fill=red)
    p.poly([(50, 24), (74, 24), (74, 50), (50, 82)], fill=C.shade(red, 0.8))
    # three small heads: goblin, orc, troll
    G.goblin(p, 38, 42, 9)
    G.troll(p, 62, 42, 9)
    G.orc(p, 50, 62, 10)
    if troll_damaged:
        # a bandage and a red cross across the troll head
        p.line([(54, 34), (70, 50)], (240, 230, 210), width=4)
        p.line([(54, 34), (70, 50)], C.INK, width=0.8)
        p.circle(78, 24, 10, fill=(200, 20, 20), outline=C.INK, width=1.5)
        p.rect(76.5, 18, 79.5, 30, fill=C.WHITE)
        p.rect(72, 22.5, 84, 25.5, fill=C.WHITE)
    img = G.finish(big, size, size)
    if highlight:
        img = G.glow_around(img, C.GOLD_LIGHT, radius=5)
    return img


def armies():
    save(army_icon(False, False), "Army\\Army.png")
    save(army_icon(True, False), "Army\\ArmyHL.png")
    save(army_icon(False, True), "Army\\Army_TrollDmg.png")
    save(army_icon(True, True), "Army\\ArmyHL_TrollDmg.png")
    for kind, stem in (("goblin", "Goblin"), ("orc", "Orc"), ("troll", "Troll")):
        save(G.unit_picture(kind, 200), "Army\\%sUnit.png" % stem)
        save(G.unit_picture(kind, 200, True), "Army\\%sUnitHL.png" % stem)


# ---------------------------------------------------------------------------
# Items placed in rooms


def items():
    size = 176
    big = G.canvas(size, size)
    p = G.Pen(big)
    p.circle(50, 52, 40, fill=C.rgba(C.GOLD, 60))
    G.draw_lever(p, 50, 50, 90)
    save(G.outlined(G.finish(big, size, size), C.rgba(C.INK, 160), 1), "PlacedLever.png")

    big = G.canvas(size, size)
    p = G.Pen(big)
    p.circle(50, 50, 40, fill=C.rgba(C.GOLD, 60))
    G.draw_key(p, 52, 50, 88)
    save(G.finish(big, size, size), "PlacedKey.png")

    size = 128
    big = G.canvas(size, size)
    p = G.Pen(big)
    G.draw_trap(p, 46, 52, 88)
    save(G.finish(big, size, size), "PlacedTrap.png")

    big = G.canvas(64, 64)
    p = G.Pen(big)
    G.draw_coin_sack(p, 50, 52, 92)
    save(G.finish(big, 64, 64), "Loot.png")


# ---------------------------------------------------------------------------
# Highlights


def highlights():
    # room highlight: rooms are drawn at their own size, so a soft cyan
    # wash with a bright rim that stretches well
    w = h = 256
    img = Image.new("RGBA", (w, h), C.rgba((80, 230, 230), 46))
    rim = G.glow_frame(w, h, (90, 240, 240), radius=18, width=6, blur=8)
    img.alpha_composite(rim)
    save(img, "RoomHL.png", quantise=False)

    # spotlight of the hero's combat panel (drawn 560 x 560)
    w = 512
    spot = C.radial_glow(w, w, (255, 214, 140), strength=0.55)
    ring = G.glow_ellipse(w, w, C.GOLD, 4, 6)
    ring.putalpha(ring.getchannel("A").point(lambda v: v * 150 // 255))
    inner = G.glow_ellipse(w, w, C.GOLD_LIGHT, 2, 3)
    inner = inner.resize((w * 9 // 10, w * 9 // 10), Image.LANCZOS)
    img = Image.new("RGBA", (w, w), (0, 0, 0, 0))
    img.alpha_composite(spot)
    img.alpha_composite(ring)
    C.paste_centered(img, inner, (w / 2, w / 2))
    save(img, "HighLight.png", quantise=False)

    # the arena of a battle between two armies: a red-orange glow
    spot = C.radial_glow(w, w, (255, 120, 70), strength=0.6)
    ring = G.glow_ellipse(w, w, (230, 80, 40), 5, 7)
    img = Image.new("RGBA", (w, w), (0, 0, 0, 0))
    img.alpha_composite(spot)
    img.alpha_composite(ring)
    # crossed swords mark in the middle, faint
    big = G.canvas(w, w)
    p = G.Pen(big)
    p.line([(30, 30), (70, 70)], C.rgba(C.WHITE, 50), width=3)
    p.line([(70, 30), (30, 70)], C.rgba(C.WHITE, 50), width=3)
    img.alpha_composite(G.finish(big, w, w))
    save(img, "HighLightOrc.png", quantise=False)

    # darkening behind menus and presented tutorial pages
    save(Image.new("RGBA", (4, 4), (0, 0, 0, 170)), "ThePixel.png", quantise=False)


# ---------------------------------------------------------------------------
# Particles


def particles():
    # gold spark
    img = C.radial_glow(48, 48, (255, 210, 90), strength=1.0)
    core = C.radial_glow(48, 48, (255, 250, 220), radius=10, strength=1.0)
    img.alpha_composite(core)
    save(img, "GoldParticle.png", quantise=False)

    # smoke puff: soft, irregular, light grey (tinted by the emitters)
    rng = random.Random(7)
    a = Image.new("L", (96, 96), 0)
    d = ImageDraw.Draw(a)
    for _ in range(9):
        r = rng.uniform(14, 24)
        x, y = rng.uniform(32, 64), rng.uniform(32, 64)
        d.ellipse([x - r, y - r, x + r, y + r], fill=int(rng.uniform(140, 220)))
    a = a.filter(ImageFilter.GaussianBlur(7))
    img = Image.new("RGBA", (96, 96), (225, 222, 215, 255))
    img.putalpha(a)
    save(img, "Smoke.png", quantise=False)

    # tear drop
    big = G.canvas(32, 48)
    p = G.Pen(big, box=32)
    p.poly([(16, 2), (27, 28), (5, 28)], fill=(120, 190, 255, 230))
    p.circle(16, 32, 11.2, fill=(120, 190, 255, 230))
    p.ellipse(12, 30, 3, 5, fill=(235, 248, 255, 230))
    save(G.finish(big, 32, 48), "tear.png", quantise=False)

    # healing plus
    big = G.canvas(48, 48)
    p = G.Pen(big)
    p.rect(36, 12, 64, 88, fill=C.INK, radius=6)
    p.rect(12, 36, 88, 64, fill=C.INK, radius=6)
    p.rect(40, 16, 60, 84, fill=(110, 230, 110), radius=4)
    p.rect(16, 40, 84, 60, fill=(110, 230, 110), radius=4)
    p.rect(44, 20, 50, 50, fill=(210, 255, 210), radius=2)
    save(G.finish(big, 48, 48), "plus.png", quantise=False)


# ---------------------------------------------------------------------------
# Markers over the hero


def markers():
    big = G.canvas(64, 64)
    p = G.Pen(big)
    p.circle(50, 50, 46, fill=C.INK)
    p.circle(50, 50, 42, fill=(40, 130, 60))
    p.rect(40, 20, 60, 80, fill=C.WHITE, radius=4)
    p.rect(20, 40, 80, 60, fill=C.WHITE, radius=4)
    save(G.finish(big, 64, 64), "Player_healing.png")

    big = G.canvas(64, 64)
    p = G.Pen(big)
    p.circle(50, 50, 46, fill=C.INK)
    p.circle(50, 50, 42, fill=(170, 40, 30))
    G.draw_trap(p, 50, 54, 80)
    p.text(50, 24, "!", 30, fill=C.WHITE, outline=C.INK, owidth=2)
    save(G.finish(big, 64, 64), "Player_trapped.png")


# ---------------------------------------------------------------------------
# Combat pictures


def tombstone():
    big = G.canvas(200, 200)
    p = G.Pen(big)
    p.ellipse(50, 88, 36, 7, fill=(60, 44, 30))
    for i in range(7):
        p.line([(20 + i * 10, 88), (18 + i * 10 + (i % 2) * 4, 80)], (70, 120, 50), width=2)
    p.poly([(24, 88), (24, 36), (76, 36), (76, 88)], fill=C.STONE_LIGHT, outline=C.INK, width=2.5)
    p.chord(50, 36, 26, 24, 180, 360, C.STONE_LIGHT)
    p.arc(50, 36, 26, 24, 180, 360, C.INK, width=2.5)
    p.poly([(62, 40), (76, 40), (76, 88), (62, 88)], fill=C.shade(C.STONE_LIGHT, 0.8))
    p.text(50, 44, "R.I.P.", 11, fill=C.INK)
    p.rect(47, 52, 53, 78, fill=C.shade(C.STONE_LIGHT, 0.6), radius=1)
    p.rect(40, 58, 60, 64, fill=C.shade(C.STONE_LIGHT, 0.6), radius=1)
    p.line([(30, 30), (36, 42), (33, 50)], C.shade(C.STONE, 0.6), width=1.2)
    save(G.finish(big, 200, 200), "Tombstone.png")


def sword():
    # drawn 300 x 800, blade up, hilt low
    w, h = 150, 400
    big = G.canvas(w, h)
    p = G.Pen(big, box=w)
    cx = 75
    blade = [(cx, 10), (cx + 18, 48), (cx + 16, 290), (cx - 16, 290), (cx - 18, 48)]
    p.poly(blade, fill=C.IRON_LIGHT, outline=C.INK, width=3)
    p.poly([(cx, 10), (cx + 18, 48), (cx + 16, 290), (cx, 290)], fill=(200, 206, 214))
    p.line([(cx, 40), (cx, 280)], C.shade(C.IRON, 0.8), width=3)
    p.rect(cx - 58, 288, cx + 58, 304, fill=C.GOLD, outline=C.INK, width=3, radius=7)
    p.circle(cx - 58, 296, 10, fill=C.GOLD, outline=C.INK, width=3)
    p.circle(cx + 58, 296, 10, fill=C.GOLD, outline=C.INK, width=3)
    p.circle(cx, 296, 9, fill=(180, 30, 40), outline=C.INK, width=2)
    p.rect(cx - 10, 304, cx + 10, 366, fill=(90, 50, 30), outline=C.INK, width=3, radius=4)
    for y in range(310, 364, 9):
        p.line([(cx - 9, y), (cx + 9, y + 5)], (60, 32, 18), width=2)
    p.circle(cx, 378, 15, fill=C.GOLD, outline=C.INK, width=3)
    p.circle(cx - 4, 373, 5, fill=C.GOLD_LIGHT)
    save(G.finish(big, w, h), "sword.png")


def combat_sign():
    w, h = 1024, 200
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    band = C.plaque(w - 120, 130, fill=(110, 20, 18), border=C.GOLD, seed=3, radius=24)
    C.paste_centered(img, C.drop_shadow(band, pad=12), (w / 2, h / 2))
    C.draw_text(img, (w / 2, h / 2 + 2), "TO ARMS! FIGHT!", C.font(92, "serif-bold"),
                fill=C.GOLD_LIGHT, outline=C.INK, outline_width=5, glow=C.TORCH,
                glow_radius=10)
    save(img, "Combatsign.png")


def arrow():
    # points to the right (angle 0); 2:1 like its drawn sizes
    big = G.canvas(128, 64)
    p = G.Pen(big, box=128)
    pts = [(6, 22), (78, 22), (78, 6), (122, 32), (78, 58), (78, 42), (6, 42)]
    p.poly(pts, fill=C.GOLD, outline=C.INK, width=4)
    p.poly([(10, 26), (82, 26), (82, 15), (112, 32), (10, 32)], fill=C.GOLD_LIGHT)
    save(G.finish(big, 128, 64), "Arrow.png")


def signs():
    # "Choose a defender" (drawn 105 x 60, over the goblin slot)
    img = G.sign(210, 120, [("Choose", 1, C.GOLD_LIGHT), ("a defender", 1, None)],
                 fill=C.STONE_DARK, seed=5)
    save(img, "Chooseadefender.png")

    # endless fight (drawn 200 x 200)
    w = 320
    img = Image.new("RGBA", (w, w), (0, 0, 0, 0))
    disc = G.canvas(w, w)
    p = G.Pen(disc)
    p.circle(50, 50, 48, fill=C.INK)
    p.circle(50, 50, 45.5, fill=C.GOLD)
    p.circle(50, 50, 42, fill=(90, 18, 18))
    p.text(50, 30, "\u221e", 36, face="sans-bold", fill=C.GOLD_LIGHT, outline=C.INK, owidth=1)
    img.alpha_composite(G.finish(disc, w, w))
    C.draw_text_fit(img, (62, 160, w - 62, 198), "ENDLESS", fill=C.WHITE,
                    outline=C.INK, outline_width=2)
    C.draw_text_fit(img, (62, 200, w - 62, 240), "FIGHT!", fill=C.WHITE,
                    outline=C.INK, outline_width=2)
    C.draw_text_fit(img, (96, 244, w - 96, 270), "Game over", face="serif-italic",
                    fill=C.GOLD_LIGHT)
    save(img, "InfiniteCombat.png")

    # the minion's error signs (drawn 160 x 64)
    img = G.sign(320, 128, [("Locked door", 1, C.GOLD_LIGHT),
                            ("Needs the hero's key", 0.85, None)],
                 fill=(80, 24, 22), seed=11, icon=_lock_icon)
    save(img, "ClosedError.png")
    img = G.sign(320, 128, [("Too far away", 1, C.GOLD_LIGHT),
                            ("Bring the minion closer", 0.85, None)],
                 fill=(80, 24, 22), seed=12, icon=_hammer_icon)
    save(img, "RepairError.png")

    # purchase refusals (drawn 272 x 108.8 over a unit button)
    img = G.sign(400, 160, [("No more units", 1.2, C.GOLD_LIGHT),
                            ("this turn", 0.8, None)],
                 fill=(80, 24, 22), seed=13, icon=_stop_icon)
    save(img, "No_more_units.png")
    img = G.sign(400, 160, [("Not enough gold", 1.2, C.GOLD_LIGHT),
                            ("to buy this unit", 0.8, None)],
                 fill=(80, 24, 22), seed=14, icon=_coin_icon)
    save(img, "No_enough_gold.png")


def _icon_canvas(img, box, draw):
    x0, y0, x1, y1 = [int(v) for v in box]
    s = min(x1 - x0, y1 - y0)
    big = G.canvas(s, s)
    draw(G.Pen(big))
    img.alpha_composite(G.finish(big, s, s), (x0, y0 + (y1 - y0 - s) // 2))


def _lock_icon(img, box):
    def draw(p):
        p.arc(50, 40, 20, 22, 180, 360, C.INK, width=12)
        p.arc(50, 40, 20, 22, 180, 360, C.IRON_LIGHT, width=7)
        p.rect(24, 40, 76, 88, fill=C.GOLD, outline=C.INK, width=3, radius=6)
        p.circle(50, 58, 7, fill=C.INK)
        p.rect(47, 60, 53, 76, fill=C.INK)
    _icon_canvas(img, box, draw)


def _hammer_icon(img, box):
    def draw(p):
        p.line([(30, 86), (62, 36)], C.INK, width=11)
        p.line([(30, 86), (62, 36)], C.WOOD_LIGHT, width=6)
        p.poly([(46, 20), (78, 40), (70, 54), (38, 34)], fill=C.IRON_LIGHT, outline=C.INK, width=3)
        p.text(80, 80, "?", 34, fill=C.GOLD_LIGHT, outline=C.INK, owidth=2)
    _icon_canvas(img, box, draw)


def _stop_icon(img, box):
    def draw(p):
        p.circle(50, 50, 40, fill=(200, 30, 30), outline=C.INK, width=4)
        p.rect(24, 42, 76, 58, fill=C.WHITE, radius=3)
    _icon_canvas(img, box, draw)


def _coin_icon(img, box):
    x0, y0, x1, y1 = [int(v) for v in box]
    s = min(x1 - x0, y1 - y0)
    coin = C.coin_image(s - 4, mark="$")
    img.alpha_composite(coin, (x0 + 2, y0 + 2))
    big = G.canvas(s, s)
    p = G.Pen(big)
    p.line([(12, 12), (88, 88)], (220, 30, 30), width=10)
    img.alpha_composite(G.finish(big, s, s), (x0, y0))


# ---------------------------------------------------------------------------
# Water surface (seamless)


def _wrapped_blur(layer, radius):
    """Gaussian blur of a tile that wraps around its edges."""
    n = layer.width
    big = Image.new(layer.mode, (n * 3, n * 3))
    for ox in range(3):
        for oy in range(3):
            big.paste(layer, (ox * n, oy * n))
    return big.filter(ImageFilter.GaussianBlur(radius)).crop((n, n, 2 * n, 2 * n))


def water():
    n = 256
    rng = random.Random(21)
    img = Image.new("RGBA", (n, n), C.rgba(C.WATER))
    deep = Image.new("L", (n, n), 0)
    dd = ImageDraw.Draw(deep)
    for _ in range(14):
        x, y = rng.uniform(0, n), rng.uniform(0, n)
        rx, ry = rng.uniform(20, 50), rng.uniform(10, 26)
        a = int(rng.uniform(60, 140))
        for ox in (-n, 0, n):
            for oy in (-n, 0, n):
                dd.ellipse([x + ox - rx, y + oy - ry, x + ox + rx, y + oy + ry], fill=a)
    deep = _wrapped_blur(deep, 14)
    dark = Image.new("RGBA", (n, n), C.rgba((10, 40, 60)))
    dark.putalpha(deep)
    img.alpha_composite(dark)
    layer = Image.new("L", (n, n), 0)
    d = ImageDraw.Draw(layer)
    for _ in range(70):
        x, y = rng.uniform(0, n), rng.uniform(0, n)
        w, h = rng.uniform(20, 60), rng.uniform(4, 9)
        for ox in (-n, 0, n):
            for oy in (-n, 0, n):
                d.arc([x + ox - w, y + oy - h, x + ox + w, y + oy + h], 200, 340,
                      fill=int(rng.uniform(90, 200)), width=2)
    layer = _wrapped_blur(layer, 1.2)
    light = Image.new("RGBA", (n, n), C.rgba((150, 210, 230)))
    light.putalpha(layer)
    img.alpha_composite(light)
    save(img, "water_texture.png", quantise=False)


def main():
    hero_tokens()
    armies()
    items()
    highlights()
    particles()
    markers()
    tombstone()
    sword()
    combat_sign()
    arrow()
    signs()
    water()


if __name__ == "__main__":
    main()
