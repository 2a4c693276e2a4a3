#!/usr/bin/python3
"""Contact sheets of every picture the game loads.

Renders every texture and every frame of every animation of the asset
catalogue as a labelled thumbnail into docs/contact_sheet_N.jpg, so the
whole look of the game can be reviewed at a glance. Pictures that are
missing show as a red cell, and are listed on standard output.

    /usr/bin/python3 tools/content/contact_sheet.py [--missing]

--missing only lists the missing files and writes nothing.
"""

import io
import os
import sys

from PIL import Image, ImageDraw, ImageFont

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TEXTURES = os.path.join(REPO, "assets", "textures")
ANIMATIONS = os.path.join(REPO, "assets", "animations")
ANIM_DATA = os.path.join(ANIMATIONS, "data")
DOCS = os.path.join(REPO, "docs")

ACHIEVEMENTS = [
    "Goblin1", "Goblin25", "Goblin50", "Orc1", "Orc25", "Orc50", "Troll1",
    "Troll25", "Troll50", "Trapper1", "Trapper10", "Trapper25", "Button1",
    "Button10", "Button25", "Key1", "Key10", "Key25", "Pennywick1",
    "Pennywick3", "Pennywick6", "Pennywick10", "Expend100", "Expend250",
    "Expend500", "Expend1000", "Rich200", "Rich500", "Rich1000", "Purchase1",
    "Purchase10", "Purchase25", "Purchase50", "Purchase100"]

POSITIVE = [("PS-CA", "CombatAfterTurns", 6), ("PS-KF", "KeyFound", 4),
            ("PS-LU", "LevelUp", 4), ("PS-LF", "LeverFound", 2),
            ("PS-NZ", "NewZone", 3), ("PS-SR", "SeeReaction", 3)]
NEGATIVE = [("NG-DI", "Die", 5), ("NG-IJ", "Injustice", 4),
            ("NG-RX", "Reexplore", 6), ("NG-TC", "TooMuchCombat", 5),
            ("NG-WD", "WhatDidThat", 2), ("NG-WF", "WhatTheFun", 4)]

PLAIN = ["water_texture", "ChatLogHL", "ExitWindow", "DeleteConfirm", "PauseBG",
         "ChooseCpu", "CongratScreen", "Wellcome", "HighLight", "GoldParticle",
         "Player_healing", "Player_trapped", "sword", "Coin", "Combatsign",
         "Arrow", "Tombstone", "Smoke", "HighLightOrc", "Loot", "ThePixel",
         "ClosedError", "RepairError", "plus", "Highscores_chart",
         "Chooseadefender", "InfiniteCombat"]
IN_HUD = ["GoblinInfo", "TrollInfo", "OrcInfo", "funbar", "funbar2", "funbar3",
          "funbar4", "HealthBar", "XPBar", "SeparationBar"]
IN_SIGNS = ["PlayerLevel", "PlayerHealth", "PlayerLevers", "PlayerKeys",
            "CurrentGold", "EarnedCoins", "TurnTimeLeft", "PlayerChatLog"]
IN_SIGN_HL = ["FunHighlight", "BarsHL", "PlayerLevelHL", "PlayerStatsHL"]
IN_ARMY = ["Army", "ArmyHL", "Army_TrollDmg", "ArmyHL_TrollDmg"]

SPECIAL = {
    "ParalaxBG": "Backgrounds\\Paralax_Background.png",
    "HTPPage": "Menu\\HTPPage.png",
    "CreditsPage": "Menu\\CreditsPage.png",
    "UseArrowKeys": "Menu\\UseArrowKeys.png",
    "HUDBackground": "HUD\\HUD_Background.png",
    "PlayerNormalHUD": "HUD\\PlayerNormal_HUD.png",
    "PlayerEnjoyedHUD": "HUD\\PlayerEnjoyed_HUD.png",
    "PlayerVeryHappyHUD": "HUD\\PlayerVeryHappy_HUD.png",
    "PlayerAngryHUD": "HUD\\PlayerAngry_HUD.png",
    "PlayerBoredHUD": "HUD\\PlayerBored_HUD.png",
    "LH": "HUD\\LeftButtonHighlight.png",
    "MH": "HUD\\MiddleButtonHighlight.png",
    "RH": "HUD\\RightButtonHighlight.png",
    "PlayerXP": "HUD\\InfoSigns\\PlayerExperience.png",
    "PlayerAD": "HUD\\InfoSigns\\PlayerAttackDamage.png",
    "PlayerDP": "HUD\\InfoSigns\\PlayerDefensePoints.png",
    "PlayerFun": "HUD\\InfoSigns\\PlayerFunLevel.png",
    "PN": "PlayerStates\\Player_Normal.png",
    "PA": "PlayerStates\\Player_Angry.png",
    "PB": "PlayerStates\\Player_Bored.png",
    "PE": "PlayerStates\\Player_Enjoyed.png",
    "PVH": "PlayerStates\\Player_VeryHappy.png",
    "Goblin": "Army\\GoblinUnit.png",
    "Orc": "Army\\OrcUnit.png",
    "Troll": "Army\\TrollUnit.png",
    "GoblinHL": "Army\\GoblinUnitHL.png",
    "OrcHL": "Army\\OrcUnitHL.png",
    "TrollHL": "Army\\TrollUnitHL.png",
    "Trap": "PlacedTrap.png",
    "Button": "PlacedLever.png",
    "Key": "PlacedKey.png",
    "RoomHighLight": "RoomHL.png",
    "More_achi": "More_achievements.png",
    "Restart_Message": "GameOver.png",
    "NoMoreUnits": "No_more_units.png",
    "NoEnoughGold": "No_enough_gold.png",
    "Tear": "tear.png",
}

