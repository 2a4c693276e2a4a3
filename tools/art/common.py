"""Shared look and helpers for Pennywick's generated art.

Every art script imports this module, so pictures across the menus and the
dungeon share one palette, one set of fonts and the same way of saving.
Run the scripts with Debian's /usr/bin/python3 (it carries Pillow).

The look: a dark dungeon of cold stone, lit by torchlight gold, with
parchment for anything the player reads.

Everything here is deterministic: random textures take an explicit seed,
and files are saved without time stamps, so a rerun gives the same bytes.
"""

import io
import math
import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

# ---------------------------------------------------------------------------
# Paths

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(REPO, "assets")
TEXTURES = os.path.join(ASSETS, "textures")
ANIMATIONS = os.path.join(ASSETS, "animations")
ANIM_DATA = os.path.join(ANIMATIONS, "data")

# The virtual screen every picture is drawn on.
SCREEN_W = 1366
SCREEN_H = 768

# ---------------------------------------------------------------------------
# Palette (RGB tuples; add an alpha with rgba()).

INK = (16, 13, 12)  # near black, for outlines and deep shadow
STONE_DARK = (34, 32, 38)
STONE = (62, 58, 64)
STONE_LIGHT = (98, 92, 96)
STONE_EDGE = (130, 122, 120)
MORTAR = (24, 22, 26)

GOLD_DARK = (122, 78, 22)
GOLD = (214, 156, 48)
GOLD_LIGHT = (252, 214, 120)
TORCH = (255, 150, 40)
EMBER = (190, 60, 20)

PARCHMENT = (232, 214, 170)
PARCHMENT_DARK = (196, 168, 116)
PARCHMENT_EDGE = (140, 104, 60)
INK_BROWN = (62, 38, 20)

BLOOD = (150, 24, 24)
RED = (200, 44, 36)
GREEN = (70, 150, 60)
GREEN_DARK = (36, 84, 34)
SLIME = (120, 190, 70)
BLUE = (60, 110, 190)
WATER = (40, 90, 120)
WOOD_DARK = (70, 42, 22)
WOOD = (120, 76, 40)
WOOD_LIGHT = (164, 112, 62)
IRON = (90, 96, 104)
IRON_LIGHT = (160, 166, 172)
WHITE = (250, 246, 236)
SKIN = (230, 188, 150)
GOBLIN_SKIN = (110, 160, 70)
ORC_SKIN = (90, 120, 60)
TROLL_SKIN = (120, 130, 150)


def rgba(colour, alpha=255):
    """Colour with an alpha value; accepts RGB or RGBA tuples."""
    return tuple(colour[:3]) + (alpha,)


def mix(a, b, t):
    """Linear blend of two colours, t = 0 gives a, t = 1 gives b."""
    n = max(len(a), len(b))
    a = tuple(a) + (255,) * (n - len(a))
    b = tuple(b) + (255,) * (n - len(b))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(n))


def shade(colour, factor):
    """Darken (factor < 1) or lighten (factor > 1) a colour."""
    if factor <= 1:
        return mix(colour, (0, 0, 0), 1 - factor)
    return mix(colour, (255, 255, 255), min(1.0, factor - 1))


# ---------------------------------------------------------------------------
# Fonts

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONT_FILES = {
    "sans": "DejaVuSans.ttf",
    "sans-bold": "DejaVuSans-Bold.ttf",
    "sans-cond": "DejaVuSansCondensed.ttf",
    "sans-cond-bold": "DejaVuSansCondensed-Bold.ttf",
    "serif": "DejaVuSerif.ttf",
    "serif-bold": "DejaVuSerif-Bold.ttf",
    "serif-italic": "DejaVuSerif-Italic.ttf",
    "serif-bold-italic": "DejaVuSerif-BoldItalic.ttf",
    "serif-cond": "DejaVuSerifCondensed.ttf",
    "serif-cond-bold": "DejaVuSerifCondensed-Bold.ttf",
    "mono": "DejaVuSansMono.ttf",
    "mono-bold": "DejaVuSansMono-Bold.ttf",
}
_font_cache = {}


