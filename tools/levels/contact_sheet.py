#!/usr/bin/python3
"""A contact sheet of the nine level starts: three by three, each labelled, one small JPEG.

/usr/bin/python3 tools/levels/contact_sheet.py SHOTS_FOLDER OUT.jpg
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

NAMES = ["Lesson 1: the minion", "Lesson 2: keys", "Lesson 3: levers", "Lesson 4: the army",
         "Lesson 5: traps", "Level 1", "Level 2", "Level 3", "Level 4"]
TILE_W, TILE_H = 480, 270


def main(folder, out):
    sheet = Image.new("RGB", (TILE_W * 3, (TILE_H + 24) * 3), (16, 14, 16))
    d = ImageDraw.Draw(sheet)
    font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 15)
    for i, name in enumerate(NAMES):
        shot = Image.open(os.path.join(folder, "level%d.png" % (i + 1))).convert("RGB")
        shot = shot.resize((TILE_W, TILE_H), Image.LANCZOS)
        x, y = (i % 3) * TILE_W, (i // 3) * (TILE_H + 24)
        sheet.paste(shot, (x, y + 24))
        d.text((x + 8, y + 4), "State %d - %s" % (i + 1, name), fill=(240, 210, 130), font=font)
    sheet.save(out, quality=60, optimize=True, progressive=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
