"""Drawing helpers for the in-game pictures: characters, items and frames.

Everything is drawn on a supersampled canvas (see `canvas`) with plain
ImageDraw shapes, then shrunk, so edges stay smooth. Coordinates passed to
the shape helpers are in "units" of a 100 x 100 design box; `Pen` scales
them to the canvas.
"""

import math
import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter

sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..")))

import common as C  # noqa: E402

SS = 4  # supersampling factor


class Pen:
    """ImageDraw wrapper working in a design box of `box` x `box` units."""

    def __init__(self, img, box=100.0, origin=(0.0, 0.0), scale=None):
        self.img = img
        self.d = ImageDraw.Draw(img)
        self.k = scale if scale is not None else img.width / box
        self.ox, self.oy = origin

    def p(self, x, y):
        return (self.ox + x * self.k, self.oy + y * self.k)

    def box(self, x0, y0, x1, y1):
        a = self.p(x0, y0)
        b = self.p(x1, y1)
        return [min(a[0], b[0]), min(a[1], b[1]), max(a[0], b[0]), max(a[1], b[1])]

    def w(self, width):
        return max(1, int(round(width * self.k)))

    def ellipse(self, cx, cy, rx, ry, fill=None, outline=None, width=0):
        self.d.ellipse(self.box(cx - rx, cy - ry, cx + rx, cy + ry),
                       fill=_c(fill), outline=_c(outline),
                       width=self.w(width) if outline else 0)

    def circle(self, cx, cy, r, **kw):
        self.ellipse(cx, cy, r, r, **kw)

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=0, radius=0):
        self.d.rounded_rectangle(self.box(x0, y0, x1, y1), radius=radius * self.k,
                                 fill=_c(fill), outline=_c(outline),
                                 width=self.w(width) if outline else 0)

    def poly(self, pts, fill=None, outline=None, width=0):
        q = [self.p(x, y) for x, y in pts]
        self.d.polygon(q, fill=_c(fill))
        if outline:
            self.d.line(q + [q[0]], fill=_c(outline), width=self.w(width),
                        joint="curve")

    def line(self, pts, fill, width=1):
        q = [self.p(x, y) for x, y in pts]
        self.d.line(q, fill=_c(fill), width=self.w(width), joint="curve")
        # round caps
        r = width * self.k / 2
        for x, y in (q[0], q[-1]):
            self.d.ellipse([x - r, y - r, x + r, y + r], fill=_c(fill))

    def arc(self, cx, cy, rx, ry, start, end, fill, width=1):
        self.d.arc(self.box(cx - rx, cy - ry, cx + rx, cy + ry), start, end,
                   fill=_c(fill), width=self.w(width))

    def chord(self, cx, cy, rx, ry, start, end, fill):
        self.d.chord(self.box(cx - rx, cy - ry, cx + rx, cy + ry), start, end,
                     fill=_c(fill))

    def pie(self, cx, cy, rx, ry, start, end, fill):
        self.d.pieslice(self.box(cx - rx, cy - ry, cx + rx, cy + ry), start, end,
                        fill=_c(fill))

    def text(self, x, y, text, size, face="serif-bold", fill=C.WHITE,
             outline=None, owidth=0, anchor="mm"):
        f = C.font(size * self.k, face)
        self.d.text(self.p(x, y), text, font=f, fill=_c(fill), anchor=anchor,
                    stroke_width=self.w(owidth) if outline else 0,
                    stroke_fill=_c(outline) if outline else None)


def _c(colour):
    if colour is None:
        return None
    if len(colour) == 3:
        return tuple(colour) + (255,)
    return tuple(colour)


def canvas(w, h):
    """A transparent supersampled canvas for a w x h picture."""
    return Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))


def finish(big, w, h):
    """Shrink a supersampled canvas to its final size."""
    return big.resize((w, h), Image.LANCZOS)