FIRST_ANIMATIONS = [
    "delete_file", "tutorial_1", "tutorial_2", "tutorial_3", "tutorial_4",
    "tutorial_5", "insert_coin_game", "okay", "lever_butt", "trap_butt",
    "key_butt", "goblin_unit", "orc_unit", "troll_unit", "playtutorials_butt",
    "end_turn", "barracks", "tools"]
SECOND_ANIMATIONS = [
    "sound_no", "sound_yes", "fullscreen", "windowed", "numbers_white",
    "letters", "minion", "yes_butt", "no_butt", "highlight_anim", "arrow_anim",
    "player_states", "key_open_anim", "open_blocked_path_anim",
    "repair_bridge_anim", "play_butt", "exit_butt", "htp_butt",
    "achievement_butt", "credits_butt", "back_butt", "file_exist",
    "file_no_exist", "cursor", "resume_butt", "back_menu", "more_stats",
    "resume_newgame"]
# Animations the program sets by name without registering them.
EXTRA_ANIMATIONS = ["Insert_coin"]

DIRECT = [("OrlenbyLogo", "Logo_Orlenby.png"), ("black", "Black.png"),
          ("Halvane", "Halvane.jpg"), ("Pennywick", "Pennywick.jpg"),
          ("LoadScreen", "LoadScreen.jpg")]


def texture_entries():
    """(key, file) of every texture, catalogue order within each group."""
    out = [(k, v) for k, v in DIRECT]
    for i in range(1, 6):
        out.append(("Background%d" % i, "Backgrounds\\Tutorial_%d_BG.png" % i))
    for i in range(6, 10):
        out.append(("Background%d" % i, "Backgrounds\\Level%d_Background.png" % (i - 5)))
    out += [(k, v) for k, v in SPECIAL.items()]
    out += [(k, k + ".png") for k in PLAIN]
    out += [(k, "HUD\\%s.png" % k) for k in IN_HUD]
    out += [(k, "HUD\\InfoSigns\\%s.png" % k) for k in IN_SIGNS]
    out += [(k, "HUD\\InfoSigns\\InfoHighLights\\%s.png" % k) for k in IN_SIGN_HL]
    out += [(k, "Army\\%s.png" % k) for k in IN_ARMY]
    out += [(k, "Achievements\\%s.png" % k) for k in ACHIEVEMENTS]
    for stem, folder, n in POSITIVE:
        for i in range(1, n + 1):
            out.append(("%s-%d" % (stem, i),
                        "PlayerPhrases\\Positive\\%s\\%d.jpg" % (folder, i)))
    for stem, folder, n in NEGATIVE:
        for i in range(1, n + 1):
            out.append(("%s-%d" % (stem, i),
                        "PlayerPhrases\\Negative\\%s\\%d.jpg" % (folder, i)))
    out.append(("NG-RX-6 (7.jpg)", "PlayerPhrases\\Negative\\Reexplore\\7.jpg"))
    return out


def local(rel):
    return os.path.join(*rel.replace("\\", "/").split("/"))


def animation_frames(name):
    """[(frame file path, duration)] of an animation, or None if unreadable."""
    path = os.path.join(ANIM_DATA, name)
    try:
        with open(path, "r") as f:
            lines = f.read().split("\n")
    except OSError:
        return None
    try:
        n = int(lines[0])
    except (ValueError, IndexError):
        return None
    frames = []
    for i in range(n):
        try:
            file_name, duration = lines[1 + 2 * i], lines[2 + 2 * i]
        except IndexError:
            break
        frames.append((os.path.join(ANIMATIONS, name, local(file_name)), duration))
    return frames


