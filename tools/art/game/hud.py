"""The level HUD: frame, hero panel (portraits, fun gauge, bars), info signs
and their highlights, the bottom-bar banners, the HUD buttons and the unit
information panels.

The HUD frame is drawn at 1 pixel per unit of the 1366 x 768 screen; the
positions below are HUD coordinates (origin at the centre, y up) and match
where the level places its numbers, buttons and sprites.

Run with /usr/bin/python3 tools/art/game/hud.py
"""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import gamekit as G
from gamekit import C

W, H = C.SCREEN_W, C.SCREEN_H
T = C.texture_path


def px(x, y):
    """HUD coordinates to pixel coordinates of the full-screen frame."""
    return (x + W / 2, H / 2 - y)


def rect_px(cx, cy, w, h):
    x, y = px(cx, cy)
    return [x - w / 2, y - h / 2, x + w / 2, y + h / 2]


def save(img, rel, **kw):
    C.save_png(img, T(rel), **kw)


# ---------------------------------------------------------------------------
# Where things sit (HUD coordinates)

DIAL = (589, 268, 88)            # fun gauge centre and radius
HEALTH_BAR = (602, 139, 113, 23)
XP_BAR = (602, 96, 113, 23)
STAT_BOXES = [(557, 52), (646, 52), (557, 0), (646, 0)]
LEVEL_BADGE = (506, 361, 22)
SCORE_BADGE = (-646, 341, 38)
TIMER_BADGE = (-650, -267, 33)
GOLD_PLATE = (-604, -347, 160, 66)
BARRACKS = (-216, -315, 44)
TOOLS = (223, -311, 44)
END_TURN = (3, -335, 245, 47)
CHAT = (512, -342, 352, 92)


def panel_mask():
    """Opaque parts of the HUD frame as an L mask."""
    m = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(m)
    # hero column on the right
    d.rounded_rectangle(rect_px(587, 175, 206, 430), radius=22, fill=255)
    # bottom centre bar with two round bosses for the panel buttons
    d.rounded_rectangle(rect_px(3, -352, 640, 80), radius=20, fill=255)
    for cx, cy, r in (BARRACKS, TOOLS):
        x, y = px(cx, cy)
        d.ellipse([x - r, y - r, x + r, y + r], fill=255)
    # gold plate and timer badge, bottom left
    d.rounded_rectangle(rect_px(-595, -350, 190, 80), radius=18, fill=255)
    x, y = px(*TIMER_BADGE[:2])
    r = TIMER_BADGE[2] + 8
    d.ellipse([x - r, y - r, x + r, y + r], fill=255)
    # chat log, bottom right
    d.rounded_rectangle(rect_px(CHAT[0], CHAT[1] - 2, CHAT[2] + 16, CHAT[3] + 8),
                        radius=16, fill=255)
    # score badge, top left
    d.rounded_rectangle(rect_px(-570, 345, 230, 86), radius=22, fill=255)
    return m


def holes_mask():
    """Parts of the frame left clear so the sprites under it show."""
    m = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(m)
    x, y = px(*DIAL[:2])
    r = DIAL[2]
    d.ellipse([x - r, y - r, x + r, y + r], fill=255)
    for cx, cy, w, h in (HEALTH_BAR, XP_BAR):
        d.rectangle(rect_px(cx, cy, w + 2, h + 2), fill=255)
    return m


def stone_fill(seed):
    base = C.vertical_gradient(W, H, (58, 54, 62), (30, 28, 34))
    base = C.apply_grain(base, seed, 16, scale=2)
    veins = C.noise_layer(W, H, seed + 3, 40, scale=16).filter(ImageFilter.GaussianBlur(4))
    dark = Image.new("RGBA", (W, H), (16, 14, 18, 255))
    dark.putalpha(veins.point(lambda v: max(0, (v - 132) * 3)))
    base.alpha_composite(dark)
    return base


def rim_of(mask, width, colour):
    grown = mask.filter(ImageFilter.MaxFilter(width * 2 + 1))
    edge = ImageChops.subtract(grown, mask)
    img = Image.new("RGBA", mask.size, C.rgba(colour))
    img.putalpha(edge)
    return img, grown