def outlined(img, colour=C.INK, radius=2):
    """The picture with a solid outline of `radius` pixels around its shape."""
    a = img.getchannel("A")
    grown = a.filter(ImageFilter.MaxFilter(radius * 2 + 1))
    out = Image.new("RGBA", img.size, C.rgba(colour, 0))
    edge = Image.new("RGBA", img.size, C.rgba(colour))
    edge.putalpha(grown)
    out.alpha_composite(edge)
    out.alpha_composite(img)
    return out


def glow_around(img, colour, radius=8, strength=1.6):
    """The picture over a soft glow of its own shape (for highlighted looks)."""
    a = img.getchannel("A").filter(ImageFilter.MaxFilter(5))
    a = a.filter(ImageFilter.GaussianBlur(radius))
    a = a.point(lambda v: min(255, int(v * strength)))
    g = Image.new("RGBA", img.size, C.rgba(colour))
    g.putalpha(a)
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.alpha_composite(g)
    out.alpha_composite(img)
    return out


def brighten(img, factor=1.25):
    """Lighter copy of an RGBA picture (alpha kept)."""
    rgb = img.convert("RGB").point(lambda v: min(255, int(v * factor)))
    out = rgb.convert("RGBA")
    out.putalpha(img.getchannel("A"))
    return out


def tint(img, colour, amount=0.5):
    """Blend the picture's colours toward `colour` (alpha kept)."""
    solid = Image.new("RGBA", img.size, C.rgba(colour))
    mixed = Image.blend(img.convert("RGBA"), solid, amount)
    mixed.putalpha(img.getchannel("A"))
    return mixed


def grey(img):
    """Greyscale copy (alpha kept)."""
    g = img.convert("L").convert("RGBA")
    g.putalpha(img.getchannel("A"))
    return g


def scaled(img, factor):
    """The picture scaled about its centre inside the same canvas size."""
    w, h = img.size
    s = img.resize((max(1, int(w * factor)), max(1, int(h * factor))),
                   Image.LANCZOS)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    C.paste_centered(out, s, (w / 2, h / 2)) if factor <= 1 else None
    if factor > 1:
        x = (s.width - w) // 2
        y = (s.height - h) // 2
        out = s.crop((x, y, x + w, y + h))
    return out


# ---------------------------------------------------------------------------
# Characters. Each draws into a Pen whose design box is 100 x 100 units.

EYE_WHITE = (246, 240, 226)


def _eyes(p, cx, cy, dx, r, mood, iris=C.INK, lid=None):
    """Two eyes at (cx +- dx, cy) with a mood: normal, enjoyed, veryhappy,
    bored, angry."""
    for side in (-1, 1):
        x = cx + side * dx
        if mood == "veryhappy":
            # closed, laughing eyes: upward arcs
            p.arc(x, cy + r * 0.4, r, r * 0.9, 200, 340, C.INK, width=r * 0.45)
            continue
        p.ellipse(x, cy, r, r * 1.1, fill=EYE_WHITE, outline=C.INK, width=r * 0.18)
        look = 0.0
        p.circle(x + look, cy + r * 0.15, r * 0.5, fill=iris)
        p.circle(x + look - r * 0.18, cy - r * 0.05, r * 0.16, fill=C.WHITE)
        if mood == "bored":
            # heavy half-closed lids
            p.chord(x, cy, r * 1.05, r * 1.15, 180, 360, lid or (0, 0, 0))
            p.line([(x - r, cy), (x + r, cy)], C.INK, width=r * 0.2)
        if mood == "angry":
            # slanted brows meeting toward the nose
            p.line([(x - side * r * 1.0, cy - r * 0.95), (x + side * r * 1.1, cy - r * 1.75)],
                   C.INK, width=r * 0.45)
        if mood == "enjoyed":
            p.arc(x, cy - r * 1.6, r * 1.0, r * 0.5, 200, 340, C.INK, width=r * 0.3)
        if mood == "normal":
            p.line([(x - r * 0.9, cy - r * 1.6), (x + r * 0.9, cy - r * 1.6)],
                   C.INK, width=r * 0.3)