def font(size, face="serif-bold"):
    """A DejaVu font by face name (see FONT_FILES) and pixel size."""
    key = (face, int(size))
    if key not in _font_cache:
        path = os.path.join(FONT_DIR, FONT_FILES.get(face, face))
        _font_cache[key] = ImageFont.truetype(path, int(size))
    return _font_cache[key]


def text_size(text, fnt, spacing=4):
    """Width and height of (possibly multi-line) text in a font."""
    probe = ImageDraw.Draw(Image.new("L", (1, 1)))
    box = probe.multiline_textbbox((0, 0), text, font=fnt, spacing=spacing)
    return box[2] - box[0], box[3] - box[1]


def fit_font(text, max_w, max_h, face="serif-bold", start=200, smallest=6):
    """Largest font of a face in which the text fits inside max_w x max_h."""
    size = int(start)
    while size > smallest:
        w, h = text_size(text, font(size, face), spacing=max(2, size // 5))
        if w <= max_w and h <= max_h:
            break
        size -= 1
    return font(size, face)


def wrap_text(text, fnt, max_w):
    """Break text into lines no wider than max_w; keeps explicit newlines."""
    out = []
    for para in text.split("\n"):
        words = para.split(" ")
        line = ""
        for word in words:
            trial = word if not line else line + " " + word
            if text_size(trial, fnt)[0] <= max_w or not line:
                line = trial
            else:
                out.append(line)
                line = word
        out.append(line)
    return "\n".join(out)


def fit_wrapped(text, max_w, max_h, face="serif-bold", start=120, smallest=6):
    """Largest font in which the text, word-wrapped to max_w, fits max_h.

    Returns (font, wrapped text)."""
    size = int(start)
    while True:
        fnt = font(size, face)
        wrapped = wrap_text(text, fnt, max_w)
        w, h = text_size(wrapped, fnt, spacing=max(2, size // 5))
        if (w <= max_w and h <= max_h) or size <= smallest:
            return fnt, wrapped
        size -= 1


def draw_text(img, xy, text, fnt, fill=WHITE, anchor="mm", align="center",
              outline=None, outline_width=0, shadow=None, shadow_offset=(2, 2),
              glow=None, glow_radius=0, spacing=None):
    """Draw text on an RGBA image, with optional outline, shadow and glow.

    xy is the anchor point; "mm" centres the text on it."""
    if spacing is None:
        spacing = max(2, fnt.size // 5)
    if glow is not None and glow_radius > 0:
        layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        d.multiline_text(xy, text, font=fnt, fill=rgba(glow), anchor=anchor,
                         align=align, spacing=spacing,
                         stroke_width=max(1, glow_radius // 2),
                         stroke_fill=rgba(glow))
        layer = layer.filter(ImageFilter.GaussianBlur(glow_radius))
        img.alpha_composite(layer)
    if shadow is not None:
        layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        sx, sy = xy[0] + shadow_offset[0], xy[1] + shadow_offset[1]
        d.multiline_text((sx, sy), text, font=fnt, fill=rgba(shadow),
                         anchor=anchor, align=align, spacing=spacing,
                         stroke_width=outline_width,
                         stroke_fill=rgba(shadow))
        layer = layer.filter(ImageFilter.GaussianBlur(1))
        img.alpha_composite(layer)
    d = ImageDraw.Draw(img)
    d.multiline_text(xy, text, font=fnt, fill=rgba(fill), anchor=anchor,
                     align=align, spacing=spacing,
                     stroke_width=outline_width if outline else 0,
                     stroke_fill=rgba(outline) if outline else None)


def draw_text_fit(img, box, text, face="serif-bold", fill=WHITE, wrap=False,
                  start=120, **kw):
    """Centre text in box = (x0, y0, x1, y1) at the largest size that fits."""
    x0, y0, x1, y1 = box
    pad = kw.pop("pad", 0)
    w, h = x1 - x0 - 2 * pad, y1 - y0 - 2 * pad
    if wrap:
        fnt, text = fit_wrapped(text, w, h, face, start)
    else:
        fnt = fit_font(text, w, h, face, start)
    draw_text(img, ((x0 + x1) / 2, (y0 + y1) / 2), text, fnt, fill=fill, **kw)
    return fnt


# ---------------------------------------------------------------------------
# Shapes


def new_image(w, h, colour=(0, 0, 0, 0)):
    return Image.new("RGBA", (int(w), int(h)), rgba(colour, colour[3]) if len(colour) == 4 else rgba(colour))


def vertical_gradient(w, h, top, bottom):
    """An RGBA image fading from top colour to bottom colour."""
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / max(1, h - 1)
        d.line([(0, y), (w, y)], fill=rgba(mix(top, bottom, t)))
    return img


def radial_glow(w, h, colour, centre=None, radius=None, strength=1.0):
    """A soft round glow of a colour, transparent at the rim."""
    if centre is None:
        centre = (w / 2, h / 2)
    if radius is None:
        radius = min(w, h) / 2
    # the falloff is computed on a small grid and enlarged smoothly
    k = max(1.0, max(w, h) / 160.0)
    sw, sh = max(2, int(math.ceil(w / k))), max(2, int(math.ceil(h / k)))
    data = []
    for y in range(sh):
        dy = (y + 0.5) * h / sh - centre[1]
        for x in range(sw):
            dx = (x + 0.5) * w / sw - centre[0]
            t = 1.0 - math.sqrt(dx * dx + dy * dy) / radius
            data.append(int(255 * strength * t ** 1.6) if t > 0 else 0)
    mask = Image.new("L", (sw, sh))
    mask.putdata([min(255, v) for v in data])
    mask = mask.resize((w, h), Image.BICUBIC)
    img = Image.new("RGBA", (w, h), rgba(colour))
    img.putalpha(mask)
    return img


def vignette(img, strength=0.7):
    """Darken the edges of an image smoothly towards black."""
    w, h = img.size
    sw, sh = 96, max(2, int(96 * h / w))
    data = []
    for y in range(sh):
        v = (y + 0.5) / sh * 2 - 1
        for x in range(sw):
            u = (x + 0.5) / sw * 2 - 1
            r = min(1.0, math.sqrt(u * u * 0.8 + v * v * 0.9) / 1.1)
            data.append(int(255 * strength * r ** 2.2))
    mask = Image.new("L", (sw, sh))
    mask.putdata(data)
    mask = mask.resize((w, h), Image.BICUBIC)
    dark = Image.new("RGBA", (w, h), (0, 0, 0, 255))
    dark.putalpha(ImageChops.multiply(mask, img.getchannel("A")))
    out = img.copy()
    out.alpha_composite(dark)
    return out


def noise_layer(w, h, seed, amount=24, scale=1):
    """Greyscale noise centred on 128, for stone and parchment grain."""
    rng = random.Random(seed)
    sw, sh = max(1, w // scale), max(1, h // scale)
    data = bytes(max(0, min(255, 128 + int(rng.gauss(0, amount))))
                 for _ in range(sw * sh))
    n = Image.frombytes("L", (sw, sh), data)
    if scale > 1:
        n = n.resize((w, h), Image.BILINEAR)
    return n


def apply_grain(img, seed, amount=18, scale=1):
    """Overlay fine noise on an RGBA image, keeping its alpha."""
    n = noise_layer(img.width, img.height, seed, amount, scale)
    rgb = img.convert("RGB")
    grain = Image.merge("RGB", (n, n, n))
    rgb = ImageChops.overlay(rgb, grain)
    out = rgb.convert("RGBA")
    out.putalpha(img.getchannel("A"))
    return out


def stone_wall(w, h, seed, block=(96, 48), base=STONE, mortar=MORTAR,
               light=None):
    """A wall of irregular stone blocks, opaque RGBA."""
    rng = random.Random(seed)
    img = Image.new("RGBA", (w, h), rgba(mortar))
    d = ImageDraw.Draw(img)
    bw, bh = block
    y = -rng.randint(0, bh // 2)
    row = 0
    while y < h:
        x = -rng.randint(0, bw) if row % 2 else -bw // 2 - rng.randint(0, bw // 3)
        while x < w:
            cw = int(bw * rng.uniform(0.7, 1.3))
            f = rng.uniform(0.78, 1.12)
            c = shade(base, f)
            d.rounded_rectangle([x + 2, y + 2, x + cw - 2, y + bh - 2],
                                radius=6, fill=rgba(c))
            d.line([(x + 4, y + 3), (x + cw - 5, y + 3)],
                   fill=rgba(shade(c, 1.18)), width=2)
            d.line([(x + 4, y + bh - 4), (x + cw - 5, y + bh - 4)],
                   fill=rgba(shade(c, 0.7)), width=2)
            x += cw
        y += bh
        row += 1
    img = apply_grain(img, seed + 1, 22)
    if light is not None:
        img.alpha_composite(light)
    return img


def parchment(w, h, seed, colour=PARCHMENT, edge=PARCHMENT_EDGE, radius=18):
    """A sheet of parchment with darker, burnt-looking edges, RGBA."""
    sheet = Image.new("RGBA", (w, h), rgba(colour))
    sheet = apply_grain(sheet, seed, 14, scale=2)
    blot = noise_layer(w, h, seed + 7, 40, scale=24).filter(
        ImageFilter.GaussianBlur(8))
    dark = Image.new("RGBA", (w, h), rgba(PARCHMENT_DARK))
    dark.putalpha(blot.point(lambda v: max(0, (v - 128) * 2)))
    sheet.alpha_composite(dark)
    # burnt rim
    rim = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(rim)
    for i in range(14):
        a = int(200 * (1 - i / 14) ** 2)
        d.rounded_rectangle([i, i, w - 1 - i, h - 1 - i], radius=radius,
                            outline=a, width=1)
    rim = rim.filter(ImageFilter.GaussianBlur(3))
    edge_img = Image.new("RGBA", (w, h), rgba(edge))
    edge_img.putalpha(rim)
    sheet.alpha_composite(edge_img)
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1],
                                           radius=radius, fill=255)
    sheet.putalpha(mask)
    return sheet


def plaque(w, h, fill=STONE, border=GOLD, radius=None, border_width=None,
           bevel=True, inner=None, seed=None):
    """A rounded plaque (button or panel) with a metal rim and bevel, RGBA.

    The plaque fills the whole w x h image; leave margins yourself when the
    picture must be larger than the visible plaque."""
    if radius is None:
        radius = max(4, min(w, h) // 4)
    if border_width is None:
        border_width = max(2, min(w, h) // 16)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=radius,
                        fill=rgba(shade(border, 0.55)))
    d.rounded_rectangle([1, 1, w - 2, h - 2], radius=radius,
                        fill=rgba(border))
    bw = border_width
    body = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    bd = ImageDraw.Draw(body)
    top = shade(fill, 1.22) if bevel else fill
    bottom = shade(fill, 0.72) if bevel else fill
    grad = vertical_gradient(w, h, top, bottom)
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle(
        [bw, bw, w - 1 - bw, h - 1 - bw], radius=max(2, radius - bw), fill=255)
    if seed is not None:
        grad = apply_grain(grad, seed, 10)
    body.paste(grad, (0, 0), mask)
    img.alpha_composite(body)
    if bevel:
        # light rim on the upper edge of the metal
        hl = Image.new("L", (w, h), 0)
        ImageDraw.Draw(hl).rounded_rectangle(
            [1, 1, w - 2, h - 2], radius=radius, outline=160,
            width=max(1, bw // 2))
        hl_mask = vertical_gradient(w, h, (255, 255, 255), (0, 0, 0)).getchannel("R")
        hl = ImageChops.multiply(hl, hl_mask)
        light = Image.new("RGBA", (w, h), rgba(shade(border, 1.5)))
        light.putalpha(hl)
        img.alpha_composite(light)
    if inner is not None:
        ImageDraw.Draw(img).rounded_rectangle(
            [bw + 3, bw + 3, w - 4 - bw, h - 4 - bw],
            radius=max(2, radius - bw - 3), outline=rgba(inner), width=1)
    return img


def drop_shadow(img, offset=(4, 6), blur=6, alpha=150, pad=None):
    """The image over a soft shadow of its own alpha; same size unless pad."""
    if pad:
        big = Image.new("RGBA", (img.width + 2 * pad, img.height + 2 * pad),
                        (0, 0, 0, 0))
        big.alpha_composite(img, (pad, pad))
        img = big
    a = img.getchannel("A").point(lambda v: v * alpha // 255)
    sh = Image.new("RGBA", img.size, (0, 0, 0, 0))
    sh.putalpha(a)
    sh = ImageChops.offset(sh, offset[0], offset[1]).filter(
        ImageFilter.GaussianBlur(blur))
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.alpha_composite(sh)
    out.alpha_composite(img)
    return out


def paste_centered(dst, src, centre):
    """Alpha-composite src onto dst with its centre at centre (x, y)."""
    x = int(round(centre[0] - src.width / 2))
    y = int(round(centre[1] - src.height / 2))
    dst.alpha_composite(src, (max(0, x), max(0, y)),
                        (max(0, -x), max(0, -y)))


def coin_image(d, shine=0.0, colour=GOLD, mark="P"):
    """A gold coin of diameter d, seen face on; shine 0..1 adds a glint."""
    s = 4
    big = Image.new("RGBA", (d * s, d * s), (0, 0, 0, 0))
    bd = ImageDraw.Draw(big)
    D = d * s
    bd.ellipse([0, 0, D - 1, D - 1], fill=rgba(shade(colour, 0.55)))
    bd.ellipse([s * 2, s * 2, D - 1 - s * 2, D - 1 - s * 2],
               fill=rgba(colour))
    r2 = D * 0.14
    bd.ellipse([r2, r2, D - r2, D - r2], outline=rgba(shade(colour, 0.7)),
               width=max(1, D // 40))
    shine_layer = Image.new("RGBA", (D, D), (0, 0, 0, 0))
    ImageDraw.Draw(shine_layer).ellipse([D * 0.18, D * 0.12, D * 0.55, D * 0.4],
                                        fill=rgba(shade(colour, 1.25), 120))
    big.alpha_composite(shine_layer)
    if mark:
        f = font(D * 0.5, "serif-bold")
        bd.text((D / 2, D / 2 + D * 0.02), mark, font=f, anchor="mm",
                fill=rgba(shade(colour, 0.6)))
    img = big.resize((d, d), Image.LANCZOS)
    if shine > 0:
        glint = radial_glow(d, d, WHITE, (d * 0.33, d * 0.3), d * 0.35,
                            strength=shine)
        img.alpha_composite(glint)
        img.putalpha(ImageChops.multiply(img.getchannel("A"),
                                         big.resize((d, d)).getchannel("A")))
    return img


def supersample(draw_fn, w, h, factor=4):
    """Call draw_fn(img, factor) on a factor-times larger canvas, then shrink.

    Gives smooth edges to shapes drawn with ImageDraw."""
    big = Image.new("RGBA", (w * factor, h * factor), (0, 0, 0, 0))
    draw_fn(big, factor)
    return big.resize((w, h), Image.LANCZOS)


# ---------------------------------------------------------------------------
# Saving


def _ensure_dir(path):
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)


def _quantise(img, colours, smooth):
    """Palette version of an RGBA image. With smooth, libimagequant (where
    Pillow has it) dithers soft glows so they do not band; its dither makes
    grainy pictures larger, so plain octree reduction is the default."""
    from PIL import features
    if smooth and features.check("libimagequant"):
        return img.quantize(colors=colours, method=Image.Quantize.LIBIMAGEQUANT)
    return img.quantize(colors=colours, method=Image.Quantize.FASTOCTREE,
                        dither=Image.Dither.NONE)


def save_png(img, path, colours=256, quantise=True, smooth=False):
    """Save an image as a small PNG, deterministically.

    With quantise, the image is reduced to a palette of at most `colours`
    entries (alpha kept) when that does not visibly hurt it; pass
    quantise=False for smooth gradients that would band, or smooth=True to
    dither them into the palette."""
    _ensure_dir(path)
    img = img.convert("RGBA")
    out = img
    if quantise:
        out = _quantise(img, colours, smooth)
    buf = io.BytesIO()
    out.save(buf, format="PNG", optimize=True)
    data = buf.getvalue()
    if quantise:
        # keep the palette version only when it is actually smaller
        buf2 = io.BytesIO()
        img.save(buf2, format="PNG", optimize=True)
        if len(buf2.getvalue()) <= len(data):
            data = buf2.getvalue()
    with open(path, "wb") as f:
        f.write(data)
    return path


def save_jpg(img, path, quality=85):
    """Save an opaque picture as a JPEG (photos and full-screen art)."""
    _ensure_dir(path)
    rgb = img.convert("RGB")
    buf = io.BytesIO()
    rgb.save(buf, format="JPEG", quality=quality, optimize=True,
             progressive=False, subsampling="4:2:0")
    with open(path, "wb") as f:
        f.write(buf.getvalue())
    return path


def texture_path(rel):
    """Path under assets/textures for a catalogue file name ("Menu\\X.png")."""
    return os.path.join(TEXTURES, *rel.replace("\\", "/").split("/"))


def animation_path(rel):
    """Path under assets/animations for a frame file name."""
    return os.path.join(ANIMATIONS, *rel.replace("\\", "/").split("/"))


def anim_data_path(name):
    """Path of an animation data file under assets/animations/data."""
    return os.path.join(ANIM_DATA, *name.replace("\\", "/").split("/"))


# ---------------------------------------------------------------------------
# Frame animations
#
# An animation "name" is a folder assets/animations/name/ holding its frame
# images and a data file assets/animations/data/name: the frame count on the
# first line, then for every frame its file name on one line and its
# duration in seconds on the next.


def format_duration(seconds):
    """A duration as the data file writes it (digits and a point only)."""
    text = ("%.4f" % float(seconds)).rstrip("0")
    if text.endswith("."):
        text += "0"
    return text


def write_animation_data(name, entries):
    """Write the data file of an animation.

    entries: list of (frame file name, duration in seconds)."""
    path = anim_data_path(name)
    _ensure_dir(path)
    lines = [str(len(entries))]
    for file_name, duration in entries:
        lines.append(file_name)
        lines.append(format_duration(duration))
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return path


def save_animation(name, frames, durations=0.1, quantise=True, colours=256,
                   jpeg=False, smooth=False):
    """Save frame images and the data file of an animation.

    frames: list of PIL images, in play order; durations: one number for
    every frame or a list parallel to frames. Frames are written as
    name_1.png, name_2.png ... (or .jpg with jpeg=True). Returns the list of
    frame paths."""
    if not isinstance(durations, (list, tuple)):
        durations = [durations] * len(frames)
    if len(durations) != len(frames):
        raise ValueError("%s: %d frames but %d durations"
                         % (name, len(frames), len(durations)))
    folder = os.path.join(ANIMATIONS, name)
    os.makedirs(folder, exist_ok=True)
    entries = []
    paths = []
    for i, frame in enumerate(frames):
        file_name = "%s_%d.%s" % (name, i + 1, "jpg" if jpeg else "png")
        path = os.path.join(folder, file_name)
        if jpeg:
            save_jpg(frame, path)
        else:
            save_png(frame, path, colours=colours, quantise=quantise,
                     smooth=smooth)
        entries.append((file_name, durations[i]))
        paths.append(path)
    write_animation_data(name, entries)
    return paths


def contact_sheet(images, path, cell=160, columns=8, label=True,
                  background=(60, 60, 70)):
    """Save a grid of thumbnails (list of (caption, image)) for review."""
    rows = (len(images) + columns - 1) // columns
    sheet = Image.new("RGBA", (columns * cell, rows * (cell + 16)),
                      rgba(background))
    checker = Image.new("RGBA", (cell, cell), (80, 80, 90, 255))
    cd = ImageDraw.Draw(checker)
    for yy in range(0, cell, 16):
        for xx in range(0, cell, 16):
            if (xx + yy) // 16 % 2:
                cd.rectangle([xx, yy, xx + 15, yy + 15], fill=(100, 100, 110, 255))
    f = font(11, "sans")
    d = ImageDraw.Draw(sheet)
    for i, (caption, img) in enumerate(images):
        x, y = (i % columns) * cell, (i // columns) * (cell + 16)
        sheet.alpha_composite(checker, (x, y))
        t = img.convert("RGBA").copy()
        t.thumbnail((cell - 4, cell - 4))
        sheet.alpha_composite(t, (x + (cell - t.width) // 2,
                                  y + (cell - t.height) // 2))
        if label:
            d.text((x + 2, y + cell + 1), caption[:26], font=f,
                   fill=(255, 255, 255, 255))
    _ensure_dir(path)
    sheet.convert("RGB").save(path)
    return path
