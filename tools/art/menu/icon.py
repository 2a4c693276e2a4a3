"""The window icon, assets/icon.png: a gold coin on a dark stone tile.

Run with /usr/bin/python3 tools/art/menu/icon.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ui import c  # noqa: E402
from PIL import Image, ImageDraw  # noqa: E402

SIZE = 64


def main():
    s = 8
    big = c.new_image(SIZE * s, SIZE * s)
    B = big.width
    d = ImageDraw.Draw(big)
    d.rounded_rectangle([0, 0, B - 1, B - 1], radius=B // 6, fill=c.rgba(c.GOLD_DARK))
    d.rounded_rectangle([s * 2, s * 2, B - 1 - s * 2, B - 1 - s * 2], radius=B // 7,
                        fill=c.rgba(c.STONE_DARK))
    big.alpha_composite(c.radial_glow(B, B, c.TORCH, radius=B * 0.5, strength=0.5))
    coin = c.coin_image(int(B * 0.74), shine=0.3)
    c.paste_centered(big, coin, (B / 2, B / 2))
    icon = big.resize((SIZE, SIZE), Image.LANCZOS)
    c.save_png(icon, os.path.join(c.ASSETS, "icon.png"), quantise=False)


if __name__ == "__main__":
    main()