def _mouth(p, cx, cy, w, mood, inside=(120, 30, 30)):
    if mood == "veryhappy":
        p.chord(cx, cy - w * 0.2, w, w * 0.9, 0, 180, C.INK)
        p.chord(cx, cy - w * 0.2, w * 0.85, w * 0.75, 0, 180, inside)
        p.chord(cx, cy - w * 0.2, w * 0.85, w * 0.3, 0, 180, C.WHITE)
    elif mood == "enjoyed":
        p.arc(cx, cy - w * 0.4, w * 0.8, w * 0.6, 20, 160, C.INK, width=w * 0.22)
    elif mood == "normal":
        p.line([(cx - w * 0.5, cy), (cx + w * 0.5, cy)], C.INK, width=w * 0.2)
    elif mood == "bored":
        p.line([(cx - w * 0.55, cy + w * 0.1), (cx + w * 0.45, cy - w * 0.08)],
               C.INK, width=w * 0.2)
    elif mood == "angry":
        # gritted teeth
        p.rect(cx - w * 0.75, cy - w * 0.3, cx + w * 0.75, cy + w * 0.3, fill=C.WHITE,
               outline=C.INK, width=w * 0.16, radius=w * 0.2)
        p.line([(cx - w * 0.7, cy), (cx + w * 0.7, cy)], C.INK, width=w * 0.1)
        for i in (-1, 0, 1):
            p.line([(cx + i * w * 0.35, cy - w * 0.28), (cx + i * w * 0.35, cy + w * 0.28)],
                   C.INK, width=w * 0.08)


HERO_SKIN = C.SKIN
HERO_HAIR = (150, 84, 36)
HERO_TUNIC = (40, 86, 160)
HERO_CAPE = (170, 40, 36)


def hero_head(p, cx, cy, r, mood):
    """The hero's head (a young adventurer with a red headband)."""
    skin = HERO_SKIN
    if mood == "angry":
        skin = C.mix(HERO_SKIN, (220, 90, 70), 0.35)
    if mood == "bored":
        skin = C.mix(HERO_SKIN, (170, 170, 160), 0.25)
    # hair back
    p.ellipse(cx, cy - r * 0.1, r * 1.08, r * 1.02, fill=HERO_HAIR, outline=C.INK, width=r * 0.06)
    # ears
    for s in (-1, 1):
        p.ellipse(cx + s * r * 0.92, cy + r * 0.1, r * 0.2, r * 0.28, fill=skin,
                  outline=C.INK, width=r * 0.05)
    # face
    p.ellipse(cx, cy + r * 0.08, r * 0.9, r * 0.9, fill=skin, outline=C.INK, width=r * 0.06)
    # fringe
    p.chord(cx, cy - r * 0.45, r * 0.95, r * 0.55, 180, 360, HERO_HAIR)
    for i in range(5):
        x = cx - r * 0.7 + i * r * 0.35
        p.poly([(x - r * 0.2, cy - r * 0.45), (x + r * 0.22, cy - r * 0.45),
                (x + r * 0.05, cy - r * 0.12)], fill=HERO_HAIR)
    # headband with knot
    p.rect(cx - r * 0.98, cy - r * 0.58, cx + r * 0.98, cy - r * 0.4,
           fill=HERO_CAPE, outline=C.INK, width=r * 0.04, radius=r * 0.08)
    p.poly([(cx + r * 0.9, cy - r * 0.52), (cx + r * 1.35, cy - r * 0.75),
            (cx + r * 1.3, cy - r * 0.35)], fill=HERO_CAPE, outline=C.INK, width=r * 0.04)
    _eyes(p, cx, cy + r * 0.05, r * 0.36, r * 0.2, mood, iris=(60, 90, 40),
          lid=skin)
    # nose and cheeks
    p.arc(cx, cy + r * 0.28, r * 0.1, r * 0.08, 0, 180, C.shade(skin, 0.6), width=r * 0.05)
    if mood in ("veryhappy", "enjoyed"):
        for s in (-1, 1):
            p.ellipse(cx + s * r * 0.55, cy + r * 0.38, r * 0.16, r * 0.1,
                      fill=C.rgba((230, 110, 100), 140))
    _mouth(p, cx, cy + r * 0.55, r * 0.32, mood)
    if mood == "bored":
        p.text(cx + r * 1.05, cy - r * 0.95, "z", r * 0.5, fill=(200, 210, 255),
               outline=C.INK, owidth=r * 0.05)
    if mood == "angry":
        # a throbbing vein mark on the temple
        vx, vy, q = cx - r * 0.78, cy - r * 0.98, r * 0.26
        for colour, wq in ((C.INK, 0.85), ((240, 40, 36), 0.5)):
            for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
                p.arc(vx + dx * q, vy + dy * q, q * 0.8, q * 0.8,
                      {(-1, -1): 0, (1, -1): 90, (-1, 1): 270, (1, 1): 180}[(dx, dy)],
                      {(-1, -1): 90, (1, -1): 180, (-1, 1): 360, (1, 1): 270}[(dx, dy)],
                      colour, width=q * wq)


