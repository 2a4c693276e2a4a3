"""The 34 achievement pictures (243 x 98 on screen): an emblem of what the
achievement counts, its name and what it asks. The game tints a picture
dark grey until it is won, so the pictures themselves are bright.

Run with /usr/bin/python3 tools/art/menu/achievements.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import ui  # noqa: E402
from ui import c  # noqa: E402
from PIL import Image, ImageDraw  # noqa: E402

# key, title, what it asks, emblem, tier (0 bronze, 1 silver, 2 gold, 3 jewel)
ACHIEVEMENTS = [
    ("Goblin1", "First Goblin", "Buy your first goblin", "goblin", 0),
    ("Goblin25", "Goblin Gang", "Buy 25 goblins", "goblin", 1),
    ("Goblin50", "Goblin Horde", "Buy 50 goblins", "goblin", 2),
    ("Orc1", "First Orc", "Buy your first orc", "orc", 0),
    ("Orc25", "Orc Warband", "Buy 25 orcs", "orc", 1),
    ("Orc50", "Orc Legion", "Buy 50 orcs", "orc", 2),
    ("Troll1", "First Troll", "Buy your first troll", "troll", 0),
    ("Troll25", "Troll Tribe", "Buy 25 trolls", "troll", 1),
    ("Troll50", "Troll Mountain", "Buy 50 trolls", "troll", 2),
    ("Trapper1", "Trapper", "Buy your first trap", "trap", 0),
    ("Trapper10", "Skilled Trapper", "Buy 10 traps", "trap", 1),
    ("Trapper25", "Master Trapper", "Buy 25 traps", "trap", 2),
    ("Button1", "First Lever", "Place your first lever", "lever", 0),
    ("Button10", "Lever Lover", "Place 10 levers", "lever", 1),
    ("Button25", "Lever Lord", "Place 25 levers", "lever", 2),
    ("Key1", "Key Keeper", "Place your first key", "key", 0),
    ("Key10", "Key Ring", "Place 10 keys", "key", 1),
    ("Key25", "Locksmith", "Place 25 keys", "key", 2),
    ("Pennywick1", "First Coin", "The hero puts in a coin", "coin", 0),
    ("Pennywick3", "Pocket Money", "The hero puts in 3 coins", "coin", 1),
    ("Pennywick6", "Coin Collector", "The hero puts in 6 coins", "coin", 2),
    ("Pennywick10", "Pennywick!", "The hero puts in 10 coins", "coin", 3),
    ("Expend100", "Spender", "Spend 100 gold", "spend", 0),
    ("Expend250", "Big Spender", "Spend 250 gold", "spend", 1),
    ("Expend500", "Spendthrift", "Spend 500 gold", "spend", 2),
    ("Expend1000", "Royal Treasury", "Spend 1000 gold", "spend", 3),
    ("Rich200", "Loot Gatherer", "Collect 200 gold of loot", "loot", 0),
    ("Rich500", "Gold Hunter", "Collect 500 gold of loot", "loot", 1),
    ("Rich1000", "Dragon's Hoard", "Collect 1000 gold of loot", "loot", 2),
    ("Purchase1", "First Purchase", "Buy a unit or a trap", "shop", 0),
    ("Purchase10", "Regular Buyer", "Buy 10 units or traps", "shop", 1),
    ("Purchase25", "Good Customer", "Buy 25 units or traps", "shop", 2),
    ("Purchase50", "Best Customer", "Buy 50 units or traps", "shop", 2),
    ("Purchase100", "Dungeon Tycoon", "Buy 100 units or traps", "shop", 3),
]

TIERS = [((176, 110, 60), "bronze"), ((190, 196, 204), "silver"),
         (c.GOLD, "gold"), ((120, 200, 230), "jewel")]

K = 4  # supersampling


def creature(d, S, skin, kind):
    """A monster head filling an S x S box (already supersampled)."""
    def e(box, fill, w=3):
        d.ellipse([v * S for v in box], fill=c.rgba(fill), outline=c.rgba(c.INK), width=int(w * S / 40))

    def poly(pts, fill, w=3):
        pts = [(x * S, y * S) for x, y in pts]
        d.polygon(pts, fill=c.rgba(fill))
        d.line(pts + [pts[0]], fill=c.rgba(c.INK), width=int(w * S / 40))

    if kind == "goblin":
        poly([(0.22, 0.42), (0.0, 0.22), (0.2, 0.6)], skin)
        poly([(0.78, 0.42), (1.0, 0.22), (0.8, 0.6)], skin)
        e((0.18, 0.18, 0.82, 0.86), skin)
        e((0.3, 0.4, 0.45, 0.55), c.GOLD_LIGHT, 2)
        e((0.55, 0.4, 0.7, 0.55), c.GOLD_LIGHT, 2)
        e((0.35, 0.44, 0.41, 0.52), c.INK, 1)
        e((0.6, 0.44, 0.66, 0.52), c.INK, 1)
        d.arc([0.33 * S, 0.52 * S, 0.67 * S, 0.76 * S], 20, 160, fill=c.rgba(c.INK), width=int(S / 16))
    elif kind == "orc":
        e((0.12, 0.14, 0.88, 0.9), skin)
        d.line([(0.26 * S, 0.36 * S), (0.45 * S, 0.44 * S)], fill=c.rgba(c.INK), width=int(S / 14))
        d.line([(0.74 * S, 0.36 * S), (0.55 * S, 0.44 * S)], fill=c.rgba(c.INK), width=int(S / 14))
        e((0.3, 0.44, 0.43, 0.56), c.RED, 2)
        e((0.57, 0.44, 0.7, 0.56), c.RED, 2)
        d.rectangle([0.3 * S, 0.68 * S, 0.7 * S, 0.76 * S], fill=c.rgba(c.INK))
        poly([(0.32, 0.7), (0.38, 0.52), (0.42, 0.7)], c.WHITE, 2)
        poly([(0.58, 0.7), (0.62, 0.52), (0.68, 0.7)], c.WHITE, 2)
    else:  # troll
        e((0.08, 0.08, 0.92, 0.94), skin)
        poly([(0.2, 0.2), (0.3, -0.02), (0.38, 0.16)], c.shade(skin, 0.7))
        poly([(0.62, 0.16), (0.7, -0.02), (0.8, 0.2)], c.shade(skin, 0.7))
        e((0.28, 0.36, 0.44, 0.5), c.WHITE, 2)
        e((0.56, 0.36, 0.72, 0.5), c.WHITE, 2)
        e((0.33, 0.4, 0.39, 0.48), c.INK, 1)
        e((0.61, 0.4, 0.67, 0.48), c.INK, 1)
        e((0.4, 0.48, 0.6, 0.64), c.shade(skin, 0.8), 2)
        d.arc([0.26 * S, 0.56 * S, 0.74 * S, 0.86 * S], 20, 160, fill=c.rgba(c.INK), width=int(S / 14))


def emblem(kind, size):
    S = size * K
    big = c.new_image(S, S)
    d = ImageDraw.Draw(big)
    lw = max(2, S // 28)
    if kind in ("goblin", "orc", "troll"):
        skin = {"goblin": c.GOBLIN_SKIN, "orc": c.ORC_SKIN, "troll": c.TROLL_SKIN}[kind]
        creature(d, S, skin, kind)
    elif kind == "trap":
        # a bear trap: jaws of teeth on a chain
        d.ellipse([0.12 * S, 0.3 * S, 0.88 * S, 0.8 * S], outline=c.rgba(c.INK), width=lw * 3)
        d.ellipse([0.12 * S, 0.3 * S, 0.88 * S, 0.8 * S], outline=c.rgba(c.IRON_LIGHT), width=lw)
        for i in range(7):
            x = 0.2 + i * 0.1
            d.polygon([(x * S, 0.52 * S), ((x + 0.05) * S, 0.32 * S), ((x + 0.1) * S, 0.52 * S)],
                      fill=c.rgba(c.IRON_LIGHT), outline=c.rgba(c.INK))
            d.polygon([(x * S, 0.58 * S), ((x + 0.05) * S, 0.78 * S), ((x + 0.1) * S, 0.58 * S)],
                      fill=c.rgba(c.IRON_LIGHT), outline=c.rgba(c.INK))
        d.rectangle([0.44 * S, 0.8 * S, 0.56 * S, 0.95 * S], fill=c.rgba(c.IRON), outline=c.rgba(c.INK))
    elif kind == "lever":
        d.rounded_rectangle([0.18 * S, 0.66 * S, 0.82 * S, 0.9 * S], radius=S // 14,
                            fill=c.rgba(c.STONE_LIGHT), outline=c.rgba(c.INK), width=lw)
        d.line([(0.5 * S, 0.74 * S), (0.74 * S, 0.18 * S)], fill=c.rgba(c.INK), width=lw * 4)
        d.line([(0.5 * S, 0.74 * S), (0.74 * S, 0.18 * S)], fill=c.rgba(c.WOOD_LIGHT), width=lw * 2)
        d.ellipse([0.64 * S, 0.06 * S, 0.86 * S, 0.28 * S], fill=c.rgba(c.RED), outline=c.rgba(c.INK), width=lw)
        d.ellipse([0.4 * S, 0.64 * S, 0.6 * S, 0.84 * S], fill=c.rgba(c.IRON), outline=c.rgba(c.INK), width=lw)
    elif kind == "key":
        d.ellipse([0.08 * S, 0.1 * S, 0.48 * S, 0.5 * S], fill=c.rgba(c.GOLD), outline=c.rgba(c.INK), width=lw)
        d.ellipse([0.2 * S, 0.22 * S, 0.36 * S, 0.38 * S], fill=(0, 0, 0, 0), outline=c.rgba(c.INK), width=lw)
        d.line([(0.4 * S, 0.42 * S), (0.86 * S, 0.88 * S)], fill=c.rgba(c.INK), width=lw * 5)
        d.line([(0.4 * S, 0.42 * S), (0.86 * S, 0.88 * S)], fill=c.rgba(c.GOLD), width=lw * 3)
        for t in (0.66, 0.8):
            x, y = 0.4 + 0.46 * t, 0.42 + 0.46 * t
            d.line([(x * S, y * S), ((x + 0.12) * S, (y - 0.12) * S)], fill=c.rgba(c.INK), width=lw * 4)
            d.line([(x * S, y * S), ((x + 0.11) * S, (y - 0.11) * S)], fill=c.rgba(c.GOLD), width=lw * 2)
    elif kind == "coin":
        # a coin dropping into the machine's slot
        d.rounded_rectangle([0.1 * S, 0.62 * S, 0.9 * S, 0.95 * S], radius=S // 12,
                            fill=c.rgba(c.RED), outline=c.rgba(c.INK), width=lw)
        d.rounded_rectangle([0.3 * S, 0.72 * S, 0.7 * S, 0.8 * S], radius=S // 30, fill=c.rgba(c.INK))
        coin = c.coin_image(int(S * 0.56), shine=0.4)
        big.alpha_composite(coin, (int(S * 0.22), int(S * 0.04)))
    elif kind == "spend":
        # a purse spilling coins
        d.ellipse([0.1 * S, 0.3 * S, 0.66 * S, 0.92 * S], fill=c.rgba(c.WOOD), outline=c.rgba(c.INK), width=lw)
        d.polygon([(0.22 * S, 0.34 * S), (0.38 * S, 0.14 * S), (0.54 * S, 0.34 * S)],
                  fill=c.rgba(c.WOOD_LIGHT), outline=c.rgba(c.INK))
        d.line([(0.24 * S, 0.34 * S), (0.52 * S, 0.34 * S)], fill=c.rgba(c.GOLD), width=lw * 2)
        for i, (x, y) in enumerate(((0.62, 0.42), (0.72, 0.6), (0.6, 0.72))):
            coin = c.coin_image(int(S * 0.3), shine=0.3)
            big.alpha_composite(coin, (int(x * S), int(y * S - S * 0.1)))
    elif kind == "loot":
        # an open chest of gold
        d.rectangle([0.1 * S, 0.45 * S, 0.9 * S, 0.9 * S], fill=c.rgba(c.WOOD), outline=c.rgba(c.INK), width=lw)
        d.ellipse([0.14 * S, 0.3 * S, 0.86 * S, 0.62 * S], fill=c.rgba(c.GOLD_LIGHT), outline=c.rgba(c.INK), width=lw)
        for x in (0.3, 0.5, 0.66):
            coin = c.coin_image(int(S * 0.22), shine=0.5)
            big.alpha_composite(coin, (int((x - 0.1) * S), int(0.3 * S)))
        d.rectangle([0.1 * S, 0.6 * S, 0.9 * S, 0.68 * S], fill=c.rgba(c.IRON), outline=c.rgba(c.INK))
        d.rectangle([0.44 * S, 0.6 * S, 0.56 * S, 0.76 * S], fill=c.rgba(c.GOLD), outline=c.rgba(c.INK))
    else:  # shop: a cart full of goods
        d.polygon([(0.08 * S, 0.3 * S), (0.9 * S, 0.3 * S), (0.78 * S, 0.72 * S), (0.2 * S, 0.72 * S)],
                  fill=c.rgba(c.WOOD_LIGHT), outline=c.rgba(c.INK))
        for x in (0.25, 0.5, 0.72):
            d.line([(x * S, 0.32 * S), (x * S, 0.7 * S)], fill=c.rgba(c.WOOD_DARK), width=lw)
        for x in (0.3, 0.68):
            d.ellipse([(x - 0.1) * S, 0.72 * S, (x + 0.1) * S, 0.92 * S], fill=c.rgba(c.IRON),
                      outline=c.rgba(c.INK), width=lw)
        coin = c.coin_image(int(S * 0.34), shine=0.4)
        big.alpha_composite(coin, (int(0.34 * S), int(0.02 * S)))
    return big.resize((size, size), Image.LANCZOS)


def badge(img, centre, number, colour, r):
    """The threshold on a round badge; longer numbers get a pill that grows to
    the left, so every number is written at the same size."""
    d = ImageDraw.Draw(img)
    x, y = centre
    fnt = c.font(int(r * 1.25), "sans-cond-bold")
    tw = d.textlength(number, font=fnt)
    half = max(r, tw / 2 + r * 0.45)
    x0, x1 = x + r - 2 * half, x + r
    d.rounded_rectangle([x0, y - r, x1, y + r], radius=r, fill=c.rgba(c.shade(colour, 0.55)))
    d.rounded_rectangle([x0 + 2, y - r + 2, x1 - 2, y + r - 2], radius=r - 2,
                        fill=c.rgba(colour))
    c.draw_text(img, ((x0 + x1) / 2, y), number, fnt, fill=c.WHITE, outline=c.INK,
                outline_width=2)


def picture(key, title, asks, kind, tier):
    W, H = ui.px(243), ui.px(98)
    rim, _ = TIERS[tier]
    img = ui.panel(W, H, 200 + len(key), border=rim, radius=H // 5)
    # emblem in a round frame at the left
    e = H - 30
    ex, ey = 15, 15
    d = ImageDraw.Draw(img)
    d.ellipse([ex - 4, ey - 4, ex + e + 4, ey + e + 4], fill=c.rgba(c.shade(rim, 0.5)))
    d.ellipse([ex, ey, ex + e, ey + e], fill=c.rgba((44, 36, 40)))
    glow = c.radial_glow(e, e, c.TORCH, strength=0.45)
    img.alpha_composite(glow, (ex, ey))
    img.alpha_composite(emblem(kind, int(e * 0.8)), (ex + int(e * 0.1), ey + int(e * 0.1)))
    number = "".join(ch for ch in key if ch.isdigit())
    badge(img, (ex + e - 4, ey + e - 6), number, c.shade(rim, 0.8), 18)
    # words
    tx0 = ex + e + 16
    tx1 = W - 16
    # the title in a narrower face, so long ones keep a readable size
    title_f = c.draw_text_fit(img, (tx0 - 6, 12, tx1 + 6, H * 0.55), title,
                              face="serif-cond-bold", fill=c.GOLD_LIGHT, outline=c.INK,
                              outline_width=1, start=30)
    asks_f = c.draw_text_fit(img, (tx0 - 6, H * 0.55, tx1 + 6, H - 14), asks,
                             face="sans-cond", fill=c.PARCHMENT, start=21)
    if title_f.size < 23 or asks_f.size < 17:
        raise SystemExit("%s: words too small (%d, %d)" % (key, title_f.size, asks_f.size))
    return img


def main():
    for key, title, asks, kind, tier in ACHIEVEMENTS:
        c.save_png(picture(key, title, asks, kind, tier),
                   c.texture_path("Achievements\\%s.png" % key))


if __name__ == "__main__":
    main()
