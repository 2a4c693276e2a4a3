"""The main menu's animated background "Insert_coin": the title on the
wall above the menu buttons, and the coin machine blinking INSERT COIN
on the right, lit by flickering torches.

The menu plays it looping at 0.03 of real time, so
a frame of 0.015 s shows for half a second.
Run with /usr/bin/python3 tools/art/menu/background.py
"""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scene  # noqa: E402
from ui import c  # noqa: E402
from PIL import Image  # noqa: E402

W, H = scene.W, scene.H
FRAMES = 4
FRAME_TIME = 0.015  # played at 0.03 of real time: half a second a frame


def base():
    img = scene.hall(500, floor_y=600, light=(0.45, 0.5))
    scene.arch(img, 640, 300, 230, 300)
    img.alpha_composite(c.radial_glow(W, H, c.GOLD, (640, 470), 200, 0.35))
    return img


def frame(i, hall):
    img = hall.copy()
    phase = i / FRAMES
    scene.torch(img, 730, 250, phase)
    scene.torch(img, 1300, 300, (phase + 0.4) % 1.0, scale=0.9)
    lit = i < FRAMES // 2
    mach = scene.machine(330, 540, lambda s: scene.dungeon_screen(s, lit), lit=True,
                         slot_glow=1.0 if lit else 0.45)
    img.alpha_composite(c.drop_shadow(mach, pad=30, blur=14), (880 - 30, H - 540 - 20 - 30))
    img = c.vignette(img, 0.7)
    c.draw_text(img, (335, 118), "PENNYWICK", c.font(84, "serif-bold"), fill=c.GOLD_LIGHT,
                outline=c.INK, outline_width=5, shadow=(0, 0, 0), shadow_offset=(5, 7),
                glow=c.TORCH, glow_radius=16)
    c.draw_text(img, (335, 190), "Every coin counts", c.font(28, "serif-italic"),
                fill=c.PARCHMENT, shadow=(0, 0, 0), shadow_offset=(2, 2))
    return img


def main():
    hall = base()
    frames = [frame(i, hall) for i in range(FRAMES)]
    c.save_animation("Insert_coin", frames, FRAME_TIME, jpeg=True)


if __name__ == "__main__":
    main()