def hero_figure(p, mood):
    """The hero as a small standing figure (world token), box 100 x 100."""
    # cape
    p.poly([(30, 52), (70, 52), (80, 94), (20, 94)], fill=HERO_CAPE, outline=C.INK, width=1.5)
    # legs and boots
    p.rect(38, 82, 48, 96, fill=(70, 50, 30), outline=C.INK, width=1.2, radius=2)
    p.rect(52, 82, 62, 96, fill=(70, 50, 30), outline=C.INK, width=1.2, radius=2)
    # tunic
    p.poly([(34, 54), (66, 54), (70, 86), (30, 86)], fill=HERO_TUNIC, outline=C.INK, width=1.5)
    p.rect(31, 72, 69, 77, fill=(110, 70, 30), outline=C.INK, width=1)
    p.rect(46, 72, 54, 77, fill=C.GOLD, outline=C.INK, width=0.8)
    # sword at the side
    p.line([(76, 58), (76, 92)], C.IRON_LIGHT, width=4)
    p.line([(70, 60), (82, 60)], C.GOLD_DARK, width=3)
    p.circle(76, 56, 2.5, fill=C.GOLD)
    # arms
    p.line([(35, 58), (26, 78)], HERO_TUNIC, width=7)
    p.circle(26, 79, 4, fill=HERO_SKIN, outline=C.INK, width=1)
    p.line([(65, 58), (73, 74)], HERO_TUNIC, width=7)
    p.circle(74, 75, 4, fill=HERO_SKIN, outline=C.INK, width=1)
    hero_head(p, 50, 30, 25, mood)


GOBLIN_SKIN = C.GOBLIN_SKIN
ORC_SKIN = C.ORC_SKIN
TROLL_SKIN = C.TROLL_SKIN


