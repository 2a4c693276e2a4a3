"""Review aid: composes a level screen from the HUD pictures at the places
and sizes the level draws them, without running the game.

    /usr/bin/python3 tools/art/game/mock_hud.py OUT.png [fun] [barracks|tools]
"""

import os
import sys

from PIL import Image

import gamekit as G
from gamekit import C

W, H = C.SCREEN_W, C.SCREEN_H


def tex(rel):
    return Image.open(C.texture_path(rel)).convert("RGBA")


def frame(anim, i):
    return Image.open(os.path.join(C.ANIMATIONS, anim, "%s_%d.png" % (anim, i + 1))).convert("RGBA")


def put(screen, img, x, y, w, h, angle=0.0):
    s = img.resize((max(1, int(round(w))), max(1, int(round(h)))), Image.LANCZOS)
    if angle:
        s = s.rotate(angle, resample=Image.BICUBIC, expand=True)
    C.paste_centered(screen, s, (x + W / 2, H / 2 - y))


def main():
    out = sys.argv[1]
    fun = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    panel = sys.argv[3] if len(sys.argv) > 3 else ""
    screen = tex("Backgrounds\\Tutorial_1_BG.png").resize((W, H)) if os.path.exists(
        C.texture_path("Backgrounds\\Tutorial_1_BG.png")) else Image.new("RGBA", (W, H), (40, 40, 40, 255))
    put(screen, tex("PlayerStates\\Player_Normal.png"), -100, 0, 55, 55)
    put(screen, tex("Army\\Army.png"), 100, 40, 60, 60)
    for i, k in enumerate(("Goblin", "Orc", "Troll")):
        put(screen, tex("Army\\%sUnit.png" % k), -35 + 35 * i + 200, -100, 42, 42)
    # gauge under the frame
    put(screen, tex("HUD\\funbar4.png"), 589, 268, 175, 175)
    a = fun / 100 * -180
    put(screen, tex("HUD\\funbar2.png"), 589, 268, 175, 175, a + 18)
    put(screen, tex("HUD\\funbar3.png"), 589, 268, 175, 175, a)
    put(screen, tex("HUD\\funbar.png"), 589, 268, 175, 175, a)
    put(screen, tex("HUD\\HealthBar.png"), 602 - 20, 139, 73, 23)
    put(screen, tex("HUD\\XPBar.png"), 602 - 28, 96, 57, 23)
    put(screen, tex("HUD\\HUD_Background.png"), 0, 0, W, H)
    for i in range(1, 5):
        put(screen, tex("HUD\\SeparationBar.png"), 546 + i * (3.5 + 113) / 5, 139, 7, 24)
    mood = ("PlayerAngry_HUD" if fun <= 20 else "PlayerBored_HUD" if fun <= 40 else
            "PlayerNormal_HUD" if fun <= 60 else "PlayerEnjoyed_HUD" if fun <= 80 else
            "PlayerVeryHappy_HUD")
    put(screen, tex("HUD\\%s.png" % mood), 586, 316, 185, 185)
    buttons = [("end_turn", 3, -335, 245, 47), ("barracks", -216, -315, 75, 75),
               ("tools", 223, -311, 75, 75)]
    if panel == "barracks":
        buttons += [("goblin_unit", -280, -240, 50, 50), ("orc_unit", -220, -240, 50, 50),
                    ("troll_unit", -160, -240, 50, 50)]
        put(screen, tex("HUD\\LeftButtonHighlight.png"), 1, -327.5, 1366, 113.83)
    if panel == "tools":
        buttons += [("lever_butt", 170, -240, 70, 70), ("key_butt", 230, -240, 70, 70),
                    ("trap_butt", 290, -240, 70, 70)]
        put(screen, tex("HUD\\RightButtonHighlight.png"), 0, -323.5, 1366, 121.12)
    for name, x, y, w, h in buttons:
        put(screen, frame(name, 1 if name == panel else 0), x, y, w, h)
    for i, y in enumerate((-314, -342, -370)):
        p = C.texture_path("PlayerPhrases\\Positive\\NewZone\\%d.jpg" % (i + 1))
        if os.path.exists(p):
            put(screen, Image.open(p).convert("RGBA"), 512, y, 340, 26)
    if panel == "info":
        put(screen, tex("HUD\\InfoSigns\\PlayerHealth.png"), 452, 139, 147.5, 56)
        put(screen, tex("HUD\\InfoSigns\\InfoHighLights\\BarsHL.png"), 602, 139, 143, 55)
        put(screen, tex("HUD\\InfoSigns\\InfoHighLights\\FunHighlight.png"), 589, 226, 178.32, 91.28)
        put(screen, tex("HUD\\InfoSigns\\PlayerFunLevel.png"), 422, 238, 147.5, 56)
        put(screen, tex("HUD\\InfoSigns\\InfoHighLights\\PlayerStatsHL.png"), 557, 52, 50, 49)
        put(screen, tex("HUD\\GoblinInfo.png"), 0, 50, 550, 450)
    def text(value, x, y, sx, sy):
        glyphs = "0123456789-/+%"
        for i, ch in enumerate(value):
            put(screen, frame("numbers_white", glyphs.index(ch)), x + 0.85 * i * sx, y, sx, sy)

    if os.path.isdir(os.path.join(C.ANIMATIONS, "numbers_white")):
        text("2", 507, 363, 21, 26.6)
        text("3/5", 592, 139, 15, 19)
        text("1/2", 592, 96, 15, 19)
        text("1", 555, 53, 15, 19)
        text("0", 645, 53, 15, 19)
        text("1", 555, -1, 15, 19)
        text("2", 645, -1, 15, 19)
        text("12", -585, 340, 50, 70)
        text("1250", -600, -345, 20, 28)
        text("45", -658, -268, 20, 28)
    if panel == "tutorial":
        put(screen, frame("tutorial_1", 0), -645, 290, 150, 120)
    if panel == "presented":
        put(screen, tex("ThePixel.png"), 0, 0, W, H)
        put(screen, frame("tutorial_3", 0), 0, 0, 315, 252)
        put(screen, frame("okay", 1), 0, -164, 75, 30)
    if panel == "combat":
        put(screen, tex("HighLight.png"), 0, 90, 560, 560)
        put(screen, tex("PlayerStates\\Player_Angry.png"), -200, 50, 100, 100)
        put(screen, tex("Army\\GoblinUnitHL.png"), 200, 150, 100, 100)
        put(screen, tex("Army\\OrcUnit.png"), 200, 50, 100, 100)
        put(screen, tex("Tombstone.png"), 200, -50, 100, 100)
        put(screen, tex("Chooseadefender.png"), 200, 220, 105, 60)
        put(screen, tex("Arrow.png"), 135, 150, 30, 15)
        put(screen, tex("InfiniteCombat.png"), 0, 50, 200, 200)
    if panel == "intro":
        put(screen, tex("sword.png"), -90, -40, 300, 800, 45)
        put(screen, tex("sword.png"), 90, -40, 300, 800, -45)
        put(screen, tex("Combatsign.png"), 0, 100, 1024, 200)
    screen.convert("RGB").save(out)


if __name__ == "__main__":
    main()