def inner_bevel(mask, width, colour, offset):
    shifted = ImageChops.offset(mask, offset[0], offset[1])
    edge = ImageChops.subtract(mask, shifted).filter(ImageFilter.GaussianBlur(width / 2))
    img = Image.new("RGBA", mask.size, C.rgba(colour))
    img.putalpha(edge)
    return img


def recess(img, box, radius=6, fill=(12, 10, 14, 235)):
    """A dark sunken box with a gold hairline (digit windows)."""
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(box, radius=radius, fill=fill, outline=C.rgba(C.GOLD_DARK), width=2)
    d.line([(box[0] + radius, box[1] + 2), (box[2] - radius, box[1] + 2)],
           fill=(0, 0, 0, 255), width=2)


def icon(img, centre, size, draw):
    """Draw a small icon (Pen design box 100) centred at a pixel position."""
    s = int(size)
    big = G.canvas(s, s)
    draw(G.Pen(big))
    C.paste_centered(img, G.finish(big, s, s), centre)


def heart(p):
    p.circle(32, 38, 20, fill=C.INK)
    p.circle(68, 38, 20, fill=C.INK)
    p.poly([(13, 46), (87, 46), (50, 90)], fill=C.INK)
    p.circle(33, 38, 16, fill=(210, 40, 50))
    p.circle(67, 38, 16, fill=(210, 40, 50))
    p.poly([(18, 44), (82, 44), (50, 82)], fill=(210, 40, 50))
    p.circle(30, 33, 6, fill=(255, 160, 160))


def star(p, fill=(90, 150, 255)):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 44 if i % 2 == 0 else 19
        pts.append((50 + r * math.cos(a), 53 + r * math.sin(a)))
    p.poly(pts, fill=fill, outline=C.INK, width=5)


def sword_icon(p):
    p.line([(22, 80), (78, 24)], C.INK, width=14)
    p.line([(22, 80), (78, 24)], C.IRON_LIGHT, width=8)
    p.line([(20, 58), (44, 82)], C.INK, width=12)
    p.line([(20, 58), (44, 82)], C.GOLD, width=7)
    p.line([(10, 90), (24, 76)], C.WOOD, width=9)


def shield_icon(p):
    pts = [(18, 14), (82, 14), (82, 50), (50, 92), (18, 50)]
    p.poly(pts, fill=C.GOLD, outline=C.INK, width=5)
    p.poly([(26, 22), (74, 22), (74, 48), (50, 82), (26, 48)], fill=(50, 90, 170))
    p.rect(46, 24, 54, 78, fill=C.GOLD_LIGHT)
    p.rect(28, 40, 72, 48, fill=C.GOLD_LIGHT)


def lever_icon(p):
    G.draw_lever(p, 50, 56, 86)


def key_icon(p):
    G.draw_key(p, 52, 50, 92)


def coin_slot_icon(p):
    # the coin machine's slot with a coin dropping in
    p.rect(10, 28, 90, 92, fill=(120, 24, 24), outline=C.INK, width=4, radius=10)
    p.rect(18, 36, 82, 84, fill=(160, 36, 30), radius=6)
    p.rect(36, 44, 64, 52, fill=C.INK, radius=3)
    p.circle(50, 24, 20, fill=C.GOLD, outline=C.INK, width=3)
    p.text(50, 25, "1", 22, fill=C.GOLD_DARK)
    p.text(50, 70, "COINS", 15, face="sans-bold", fill=C.GOLD_LIGHT)


def hourglass_icon(p):
    p.rect(22, 8, 78, 18, fill=C.WOOD_LIGHT, outline=C.INK, width=3, radius=3)
    p.rect(22, 82, 78, 92, fill=C.WOOD_LIGHT, outline=C.INK, width=3, radius=3)
    p.poly([(28, 18), (72, 18), (54, 50), (72, 82), (28, 82), (46, 50)],
           fill=(200, 230, 240, 200), outline=C.INK, width=3)
    p.poly([(36, 24), (64, 24), (50, 44)], fill=(240, 200, 110))
    p.poly([(50, 60), (64, 80), (36, 80)], fill=(240, 200, 110))


# ---------------------------------------------------------------------------
# HUD frame