def goblin(p, cx=50, cy=52, r=34, mood="angry"):
    """A goblin head: big pointed ears, yellow eyes, sly grin."""
    skin = GOBLIN_SKIN
    dark = C.shade(skin, 0.7)
    for s in (-1, 1):
        p.poly([(cx + s * r * 0.6, cy - r * 0.25), (cx + s * r * 1.45, cy - r * 0.7),
                (cx + s * r * 0.75, cy + r * 0.3)], fill=skin, outline=C.INK, width=r * 0.06)
        p.poly([(cx + s * r * 0.72, cy - r * 0.15), (cx + s * r * 1.25, cy - r * 0.55),
                (cx + s * r * 0.8, cy + r * 0.15)], fill=dark)
    p.ellipse(cx, cy, r * 0.78, r * 0.82, fill=skin, outline=C.INK, width=r * 0.06)
    # ragged hood
    p.chord(cx, cy - r * 0.2, r * 0.82, r * 0.72, 180, 360, (92, 62, 40))
    p.line([(cx - r * 0.78, cy - r * 0.22), (cx + r * 0.78, cy - r * 0.22)], C.INK, width=r * 0.05)
    for s in (-1, 1):
        x = cx + s * r * 0.32
        p.ellipse(x, cy + r * 0.06, r * 0.2, r * 0.16, fill=(250, 220, 60), outline=C.INK, width=r * 0.05)
        p.ellipse(x, cy + r * 0.06, r * 0.05, r * 0.13, fill=C.INK)
        p.line([(cx + s * r * 0.1, cy - r * 0.1), (cx + s * r * 0.55, cy - r * 0.18)], C.INK, width=r * 0.08)
    # long nose
    p.poly([(cx - r * 0.1, cy + r * 0.1), (cx + r * 0.1, cy + r * 0.1), (cx, cy + r * 0.42)],
           fill=dark, outline=C.INK, width=r * 0.04)
    # grin with two teeth
    p.arc(cx, cy + r * 0.32, r * 0.42, r * 0.28, 20, 160, C.INK, width=r * 0.08)
    for s in (-1, 1):
        p.poly([(cx + s * r * 0.18, cy + r * 0.56), (cx + s * r * 0.28, cy + r * 0.55),
                (cx + s * r * 0.23, cy + r * 0.45)], fill=C.WHITE)


def orc(p, cx=50, cy=52, r=36, mood="angry"):
    """An orc head: iron helmet, heavy jaw and tusks."""
    skin = ORC_SKIN
    p.ellipse(cx, cy + r * 0.05, r * 0.86, r * 0.86, fill=skin, outline=C.INK, width=r * 0.06)
    # jaw
    p.rect(cx - r * 0.72, cy + r * 0.1, cx + r * 0.72, cy + r * 0.8, fill=skin,
           outline=C.INK, width=r * 0.06, radius=r * 0.3)
    # helmet
    p.chord(cx, cy - r * 0.18, r * 0.95, r * 0.82, 180, 360, C.IRON)
    p.rect(cx - r * 0.98, cy - r * 0.26, cx + r * 0.98, cy - r * 0.1, fill=C.shade(C.IRON, 0.8),
           outline=C.INK, width=r * 0.05, radius=r * 0.05)
    p.arc(cx, cy - r * 0.18, r * 0.95, r * 0.82, 180, 360, C.INK, width=r * 0.06)
    p.rect(cx - r * 0.07, cy - r * 0.95, cx + r * 0.07, cy - r * 0.2, fill=C.IRON_LIGHT)
    for s in (-1, 1):
        p.poly([(cx + s * r * 0.7, cy - r * 0.7), (cx + s * r * 1.2, cy - r * 1.15),
                (cx + s * r * 0.92, cy - r * 0.45)], fill=C.WHITE, outline=C.INK, width=r * 0.05)
    # eyes: red, angry brows
    for s in (-1, 1):
        x = cx + s * r * 0.32
        p.ellipse(x, cy + r * 0.08, r * 0.15, r * 0.11, fill=(230, 50, 30), outline=C.INK, width=r * 0.05)
        p.line([(cx + s * r * 0.08, cy - r * 0.04), (cx + s * r * 0.55, cy - r * 0.08)], C.INK, width=r * 0.1)
    # snout
    p.ellipse(cx, cy + r * 0.32, r * 0.2, r * 0.12, fill=C.shade(skin, 0.75), outline=C.INK, width=r * 0.04)
    # mouth and tusks
    p.line([(cx - r * 0.42, cy + r * 0.58), (cx + r * 0.42, cy + r * 0.58)], C.INK, width=r * 0.08)
    for s in (-1, 1):
        p.poly([(cx + s * r * 0.26, cy + r * 0.6), (cx + s * r * 0.44, cy + r * 0.6),
                (cx + s * r * 0.4, cy + r * 0.2)], fill=C.WHITE, outline=C.INK, width=r * 0.04)


