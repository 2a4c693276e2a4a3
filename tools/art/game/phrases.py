"""The hero's chat-log lines: one JPEG per phrase key, drawn 340 x 26.

Run with /usr/bin/python3 tools/art/game/phrases.py
"""

from PIL import Image, ImageDraw

import gamekit as G
from gamekit import C

PW, PH = 680, 52
HERO = "Pom:"

POSITIVE = {
    "NewZone": ["A new room! What's in here?",
                "Ooh, I haven't been here yet!",
                "Fresh ground to explore. Onward!"],
    "CombatAfterTurns": ["Finally, some action!",
                         "Monsters! I was getting bored.",
                         "At last, a real fight!",
                         "Come here, you ugly brutes!",
                         "My sword was getting rusty!",
                         "Ha! Now this is an adventure!"],
    "KeyFound": ["Look what I found!",
                 "Lucky me, something shiny!",
                 "Ooh, this must be important!",
                 "Found it! Into my pocket!"],
    "LevelUp": ["I feel stronger already!",
                "Level up! Who's next?",
                "Power! I love this dungeon!",
                "Ding! Bring on the trolls!"],
    "LeverFound": ["A lever! It must open something.",
                   "Click! I bet something moved."],
    "SeeReaction": ["It worked! The way is open!",
                    "Ha! My lever did that!",
                    "The path is clear. Splendid!"],
}

NEGATIVE = {
    "Die": ["Argh... not like this...",
            "Ouch! One blow too many...",
            "I'll be back... maybe.",
            "Game over? Already?",
            "Everything goes dark..."],
    "Injustice": ["I couldn't even move! Cheaters!",
                  "Attacked in my sleep? Shameful!",
                  "That's not fair at all!",
                  "Stuck in a trap, and then this?!"],
    "Reexplore": ["This room again? Boring...",
                  "I've seen all of this before.",
                  "Going in circles, am I?",
                  "Nothing new here. Yawn.",
                  "Is there nothing else to do?",
                  "Same old walls, same old floor.",
                  "Wake me when something happens."],
    "TooMuchCombat": ["Another fight? Let me breathe!",
                      "Monsters again? Give me a rest.",
                      "Enough fighting for one day!",
                      "Can't I rest for a single turn?",
                      "I'm tired of all this fighting."],
    "WhatDidThat": ["What did that lever even do?",
                    "I pulled it... and nothing."],
    "WhatTheFun": ["What the...? Who opened that?",
                   "It opened by itself? Creepy.",
                   "Huh? Nobody told me about this.",
                   "Strange... I didn't pull anything."],
}


def line_picture(text, good, size):
    img = C.vertical_gradient(PW, PH, (44, 36, 30), (22, 18, 16))
    d = ImageDraw.Draw(img)
    accent = (110, 200, 90) if good else (220, 90, 70)
    d.rectangle([0, 0, 7, PH], fill=C.rgba(accent))
    d.line([(0, PH - 1), (PW, PH - 1)], fill=C.rgba(C.GOLD_DARK), width=1)
    name_font = C.font(30, "serif-bold")
    C.draw_text(img, (18, PH / 2), HERO, name_font, fill=C.GOLD_LIGHT, anchor="lm")
    nw = C.text_size(HERO, name_font)[0]
    fnt = C.font(size, "serif-bold")
    C.draw_text(img, (30 + nw, PH / 2), text, fnt, fill=C.PARCHMENT, anchor="lm")
    return img


def common_size():
    """One text size for every line: the largest at which the longest fits."""
    nw = C.text_size(HERO, C.font(30, "serif-bold"))[0]
    texts = [t for table in (POSITIVE, NEGATIVE) for lines in table.values() for t in lines]
    return min(C.fit_font(t, PW - nw - 44, 36, "serif-bold", start=30).size for t in texts)


def main():
    size = common_size()
    for folder, table, good in (("Positive", POSITIVE, True), ("Negative", NEGATIVE, False)):
        for category, lines in table.items():
            for i, text in enumerate(lines):
                path = C.texture_path("PlayerPhrases\\%s\\%s\\%d.jpg" % (folder, category, i + 1))
                C.save_jpg(line_picture(text, good, size), path, quality=85)


if __name__ == "__main__":
    main()
