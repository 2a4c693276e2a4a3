"""Regenerates every in-game picture of this folder's scripts.

    /usr/bin/python3 tools/art/game/make_all.py
"""

import backgrounds
import hud
import misc
import phrases
import tutorials
import world


def main():
    for module in (world, hud, misc, tutorials, phrases, backgrounds):
        module.main()
        print("done:", module.__name__)


if __name__ == "__main__":
    main()
