"""Contact sheet of the menu art for review: every frame on a checker.

Usage: /usr/bin/python3 tools/art/menu/review.py OUT.png NAME...
A NAME is an animation name, or a texture file under assets/textures."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ui import c  # noqa: E402
from PIL import Image  # noqa: E402


def items(names):
    for name in names:
        data = c.anim_data_path(name)
        if os.path.exists(data):
            with open(data) as f:
                lines = f.read().split("\n")
            for i in range(int(lines[0])):
                frame = lines[1 + 2 * i]
                path = os.path.join(c.ANIMATIONS, name, frame)
                yield "%s %d" % (name, i), Image.open(path)
        else:
            yield name, Image.open(c.texture_path(name))


def main():
    out = sys.argv[1]
    cell = int(os.environ.get("CELL", "200"))
    cols = int(os.environ.get("COLS", "6"))
    c.contact_sheet(list(items(sys.argv[2:])), out, cell=cell, columns=cols)


if __name__ == "__main__":
    main()
