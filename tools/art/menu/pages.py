"""Menu pages and messages: how to play, credits, the name-entry hint, the
two questions, the achievements and statistics page, the high-score
chart, the pause menu, the welcome note, game over and congratulations.

Each picture is laid out for the place and size the game draws it at; the
numbers the game writes on a picture have their places kept free.
Run with /usr/bin/python3 tools/art/menu/pages.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import ui  # noqa: E402
import world  # noqa: E402
from ui import c  # noqa: E402
from PIL import Image, ImageChops, ImageDraw, ImageFilter  # noqa: E402


class Layout:
    """Maps virtual-screen coordinates (origin at the centre, y up) of a
    picture drawn at `centre` with `size` to its pixels."""

    def __init__(self, centre, size, scale):
        self.cx, self.cy = centre
        self.w, self.h = size
        self.s = scale
        self.W, self.H = int(round(size[0] * scale)), int(round(size[1] * scale))

    def pt(self, x, y):
        return ((x - self.cx + self.w / 2) * self.s,
                (self.cy + self.h / 2 - y) * self.s)

    def len(self, units):
        return units * self.s


def sections_height(sections, fnt, head_fnt, width, gap):
    total = 0
    for head, body in sections:
        if head:
            total += head_fnt.size * 1.2
        lines = c.wrap_text(body, fnt, width).split("\n")
        total += len(lines) * fnt.size * 1.17 + gap * fnt.size
    return total


def draw_sections(img, x, y, width, sections, fnt, head_fnt, gap, ink, head_ink):
    d = ImageDraw.Draw(img)
    for head, body in sections:
        if head:
            d.text((x, y), head, font=head_fnt, fill=c.rgba(head_ink))
            y += head_fnt.size * 1.2
        for line in c.wrap_text(body, fnt, width).split("\n"):
            d.text((x, y), line, font=fnt, fill=c.rgba(ink))
            y += fnt.size * 1.17
        y += gap * fnt.size
    return y


def fit_sections(sections, width, height, face, head_face, start, gap=0.45):
    size = start
    while size > 8:
        fnt = c.font(size, face)
        head = c.font(int(size * 1.05), head_face)
        if sections_height(sections, fnt, head, width, gap) <= height:
            return fnt, head
        size -= 1
    return c.font(8, face), c.font(9, head_face)


# ---------------------------------------------------------------------------

HOW_TO_PLAY = [
    ("Your dungeon, his fun",
     "A hero explores your dungeon, a room a turn. Every coin he puts in "
     "after dying is a point for you."),
    ("Turns",
     "Plan for up to 60 seconds, then press Space: everyone moves one "
     "room."),
    ("Barracks (B)",
     "Goblin 25 gold, orc 60, troll 100. Click a unit in reserve, then "
     "right-click a lit room."),
    ("Tools (T)",
     "Keys and levers are free, a trap costs 25 gold: right-click a room."),
    ("Minion",
     "Click it, then right-click a room or a blocked way. If the hero "
     "reaches it, the game is over."),
    ("Fun",
     "New rooms, keys and fights cheer him; boredom and deaths annoy him. "
     "Happy, he pays on."),
    ("Keys",
     "WASD: scroll. Wheel: zoom. Esc: pause. F: full screen."),
]

# Body text is at least this tall (font size, in screen units of the 1366 x
# 768 window): the page is cut down rather than shrunk below it.
MIN_BODY_UNITS = 13


def make_how_to_play():
    lay = Layout((-350, -110), (354.4, 458.4), 1.4)
    img = ui.parchment_panel(lay.W, lay.H, 60)
    inset = lay.len(18)
    title_f = c.font(int(lay.len(24)), "serif-bold")
    c.draw_text(img, (lay.W / 2, inset + title_f.size * 0.6), "How to play",
                title_f, fill=c.INK_BROWN, shadow=c.PARCHMENT_DARK,
                shadow_offset=(1, 2))
    top = inset + title_f.size * 1.35
    ui.ornament_line(img, top, inset * 1.6, lay.W - inset * 1.6,
                     colour=c.PARCHMENT_EDGE)
    width = lay.W - 2 * inset - lay.len(6)
    height = lay.H - top - inset - lay.len(8)
    fnt, head = fit_sections(HOW_TO_PLAY, width, height, "sans-cond",
                             "serif-cond-bold", int(lay.len(17)), gap=0.3)
    if fnt.size / lay.s < MIN_BODY_UNITS:
        raise SystemExit("how to play: text too long for %d units (%.1f)"
                         % (MIN_BODY_UNITS, fnt.size / lay.s))
    draw_sections(img, inset + lay.len(3), top + lay.len(6), width,
                  HOW_TO_PLAY, fnt, head, 0.3, c.INK_BROWN, c.BLOOD)
    c.save_png(img, c.texture_path("Menu\\HTPPage.png"))
    return fnt.size / lay.s


CREDITS = [
    ("Game design and levels", "The Pennywick team"),
    ("Programming", "The Pennywick team"),
    ("Art and animation", "The Pennywick team"),
    ("Sound and music", "The Pennywick team"),
    ("Testing", "The Pennywick team\nand our friends"),
    ("Developed at", "Orlenby"),
    ("Published by", "Halvane"),
    ("Built with", "SDL2, SDL2_mixer,\nOpenGL and stb_image"),
    ("Lettering", "DejaVu fonts"),
]


def make_credits():
    lay = Layout((-350, -100), (200, 487), 1.4)
    img = ui.parchment_panel(lay.W, lay.H, 61)
    inset = lay.len(14)
    title_f = c.font(int(lay.len(22)), "serif-bold")
    y = inset + lay.len(16)
    c.draw_text(img, (lay.W / 2, y), "Credits", title_f, fill=c.INK_BROWN,
                shadow=c.PARCHMENT_DARK, shadow_offset=(1, 2))
    y += lay.len(20)
    ui.ornament_line(img, y, inset * 1.5, lay.W - inset * 1.5,
                     colour=c.PARCHMENT_EDGE)
    y += lay.len(10)
    role_f = c.font(int(lay.len(10.5)), "serif-bold-italic")
    name_f = c.font(int(lay.len(11.5)), "serif")
    for role, name in CREDITS:
        c.draw_text(img, (lay.W / 2, y), role, role_f, fill=c.BLOOD, anchor="ma")
        y += role_f.size * 1.25
        c.draw_text(img, (lay.W / 2, y), name, name_f, fill=c.INK_BROWN,
                    anchor="ma", spacing=int(name_f.size * 0.2))
        y += name_f.size * (1.2 * (name.count("\n") + 1)) + lay.len(9)
    y += lay.len(4)
    ui.ornament_line(img, y, inset * 1.5, lay.W - inset * 1.5,
                     colour=c.PARCHMENT_EDGE)
    thanks_f = c.font(int(lay.len(13)), "serif-bold-italic")
    c.draw_text(img, (lay.W / 2, y + lay.len(8)), "Thank you\nfor playing!",
                thanks_f, fill=c.INK_BROWN, anchor="ma")
    if y + lay.len(40) > lay.H - inset:
        raise SystemExit("credits do not fit")
    c.save_png(img, c.texture_path("Menu\\CreditsPage.png"))


def make_arrow_keys_hint():
    lay = Layout((0, -265), (280, 60.8), 1.4)
    img = ui.panel(lay.W, lay.H, 62, radius=lay.H // 3)
    f1 = c.font(int(lay.len(14)), "sans-bold")
    f2 = c.font(int(lay.len(11.5)), "sans")
    c.draw_text(img, (lay.W / 2, lay.H * 0.36),
                "\u2191 \u2193  letter    \u2190 \u2192  move", f1,
                fill=c.GOLD_LIGHT, outline=c.INK, outline_width=1)
    c.draw_text(img, (lay.W / 2, lay.H * 0.7),
                "Type your name, then Enter or Play", f2, fill=c.PARCHMENT)
    c.save_png(img, c.texture_path("Menu\\UseArrowKeys.png"))


def question(file_name, title, detail, seed):
    """A dialog picture (712 x 283); its yes and no buttons sit on its
    lower part at y -70, left and right."""
    lay = Layout((0, 0), (712, 283), 1.4)
    img = ui.panel(lay.W, lay.H, seed, alpha=250)
    d = ImageDraw.Draw(img)
    inset = lay.len(16)
    d.rounded_rectangle([inset, inset, lay.W - inset, lay.H - inset],
                        radius=lay.H // 14, outline=c.rgba(c.GOLD_DARK), width=2)
    title_f = c.fit_font(title, lay.len(600), lay.len(44), "serif-bold",
                         start=int(lay.len(40)))
    # a question alone stands in the middle of the space above the buttons
    title_y, line_y = (82, 2) if detail else (66, 14)
    c.draw_text(img, lay.pt(0, title_y), title, title_f, fill=c.GOLD_LIGHT,
                outline=c.INK, outline_width=2, shadow=(0, 0, 0),
                shadow_offset=(2, 3))
    if detail:
        f = c.font(int(lay.len(19)), "serif-italic")
        c.draw_text(img, lay.pt(0, 28), detail, f, fill=c.PARCHMENT)
    ui.ornament_line(img, lay.pt(0, line_y)[1], lay.len(200), lay.W - lay.len(200))
    c.save_png(img, c.texture_path(file_name))


def make_questions():
    # asked both on the main menu (leaving the game) and in the pause menu
    # (leaving the level for the menu): the question alone fits both
    question("ExitWindow.png", "Do you really want to leave?", None, 63)
    question("DeleteConfirm.png", "Delete this saved game?",
             "Its progress and achievements will be lost for good.", 64)


# ---------------------------------------------------------------------------
# Achievements and statistics page (full screen). The game writes the five
# statistics numbers at x -335 (the whole part of the average at -364) and
# scrolls the achievement pictures in a column at x 75.


def decimal_point(img, baseline_centre, core, rim):
    """A round white point with the glyphs' dark rim whose white part rests
    on the baseline at baseline_centre; drawn 8 times larger and reduced so
    it stays round at its few pixels."""
    k = 8
    r_out = core / 2 + rim
    size = int(math.ceil(r_out * 2 + 4))
    x, y = baseline_centre
    y -= core / 2  # centre of the point
    ox, oy = int(x - size / 2), int(y - size / 2)
    big = c.new_image(size * k, size * k)
    d = ImageDraw.Draw(big)
    cx, cy = (x - ox) * k, (y - oy) * k
    d.ellipse([cx - r_out * k, cy - r_out * k, cx + r_out * k, cy + r_out * k],
              fill=(20, 16, 14, 255))
    r_in = core / 2 * k
    d.ellipse([cx - r_in, cy - r_in, cx + r_in, cy + r_in], fill=c.rgba(c.WHITE))
    img.alpha_composite(big.resize((size, size), Image.LANCZOS), (ox, oy))


def make_achievements_page():
    lay = Layout((0, 0), (1366, 768), 1.0)
    img = c.new_image(lay.W, lay.H, (10, 8, 12, 238))
    img = c.vignette(img, 0.8)
    # statistics panel
    px0, py0 = lay.pt(-650, 300)
    px1, py1 = lay.pt(-175, -235)
    p = ui.panel(int(px1 - px0), int(py1 - py0), 70, title="Statistics",
                 title_size=40, alpha=245)
    img.alpha_composite(p, (int(px0), int(py0)))
    label_f = c.font(24, "serif-bold")
    small_f = c.font(15, "serif-italic")
    rows = [(155, "Games played", None), (40, "Coins over", "all games"),
            (-66, "Average coins", "per game"), (-178, "Best score", None)]
    for y, label, second in rows:
        # one column of wells, wide enough for an average of several digits
        rx = -385
        x, yy = lay.pt(rx, y)
        if second:
            c.draw_text(img, (x, yy - 11), label, label_f, fill=c.PARCHMENT, anchor="rm")
            c.draw_text(img, (x, yy + 15), second, small_f, fill=c.PARCHMENT_DARK, anchor="rm")
        else:
            c.draw_text(img, (x, yy), label, label_f, fill=c.PARCHMENT, anchor="rm")
        # a dark well behind the number
        wx0, wy0 = lay.pt(rx + 5, y + 30)
        wx1, wy1 = lay.pt(-195, y - 30)
        ImageDraw.Draw(img).rounded_rectangle(
            [wx0, wy0, wx1, wy1], radius=10, fill=(8, 6, 6, 240),
            outline=c.rgba(c.GOLD_DARK), width=2)
    # The decimal point between the whole part (last glyph centred at -364)
    # and the thousandths (first glyph at -335.2): both rows are 49.6 high
    # around y -66 and their digits keep within 0.70 of a 28.8 wide glyph,
    # which leaves about 11 units between the white of the two digits at
    # x -349.6. The point sits there on the digits' baseline (where their
    # white ends, 0.88 of the glyph height down), round, with air both sides.
    decimal_point(img, lay.pt(-349.6, -66 + 24.8 - 49.6 * 0.88), core=4.6, rim=1.0)
    # the column the achievement pictures scroll in
    cx0, cy0 = lay.pt(75 - 140, 384)
    cx1, cy1 = lay.pt(75 + 140, -384)
    col = c.vertical_gradient(int(cx1 - cx0), int(cy1 - cy0), (20, 16, 14), (20, 16, 14))
    col.putalpha(150)
    img.alpha_composite(col, (int(cx0), 0))
    d = ImageDraw.Draw(img)
    for x in (cx0, cx1):
        d.line([(x, 0), (x, lay.H)], fill=c.rgba(c.GOLD_DARK), width=3)
    # title and help on the right
    hx0, hy0 = lay.pt(255, 330)
    hx1, hy1 = lay.pt(650, -10)
    img.alpha_composite(ui.panel(int(hx1 - hx0), int(hy1 - hy0), 71, alpha=235),
                        (int(hx0), int(hy0)))
    tx, ty = lay.pt(452, 270)
    c.draw_text(img, (tx, ty), "Achievements", c.font(42, "serif-bold"),
                fill=c.GOLD_LIGHT, outline=c.INK, outline_width=2,
                shadow=(0, 0, 0), shadow_offset=(3, 4), glow=c.TORCH, glow_radius=8)
    ui.ornament_line(img, ty + 40, tx - 160, tx + 160)
    help_f = c.font(21, "serif")
    lines = ["Bright pictures are won,", "dark ones still wait for you.", "",
             "Scroll the list with", "the mouse wheel.", "", "Esc or Back returns."]
    c.draw_text(img, (tx, ty + 170), "\n".join(lines), help_f, fill=c.PARCHMENT,
                spacing=8)
    # the back button lies beneath this page: leave a window open for it
    bx0, by0 = lay.pt(535 - 100, -325 + 32)
    bx1, by1 = lay.pt(535 + 100, -325 - 32)
    mask = Image.new("L", img.size, 255)
    ImageDraw.Draw(mask).rounded_rectangle([bx0, by0, bx1, by1], radius=18, fill=0)
    img.putalpha(ImageChops.multiply(img.getchannel("A"), mask))
    c.save_png(img, c.texture_path("More_achievements.png"))


# ---------------------------------------------------------------------------
# High-score chart (300 x 300 at (-390, -68)). The game draws ten rows of
# names at x -500 and scores at x -340 from y 50 down by 28, beneath this
# picture, with an opaque dark backing under the rows: the rows' place
# stays see-through here, with warm stripes that read solid over the
# backing. Ranks stand in their own column left of the names, clear of the
# frame.


def make_highscore_chart():
    lay = Layout((-390, -68), (300, 300), 2.0)
    img = c.new_image(lay.W, lay.H)
    d = ImageDraw.Draw(img)
    rank_f = c.font(26, "sans-cond-bold")
    for i in range(10):
        y = 50 - 28 * i
        x0, y0 = lay.pt(-540 + 7, y + 14)
        x1, y1 = lay.pt(-240 - 7, y - 14)
        a = 70 if i % 2 == 0 else 38
        colour = c.GOLD if i < 3 else c.PARCHMENT
        d.rounded_rectangle([x0, y0 + 1, x1, y1 - 1], radius=6, fill=c.rgba(colour, a))
        rx, ry = lay.pt(-521, y)
        c.draw_text(img, (rx, ry), str(i + 1), rank_f,
                    fill=(c.GOLD_LIGHT if i < 3 else c.PARCHMENT), outline=c.INK,
                    outline_width=2)
    # frame
    d.rounded_rectangle([2, 2, lay.W - 3, lay.H - 3], radius=18,
                        outline=c.rgba(c.GOLD_DARK), width=8)
    d.rounded_rectangle([6, 6, lay.W - 7, lay.H - 7], radius=15,
                        outline=c.rgba(c.GOLD), width=3)
    # header bar above the first row: the column names, nearly as large as
    # the rows' letters
    bx0, by0 = lay.pt(-540, 82)
    bx1, by1 = lay.pt(-240, 65)
    d.rounded_rectangle([bx0, by0, bx1, by1 + 4], radius=14, fill=c.rgba(c.STONE_DARK, 255))
    d.rounded_rectangle([bx0 + 2, by0 + 2, bx1 - 2, by1 + 2], radius=12,
                        outline=c.rgba(c.GOLD), width=3)
    cy = (by0 + by1) / 2 + 2
    head = c.font(31, "serif-bold")
    c.draw_text(img, (lay.pt(-472, 0)[0], cy), "Name", head, fill=c.GOLD_LIGHT,
                outline=c.INK, outline_width=2)
    c.draw_text(img, (lay.pt(-312, 0)[0], cy), "Coins", head, fill=c.GOLD_LIGHT,
                outline=c.INK, outline_width=2)
    c.save_png(img, c.texture_path("Highscores_chart.png"))


# ---------------------------------------------------------------------------
# Pause menu background (600 x 500 at (0, 25)); buttons at y 100 and -140,
# the sound and screen toggles at (-50, -20) and (50, -20).


def make_pause():
    lay = Layout((0, 25), (600, 500), 1.4)
    img = ui.panel(lay.W, lay.H, 80, alpha=248)
    d = ImageDraw.Draw(img)
    inset = lay.len(14)
    d.rounded_rectangle([inset, inset, lay.W - inset, lay.H - inset],
                        radius=lay.len(26), outline=c.rgba(c.GOLD_DARK), width=2)
    tx, ty = lay.pt(0, 200)
    c.draw_text(img, (tx, ty), "Paused", c.font(int(lay.len(52)), "serif-bold"),
                fill=c.GOLD_LIGHT, outline=c.INK, outline_width=2,
                shadow=(0, 0, 0), shadow_offset=(3, 4), glow=c.TORCH, glow_radius=10)
    ui.ornament_line(img, lay.pt(0, 158)[1], lay.len(150), lay.W - lay.len(150))
    lf = c.font(int(lay.len(14)), "sans-bold")
    c.draw_text(img, lay.pt(-50, -68), "Sound", lf, fill=c.PARCHMENT)
    c.draw_text(img, lay.pt(50, -68), "Screen", lf, fill=c.PARCHMENT)
    hf = c.font(int(lay.len(14)), "serif-italic")
    c.draw_text(img, lay.pt(0, -198), "Esc to go back to the game", hf,
                fill=c.PARCHMENT_DARK)
    c.save_png(img, c.texture_path("PauseBG.png"))


# ---------------------------------------------------------------------------
# Welcome note (250 x 300 at the centre) shown when the first real level
# starts after the tutorials. The "okay" button (75 x 30 at (0, -120)) is
# drawn beneath the note, so the note leaves a window open for it.


def make_welcome():
    lay = Layout((0, 0), (250, 300), 1.4)
    img = ui.parchment_panel(lay.W, lay.H, 90)
    c.draw_text(img, lay.pt(0, 118), "Welcome!", c.font(int(lay.len(28)), "serif-bold"),
                fill=c.INK_BROWN, shadow=c.PARCHMENT_DARK, shadow_offset=(1, 2))
    ui.ornament_line(img, lay.pt(0, 98)[1], lay.len(40), lay.W - lay.len(40),
                     colour=c.PARCHMENT_EDGE)
    text = ("The tutorials are over: from now on the dungeon is yours. "
            "Keep the hero having fun, and every coin he puts in the "
            "machine is a point for you. Good luck, keeper!")
    box = lay.pt(-100, 88) + lay.pt(100, -92)
    c.draw_text_fit(img, box, text, face="serif", fill=c.INK_BROWN, wrap=True,
                    start=int(lay.len(15)))
    # window for the okay button
    hx0, hy0 = lay.pt(-44, -102)
    hx1, hy1 = lay.pt(44, -138)
    mask = Image.new("L", img.size, 255)
    ImageDraw.Draw(mask).rounded_rectangle([hx0, hy0, hx1, hy1], radius=lay.len(8), fill=0)
    img.putalpha(Image.composite(img.getchannel("A"), mask, mask))
    ImageDraw.Draw(img).rounded_rectangle([hx0 - 3, hy0 - 3, hx1 + 3, hy1 + 3],
                                          radius=lay.len(9), outline=c.rgba(c.GOLD_DARK), width=4)
    c.save_png(img, c.texture_path("Wellcome.png"))


# ---------------------------------------------------------------------------
# Full-screen messages


def dungeon_backdrop(seed, light):
    lay = Layout((0, 0), (1366, 768), 1.0)
    wall = c.stone_wall(lay.W, lay.H, seed, block=(120, 60), base=c.shade(c.STONE, 0.8))
    glow = c.radial_glow(lay.W, lay.H, light, (lay.W / 2, lay.H * 0.4), lay.W * 0.55, 0.55)
    wall.alpha_composite(glow)
    dark = c.new_image(lay.W, lay.H, (0, 0, 0, 90))
    wall.alpha_composite(dark)
    return c.vignette(wall, 0.9), lay


def crying_face(size):
    """A big sad hero face; returns the image and its left and right eye
    centres in its own pixels."""
    W = 128
    k = 4
    big = c.new_image(W * k, W * k)
    d = ImageDraw.Draw(big)

    def e(box, fill, outline=c.INK, width=3):
        d.ellipse([v * k for v in box], fill=c.rgba(fill), outline=c.rgba(outline), width=width * k)

    world.hero_head(d, k, c.mix(c.SKIN, (150, 160, 190), 0.25))
    # sad brows and closed, crying eyes
    d.line([(32 * k, 61 * k), (52 * k, 57 * k)], fill=c.rgba(c.INK), width=4 * k)
    d.line([(96 * k, 61 * k), (76 * k, 57 * k)], fill=c.rgba(c.INK), width=4 * k)
    d.arc([32 * k, 60 * k, 52 * k, 76 * k], 200, 340, fill=c.rgba(c.INK), width=4 * k)
    d.arc([76 * k, 60 * k, 96 * k, 76 * k], 200, 340, fill=c.rgba(c.INK), width=4 * k)
    for x in (42, 86):
        d.line([(x * k, 70 * k), ((x - 2) * k, 96 * k)], fill=c.rgba((120, 180, 255, 200)), width=4 * k)
    d.arc([44 * k, 92 * k, 84 * k, 114 * k], 200, 340, fill=c.rgba(c.INK), width=4 * k)
    img = big.resize((size, size), Image.LANCZOS)
    f = size / W
    return img, (42 * f, 66 * f), (86 * f, 66 * f)


def make_game_over():
    img, lay = dungeon_backdrop(100, c.BLOOD)
    # two crying heroes; the tear emitters sit on an eye of each
    size = 210
    face, left_eye, right_eye = crying_face(size)
    for ex, ey in (lay.pt(-456, 199), lay.pt(583, 196)):
        img.alpha_composite(c.drop_shadow(face, pad=20),
                            (int(ex - right_eye[0] - 20), int(ey - right_eye[1] - 20)))
    c.draw_text(img, lay.pt(0, 250), "GAME OVER", c.font(96, "serif-bold"),
                fill=c.RED, outline=c.INK, outline_width=4, shadow=(0, 0, 0),
                shadow_offset=(4, 6), glow=c.EMBER, glow_radius=14)
    c.draw_text(img, lay.pt(0, 140), "The hero's adventure in your dungeon is over.",
                c.font(34, "serif-italic"), fill=c.PARCHMENT, shadow=(0, 0, 0))
    # the level number is written at (-110, -35) and the coins at (120, -35)
    bar = ui.panel(560, 110, 101, alpha=235)
    c.paste_centered(img, bar, lay.pt(0, -35))
    lf = c.font(34, "serif-bold")
    c.draw_text(img, lay.pt(-137, -35), "Level", lf, fill=c.GOLD_LIGHT, anchor="rm",
                outline=c.INK, outline_width=1)
    c.draw_text(img, lay.pt(93, -35), "Coins", lf, fill=c.GOLD_LIGHT, anchor="rm",
                outline=c.INK, outline_width=1)
    coin = c.coin_image(44, shine=0.5)
    c.paste_centered(img, coin, lay.pt(-42, -35))
    c.draw_text(img, lay.pt(0, -118), "Your coins go into the high-score chart.",
                c.font(26, "serif-italic"), fill=c.PARCHMENT_DARK, shadow=(0, 0, 0))
    c.draw_text(img, lay.pt(0, -190), "Press M to return to the main menu",
                c.font(36, "serif-bold"), fill=c.GOLD_LIGHT, outline=c.INK,
                outline_width=2, shadow=(0, 0, 0), shadow_offset=(2, 3))
    c.save_png(img, c.texture_path("GameOver.png"))


def make_congratulations():
    img, lay = dungeon_backdrop(110, c.GOLD)
    # a shower of coins around the title
    import random
    rng = random.Random(7)
    for _ in range(46):
        d = rng.randint(24, 64)
        x = rng.uniform(40, 1326)
        y = rng.uniform(30, 740)
        if 260 < x < 1100 and 90 < y < 620:
            continue
        coin = c.coin_image(d, shine=rng.uniform(0, 0.7)).rotate(rng.uniform(0, 360), resample=Image.BICUBIC)
        c.paste_centered(img, coin, (x, y))
    c.draw_text(img, lay.pt(0, 240), "Congratulations!", c.font(100, "serif-bold"),
                fill=c.GOLD_LIGHT, outline=c.INK, outline_width=4, shadow=(0, 0, 0),
                shadow_offset=(4, 6), glow=c.TORCH, glow_radius=14)
    c.draw_text(img, lay.pt(0, 120),
                "The hero has explored your whole dungeon\nand loved every room of it.",
                c.font(36, "serif-italic"), fill=c.PARCHMENT, shadow=(0, 0, 0), spacing=10)
    c.draw_text(img, lay.pt(0, 20), "Your score has been entered in the high scores.",
                c.font(26, "serif"), fill=c.PARCHMENT_DARK, shadow=(0, 0, 0))
    # the coins earned are written at (-210, -140)
    bar = ui.panel(560, 100, 111, alpha=235)
    c.paste_centered(img, bar, lay.pt(-240, -140))
    c.draw_text(img, lay.pt(-240, -140), "Coins earned", c.font(36, "serif-bold"),
                fill=c.GOLD_LIGHT, anchor="rm", outline=c.INK, outline_width=1)
    c.draw_text(img, lay.pt(0, -260), "Press M to return to the main menu",
                c.font(36, "serif-bold"), fill=c.GOLD_LIGHT, outline=c.INK,
                outline_width=2, shadow=(0, 0, 0), shadow_offset=(2, 3))
    c.save_png(img, c.texture_path("CongratScreen.png"))


def main():
    print("how-to-play text height: %.1f units" % make_how_to_play())
    make_credits()
    make_arrow_keys_hint()
    make_questions()
    make_achievements_page()
    make_highscore_chart()
    make_pause()
    make_welcome()
    make_game_over()
    make_congratulations()


if __name__ == "__main__":
    main()