def troll(p, cx=50, cy=52, r=38, mood="angry"):
    """A troll head: grey-blue hide, horns, small eyes, huge underbite."""
    skin = TROLL_SKIN
    for s in (-1, 1):
        p.poly([(cx + s * r * 0.45, cy - r * 0.6), (cx + s * r * 1.15, cy - r * 1.1),
                (cx + s * r * 0.95, cy - r * 0.75), (cx + s * r * 0.7, cy - r * 0.35)],
               fill=(210, 200, 170), outline=C.INK, width=r * 0.05)
    p.ellipse(cx, cy, r * 0.92, r * 0.9, fill=skin, outline=C.INK, width=r * 0.06)
    p.rect(cx - r * 0.85, cy + r * 0.05, cx + r * 0.85, cy + r * 0.88, fill=skin,
           outline=C.INK, width=r * 0.06, radius=r * 0.4)
    # warts and brow ridge
    p.rect(cx - r * 0.7, cy - r * 0.28, cx + r * 0.7, cy - r * 0.08, fill=C.shade(skin, 0.8),
           radius=r * 0.1)
    for (dx, dy, rr) in ((-0.55, -0.55, 0.08), (0.4, -0.6, 0.06), (0.6, 0.4, 0.07)):
        p.circle(cx + dx * r, cy + dy * r, rr * r, fill=C.shade(skin, 0.75))
    for s in (-1, 1):
        x = cx + s * r * 0.3
        p.circle(x, cy + r * 0.02, r * 0.1, fill=(255, 160, 40), outline=C.INK, width=r * 0.04)
    # big nose
    p.ellipse(cx, cy + r * 0.25, r * 0.22, r * 0.16, fill=C.shade(skin, 0.85), outline=C.INK, width=r * 0.04)
    # underbite
    p.chord(cx, cy + r * 0.62, r * 0.55, r * 0.25, 0, 180, (80, 40, 50))
    p.line([(cx - r * 0.55, cy + r * 0.62), (cx + r * 0.55, cy + r * 0.62)], C.INK, width=r * 0.06)
    for s in (-1, 1):
        p.poly([(cx + s * r * 0.25, cy + r * 0.64), (cx + s * r * 0.45, cy + r * 0.64),
                (cx + s * r * 0.38, cy + r * 0.3)], fill=(240, 230, 200), outline=C.INK, width=r * 0.04)


