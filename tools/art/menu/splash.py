"""The opening pictures: the studio and publisher logos, the title, the
loading screen with its coin, and the black picture used by every fade.

Run with /usr/bin/python3 tools/art/menu/splash.py
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import achievements  # noqa: E402
import scene  # noqa: E402
import world  # noqa: E402
from ui import c  # noqa: E402
from PIL import Image, ImageDraw, ImageFilter  # noqa: E402

W, H = scene.W, scene.H


def tracked(img, centre, text, fnt, fill, tracking, **kw):
    """Draw text with extra space between its letters, centred."""
    widths = [c.text_size(ch, fnt)[0] for ch in text]
    total = sum(widths) + tracking * (len(text) - 1)
    x = centre[0] - total / 2
    for ch, w in zip(text, widths):
        c.draw_text(img, (x + w / 2, centre[1]), ch, fnt, fill=fill, **kw)
        x += w + tracking


def make_studio_logo():
    img = c.vertical_gradient(W, H, (14, 16, 26), (4, 4, 8))
    img.alpha_composite(c.radial_glow(W, H, (60, 50, 90), (W / 2, H * 0.42), W * 0.45, 0.5))
    # emblem: a lantern in a gold ring
    cx, cy, r = W / 2, H * 0.38, 130
    s = 4
    big = c.new_image(int(r * 2.4) * s, int(r * 2.4) * s)
    bd = ImageDraw.Draw(big)
    B = big.width
    bd.ellipse([B * 0.04, B * 0.04, B * 0.96, B * 0.96], outline=c.rgba(c.GOLD), width=7 * s)
    bd.ellipse([B * 0.09, B * 0.09, B * 0.91, B * 0.91], outline=c.rgba(c.GOLD_DARK), width=2 * s)
    # lantern body
    lx = B / 2
    bd.arc([lx - B * 0.08, B * 0.17, lx + B * 0.08, B * 0.31], 180, 360, fill=c.rgba(c.GOLD), width=5 * s)
    bd.polygon([(lx - B * 0.16, B * 0.3), (lx + B * 0.16, B * 0.3), (lx + B * 0.12, B * 0.36),
                (lx - B * 0.12, B * 0.36)], fill=c.rgba(c.GOLD))
    bd.rounded_rectangle([lx - B * 0.13, B * 0.36, lx + B * 0.13, B * 0.7], radius=B // 30,
                         fill=c.rgba((255, 200, 90, 60)), outline=c.rgba(c.GOLD), width=5 * s)
    for t in (-0.045, 0.045):
        bd.line([(lx + B * t, B * 0.36), (lx + B * t, B * 0.7)], fill=c.rgba(c.GOLD), width=3 * s)
    bd.polygon([(lx - B * 0.16, B * 0.7), (lx + B * 0.16, B * 0.7), (lx + B * 0.12, B * 0.76),
                (lx - B * 0.12, B * 0.76)], fill=c.rgba(c.GOLD))
    flame = c.new_image(B, B)
    fd = ImageDraw.Draw(flame)
    for colour, k in ((c.TORCH, 1.0), (c.GOLD_LIGHT, 0.62), (c.WHITE, 0.3)):
        fy = B * 0.64
        hgt, wid = B * 0.2 * k, B * 0.055 * k
        fd.polygon([(lx - wid, fy - wid * 0.3), (lx, fy - hgt - wid * 0.3), (lx + wid, fy - wid * 0.3)],
                   fill=c.rgba(colour))
        fd.ellipse([lx - wid, fy - wid * 1.3, lx + wid, fy + wid * 0.7], fill=c.rgba(colour))
    big.alpha_composite(flame)
    emb = big.resize((B // s, B // s), Image.LANCZOS)
    img.alpha_composite(c.radial_glow(emb.width, emb.height, c.TORCH, strength=0.35),
                        (int(cx - emb.width / 2), int(cy - emb.height / 2)))
    c.paste_centered(img, emb, (cx, cy))
    tracked(img, (W / 2, H * 0.72), "ORLENBY", c.font(96, "serif-bold"), c.GOLD_LIGHT, 26,
            shadow=(0, 0, 0), shadow_offset=(3, 4))
    tracked(img, (W / 2, H * 0.82), "GAME STUDIO", c.font(28, "sans"), c.PARCHMENT_DARK, 14)
    c.save_png(img, c.texture_path("Logo_Orlenby.png"), smooth=True)


def make_publisher_logo():
    img = c.vertical_gradient(W, H, (12, 30, 34), (4, 10, 12))
    img.alpha_composite(c.radial_glow(W, H, (60, 140, 140), (W / 2, H * 0.4), W * 0.5, 0.35))
    # crest: a shield with a wave and three stars
    s = 4
    sw, sh = 260, 300
    big = c.new_image(sw * s, sh * s)
    bd = ImageDraw.Draw(big)
    Wb, Hb = big.size
    shield = [(Wb * 0.06, Hb * 0.05), (Wb * 0.94, Hb * 0.05), (Wb * 0.94, Hb * 0.5),
              (Wb * 0.5, Hb * 0.97), (Wb * 0.06, Hb * 0.5)]
    bd.polygon(shield, fill=c.rgba((200, 206, 212)))
    inner = [(Wb * 0.12, Hb * 0.1), (Wb * 0.88, Hb * 0.1), (Wb * 0.88, Hb * 0.48),
             (Wb * 0.5, Hb * 0.9), (Wb * 0.12, Hb * 0.48)]
    bd.polygon(inner, fill=c.rgba((20, 70, 76)))
    # the wave
    pts = []
    for i in range(41):
        x = Wb * (0.12 + 0.76 * i / 40)
        y = Hb * 0.5 + math.sin(i / 40 * math.pi * 3) * Hb * 0.04
        pts.append((x, y))
    bd.line(pts, fill=c.rgba((200, 206, 212)), width=10 * s)
    # a tall H above the wave
    f = c.font(150 * s, "serif-bold")
    bd.text((Wb * 0.5, Hb * 0.3), "H", font=f, anchor="mm", fill=c.rgba((230, 234, 238)))
    for i, x in enumerate((0.3, 0.5, 0.7)):
        cx, cy, r = Wb * x, Hb * 0.66 + (0.05 if i == 1 else 0) * Hb, 14 * s
        star = [(cx + math.cos(math.pi / 2 + k * math.pi / 5) * (r if k % 2 == 0 else r * 0.45),
                 cy - math.sin(math.pi / 2 + k * math.pi / 5) * (r if k % 2 == 0 else r * 0.45))
                for k in range(10)]
        bd.polygon(star, fill=c.rgba(c.GOLD_LIGHT))
    crest = big.resize((sw, sh), Image.LANCZOS)
    c.paste_centered(img, c.drop_shadow(crest, pad=20, blur=10), (W / 2, H * 0.36))
    tracked(img, (W / 2, H * 0.7), "HALVANE", c.font(100, "serif"), (230, 236, 240), 30,
            shadow=(0, 0, 0), shadow_offset=(3, 4))
    d = ImageDraw.Draw(img)
    d.line([(W / 2 - 260, H * 0.79), (W / 2 + 260, H * 0.79)], fill=(150, 190, 190, 255), width=2)
    tracked(img, (W / 2, H * 0.84), "PUBLISHING", c.font(26, "sans"), (150, 190, 190), 16)
    c.save_jpg(img, c.texture_path("Halvane.jpg"))


def title_scene(seed):
    img = scene.hall(seed, floor_y=540, light=(0.5, 0.5))
    scene.arch(img, W * 0.5, 250, 260, 290)
    # a golden light from beyond the doorway
    img.alpha_composite(c.radial_glow(W, H, c.GOLD, (W * 0.5, H * 0.6), 230, 0.5))
    scene.torch(img, W * 0.3, 300, 0.2)
    scene.torch(img, W * 0.7, 300, 0.7)
    return img


def make_title():
    img = title_scene(300)
    mach = scene.machine(300, 470, lambda s: scene.dungeon_screen(s, True))
    img.alpha_composite(c.drop_shadow(mach, pad=30, blur=14), (W - 300 - 140, H - 470 - 40))
    # the minion guarding a heap of coins, and the three kinds of units
    minion = world.draw_minion().resize((190, 190), Image.LANCZOS)
    rng = random.Random(4)
    for i in range(26):
        coin = c.coin_image(rng.randint(30, 46), shine=rng.uniform(0.1, 0.6))
        c.paste_centered(img, coin, (230 + rng.gauss(0, 50), 690 + abs(rng.gauss(0, 18))))
    img.alpha_composite(c.drop_shadow(minion, pad=20), (150, 500))
    for i, kind in enumerate(("goblin", "orc", "troll")):
        skin = {"goblin": c.GOBLIN_SKIN, "orc": c.ORC_SKIN, "troll": c.TROLL_SKIN}[kind]
        head = achievements.emblem(kind, 120)
        c.paste_centered(img, c.drop_shadow(head, pad=12), (560 + i * 125, 650 - (i == 1) * 14))
    img = c.vignette(img, 0.8)
    c.draw_text(img, (W / 2, 120), "PENNYWICK", c.font(150, "serif-bold"), fill=c.GOLD_LIGHT,
                outline=c.INK, outline_width=6, shadow=(0, 0, 0), shadow_offset=(6, 9),
                glow=c.TORCH, glow_radius=22)
    c.draw_text(img, (W / 2, 222), "Every coin counts", c.font(36, "serif-italic"),
                fill=c.PARCHMENT, shadow=(0, 0, 0), shadow_offset=(2, 3))
    c.save_jpg(img, c.texture_path("Pennywick.jpg"))


def make_load_screen():
    img = scene.hall(400, floor_y=600, light=(0.35, 0.45))
    scene.arch(img, W * 0.35, 200, 300, 400)
    img.alpha_composite(c.radial_glow(W, H, c.GOLD, (W * 0.35, H * 0.58), 260, 0.45))
    scene.torch(img, W * 0.12, 260, 0.4)
    scene.torch(img, W * 0.58, 260, 0.9)
    minion = world.draw_minion().resize((160, 160), Image.LANCZOS)
    img.alpha_composite(c.drop_shadow(minion, pad=20), (int(W * 0.35 + 150), 470))
    img = c.vignette(img, 0.75)
    c.draw_text(img, (W * 0.35, 90), "PENNYWICK", c.font(96, "serif-bold"), fill=c.GOLD_LIGHT,
                outline=c.INK, outline_width=4, shadow=(0, 0, 0), shadow_offset=(4, 6),
                glow=c.TORCH, glow_radius=14)
    # tip on the left
    tip = c.new_image(560, 120)
    c.draw_text_fit(tip, (0, 0, 560, 120),
                    "Tip: a happy hero puts another coin in the machine when he dies. "
                    "Keep him entertained!", face="serif-italic", fill=c.PARCHMENT, wrap=True,
                    start=30, shadow=(0, 0, 0))
    img.alpha_composite(tip, (50, 640))
    # the corner where the game draws the turning coin and the percentage
    panel = c.plaque(200, 300, fill=c.STONE_DARK, border=c.GOLD, radius=26, border_width=5,
                     seed=401, inner=c.GOLD_DARK)
    panel.putalpha(panel.getchannel("A").point(lambda v: v * 235 // 255))
    px_, py_ = W / 2 + 575, H / 2 + 215          # centre of the panel
    c.paste_centered(img, panel, (px_, py_))
    c.draw_text(img, (px_, py_ - 118), "LOADING", c.font(30, "serif-bold"), fill=c.GOLD_LIGHT,
                outline=c.INK, outline_width=1)
    socket = c.radial_glow(170, 170, c.TORCH, strength=0.6)
    c.paste_centered(img, socket, (W / 2 + 580, H / 2 + 270))
    c.save_jpg(img, c.texture_path("LoadScreen.jpg"))


def make_coin():
    # drawn large: the hero's coin flies across the screen at 900 units
    c.save_png(c.coin_image(384, shine=0.35), c.texture_path("Coin.png"), quantise=False)


def make_black():
    c.save_png(Image.new("RGBA", (W, H), (0, 0, 0, 255)), c.texture_path("Black.png"))


def main():
    make_studio_logo()
    make_publisher_logo()
    make_title()
    make_load_screen()
    make_coin()
    make_black()


if __name__ == "__main__":
    main()
