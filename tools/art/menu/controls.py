"""Menu and HUD controls: buttons, toggles, save-slot cards, the pointer
and the two bitmap glyph sheets.

Writes frame animations under assets/animations/ with their data files.
Run with /usr/bin/python3 tools/art/menu/controls.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import ui  # noqa: E402
from ui import c, px  # noqa: E402
from PIL import Image, ImageDraw, ImageFilter  # noqa: E402

# name, label, size on the virtual screen (largest size it is drawn at)
BUTTONS = [
    ("play_butt", "Play", (400, 74)),
    ("htp_butt", "How to play", (400, 74)),
    ("credits_butt", "Credits", (400, 74)),
    ("achievement_butt", "High scores", (400, 74)),
    ("exit_butt", "Exit", (300, 55.5)),
    ("back_butt", "Back", (300, 55.5)),
    ("more_stats", "Statistics", (300, 55.5)),
    ("resume_butt", "Resume", (358.8, 66)),
    ("back_menu", "Main menu", (358.8, 66)),
]

# The pause menu's buttons react to 0.63 of their height as well.
SHORT = {"resume_butt", "back_menu"}


def make_buttons():
    # buttons drawn side by side share one size of lettering
    groups = {}
    for name, label, size in BUTTONS:
        groups.setdefault((size, name in SHORT), []).append(label)
    text_px = {key: ui.common_text_px(labels, key[0], plaque_height=0.6 if key[1] else None)
               for key, labels in groups.items()}
    for i, (name, label, size) in enumerate(BUTTONS):
        short = name in SHORT
        frames = ui.button_frames(label, size, seed=10 + i, text_px=text_px[(size, short)],
                                  plaque_height=0.6 if short else None)
        c.save_animation(name, frames, 0.1)
    # The dialog's answers: green-tinted yes, red-tinted no.
    c.save_animation("yes_butt", ui.button_frames(
        "Yes", (282, 53), seed=30, fill=c.GREEN_DARK), 0.1)
    c.save_animation("no_butt", ui.button_frames(
        "No", (282, 53), seed=31, fill=c.shade(c.BLOOD, 0.8)), 0.1)


# ---------------------------------------------------------------------------
# Round toggles


def round_button(d_px, hovered, seed):
    img = c.new_image(d_px, d_px)
    s = 4
    big = c.new_image(d_px * s, d_px * s)
    bd = ImageDraw.Draw(big)
    D = d_px * s
    rim = c.GOLD_LIGHT if hovered else c.GOLD
    bd.ellipse([s * 2, s * 2, D - s * 2, D - s * 2], fill=c.rgba(c.shade(rim, 0.5)))
    bd.ellipse([s * 4, s * 3, D - s * 4, D - s * 5], fill=c.rgba(rim))
    inner = D * 0.09
    body = ui.hover_colour(c.STONE) if hovered else c.STONE
    grad = c.vertical_gradient(D, D, c.shade(body, 1.25), c.shade(body, 0.7))
    mask = Image.new("L", (D, D), 0)
    ImageDraw.Draw(mask).ellipse([inner, inner, D - inner, D - inner], fill=255)
    big.paste(grad, (0, 0), mask)
    img = big.resize((d_px, d_px), Image.LANCZOS)
    return img


def speaker(img, on, hovered):
    w = img.width
    s = 4
    big = c.new_image(w * s, w * s)
    d = ImageDraw.Draw(big)
    W = w * s
    col = c.rgba(c.WHITE if hovered else c.PARCHMENT)
    cx, cy = W * 0.42, W * 0.5
    d.rectangle([cx - W * 0.17, cy - W * 0.09, cx - W * 0.06, cy + W * 0.09], fill=col)
    d.polygon([(cx - W * 0.07, cy - W * 0.09), (cx + W * 0.08, cy - W * 0.22),
               (cx + W * 0.08, cy + W * 0.22), (cx - W * 0.07, cy + W * 0.09)], fill=col)
    if on:
        for r in (0.14, 0.23):
            box = [cx + W * 0.02 - W * r, cy - W * r, cx + W * 0.02 + W * r, cy + W * r]
            d.arc(box, -45, 45, fill=col, width=int(W * 0.04))
    else:
        red = c.rgba(c.RED if not hovered else (255, 80, 70))
        x0, x1 = cx + W * 0.14, cx + W * 0.32
        y0, y1 = cy - W * 0.1, cy + W * 0.1
        d.line([(x0, y0), (x1, y1)], fill=red, width=int(W * 0.05))
        d.line([(x0, y1), (x1, y0)], fill=red, width=int(W * 0.05))
    img.alpha_composite(big.resize((w, w), Image.LANCZOS))


def make_sound_toggles():
    size = px(100)  # the pause menu draws it at 100 x 100
    for name, on in (("sound_yes", True), ("sound_no", False)):
        frames = []
        for hovered in (False, True):
            img = round_button(size, hovered, 40)
            speaker(img, on, hovered)
            # keep the picture inside the part of the square that reacts
            # (0.63 of its width, and of its height in the pause menu)
            frame = c.new_image(size, size)
            small = img.resize((int(size * 0.62), int(size * 0.62)), Image.LANCZOS)
            c.paste_centered(frame, small, (size / 2, size / 2))
            frames.append(frame)
        c.save_animation(name, frames, 0.1)


def screen_icon(img, box, full, colour):
    x0, y0, x1, y1 = box
    d = ImageDraw.Draw(img)
    lw = max(2, int((x1 - x0) / 14))
    col = c.rgba(colour)
    if full:
        # four corner arrows pointing outwards
        d.rectangle([x0 + lw * 3, y0 + lw * 3, x1 - lw * 3, y1 - lw * 3],
                    outline=col, width=lw)
        L = (x1 - x0) * 0.28
        for (cx, cy, sx, sy) in ((x0, y0, 1, 1), (x1, y0, -1, 1),
                                 (x0, y1, 1, -1), (x1, y1, -1, -1)):
            d.line([(cx, cy), (cx + sx * L, cy)], fill=col, width=lw)
            d.line([(cx, cy), (cx, cy + sy * L)], fill=col, width=lw)
    else:
        # a small window with a title bar
        ix0, iy0 = x0 + (x1 - x0) * 0.12, y0 + (y1 - y0) * 0.15
        ix1, iy1 = x1 - (x1 - x0) * 0.12, y1 - (y1 - y0) * 0.15
        d.rectangle([ix0, iy0, ix1, iy1], outline=col, width=lw)
        d.rectangle([ix0, iy0, ix1, iy0 + (iy1 - iy0) * 0.25], fill=col)


def make_screen_toggles():
    w, h = px(128), px(64)
    for name, full, label in (("fullscreen", True, "Full screen"),
                              ("windowed", False, "Window")):
        frames = []
        for hovered in (False, True):
            img = c.new_image(w, h)
            pw, ph = int(w * 0.62), int(h * 0.62)
            fill = ui.hover_colour(c.STONE) if hovered else c.STONE
            rim = c.GOLD_LIGHT if hovered else c.GOLD
            p = c.plaque(pw, ph, fill=fill, border=rim, radius=ph // 4,
                         border_width=max(3, ph // 16), seed=41)
            c.paste_centered(img, p, (w / 2, h / 2))
            x0 = (w - pw) / 2
            y0 = (h - ph) / 2
            col = c.WHITE if hovered else c.PARCHMENT
            # a small icon on top; the label takes the rest of the plaque
            # and is as large as its width allows
            screen_icon(img, (x0 + pw * 0.38, y0 + ph * 0.11, x0 + pw * 0.62,
                              y0 + ph * 0.36), full, col)
            c.draw_text_fit(img, (x0 + pw * 0.05, y0 + ph * 0.38,
                                  x0 + pw * 0.95, y0 + ph * 0.92), label,
                            face="sans-cond-bold", fill=col, outline=c.INK,
                            outline_width=2, start=80)
            frames.append(img)
        c.save_animation(name, frames, 0.1)


# ---------------------------------------------------------------------------
# Save-slot cards (209.6 x 379.2, texts drawn on them by the menu)

CARD = (209.6, 379.2)


def card_point(x, y):
    """Card-relative virtual units (y up, centre origin) to pixels."""
    w, h = px(CARD[0]), px(CARD[1])
    return w / 2 + x * ui.SCALE, h / 2 - y * ui.SCALE


def slot_card(exists, hovered):
    w, h = px(CARD[0]), px(CARD[1])
    card = ui.parchment_panel(w, h, 50 if exists else 51)
    if hovered:
        glow = c.new_image(w, h)
        d = ImageDraw.Draw(glow)
        d.rounded_rectangle([2, 2, w - 3, h - 3], radius=w // 16,
                            outline=c.rgba(c.GOLD_LIGHT), width=6)
        glow = glow.filter(ImageFilter.GaussianBlur(3))
        card.alpha_composite(glow)
        ImageDraw.Draw(card).rounded_rectangle(
            [3, 3, w - 4, h - 4], radius=w // 16,
            outline=c.rgba(c.GOLD_LIGHT), width=3)
    label_f = c.font(px(15), "serif-bold")
    ink = c.INK_BROWN
    # name line: the menu writes the keeper's three letters at y 80, 31
    # high, with the caret under one of them from y 64 to 61: the line runs
    # just below the caret
    nx0, ny = card_point(-36, 57)
    nx1, _ = card_point(28, 57)
    d = ImageDraw.Draw(card)
    # The menu writes the name, level and coins in blue ink: the card's
    # writing places are drawn in the same ink, as a form filled in by hand.
    blue_ink = (26, 38, 120)
    d.line([(nx0, ny), (nx1, ny)], fill=c.rgba(blue_ink, 200), width=3)
    lx, ly = card_point(0, 112)
    c.draw_text(card, (lx - px(30), ly), "Keeper", label_f, fill=ink)
    if exists:
        # emblem: a stack of coins in front of a small gate
        ex, ey = card_point(0, 5)
        gate_w, gate_h = px(70), px(80)
        gate = c.new_image(gate_w, gate_h)
        gd = ImageDraw.Draw(gate)
        gd.rounded_rectangle([0, 0, gate_w - 1, gate_h + gate_w // 2],
                             radius=gate_w // 2, fill=c.rgba(c.STONE_DARK))
        for i in range(1, 4):
            x = gate_w * i / 4
            gd.line([(x, 6), (x, gate_h)], fill=c.rgba(c.IRON_LIGHT), width=3)
        gd.line([(4, gate_h * 0.5), (gate_w - 4, gate_h * 0.5)],
                fill=c.rgba(c.IRON_LIGHT), width=3)
        c.paste_centered(card, gate, (ex, ey))
        coin = c.coin_image(px(34), shine=0.4)
        for k in range(3):
            c.paste_centered(card, coin, (ex + px(22), ey + px(30) - k * px(9)))
        for text, y in (("Level", -78), ("Coins", -158)):
            tx, ty = card_point(-16, y)
            c.draw_text(card, (tx, ty), text, label_f, fill=ink, anchor="rm")
            # a pale blue field ruled in the card's blue ink, where the menu
            # writes the value
            bx0, by0 = card_point(-12, y + 19)
            bx1, by1 = card_point(62, y - 19)
            d2 = ImageDraw.Draw(card)
            d2.rounded_rectangle([bx0, by0, bx1, by1], radius=8,
                                 fill=c.rgba((222, 230, 246), 235),
                                 outline=c.rgba(blue_ink, 220), width=3)
            d2.line([(bx0 + 6, by1 - 7), (bx1 - 6, by1 - 7)],
                    fill=c.rgba(blue_ink, 90), width=1)
    else:
        cx, cy = card_point(0, 0)
        c.draw_text(card, (cx, cy - px(18)), "Empty\nslot",
                    c.font(px(30), "serif-bold"), fill=ink, spacing=px(4))
        c.draw_text(card, card_point(0, -70), "Click to start\na new game",
                    c.font(px(15), "serif-italic"), fill=ink, spacing=px(3))
        # a pale coin slot
        sx, sy = card_point(0, -140)
        ImageDraw.Draw(card).rounded_rectangle(
            [sx - px(30), sy - px(6), sx + px(30), sy + px(6)], radius=px(6),
            fill=c.rgba(c.INK_BROWN, 150))
    return card


def make_slot_cards():
    c.save_animation("file_exist", [slot_card(True, False),
                                    slot_card(True, True)], 0.1)
    c.save_animation("file_no_exist", [slot_card(False, False),
                                       slot_card(False, True)], 0.1)
    # the ribbon on a saved card's corner: 0 resume, 1 new game
    w, h = px(180), px(60)
    frames = []
    for label, colour in (("Resume", c.GREEN_DARK), ("New game", c.BLOOD)):
        img = c.new_image(w, h)
        d = ImageDraw.Draw(img)
        # the ribbon keeps to the middle of its box, so that the middle
        # slot's ribbon ends well before the next card
        notch = h * 0.35
        a, b = w * 0.13, w * 0.87
        d.polygon([(a, h * 0.12), (b, h * 0.12), (b - notch, h * 0.5),
                   (b, h * 0.88), (a, h * 0.88), (a + notch, h * 0.5)],
                  fill=c.rgba(c.shade(colour, 0.6)))
        d.polygon([(a + 4, h * 0.18), (b - 4, h * 0.18), (b - notch - 2, h * 0.5),
                   (b - 4, h * 0.82), (a + 4, h * 0.82), (a + notch + 2, h * 0.5)],
                  fill=c.rgba(colour))
        d.line([(a + notch + 4, h * 0.24), (b - notch - 4, h * 0.24)],
               fill=c.rgba(c.GOLD, 200), width=2)
        d.line([(a + notch + 4, h * 0.76), (b - notch - 4, h * 0.76)],
               fill=c.rgba(c.GOLD, 200), width=2)
        c.draw_text_fit(img, (a + notch + 2, h * 0.25, b - notch - 2, h * 0.75),
                        label, face="serif-bold", fill=c.GOLD_LIGHT,
                        outline=c.INK, outline_width=1, start=60)
        frames.append(img)
    c.save_animation("resume_newgame", frames, 0.1)


# ---------------------------------------------------------------------------
# Pointer: drawn centred on the mouse, so the tip sits at the picture's
# centre and the body lies in the lower right quarter.


def pointer_shape(big, s, fill, edge):
    d = ImageDraw.Draw(big)
    W = big.width
    cx = cy = W / 2
    L = W * 0.44
    pts = [(0, 0), (0, L * 0.95), (L * 0.26, L * 0.72), (L * 0.44, L * 1.05),
           (L * 0.6, L * 0.97), (L * 0.43, L * 0.65), (L * 0.75, L * 0.62)]
    pts = [(cx + x, cy + y) for x, y in pts]
    d.polygon(pts, fill=c.rgba(edge))
    # inner body, inset
    inner = []
    ccx = sum(p[0] for p in pts) / len(pts)
    ccy = sum(p[1] for p in pts) / len(pts)
    for x, y in pts:
        inner.append((x + (ccx - x) * 0.2, y + (ccy - y) * 0.2))
    d.polygon(inner, fill=c.rgba(fill))
    d.line([inner[0], inner[1]], fill=c.rgba(c.shade(fill, 1.3)), width=s * 2)


def make_cursor():
    size = 96
    s = 4
    frames = []
    for kind in range(3):
        big = c.new_image(size * s, size * s)
        fill = (c.GOLD, c.GOLD_LIGHT, c.shade(c.GOLD, 0.8))[kind]
        pointer_shape(big, s, fill, c.INK)
        img = big.resize((size, size), Image.LANCZOS)
        img = c.drop_shadow(img, offset=(2, 3), blur=2, alpha=120)
        d = ImageDraw.Draw(img)
        if kind == 1:
            # a bright spark at the tip: something here can be clicked
            glow = c.radial_glow(size, size, c.GOLD_LIGHT, (size / 2, size / 2),
                                 size * 0.22, 0.9)
            img.alpha_composite(glow)
            for a in range(0, 360, 45):
                r0, r1 = size * 0.06, size * (0.16 if a % 90 == 0 else 0.11)
                x, y = math.cos(math.radians(a)), math.sin(math.radians(a))
                d.line([(size / 2 + x * r0, size / 2 + y * r0),
                        (size / 2 + x * r1, size / 2 + y * r1)],
                       fill=c.rgba(c.WHITE), width=2)
        elif kind == 2:
            # a red "no" sign beside the tip: not possible here
            cx, cy, r = size * 0.7, size * 0.32, size * 0.15
            big2 = c.new_image(size * s, size * s)
            d2 = ImageDraw.Draw(big2)
            d2.ellipse([(cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s],
                       fill=c.rgba(c.WHITE), outline=c.rgba(c.RED), width=int(r * s * 0.3))
            k = r * 0.62
            d2.line([((cx - k) * s, (cy + k) * s), ((cx + k) * s, (cy - k) * s)],
                    fill=c.rgba(c.RED), width=int(r * s * 0.3))
            img.alpha_composite(big2.resize((size, size), Image.LANCZOS))
        frames.append(img)
    c.save_animation("cursor", frames, 0.1)


# ---------------------------------------------------------------------------
# Glyph sheets. Text lays glyphs 0.85 of their width apart, so each glyph
# keeps within about 0.86 of its cell; a dark rim keeps tinted text legible.
# Digits keep within 0.70 of their cell: that leaves them air in a row, and
# room for a decimal point where a number is written one whole glyph to the
# right of another (the average on the statistics page).

GLYPH_W, GLYPH_H = 64, 96
DIGIT_W = 0.70
RIM = 3.2  # the dark rim around every glyph, in pixels of the cell


def bar_glyph(centre_y, bar_h, width):
    """The minus: a rounded bar with the glyphs' rim. It doubles as the caret
    drawn half a cell below a typed letter, so it stays thin and a little
    under the middle of the cell: half a cell lower it clears the letter."""
    s = 4
    W, H = GLYPH_W * s, GLYPH_H * s
    big = c.new_image(W, H)
    d = ImageDraw.Draw(big)
    half_w, half_h = W * width / 2, H * bar_h / 2
    cy = H * centre_y
    r = RIM * s
    d.rounded_rectangle([W / 2 - half_w - r, cy - half_h - r, W / 2 + half_w + r, cy + half_h + r],
                        radius=half_h + r, fill=(20, 16, 14, 255))
    d.rounded_rectangle([W / 2 - half_w, cy - half_h, W / 2 + half_w, cy + half_h],
                        radius=half_h, fill=(255, 255, 255, 255))
    return big.resize((GLYPH_W, GLYPH_H), Image.LANCZOS)


def glyph(ch):
    img = c.new_image(GLYPH_W, GLYPH_H)
    if ch == " ":
        return img
    if ch == "-":
        # ink from 0.50 to 0.62 of the cell; as a caret from 1.00 to 1.12,
        # clear of the letter above it, whose ink ends at 0.93
        return bar_glyph(0.56, 0.055, 0.5)
    s = 4
    W, H = GLYPH_W * s, GLYPH_H * s
    f = c.font(int(H * 0.86), "sans-cond-bold")
    probe = c.new_image(W * 2, H * 2)
    d = ImageDraw.Draw(probe)
    d.text((W, H), ch, font=f, fill=(255, 255, 255, 255), anchor="mm",
           stroke_width=int(s * RIM), stroke_fill=(20, 16, 14, 255))
    box = probe.getbbox()
    g = probe.crop(box)
    # fit the glyph in the cell: digits and letters keep their height,
    # signs their natural size
    max_w, max_h = W * (DIGIT_W if ch.isdigit() else 0.86), H * 0.86
    k = min(max_w / g.width, max_h / g.height)
    if ch in "+/":
        k = min(k, 1.0)
    gw, gh = max(1, int(g.width * k)), max(1, int(g.height * k))
    if (ch.isalnum() or ch == "%") and gh < max_h * 0.98:
        # squeeze wide letters rather than shrink them
        scale_h = max_h / g.height
        gw = min(int(max_w), int(g.width * scale_h))
        gh = int(max_h)
    g = g.resize((gw, gh), Image.LANCZOS)
    big = c.new_image(W, H)
    big.alpha_composite(g, ((W - gw) // 2, (H - gh) // 2))
    return big.resize((GLYPH_W, GLYPH_H), Image.LANCZOS)


def make_glyphs():
    letters = [glyph(" ")] + [glyph(chr(ord("A") + i)) for i in range(26)]
    c.save_animation("letters", letters, 0.1)
    numbers = [glyph(str(i)) for i in range(10)] + [glyph(ch) for ch in "-/+%"]
    c.save_animation("numbers_white", numbers, 0.1)


def main():
    make_buttons()
    make_sound_toggles()
    make_screen_toggles()
    make_slot_cards()
    make_cursor()
    make_glyphs()


if __name__ == "__main__":
    main()
