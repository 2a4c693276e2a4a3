"""Regenerate every menu picture and animation.

Run from anywhere with /usr/bin/python3 tools/art/menu/build_all.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import achievements  # noqa: E402
import background  # noqa: E402
import controls  # noqa: E402
import icon  # noqa: E402
import pages  # noqa: E402
import splash  # noqa: E402
import world  # noqa: E402


def main():
    for module in (controls, world, pages, achievements, splash, background, icon):
        print("building", module.__name__)
        module.main()


if __name__ == "__main__":
    main()