def hud_frame():
    mask = panel_mask()
    holes = holes_mask()
    body = stone_fill(101)
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    rim, grown = rim_of(mask, 4, C.GOLD_DARK)
    outer, _ = rim_of(grown, 2, C.INK)
    img.alpha_composite(outer)
    img.alpha_composite(rim)
    body.putalpha(mask)
    img.alpha_composite(body)
    img.alpha_composite(inner_bevel(mask, 4, (150, 140, 140, 140), (3, 3)))
    img.alpha_composite(inner_bevel(mask, 4, (0, 0, 0, 170), (-3, -3)))
    # a gold hairline a little inside the rim
    inset = mask.filter(ImageFilter.MinFilter(13))
    line = ImageChops.subtract(inset, inset.filter(ImageFilter.MinFilter(3)))
    gl = Image.new("RGBA", (W, H), C.rgba(C.GOLD, 150))
    gl.putalpha(line.point(lambda v: v * 150 // 255))
    img.alpha_composite(gl)
    d = ImageDraw.Draw(img)

    # fun gauge socket: gold ring around the clear disc
    x, y = px(*DIAL[:2])
    r = DIAL[2]
    d.ellipse([x - r - 7, y - r - 7, x + r + 7, y + r + 7], fill=C.rgba(C.INK))
    d.ellipse([x - r - 5, y - r - 5, x + r + 5, y + r + 5], fill=C.rgba(C.GOLD))
    d.ellipse([x - r - 2, y - r - 2, x + r + 2, y + r + 2], fill=C.rgba(C.GOLD_DARK))

    # bar troughs: dark rims around the clear bar windows, icons on the left
    for (cx, cy, w, h), draw in ((HEALTH_BAR, heart), (XP_BAR, star)):
        b = rect_px(cx, cy, w + 10, h + 10)
        d.rounded_rectangle(b, radius=6, fill=C.rgba(C.INK), outline=C.rgba(C.GOLD_DARK), width=2)
        icon(img, px(cx - w / 2 - 22, cy), 30, draw)
    for (cx, cy), draw in zip(STAT_BOXES, (sword_icon, shield_icon, lever_icon, key_icon)):
        recess(img, rect_px(cx, cy, 44, 42))
        icon(img, px(cx - 44, cy), 32, draw)
    # small labels under the bars' icons row
    f = C.font(11, "sans-cond-bold")
    C.draw_text(img, px(602, 160), "HEALTH", f, fill=C.GOLD_LIGHT)
    C.draw_text(img, px(602, 117), "EXPERIENCE", f, fill=C.GOLD_LIGHT)
    C.draw_text(img, px(601, 78), "ATTACK   DEFENSE", f, fill=C.GOLD_LIGHT)
    C.draw_text(img, px(601, 26), "LEVERS      KEYS", f, fill=C.GOLD_LIGHT)

    # level badge (the level digit is drawn on it)
    x, y = px(*LEVEL_BADGE[:2])
    r = LEVEL_BADGE[2]
    d = ImageDraw.Draw(img)
    d.ellipse([x - r - 3, y - r - 3, x + r + 3, y + r + 3], fill=C.rgba(C.INK))
    d.ellipse([x - r, y - r, x + r, y + r], fill=C.rgba(C.GOLD))
    d.ellipse([x - r + 5, y - r + 5, x + r - 5, y + r - 5], fill=C.rgba((40, 60, 120)))
    C.draw_text(img, (x, y + r + 8), "LEVEL", C.font(11, "sans-cond-bold"),
                fill=C.GOLD_LIGHT, outline=C.INK, outline_width=2)

    # score badge: coin slot, digits to its right
    x, y = px(*SCORE_BADGE[:2])
    icon(img, (x - 4, y), 58, coin_slot_icon)
    recess(img, rect_px(-537, 340, 170, 74), radius=10)

    # timer badge
    x, y = px(*TIMER_BADGE[:2])
    r = TIMER_BADGE[2]
    d = ImageDraw.Draw(img)
    d.ellipse([x - r, y - r, x + r, y + r], fill=(12, 10, 14, 240), outline=C.rgba(C.GOLD), width=3)
    C.draw_text(img, (x, y + 23), "TIME", C.font(10, "sans-cond-bold"), fill=C.GOLD_LIGHT)

    # gold plate: coin then the digits
    gx, gy = px(-660, -347)
    C.paste_centered(img, C.coin_image(34, shine=0.3), (gx, gy))
    recess(img, rect_px(-566, -347, 100, 40))

    # end-turn slot and the two bosses
    recess(img, rect_px(END_TURN[0], END_TURN[1], END_TURN[2] + 12, END_TURN[3] + 12), radius=12)
    for cx, cy, r in (BARRACKS, TOOLS):
        x, y = px(cx, cy)
        d.ellipse([x - r + 3, y - r + 3, x + r - 3, y + r - 3], fill=(12, 10, 14, 230),
                  outline=C.rgba(C.GOLD_DARK), width=3)

    # chat log window
    cx, cy, w, h = CHAT
    recess(img, rect_px(cx, cy - 2, w - 8, h + 4), radius=10, fill=(20, 16, 14, 245))
    d = ImageDraw.Draw(img)
    for ly in (-328, -356):
        a, b = px(cx - w / 2 + 12, ly)[0], px(cx + w / 2 - 12, ly)[0]
        d.line([(a, px(0, ly)[1]), (b, px(0, ly)[1])], fill=C.rgba(C.GOLD_DARK, 110), width=1)

    # finally clear the holes
    alpha = ImageChops.subtract(img.getchannel("A"), holes)
    img.putalpha(alpha)
    save(img, "HUD\\HUD_Background.png")


# ---------------------------------------------------------------------------
# Hero portraits (drawn 185 x 185 at (586, 316))

PORTRAITS = [("PlayerNormal_HUD", "normal", (50, 80, 150), "Normal"),
             ("PlayerEnjoyed_HUD", "enjoyed", (40, 130, 120), "Enjoying"),
             ("PlayerVeryHappy_HUD", "veryhappy", (50, 150, 60), "Very happy"),
             ("PlayerAngry_HUD", "angry", (160, 40, 36), "Angry"),
             ("PlayerBored_HUD", "bored", (100, 100, 110), "Bored")]


def portraits():
    s = 370  # 2 pixels per unit
    for name, mood, back, label in PORTRAITS:
        big = G.canvas(s, s)
        p = G.Pen(big, box=185)
        cx, cy, r = 92.5 + 6, 92.5 - 8, 57
        p.circle(cx, cy, r + 4, fill=C.INK)
        p.circle(cx, cy, r + 2, fill=C.GOLD)
        p.circle(cx, cy, r - 3, fill=C.shade(back, 0.6))
        p.circle(cx, cy - 8, r - 12, fill=back)
        G.hero_head(p, cx, cy + 4, 38, mood)
        # the bust's shoulders inside the medallion
        p.chord(cx, cy + r + 10, 40, 24, 180, 360, (40, 86, 160))
        img = G.finish(big, s, s)
        # keep the face inside the medallion
        m = Image.new("L", (s, s), 0)
        ImageDraw.Draw(m).ellipse([(cx - r + 1) * 2, (cy - r + 1) * 2, (cx + r - 1) * 2,
                                   (cy + r - 1) * 2], fill=255)
        ring = G.canvas(s, s)
        rp = G.Pen(ring, box=185)
        rp.circle(cx, cy, r + 4, outline=C.INK, width=2.5)
        rp.circle(cx, cy, r + 1.5, outline=C.GOLD, width=3.5)
        inside = Image.new("RGBA", (s, s), (0, 0, 0, 0))
        inside.paste(img, (0, 0), m)
        inside.alpha_composite(G.finish(ring, s, s))
        # mood ribbon over the gauge hub
        rb = Image.new("RGBA", (s, s), (0, 0, 0, 0))
        rib = C.plaque(150, 34, fill=C.shade(back, 0.9), border=C.GOLD, radius=10)
        C.draw_text_fit(rib, (8, 4, 142, 30), label, fill=C.WHITE, outline=C.INK,
                        outline_width=2, start=24)
        C.paste_centered(rb, rib, (cx * 2, (cy + r) * 2 - 4))
        inside.alpha_composite(rb)
        save(inside, "HUD\\%s.png" % name)


# ---------------------------------------------------------------------------
# Fun gauge: dial and needles (drawn 175 x 175; angle 0 = fun 0 = east,
# fun grows clockwise through south to west)


def dial():
    s = 350
    k = 2.0
    big = G.canvas(s, s)
    p = G.Pen(big, box=175)
    c = 87.5
    p.circle(c, c, 87, fill=C.INK)
    p.circle(c, c, 85, fill=(34, 30, 36))
    # scale arc: five mood bands from east (0) to west (100)
    bands = [(0, 20, (200, 40, 36)), (20, 40, (150, 120, 130)), (40, 60, (70, 110, 200)),
             (60, 80, (40, 160, 150)), (80, 100, (70, 190, 70))]
    for a0, a1, col in bands:
        # PIL angles: 0 = east, clockwise in image space (down)
        p.pie(c, c, 84, 84, a0 * 1.8, a1 * 1.8, col)
    p.circle(c, c, 60, fill=(26, 22, 28))
    for v in range(0, 101, 10):
        a = math.radians(v * 1.8)
        r0 = 60 if v % 20 == 0 else 72
        p.line([(c + r0 * math.cos(a), c + r0 * math.sin(a)),
                (c + 84 * math.cos(a), c + 84 * math.sin(a))], C.INK, width=1.6)
    # upper half: dark plate with the word FUN (mostly under the portrait)
    p.chord(c, c, 84, 84, 180, 360, (44, 40, 48))
    p.text(c, c - 45, "FUN", 20, fill=C.GOLD, outline=C.INK, owidth=1)
    # face marks at both ends of the scale
    for v, mood in ((3, "angry"), (97, "veryhappy")):
        a = math.radians(v * 1.8)
        x, y = c + 100 * math.cos(a), c + 100 * math.sin(a) - 5
        G.hero_head(p, min(max(x, 12), 163), y, 10, mood)
    img = G.finish(big, s, s)
    save(img, "HUD\\funbar4.png")


def needle(name, colour, r0, r1, w0, w1, hub=False):
    s = 350
    big = G.canvas(s, s)
    p = G.Pen(big, box=175)
    c = 87.5
    pts = [(c + r0, c - w0 / 2), (c + r1, c - w1 / 2), (c + r1 + 3, c),
           (c + r1, c + w1 / 2), (c + r0, c + w0 / 2)]
    p.poly(pts, fill=colour, outline=C.INK, width=1.2)
    if hub:
        p.circle(c, c, 9, fill=C.GOLD, outline=C.INK, width=1.5)
        p.circle(c, c, 3, fill=C.INK)
    save(G.finish(big, s, s), "HUD\\%s.png" % name)


def gauge():
    dial()
    needle("funbar3", (235, 225, 200), 0, 80, 7, 2.5, hub=True)   # value
    needle("funbar", (80, 230, 80), 58, 86, 4, 3)                 # gain
    needle("funbar2", (235, 50, 40), 58, 86, 9, 6)                # loss


# ---------------------------------------------------------------------------
# Bars


def bars():
    for name, top, bottom in (("HealthBar", (240, 80, 70), (150, 20, 24)),
                              ("XPBar", (120, 150, 255), (50, 50, 170))):
        img = C.vertical_gradient(226, 46, top, bottom)
        d = ImageDraw.Draw(img)
        d.rectangle([0, 4, 225, 12], fill=C.rgba(C.shade(top, 1.3), 150))
        save(img, "HUD\\%s.png" % name, quantise=False)
    img = Image.new("RGBA", (8, 48), C.rgba(C.INK))
    d = ImageDraw.Draw(img)
    d.rectangle([2, 0, 5, 47], fill=C.rgba(C.GOLD_DARK))
    save(img, "HUD\\SeparationBar.png")


# ---------------------------------------------------------------------------
# Info signs (drawn 147.5 x 56) and highlights

INFO = [("PlayerLevel", "Hero level", "Grows with XP"),
        ("PlayerHealth", "Health", "Hit points left"),
        ("PlayerExperience", "Experience", "XP to next level"),
        ("PlayerAttackDamage", "Attack", "Blows per round"),
        ("PlayerDefensePoints", "Defense", "Blows he blocks"),
        ("PlayerLevers", "Levers", "Found, not used"),
        ("PlayerKeys", "Keys", "Open locked doors"),
        ("PlayerFunLevel", "Fun", "Happy heroes pay"),
        ("CurrentGold", "Gold", "Buy units, traps"),
        ("EarnedCoins", "Score", "Coins inserted"),
        ("TurnTimeLeft", "Time left", "Space ends turn"),
        ("PlayerChatLog", "Thoughts", "Hero's chat log")]


def info_signs():
    # one size for all titles and one for all explanations
    t_size = min(C.fit_font(t, 250, 44, "serif-bold", start=44).size for _, t, _ in INFO)
    l_size = min(C.fit_font(l, 262, 30, "serif-bold", start=30).size for _, _, l in INFO)
    for i, (name, title, line) in enumerate(INFO):
        img = G.sign(295, 112, [(title, 1.2, C.GOLD_LIGHT), (line, 0.8, None)],
                     fill=(46, 40, 50), seed=200 + i, face="serif-bold",
                     sizes={1.2: t_size, 0.8: l_size})
        save(img, "HUD\\InfoSigns\\%s.png" % name)


def info_highlights():
    gold = (255, 214, 110)
    save(G.glow_frame(286, 110, gold, radius=18, width=4, blur=7),
         "HUD\\InfoSigns\\InfoHighLights\\BarsHL.png", quantise=False)
    save(G.glow_frame(100, 98, gold, radius=12, width=3, blur=5),
         "HUD\\InfoSigns\\InfoHighLights\\PlayerStatsHL.png", quantise=False)
    save(G.glow_ellipse(128, 128, gold, 4, 6),
         "HUD\\InfoSigns\\InfoHighLights\\PlayerLevelHL.png", quantise=False)
    # lower half ring of the fun gauge: the ring centre is the top middle
    w, h = 356, 182
    a = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(a)
    cx, cy = w / 2, -2 * 2.5
    for r, width in ((172, 6), (122, 6)):
        d.arc([cx - r, cy - r, cx + r, cy + r], 0, 180, fill=255, width=width)
    glow = ImageChops.lighter(a.filter(ImageFilter.GaussianBlur(6)), a)
    img = Image.new("RGBA", (w, h), C.rgba(gold))
    img.putalpha(glow)
    save(img, "HUD\\InfoSigns\\InfoHighLights\\FunHighlight.png", quantise=False)
    # glow that slides in with a new chat line (drawn over the line)
    save(G.glow_frame(680, 52, gold, radius=10, width=3, blur=5, fill_alpha=40),
         "ChatLogHL.png", quantise=False)


# ---------------------------------------------------------------------------
# Bottom-bar banners (drawn 1366 wide over the bottom of the screen)


def banner(file_name, h, centre_y, ring, text, text_pos, size=15):
    """A full-width strip: a glow around one bottom-bar control plus a
    caption. centre_y: the strip's centre in HUD units; ring: (x, y, w, h)
    of the glow in HUD units (ellipse when w == h)."""
    img = Image.new("RGBA", (W, int(round(h))), (0, 0, 0, 0))

    def to_strip(x, y):
        return (x + W / 2, h / 2 - (y - centre_y))

    x, y, w, hh = ring
    a = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(a)
    sx, sy = to_strip(x, y)
    box = [sx - w / 2, sy - hh / 2, sx + w / 2, sy + hh / 2]
    if w == hh:
        d.ellipse(box, outline=255, width=5)
    else:
        d.rounded_rectangle(box, radius=14, outline=255, width=5)
    glow = ImageChops.lighter(a.filter(ImageFilter.GaussianBlur(7)), a)
    g = Image.new("RGBA", img.size, C.rgba((255, 214, 110)))
    g.putalpha(glow)
    img.alpha_composite(g)
    tx, ty = to_strip(*text_pos)
    f = C.font(size, "serif-bold")
    tw, th = C.text_size(text, f)
    plate = C.plaque(tw + 28, th + 14, fill=(46, 40, 50), border=C.GOLD, radius=8)
    C.draw_text(plate, (plate.width / 2, plate.height / 2), text, f, fill=C.GOLD_LIGHT,
                outline=C.INK, outline_width=1)
    C.paste_centered(img, plate, (tx, ty))
    save(img, "HUD\\%s.png" % file_name, quantise=False)


def banners():
    banner("LeftButtonHighlight", 113.83, -327.5, (BARRACKS[0], BARRACKS[1], 90, 90),
           "Barracks  [B]\nbuy units", (-408, -340), size=14)
    banner("RightButtonHighlight", 121.12, -323.5, (TOOLS[0], TOOLS[1], 90, 90),
           "Tools: keys, levers and traps  [T]", (512, -278))
    banner("MiddleButtonHighlight", 82.87, -344.5, (END_TURN[0], END_TURN[1], 262, 62),
           "Space", (154, -335), size=12)


# ---------------------------------------------------------------------------
# HUD buttons (frame 0 normal, frame 1 hovered or pressed)


def round_button(size, draw, pressed, label=None, price=None, plaque_share=1.0):
    """A round plaque button with an icon; plaque_share keeps the visible
    part inside that share of the picture (the part the game reacts to)."""
    big = G.canvas(size, size)
    p = G.Pen(big)
    r = 47 * plaque_share
    rim = C.GOLD_LIGHT if pressed else C.GOLD
    face = (70, 64, 80) if pressed else (46, 42, 54)
    p.circle(50, 51.5, r, fill=C.rgba(C.INK, 160))
    p.circle(50, 50, r, fill=C.INK)
    p.circle(50, 50, r - 2, fill=rim)
    p.circle(50, 50, r - 6.5, fill=face)
    p.chord(50, 50, r - 6.5, r - 6.5, 180, 360, C.shade(face, 1.2))
    inner = G.Pen(big, box=100.0 / ((r - 6) / 50.0), origin=(
        (50 - (r - 6)) * big.width / 100, (50 - (r - 6)) * big.width / 100))
    draw(inner)
    if label:
        lp = G.Pen(big)
        lp.rect(50 - r * 0.78, 50 + r * 0.52, 50 + r * 0.78, 50 + r * 0.9, fill=C.rgba(C.INK, 200),
                radius=4 * plaque_share)
        lp.text(50, 50 + r * 0.71, label, r * 0.3, face="sans-cond-bold", fill=C.GOLD_LIGHT)
    if price:
        lp = G.Pen(big)
        lp.circle(50 + r * 0.68, 50 - r * 0.68, r * 0.34, fill=C.GOLD, outline=C.INK, width=1.5)
        lp.text(50 + r * 0.68, 50 - r * 0.66, str(price), r * 0.34, face="sans-cond-bold",
                fill=C.INK)
    img = G.finish(big, size, size)
    if pressed:
        img = G.glow_around(img, C.GOLD_LIGHT, radius=max(2, size // 40), strength=1.2)
    return img


def unit_draw(kind):
    def draw(p):
        {"goblin": G.goblin, "orc": G.orc, "troll": G.troll}[kind](p, 50, 54, 36)
    return draw


def trap_draw(p):
    G.draw_trap(p, 46, 56, 86)


def barracks_draw(p):
    # a tent with a war banner
    p.poly([(10, 84), (50, 22), (90, 84)], fill=(150, 40, 34), outline=C.INK, width=4)
    p.poly([(50, 22), (90, 84), (64, 84)], fill=(120, 28, 26))
    p.poly([(38, 84), (50, 56), (62, 84)], fill=C.INK)
    p.line([(50, 22), (50, 6)], C.INK, width=4)
    p.poly([(50, 6), (72, 11), (50, 17)], fill=C.GOLD, outline=C.INK, width=2)


def tools_draw(p):
    # a hammer crossing a key
    G.draw_key(p, 62, 66, 66)
    p.line([(24, 78), (62, 32)], C.INK, width=12)
    p.line([(24, 78), (62, 32)], C.WOOD_LIGHT, width=7)
    p.poly([(48, 18), (78, 42), (68, 54), (38, 30)], fill=C.IRON_LIGHT, outline=C.INK, width=3)


def hud_buttons():
    for kind, name, price in (("goblin", "goblin_unit", 25), ("orc", "orc_unit", 60),
                              ("troll", "troll_unit", 100)):
        frames = [round_button(120, unit_draw(kind), pressed, price=price)
                  for pressed in (False, True)]
        C.save_animation(name, frames, 0.1)
    # the key, lever and trap buttons react to 0.7 of their size
    for name, draw, label, price in (("lever_butt", lever_icon, "LEVER", None),
                                     ("key_butt", key_icon, "KEY", None),
                                     ("trap_butt", trap_draw, "TRAP", 25)):
        frames = [round_button(160, draw, pressed, label=label, price=price, plaque_share=0.68)
                  for pressed in (False, True)]
        C.save_animation(name, frames, 0.1)
    for name, draw, label in (("barracks", barracks_draw, "UNITS"),
                              ("tools", tools_draw, "TOOLS")):
        frames = [round_button(160, draw, pressed, label=label) for pressed in (False, True)]
        C.save_animation(name, frames, 0.1)
    frames = []
    for pressed in (False, True):
        w, h = 490, 94
        img = C.plaque(w, h, fill=(130, 36, 30) if not pressed else (180, 60, 40),
                       border=C.GOLD_LIGHT if pressed else C.GOLD, seed=31, radius=22)
        C.draw_text(img, (w / 2, h / 2 + 1), "END TURN", C.font(52, "serif-bold"),
                    fill=C.GOLD_LIGHT if not pressed else C.WHITE, outline=C.INK,
                    outline_width=3)
        frames.append(img)
    C.save_animation("end_turn", frames, 0.1)


# ---------------------------------------------------------------------------
# Unit information panels (drawn 550 x 450 at (0, 50))

UNIT_INFO = {
    "Goblin": ("goblin", [("Price", "25 gold"), ("Hit points", "1"),
                          ("Blows per round", "1"), ("Buy per turn", "2 at most"),
                          ("Hero gains", "1 experience")],
               ["Quick and cheap: one blow kills it.",
                "Armies with goblins cannot cross",
                "a repaired bridge."]),
    "Orc": ("orc", [("Price", "60 gold"), ("Hit points", "2"),
                    ("Blows per round", "2"), ("Buy per turn", "1 at most"),
                    ("Hero gains", "3 experience")],
            ["Takes two blows to kill.",
             "A wounded orc stays wounded,",
             "even into the next fight."]),
    "Troll": ("troll", [("Price", "100 gold"), ("Hit points", "2"),
                        ("Blows per round", "2"), ("Buy per turn", "1 at most"),
                        ("Hero gains", "5 experience")],
              ["Heals at the end of every round:",
               "only two blows in one round kill it.",
               "Moves only with as many goblins and orcs."]),
}


def info_panels():
    w, h = 660, 540
    for name, (kind, rows, notes) in UNIT_INFO.items():
        img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        sheet = C.parchment(w - 20, h - 20, seed=len(name) * 17)
        img.alpha_composite(C.drop_shadow(sheet, pad=0), (10, 10))
        C.draw_text(img, (w / 2 + 70, 70), name, C.font(64, "serif-bold"), fill=C.INK_BROWN)
        pic = G.unit_picture(kind, 150)
        img.alpha_composite(pic, (40, 30))
        d = ImageDraw.Draw(img)
        d.line([(40, 190), (w - 40, 190)], fill=C.rgba(C.PARCHMENT_EDGE), width=3)
        f = C.font(30, "serif-bold")
        fv = C.font(30, "serif")
        y = 218
        for label, value in rows:
            C.draw_text(img, (60, y), label, f, fill=C.INK_BROWN, anchor="lm")
            C.draw_text(img, (w - 60, y), value, fv, fill=(120, 30, 20) if label == "Price" else C.INK,
                        anchor="rm")
            d.line([(60, y + 22), (w - 60, y + 22)], fill=C.rgba(C.PARCHMENT_DARK), width=1)
            y += 41
        fn = C.fit_font(max(notes, key=len), w - 110, 30, "serif-italic", start=26)
        y += 8
        for line in notes:
            C.draw_text(img, (w / 2, y), line, fn, fill=C.INK_BROWN)
            y += 32
        save(img, "HUD\\%sInfo.png" % name)


def main():
    hud_frame()
    portraits()
    gauge()
    bars()
    info_signs()
    info_highlights()
    banners()
    hud_buttons()
    info_panels()


if __name__ == "__main__":
    main()
