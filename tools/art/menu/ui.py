"""Menu look shared by the menu art scripts: buttons, toggles, panels.

Every picture here is drawn at SCALE times its size on the virtual screen,
so it stays sharp in a 1920 x 1080 full-screen window.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import common as c  # noqa: E402
from PIL import Image, ImageDraw, ImageFilter  # noqa: E402

SCALE = 1.4

# Menu buttons react only within 0.63 of their width (and their full
# height); the visible plaque stays inside that part of the picture.
HIT_WIDTH = 0.63


def px(units):
    """Virtual-screen units to picture pixels."""
    return int(round(units * SCALE))


def hover_colour(fill):
    """The warmer, torch-lit body colour of a hovered control."""
    return c.shade(c.mix(fill, c.TORCH, 0.3), 1.15)


def button_frames(label, size_units, face="serif-bold", seed=1,
                  fill=c.STONE, border=c.GOLD, text=c.GOLD_LIGHT,
                  hover_fill=None, hover_text=c.WHITE, plaque_width=0.6,
                  icon=None, text_px=None, plaque_height=None):
    """Two frames of a menu button: 0 normal, 1 hovered or pressed.

    size_units: the object's size (width, height) on the virtual screen.
    plaque_width: part of the picture's width the plaque takes (centred).
    icon: optional function(img, box, hovered) drawing a small emblem.
    text_px: font size in pixels; by default the largest that fits.
    plaque_height: part of the picture's height the plaque takes, for
    buttons that react to less than their full height."""
    w, h = px(size_units[0]), px(size_units[1])
    pw = int(w * plaque_width)
    ph = int(h * plaque_height) if plaque_height else h - max(2, h // 14) * 2
    frames = []
    for hovered in (False, True):
        img = c.new_image(w, h)
        body = fill if not hovered else (hover_fill or hover_colour(fill))
        rim = border if not hovered else c.GOLD_LIGHT
        p = c.plaque(pw, ph, fill=body, border=rim, radius=ph // 3,
                     border_width=max(3, ph // 14), seed=seed,
                     inner=c.shade(rim, 0.7))
        if hovered:
            glow = c.radial_glow(pw, ph, c.TORCH, radius=max(pw, ph) * 0.55,
                                 strength=0.35)
            mask = p.getchannel("A")
            glow.putalpha(Image.eval(glow.getchannel("A"), lambda v: v))
            inner = c.new_image(pw, ph)
            inner.paste(glow, (0, 0), mask)
            p.alpha_composite(inner)
        c.paste_centered(img, p, (w / 2, h / 2))
        x0 = (w - pw) / 2 + ph * 0.35
        x1 = (w + pw) / 2 - ph * 0.35
        if icon is not None:
            ib = (x0, (h - ph) / 2 + ph * 0.18, x0 + ph * 0.64,
                  (h + ph) / 2 - ph * 0.18)
            icon(img, ib, hovered)
            x0 = ib[2] + ph * 0.1
        box = (x0, (h - ph) / 2 + ph * 0.16, x1, (h + ph) / 2 - ph * 0.2)
        fnt = c.font(text_px, face) if text_px else c.fit_font(
            label, box[2] - box[0], box[3] - box[1], face, start=ph)
        c.draw_text(img, ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2), label,
                    fnt, fill=hover_text if hovered else text,
                    outline=c.INK, outline_width=max(1, ph // 36),
                    shadow=(0, 0, 0), shadow_offset=(1, 2))
        frames.append(img)
    return frames


def panel(w, h, seed, title=None, title_size=None, fill=c.STONE_DARK,
          border=c.GOLD, radius=None, alpha=240):
    """A dark stone panel with a gold rim, optionally titled at the top."""
    p = c.plaque(w, h, fill=fill, border=border,
                 radius=radius if radius is not None else min(w, h) // 12,
                 border_width=max(4, min(w, h) // 60), seed=seed,
                 inner=c.GOLD_DARK)
    if alpha < 255:
        a = p.getchannel("A").point(lambda v: v * alpha // 255)
        p.putalpha(a)
    if title:
        ts = title_size or max(16, h // 10)
        c.draw_text(p, (w / 2, ts * 0.95), title, c.font(ts, "serif-bold"),
                    fill=c.GOLD_LIGHT, outline=c.INK,
                    outline_width=max(1, ts // 16), shadow=(0, 0, 0),
                    shadow_offset=(2, 3))
    return p


def parchment_panel(w, h, seed, title=None, title_size=None):
    """A parchment sheet with a dark wooden frame."""
    frame = c.plaque(w, h, fill=c.WOOD_DARK, border=c.GOLD_DARK,
                     radius=min(w, h) // 16, border_width=max(3, w // 90),
                     seed=seed)
    inset = max(10, min(w, h) // 28)
    sheet = c.parchment(w - 2 * inset, h - 2 * inset, seed + 1,
                        radius=max(4, min(w, h) // 40))
    frame.alpha_composite(sheet, (inset, inset))
    if title:
        ts = title_size or max(16, h // 12)
        c.draw_text(frame, (w / 2, inset + ts * 0.9), title,
                    c.font(ts, "serif-bold"), fill=c.INK_BROWN,
                    shadow=c.PARCHMENT_DARK, shadow_offset=(1, 2))
    return frame


def ornament_line(img, y, x0, x1, colour=c.GOLD, width=2):
    """A thin rule with a small diamond in its middle."""
    d = ImageDraw.Draw(img)
    d.line([(x0, y), (x1, y)], fill=c.rgba(colour), width=width)
    m = (x0 + x1) / 2
    r = width * 3
    d.polygon([(m - r, y), (m, y - r), (m + r, y), (m, y + r)],
              fill=c.rgba(colour))


def bullet_text(img, x, y, lines, fnt, fill, bullet_colour, width,
                line_gap=1.25, bullet="\u2022"):
    """Draw wrapped bullet paragraphs from (x, y); returns the next y."""
    d = ImageDraw.Draw(img)
    indent = c.text_size(bullet + " ", fnt)[0]
    size = fnt.size
    for line in lines:
        wrapped = c.wrap_text(line, fnt, width - indent).split("\n")
        d.text((x, y), bullet, font=fnt, fill=c.rgba(bullet_colour))
        for part in wrapped:
            d.text((x + indent, y), part, font=fnt, fill=c.rgba(fill))
            y += size * line_gap
    return y


def common_text_px(labels, size_units, face="serif-bold", plaque_width=0.6,
                   plaque_height=None):
    """One font size in which every label fits a button of this size."""
    w, h = px(size_units[0]), px(size_units[1])
    pw = int(w * plaque_width)
    ph = int(h * plaque_height) if plaque_height else h - max(2, h // 14) * 2
    bw = pw - ph * 0.7
    bh = ph * 0.64
    return min(c.fit_font(label, bw, bh, face, start=ph).size for label in labels)
