"""Buttons and panels of the first catalogue group that are not part of the
HUD: the okay button of tutorial pages and the welcome message, the delete
and tutorials buttons, the continue panel and the save-slot panel.

Run with /usr/bin/python3 tools/art/game/misc.py
"""

from PIL import Image, ImageDraw, ImageFilter

import gamekit as G
from gamekit import C


def menu_button(w, h, text, hovered, share=0.6):
    """A menu plaque centred in a w x h picture, as wide as `share` of it
    (menu buttons react to the middle 0.63 of their width)."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    pw, ph = int(w * share), int(h * 0.9)
    fill = (150, 104, 62) if hovered else C.STONE_DARK
    plate = C.plaque(pw, ph, fill=fill, border=C.GOLD_LIGHT if hovered else C.GOLD,
                     radius=ph // 3, seed=41)
    C.draw_text_fit(plate, (ph // 4, ph // 8, pw - ph // 4, ph - ph // 8), text,
                    fill=C.WHITE if hovered else C.GOLD_LIGHT, outline=C.INK,
                    outline_width=max(2, ph // 30), start=int(ph * 0.62))
    C.paste_centered(img, C.drop_shadow(plate, pad=6, blur=4), (w / 2, h / 2))
    return img


def okay():
    frames = []
    for hovered in (False, True):
        w, h = 150, 60
        img = C.plaque(w, h, fill=(50, 110, 50) if not hovered else (80, 160, 70),
                       border=C.GOLD_LIGHT if hovered else C.GOLD, radius=18, seed=43)
        C.draw_text(img, (w / 2, h / 2 + 1), "Okay", C.font(34, "serif-bold"),
                    fill=C.WHITE, outline=C.INK, outline_width=2)
        frames.append(img)
    C.save_animation("okay", frames, 0.1)


def menu_buttons():
    C.save_animation("delete_file", [menu_button(420, 78, "Delete", h) for h in (False, True)], 0.1)
    C.save_animation("playtutorials_butt",
                     [menu_button(560, 104, "Tutorials", h) for h in (False, True)], 0.1)


def continue_panel():
    """Shown while the dead hero decides whether to pay again; the
    countdown number is drawn over the lower part (around (0, -210))."""
    w, h = 1000, 700
    frames = []
    base = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    cab = C.plaque(w - 20, h - 20, fill=(40, 22, 40), border=C.GOLD, radius=40, seed=51)
    base.alpha_composite(cab, (10, 10))
    screen = C.vertical_gradient(w - 120, h - 96, (18, 16, 40), (6, 6, 14))
    m = Image.new("L", screen.size, 0)
    ImageDraw.Draw(m).rounded_rectangle([0, 0, screen.width - 1, screen.height - 1],
                                        radius=30, fill=255)
    screen.putalpha(m)
    base.alpha_composite(screen, (60, 50))
    C.draw_text(base, (w / 2, 130), "CONTINUE?", C.font(110, "serif-bold"),
                fill=C.GOLD_LIGHT, outline=C.INK, outline_width=5, glow=C.TORCH,
                glow_radius=12)
    C.draw_text(base, (w / 2, 230), "The hero wonders whether it is worth another coin...",
                C.font(30, "serif-italic"), fill=C.PARCHMENT)
    # the hero looking at a coin, on the left
    big = G.canvas(220, 220)
    p = G.Pen(big)
    G.hero_figure(p, "normal")
    base.alpha_composite(G.finish(big, 220, 220), (70, 290))
    coin = C.coin_image(64, shine=0.6)
    base.alpha_composite(coin, (230, 280))
    # slot of the machine on the right
    d = ImageDraw.Draw(base)
    d.rounded_rectangle([770, 300, 900, 470], radius=16, fill=(120, 24, 24, 255),
                        outline=C.rgba(C.INK), width=5)
    d.rounded_rectangle([805, 340, 865, 360], radius=6, fill=C.rgba(C.INK))
    C.draw_text(base, (835, 420), "COIN", C.font(36, "sans-bold"), fill=C.GOLD_LIGHT)
    C.draw_text(base, (w / 2 + 40, 628), "seconds left to decide", C.font(26, "serif-italic"),
                fill=C.PARCHMENT_DARK)
    for lit in (True, False):
        img = base.copy()
        colour = C.WHITE if lit else (110, 100, 80)
        C.draw_text(img, (530, 385), "INSERT COIN", C.font(60, "sans-bold"), fill=colour,
                    outline=C.INK, outline_width=3,
                    glow=(255, 80, 40) if lit else None, glow_radius=10 if lit else 0)
        frames.append(img)
    # the panel plays at 0.03 of normal speed: 0.015 s per frame = half a second
    C.save_animation("insert_coin_game", frames, 0.015)


def slot_panel():
    """Backdrop of the save-slot page: a title and three alcoves where the
    slot cards stand (cards at x -300, 0, 300 of the screen; the panel is
    drawn 1000 x 768 centred at (8, 30)). The picture reaches above the
    screen, so the framed wall sits lower inside it: its top stays on the
    screen, and its sides stop short of the buttons at x 447 and beyond
    (play, statistics, back on the right; delete on the left). The wall is
    opaque, so nothing of the menu behind shows through."""
    w, h = 1000, 768

    def px(x, y):
        return (x - 8 + w / 2, h / 2 - (y - 30))

    left, top = px(-436, 368)
    right, bottom = px(436, -318)
    fw, fh = int(right - left), int(bottom - top)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    frame = C.plaque(fw, fh, fill=C.STONE_DARK, border=C.GOLD, radius=40)
    wall = C.stone_wall(fw - 36, fh - 36, seed=61, block=(110, 56), base=(56, 52, 60))
    m = Image.new("L", wall.size, 0)
    ImageDraw.Draw(m).rounded_rectangle([0, 0, wall.width - 1, wall.height - 1], radius=30,
                                        fill=255)
    wall = C.vignette(wall, 0.6)
    wall.putalpha(m)
    frame.alpha_composite(wall, (18, 18))
    img.alpha_composite(frame, (int(left), int(top)))

    title = C.plaque(560, 86, fill=(120, 34, 28), border=C.GOLD, radius=22, seed=62)
    C.draw_text_fit(title, (30, 10, 530, 76), "Choose a save slot", fill=C.GOLD_LIGHT,
                    outline=C.INK, outline_width=3, start=56)
    C.paste_centered(img, C.drop_shadow(title, pad=8), px(0, 288))
    d = ImageDraw.Draw(img)
    for x in (-300, 0, 300):
        cx, cy = px(x, 0)
        d.rounded_rectangle([cx - 116, cy - 202, cx + 116, cy + 202], radius=24,
                            fill=(10, 8, 12, 255), outline=C.rgba(C.GOLD_DARK), width=4)
    C.save_png(img, C.texture_path("ChooseCpu.png"), colours=128)


def main():
    okay()
    menu_buttons()
    continue_panel()
    slot_panel()


if __name__ == "__main__":
    main()
