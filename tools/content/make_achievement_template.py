#!/usr/bin/env python3
"""Writes Achievement_Template.txt: the records a new save slot's achievement file starts from.

The records are in the order the achievements page shows them, top to bottom. Each key ends in
its threshold; progress and the gained flag start at zero.

Run from the repository root:  python3 tools/content/make_achievement_template.py
"""
import os
import re
import sys

# Grouped by what advances them, each group from the easiest to the hardest.
KEYS = [
    "Goblin1", "Goblin25", "Goblin50",
    "Orc1", "Orc25", "Orc50",
    "Troll1", "Troll25", "Troll50",
    "Trapper1", "Trapper10", "Trapper25",
    "Button1", "Button10", "Button25",
    "Key1", "Key10", "Key25",
    "Pennywick1", "Pennywick3", "Pennywick6", "Pennywick10",
    "Expend100", "Expend250", "Expend500", "Expend1000",
    "Rich200", "Rich500", "Rich1000",
    "Purchase1", "Purchase10", "Purchase25", "Purchase50", "Purchase100",
]


def threshold(key):
    match = re.search(r"(\d+)$", key)
    if not match:
        raise ValueError("achievement key without a threshold: " + key)
    return int(match.group(1))


def render(keys):
    lines = ["Number %d" % len(keys)]
    for key in keys:
        lines += [key, "Gained 0", "Current 0", "Max %d" % threshold(key), ""]
    return "\n".join(lines) + "\n"


def main():
    assert len(KEYS) == 34 and len(set(KEYS)) == 34
    out = sys.argv[1] if len(sys.argv) > 1 else "Achievement_Template.txt"
    with open(out + ".tmp", "w", newline="\n") as f:
        f.write(render(KEYS))
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