def unit_picture(kind, size, highlight=False):
    """A unit token (goblin, orc or troll) on a round shield, size x size."""
    big = canvas(size, size)
    p = Pen(big)
    ring = {"goblin": (96, 70, 40), "orc": (80, 60, 56), "troll": (62, 66, 86)}[kind]
    rim = C.GOLD_LIGHT if highlight else C.GOLD_DARK
    p.circle(50, 50, 44, fill=C.INK)
    p.circle(50, 50, 42, fill=rim)
    p.circle(50, 50, 37.5, fill=C.shade(ring, 1.3 if highlight else 1.0))
    p.circle(50, 50, 37.5, outline=C.shade(ring, 0.6), width=1.5)
    {"goblin": goblin, "orc": orc, "troll": troll}[kind](p, 50, 52, 30)
    img = finish(big, size, size)
    if highlight:
        img = brighten(img, 1.15)
        img = glow_around(img, C.GOLD_LIGHT, radius=max(2, size // 30))
    return img


# ---------------------------------------------------------------------------
# Items


def draw_key(p, cx, cy, s, angle_down=False, colour=C.GOLD):
    """An ornate gold key lying diagonally, s = length in units."""
    k = s / 100.0
    dark = C.shade(colour, 0.55)

    def q(x, y):
        # rotate by -40 degrees about the key centre
        a = math.radians(-40)
        x, y = x * k, y * k
        return (cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a))

    bow = q(-32, 0)
    p.circle(bow[0], bow[1], 17 * k, fill=colour, outline=C.INK, width=3 * k)
    p.circle(bow[0], bow[1], 7 * k, fill=C.rgba(C.INK, 0), outline=C.INK, width=3 * k)
    p.circle(bow[0], bow[1], 6 * k, fill=(0, 0, 0, 0))
    shaft = [q(-16, -4), q(44, -4), q(44, 4), q(-16, 4)]
    p.poly(shaft, fill=colour, outline=C.INK, width=2.5 * k)
    for x0 in (26, 38):
        p.poly([q(x0, 4), q(x0 + 6, 4), q(x0 + 6, 18), q(x0, 18)], fill=colour,
               outline=C.INK, width=2.5 * k)
    p.line([q(-10, -1), q(40, -1)], C.shade(colour, 1.4), width=2 * k)
    p.circle(bow[0] - 6 * k, bow[1] - 6 * k, 3 * k, fill=C.shade(colour, 1.5))
    return dark


def draw_lever(p, cx, cy, s, up=True):
    """A wall lever: stone base plate, wooden handle with a red knob."""
    k = s / 100.0
    p.rect(cx - 30 * k, cy + 10 * k, cx + 30 * k, cy + 34 * k, fill=C.IRON,
           outline=C.INK, width=3 * k, radius=6 * k)
    p.rect(cx - 24 * k, cy + 14 * k, cx + 24 * k, cy + 20 * k, fill=C.IRON_LIGHT, radius=3 * k)
    for x in (-22, 22):
        p.circle(cx + x * k, cy + 27 * k, 3 * k, fill=C.shade(C.IRON, 0.6))
    tip = (cx + (22 if up else -22) * k, cy - 36 * k)
    p.line([(cx, cy + 14 * k), tip], C.INK, width=12 * k)
    p.line([(cx, cy + 14 * k), tip], C.WOOD_LIGHT, width=7 * k)
    p.circle(tip[0], tip[1], 12 * k, fill=(200, 40, 30), outline=C.INK, width=3 * k)
    p.circle(tip[0] - 4 * k, tip[1] - 4 * k, 4 * k, fill=(255, 150, 130))
    p.chord(cx, cy + 14 * k, 12 * k, 10 * k, 180, 360, C.IRON_LIGHT)


def draw_trap(p, cx, cy, s, open_=True):
    """A bear trap with steel jaws, seen from above at a slant."""
    k = s / 100.0
    p.ellipse(cx, cy + 6 * k, 44 * k, 22 * k, fill=C.rgba(C.INK, 120))
    p.ellipse(cx, cy, 40 * k, 20 * k, fill=C.IRON, outline=C.INK, width=3 * k)
    p.ellipse(cx, cy, 30 * k, 13 * k, fill=C.shade(C.IRON, 0.45))
    # teeth
    for i in range(9):
        a = math.pi * (0.08 + 0.84 * i / 8)
        x = cx - math.cos(a) * 33 * k
        for s_ in (-1, 1):
            y = cy + s_ * math.sin(a) * 16 * k
            p.poly([(x - 4 * k, y), (x + 4 * k, y), (x, y - s_ * 9 * k)],
                   fill=C.IRON_LIGHT, outline=C.INK, width=1.2 * k)
    p.circle(cx, cy, 8 * k, fill=(170, 40, 30), outline=C.INK, width=2 * k)
    p.circle(cx - 2 * k, cy - 2 * k, 2.5 * k, fill=(255, 140, 120))
    # chain
    for i in range(4):
        p.ellipse(cx + 44 * k + i * 7 * k, cy + 10 * k + i * 3 * k, 4 * k, 3 * k,
                  outline=C.INK, width=2 * k)


def draw_coin_sack(p, cx, cy, s):
    """A small leather purse spilling coins (room loot)."""
    k = s / 100.0
    p.ellipse(cx, cy + 36 * k, 40 * k, 10 * k, fill=C.rgba(C.INK, 100))
    p.poly([(cx - 30 * k, cy + 36 * k), (cx - 36 * k, cy + 6 * k), (cx - 14 * k, cy - 22 * k),
            (cx + 14 * k, cy - 22 * k), (cx + 36 * k, cy + 6 * k), (cx + 30 * k, cy + 36 * k)],
           fill=(150, 96, 50), outline=C.INK, width=3 * k)
    p.poly([(cx - 14 * k, cy - 22 * k), (cx - 22 * k, cy - 38 * k), (cx + 22 * k, cy - 38 * k),
            (cx + 14 * k, cy - 22 * k)], fill=(170, 112, 60), outline=C.INK, width=3 * k)
    p.rect(cx - 17 * k, cy - 26 * k, cx + 17 * k, cy - 19 * k, fill=(90, 50, 24), radius=2 * k)
    p.text(cx, cy + 12 * k, "$", 34 * k, fill=C.GOLD_LIGHT, outline=C.INK, owidth=2 * k)
    for dx, dy in ((-34, 36), (-20, 40), (30, 38), (40, 32)):
        p.ellipse(cx + dx * k, cy + dy * k, 9 * k, 5 * k, fill=C.GOLD, outline=C.GOLD_DARK, width=1.5 * k)


# ---------------------------------------------------------------------------
# Frames and signs


def glow_frame(w, h, colour, radius, width, blur, fill_alpha=0, inner=True):
    """A rounded glowing outline (highlights), transparent in the middle."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    a = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(a)
    m = blur + width
    d.rounded_rectangle([m, m, w - 1 - m, h - 1 - m], radius=radius, outline=255, width=width)
    glow = a.filter(ImageFilter.GaussianBlur(blur))
    glow = ImageChops.lighter(glow, a)
    if fill_alpha:
        f = Image.new("L", (w, h), 0)
        ImageDraw.Draw(f).rounded_rectangle([m, m, w - 1 - m, h - 1 - m], radius=radius,
                                            fill=fill_alpha)
        glow = ImageChops.lighter(glow, f)
    img = Image.new("RGBA", (w, h), C.rgba(colour))
    img.putalpha(glow)
    core = Image.new("RGBA", (w, h), C.rgba(C.shade(colour, 1.5)))
    core.putalpha(a.point(lambda v: v * 200 // 255))
    img.alpha_composite(core)
    return img


def glow_ellipse(w, h, colour, width, blur):
    """A glowing elliptic ring filling a w x h picture."""
    a = Image.new("L", (w, h), 0)
    m = blur + width
    ImageDraw.Draw(a).ellipse([m, m, w - 1 - m, h - 1 - m], outline=255, width=width)
    glow = ImageChops.lighter(a.filter(ImageFilter.GaussianBlur(blur)), a)
    img = Image.new("RGBA", (w, h), C.rgba(colour))
    img.putalpha(glow)
    return img


def sign(w, h, lines, fill=C.STONE_DARK, border=C.GOLD, text_fill=C.WHITE,
         face="serif-bold", icon=None, seed=None, pad=None, radius=None, sizes=None):
    """A plaque with one or more centred lines of text (lines: list of
    (text, relative size, colour or None)). icon: function(img, box) drawn in
    a square on the left."""
    img = C.plaque(w, h, fill=fill, border=border, seed=seed, radius=radius)
    bw = max(2, min(w, h) // 16)
    pad = pad if pad is not None else bw + max(4, h // 12)
    x0, y0, x1, y1 = pad, pad, w - pad, h - pad
    if icon is not None:
        side = y1 - y0
        icon(img, (x0, y0, x0 + side, y1))
        x0 += side + pad // 2
    total = sum(s for _, s, _ in lines)
    # one font size per relative size, the smallest that fits every line of it
    fixed = sizes
    sizes = {}
    for text, share, _ in lines:
        if fixed and share in fixed:
            sizes[share] = fixed[share]
            continue
        hh = (y1 - y0) * share / total
        f = C.fit_font(text, x1 - x0, hh, face, start=int(hh))
        sizes[share] = min(sizes.get(share, 999), f.size)
    y = y0
    for text, share, colour in lines:
        hh = (y1 - y0) * share / total
        C.draw_text(img, ((x0 + x1) / 2, y + hh / 2), text, C.font(sizes[share], face),
                    fill=colour or text_fill, outline=C.INK, outline_width=max(1, h // 40))
        y += hh
    return img