def collect():
    """[(label, path or None)] for every picture, and the list of missing."""
    cells, missing = [], []
    for key, rel in texture_entries():
        path = os.path.join(TEXTURES, local(rel))
        if not os.path.isfile(path):
            missing.append("texture %s: %s" % (key, rel))
            path = None
        cells.append((key, path))
    for name in FIRST_ANIMATIONS + SECOND_ANIMATIONS + EXTRA_ANIMATIONS:
        frames = animation_frames(name)
        if not frames:
            missing.append("animation %s: no data file" % name)
            cells.append((name, None))
            continue
        for i, (path, duration) in enumerate(frames):
            label = "%s[%d] %ss" % (name, i, duration)
            if not os.path.isfile(path):
                missing.append("animation %s frame %d: %s" % (name, i, path))
                path = None
            cells.append((label, path))
    return cells, missing


def checker(w, h):
    img = Image.new("RGB", (w, h), (88, 88, 98))
    d = ImageDraw.Draw(img)
    for y in range(0, h, 25):
        for x in range(0, w, 25):
            if (x + y) // 25 % 2:
                d.rectangle([x, y, x + 24, y + 24], fill=(98, 98, 108))
    return img


def span_of(path):
    """Columns a picture takes: very wide pictures (chat lines, banners)
    get three so their text stays readable."""
    if path is None:
        return 1
    with Image.open(path) as img:
        w, h = img.size
    return 3 if w >= 4 * h else 1


def layout(cells, columns, rows):
    """Split cells into sheets of (column, row, span, label, path)."""
    sheets, placed = [], []
    col = row = 0
    for label, path in cells:
        span = span_of(path)
        if col + span > columns:
            col, row = 0, row + 1
        if row >= rows:
            sheets.append(placed)
            placed, col, row = [], 0, 0
        placed.append((col, row, span, label, path))
        col += span
    if placed:
        sheets.append(placed)
    return sheets


def render(cells, cell=150, columns=12, rows=9):
    fnt = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf", 11)
    sheets = []
    for placed in layout(cells, columns, rows):
        n_rows = max(r for _, r, _, _, _ in placed) + 1
        sheet = Image.new("RGB", (columns * cell, n_rows * (cell + 28)), (40, 40, 46))
        d = ImageDraw.Draw(sheet)
        for col, row, span, label, path in placed:
            x, y = col * cell, row * (cell + 28)
            cw = cell * span
            back = checker(cw, cell)
            sheet.paste(back, (x, y))
            if path is None:
                d.rectangle([x, y, x + cw - 1, y + cell - 1], fill=(150, 30, 30))
                d.text((x + cw // 2, y + cell // 2), "MISSING", font=fnt,
                       anchor="mm", fill=(255, 255, 255))
                size = ""
            else:
                img = Image.open(path).convert("RGBA")
                size = "%dx%d" % img.size
                img.thumbnail((cw - 6, cell - 6), Image.LANCZOS)
                tile = back.convert("RGBA")
                tile.alpha_composite(img, ((cw - img.width) // 2, (cell - img.height) // 2))
                sheet.paste(tile.convert("RGB"), (x, y))
            d.text((x + 3, y + cell + 1), label[:25 * span], font=fnt, fill=(255, 255, 255))
            d.text((x + 3, y + cell + 14), size, font=fnt, fill=(170, 170, 180))
        sheets.append(sheet)
    return sheets


def main():
    cells, missing = collect()
    for line in missing:
        print("missing", line)
    print("%d pictures, %d missing" % (len(cells), len(missing)))
    if "--missing" in sys.argv[1:]:
        return
    os.makedirs(DOCS, exist_ok=True)
    for old in os.listdir(DOCS):
        if old.startswith("contact_sheet_") and old.endswith(".jpg"):
            os.remove(os.path.join(DOCS, old))
    for i, sheet in enumerate(render(cells)):
        buf = io.BytesIO()
        sheet.save(buf, format="JPEG", quality=70, optimize=True)
        path = os.path.join(DOCS, "contact_sheet_%d.jpg" % (i + 1))
        with open(path, "wb") as f:
            f.write(buf.getvalue())
        print(path, len(buf.getvalue()) // 1024, "KB")


if __name__ == "__main__":
    main()
