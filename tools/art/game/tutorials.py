"""The five tutorial books: one animation per tutorial, one frame per page.

Frame n is page n of the lesson; the script of each tutorial turns the pages
as the player does what a page asks, so the order of the pages below follows
the steps of each lesson. Pages are drawn 150 x 120 in their corner and
315 x 252 when pointed at or presented, hence 630 x 504 pixels.

Run with /usr/bin/python3 tools/art/game/tutorials.py
"""

import os

from PIL import Image, ImageDraw

import gamekit as G
from gamekit import C

PW, PH = 630, 504

LESSONS = {
    1: ("The minion", [
        "Welcome, keeper! A hero is coming to explore your dungeon. "
        "This little fellow is your minion.\nClick on the minion to select it.",
        "The rooms your minion can walk to light up.\n"
        "Right-click the highlighted room to send the minion there.",
        "Orders are carried out when the turn ends.\n"
        "Click END TURN at the bottom, or press Space. "
        "A turn also ends by itself after 60 seconds.",
        "This bridge is broken. The minion repairs obstacles next to its room: "
        "send it to the room beside the bridge and end the turn; "
        "then point at the bridge and right-click it.",
        "Well done! Now bring the minion back: select it and right-click "
        "the highlighted room.",
        "The minion repairs bridges, clears blocked paths and collects loot.\n"
        "But never let the hero walk into the minion's room: that is game over!",
    ]),
    2: ("Keys", [
        "Send your minion through a door: select it, right-click a lit room "
        "next to it, then end the turn.",
        "Some doors are locked, and only the hero can open them, with a key.\n"
        "Open the TOOLS panel: the button right of END TURN, or press T.",
        "Click the KEY button to take a key.\nKeys and levers cost nothing.",
        "Right-click the highlighted room to drop the key there.\n"
        "Keys cannot go into the hero's room or into your lair.",
        "The hero picks up keys in the rooms he visits. Each key opens one "
        "locked door next to him.\nRight-click a placed key to take it back.",
    ]),
    3: ("Levers", [
        "A lever lies in the dungeon. Heroes love levers: when the hero "
        "pulls one, he expects it to open something.\n"
        "Leave it there and let him find it.",
        "He pulled the lever! Now he expects a blocked path or a broken "
        "bridge to open somewhere.",
        "Make his wish come true: your minion must clear an obstacle the "
        "hero knows, while he still holds the lever.",
        "If he finds the obstacle still closed, he feels fooled "
        "(\"What did that do?\") and loses fun.",
        "If an obstacle opens while he holds no lever, he is puzzled "
        "(\"What the...?\") and loses fun too.",
        "If it opens after he pulled a lever, he is delighted and gains fun. "
        "Watch his mood on the gauge at the top right.",
        "This number shows the levers he carries. Now: select the minion, "
        "move it next to a blocked path or the broken bridge, and right-click it.",
        "Well done! Place levers with the LEVER tool, then open the way for "
        "the hero at the right moment.",
    ]),
    4: ("Your army", [
        "Your gold is shown at the bottom left. Spend it on goblins, orcs "
        "and trolls to fight the hero.\nEvery fight thrills him and gives him experience.",
        "Open the BARRACKS (the button left of END TURN, or press B) and buy two "
        "goblins: 25 gold each.",
        "New units wait in your reserve army, in the room by the entrance. "
        "You may buy two goblins per turn: end the turn.",
        "A new turn: buy two more goblins.",
        "Send them out: click the goblin slot of the reserve to pick units "
        "(Shift+click picks all), then right-click a lit room next to it.",
        "When the hero walks into a room with an army, they fight. Goblins "
        "strike once per round, orcs and trolls twice.",
        "Then the hero strikes back. For each of his blows, click the unit "
        "that must take it.",
        "A goblin dies from one blow. An orc needs two and stays wounded. "
        "A troll heals after each round: it needs two blows in one round.",
        "Trolls only move with at least as many goblins and orcs. Armies "
        "with goblins cannot cross a repaired bridge.",
        "Dead units leave loot, which your minion collects for you.\n"
        "Last task: open the TOOLS and put a key in the highlighted room.",
        "You are ready to defend your dungeon! Keep the hero entertained: "
        "the more fun he has, the more coins he inserts.",
    ]),
    5: ("Traps", [
        "Two armies already guard this dungeon: two trolls and two goblins. "
        "And this hero is grumpy: his fun is low.",
        "A trap costs 25 gold and is set in the room where your minion "
        "stands (not in your lair): open the TOOLS and click TRAP.",
        "A hero who walks into a trap loses 3 to 5 hit points and his next "
        "turn. If he dies while trapped or resting, he feels cheated.",
        "Wear him down, but keep him amused: an angry hero may refuse to "
        "insert a coin when he dies. Good luck, keeper!",
    ]),
}


# A picture beside each page's text: a texture or an animation frame of the
# game (file under assets/), so the page shows what it talks about.
PICTURES = {
    1: ["anim:minion/minion_1.png", "tex:RoomHL.png", "anim:end_turn/end_turn_1.png",
        "anim:repair_bridge_anim/repair_bridge_anim_2.png", "anim:minion/minion_2.png",
        "tex:PlayerStates/Player_Angry.png"],
    2: ["anim:minion/minion_1.png", "anim:key_open_anim/key_open_anim_1.png",
        "anim:key_butt/key_butt_1.png", "tex:PlacedKey.png", "tex:PlayerStates/Player_Enjoyed.png"],
    3: ["tex:PlacedLever.png", "tex:PlayerStates/Player_VeryHappy.png",
        "anim:open_blocked_path_anim/open_blocked_path_anim_1.png",
        "tex:PlayerStates/Player_Angry.png", "tex:PlayerStates/Player_Bored.png",
        "tex:HUD/funbar4.png", "anim:lever_butt/lever_butt_1.png",
        "anim:lever_butt/lever_butt_2.png"],
    4: ["coin", "anim:barracks/barracks_1.png", "tex:Army/Army.png",
        "anim:goblin_unit/goblin_unit_1.png", "tex:Army/GoblinUnit.png", "tex:sword.png",
        "tex:Chooseadefender.png", "tex:Army/OrcUnit.png", "tex:Army/TrollUnit.png",
        "tex:Loot.png", "tex:PlayerStates/Player_VeryHappy.png"],
    5: ["tex:Army/TrollUnit.png", "anim:trap_butt/trap_butt_1.png", "tex:PlacedTrap.png",
        "tex:PlayerStates/Player_Angry.png"],
}


def picture(what, box):
    """The picture of a page, fitted into box (w, h); None if missing."""
    if what == "coin":
        img = C.coin_image(min(box), shine=0.5)
    else:
        kind, rel = what.split(":", 1)
        root = C.TEXTURES if kind == "tex" else C.ANIMATIONS
        path = os.path.join(root, *rel.split("/"))
        if not os.path.isfile(path):
            return None
        img = Image.open(path).convert("RGBA")
    img = img.copy()
    img.thumbnail(box, Image.LANCZOS)
    if img.width < box[0] * 0.6 and img.height < box[1] * 0.6:
        f = min(box[0] * 0.8 / img.width, box[1] * 0.8 / img.height)
        img = img.resize((int(img.width * f), int(img.height * f)), Image.LANCZOS)
    return img


def _hammer(p):
    p.line([(26, 80), (64, 32)], C.INK, width=13)
    p.line([(26, 80), (64, 32)], C.WOOD_LIGHT, width=8)
    p.poly([(48, 14), (82, 40), (70, 54), (36, 28)], fill=C.IRON_LIGHT, outline=C.INK, width=3)


EMBLEMS = {
    1: _hammer,
    2: lambda p: G.draw_key(p, 52, 50, 92),
    3: lambda p: G.draw_lever(p, 50, 56, 90),
    4: lambda p: G.goblin(p, 50, 54, 36),
    5: lambda p: G.draw_trap(p, 46, 54, 86),
}


BODY = (196, 112, PW - 40, PH - 60)
PICTURE = (30, 112, 186, PH - 60)


TITLE_SIZE = min(C.fit_font("Lesson %d: %s" % (n, t), PW - 170, 66, "serif-bold", start=46).size
                 for n, (t, _) in LESSONS.items())


def body_size():
    """One body text size for every page: the largest at which all fit."""
    w, h = BODY[2] - BODY[0], BODY[3] - BODY[1]
    return min(C.fit_wrapped(text, w, h, "serif-bold", start=34)[0].size
               for _, pages in LESSONS.values() for text in pages)


def page(lesson, title, text, index, count, seed, size, pic=None):
    img = Image.new("RGBA", (PW, PH), (0, 0, 0, 0))
    sheet = C.parchment(PW - 8, PH - 8, seed=seed, radius=22)
    img.alpha_composite(sheet, (4, 4))
    d = ImageDraw.Draw(img)
    # header ribbon
    ribbon = C.plaque(PW - 60, 74, fill=(120, 34, 28), border=C.GOLD, radius=16, seed=seed)
    img.alpha_composite(ribbon, (30, 22))
    C.draw_text(img, ((120 + PW - 50) / 2, 59), "Lesson %d: %s" % (lesson, title),
                C.font(TITLE_SIZE, "serif-bold"), fill=C.GOLD_LIGHT, outline=C.INK,
                outline_width=2)
    # the lesson's emblem in a medallion at the left of the ribbon
    big = G.canvas(96, 96)
    p = G.Pen(big)
    p.circle(50, 50, 48, fill=C.INK)
    p.circle(50, 50, 45, fill=C.GOLD)
    p.circle(50, 50, 40, fill=(46, 42, 54))
    emblem = G.Pen(big, box=125, origin=(12 * big.width / 100, 12 * big.width / 100))
    EMBLEMS[lesson](emblem)
    img.alpha_composite(G.finish(big, 96, 96), (22, 11))
    # body text, word-wrapped to the largest size that fits
    box = BODY
    fnt = C.font(size, "serif-bold")
    wrapped = C.wrap_text(text, fnt, box[2] - box[0])
    C.draw_text(img, ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2), wrapped, fnt,
                fill=C.INK_BROWN)
    if pic is not None:
        x0, y0, x1, y1 = PICTURE
        img.alpha_composite(C.drop_shadow(pic, pad=8, blur=4, alpha=110),
                            (int((x0 + x1) / 2 - pic.width / 2 - 8),
                             int((y0 + y1) / 2 - pic.height / 2 - 8)))
    # page number and a small quill mark
    C.draw_text(img, (PW / 2, PH - 32), "page %d of %d" % (index + 1, count),
                C.font(22, "serif-italic"), fill=C.PARCHMENT_EDGE)
    d.line([(60, PH - 52), (PW - 60, PH - 52)], fill=C.rgba(C.PARCHMENT_EDGE, 150), width=2)
    return img


def main():
    size = body_size()
    for n, (title, pages) in LESSONS.items():
        box = (PICTURE[2] - PICTURE[0], PICTURE[3] - PICTURE[1])
        frames = [page(n, title, text, i, len(pages), seed=n * 100 + i, size=size,
                       pic=picture(PICTURES[n][i], box))
                  for i, text in enumerate(pages)]
        C.save_animation("tutorial_%d" % n, frames, 1.0)


if __name__ == "__main__":
    main()
