"""The nine dungeons.

Each level lists its rooms as rectangles (x0, y0, x1, y1) in world units (the 1366 x 768
screen, origin at the centre, y up) and its links as (room, room, kind). Kinds: 1 open,
5 the keeper's passage (closed to the hero only; it joins room 0, the keeper's lair, to the
dungeon), 6 broken bridge, 8 locked door, 9 blocked path. Every obstacle names the spot of
its picture, which lies on the border between its two rooms; the door points of that link
are placed level with it so that walkers pass the picture.

Room 1 is the entrance, the last room the exit.
"""

OPEN, LAIR, BRIDGE, DOOR, PATH = 1, 5, 6, 8, 9

LEVELS = {}


def level(state, name, scale, minion, rooms, links, lesson):
    LEVELS[state] = dict(state=state, name=name, scale=scale, minion=minion, rooms=rooms,
                         links=links, lesson=lesson)


# Lesson 1: the minion. The hero starts west of a river; the only way east is a broken
# bridge. The minion walks 2 -> 3 -> 5, repairs the bridge and hides in the lair.
level(1, "Tutorial_1", 1.0, 2, {
    0: (-220, -255, -30, -150),
    1: (-640, 80, -370, 215),
    2: (5, 95, 250, 290),
    3: (-220, 95, -30, 290),
    4: (-640, -120, -340, 50),
    5: (-235, -120, -30, 60),
    6: (5, -255, 455, 60),
}, [
    (1, 4, OPEN),
    (4, 5, BRIDGE, (-287, -18)),
    (5, 3, OPEN), (3, 2, OPEN), (2, 6, OPEN), (5, 6, OPEN),
    (0, 5, LAIR), (0, 6, LAIR),
], "move the minion, repair the bridge, bring the minion home")

# Lesson 2: keys. The way on is a locked door in the entrance room; a key dropped there
# opens it. A blocked path hides a side room where the minion is safe.
level(2, "Tutorial_2", 1.0, 2, {
    0: (-650, -200, -365, 0),
    1: (-420, 60, -150, 250),
    2: (-330, -235, 12, 25),
    3: (46, -235, 300, -60),
    4: (-115, 60, 160, 250),
    5: (195, -25, 455, 250),
}, [
    (1, 2, OPEN),
    (1, 4, DOOR, (-133, 154)),
    (2, 3, PATH, (29, -152)),
    (4, 5, OPEN),
    (0, 2, LAIR),
], "send the minion through a door, drop a key in the entrance room")

# Lesson 3: levers. The exit is ringed by a bridge and two blocked paths; the hero finds a
# lever in room 3 and expects one of them to open. The minion waits in the lair, which only
# the lever room joins, until the hero knows the blocked path there.
level(3, "Tutorial_3", 1.0, 0, {
    0: (-660, -200, -485, -30),
    1: (-440, 237, -170, 372),
    2: (-125, 20, 125, 200),
    3: (-450, -200, -160, -25),
    4: (-125, 237, 125, 372),
    5: (-125, -200, 125, -15),
    6: (160, 90, 460, 300),
    7: (160, -200, 460, 55),
    8: (-450, 20, -160, 195),
}, [
    (1, 4, OPEN), (4, 2, OPEN), (4, 6, OPEN), (2, 6, OPEN), (2, 5, OPEN), (5, 3, OPEN),
    (5, 7, OPEN), (6, 7, OPEN),
    (1, 8, BRIDGE, (-301, 216)),
    (2, 8, PATH, (-143, 110)),
    (3, 8, PATH, (-303, -8)),
    (0, 3, LAIR),
], "let the hero pull a lever, then clear an obstacle he knows")

# Lesson 4: the army. Goblins bought into the lair go out to meet the hero; the exit waits
# behind a locked door that a key in room 2 opens. The minion waits in the lair, out of the
# hero's way: the lesson never asks to move it. The lair lies under the entrance, to the
# right of the okay button of a page presented at the centre, so the page never hides the
# reserve army it talks about.
level(4, "Tutorial_4", 1.0, 0, {
    0: (20, -240, 235, -95),
    1: (20, -60, 235, 190),
    2: (-250, -60, -15, 190),
    3: (20, 225, 235, 370),
    4: (-560, -60, -285, 190),
    5: (-430, 225, -15, 370),
    6: (271, -230, 460, 190),
}, [
    (1, 2, OPEN), (1, 3, OPEN), (2, 4, OPEN), (4, 5, OPEN),
    (1, 6, DOOR, (253, 63)),
    (0, 1, LAIR),
], "buy goblins, send them to the hero, drop a key in room 2")

# Lesson 5: traps. No obstacles: two goblins guard the northern road, two trolls wait in a
# chamber that only the keeper's passage reaches (the grumpy hero of this lesson cannot beat
# them and would not go on after the fight); the minion walks the southern road setting traps.
level(5, "Tutorial_5", 1.0, 2, {
    0: (-345, 245, 250, 370),
    1: (-640, 60, -380, 210),
    2: (-345, -230, -60, 25),
    3: (-345, 60, -60, 210),
    4: (-640, -200, -380, 25),
    5: (-25, 60, 250, 210),
    6: (-25, -230, 250, 25),
    7: (285, -230, 460, 210),
}, [
    (5, 7, OPEN),
    (1, 4, OPEN), (4, 2, OPEN), (2, 6, OPEN), (6, 7, OPEN), (5, 6, OPEN),
    (0, 3, LAIR), (0, 5, LAIR),
], "set traps in the hero's way")

# The first real dungeon: a ring of eighteen rooms around the lair. The exit lies beside
# the entrance, behind a blocked path; locked doors and a bridge make short cuts.
level(6, "Level_4", 1.0, 7, {
    0: (-238, -262, -52, -129),
    1: (234, -262, 452, -129),
    2: (-18, -262, 200, -129),
    3: (-238, -95, -52, 43),
    4: (-18, -95, 200, 43),
    5: (-453, -262, -272, -129),
    6: (-670, -215, -487, 43),
    7: (-453, -95, -272, 43),
    8: (-670, 77, -487, 235),
    9: (-440, 269, -272, 372),
    10: (-453, 77, -272, 235),
    11: (-238, 269, -52, 372),
    12: (-238, 77, -52, 235),
    13: (-18, 77, 200, 235),
    14: (-18, 269, 200, 372),
    15: (234, 77, 452, 372),
    16: (234, -95, 452, 43),
    17: (486, -262, 675, -50),
}, [
    (1, 2, PATH, (217, -140)),
    (1, 16, OPEN), (2, 4, OPEN),
    (3, 4, BRIDGE, (-35, -83)),
    (3, 7, OPEN), (3, 12, OPEN), (4, 16, OPEN), (4, 13, OPEN),
    (5, 6, OPEN), (5, 7, OPEN), (6, 7, OPEN), (6, 8, OPEN), (7, 10, OPEN),
    (8, 10, DOOR, (-470, 210)),
    (9, 10, OPEN), (9, 11, OPEN), (10, 12, OPEN), (11, 12, OPEN), (11, 14, OPEN),
    (12, 13, OPEN),
    (13, 14, DOOR, (50, 252)),
    (14, 15, OPEN), (15, 16, OPEN),
    (16, 17, PATH, (469, -62)),
    (0, 2, LAIR), (0, 3, LAIR), (0, 5, LAIR),
], "open the exit's path when the hero has had his fun")

# Twenty rooms at three-quarter size, using the whole picture (the view scrolls): a river
# in the west with a ledge between a bridge and a blocked path, a chasm in the south, two
# locked doors, and the exit behind a blocked path in the north-east.
level(7, "Level_5", 0.75, 5, {
    0: (-680, -166, -514, 110),
    1: (94, -166, 470, -74),
    2: (184, -370, 290, -200),
    3: (94, -40, 200, 143),
    4: (234, -40, 470, 143),
    5: (-680, 144, -534, 290),
    6: (-680, -370, -364, -200),
    7: (-330, -370, -92, -200),
    8: (20, -370, 150, -200),
    9: (324, -370, 470, -200),
    10: (-175, 56, 60, 150),
    11: (-175, -166, 60, 22),
    12: (504, -370, 675, -222),
    13: (-284, 176, -137, 375),
    14: (-103, 184, 110, 375),
    15: (-500, 176, -318, 290),
    16: (-480, 50, -209, 110),
    17: (-480, -166, -209, 16),
    18: (504, -188, 675, -74),
    19: (144, 177, 470, 375),
}, [
    (1, 3, OPEN), (1, 4, OPEN), (1, 11, OPEN), (1, 2, OPEN), (1, 9, OPEN), (1, 18, OPEN),
    (3, 4, OPEN), (3, 10, OPEN),
    (4, 19, PATH, (268, 160)),
    (10, 11, DOOR, (-158, 39)),
    (10, 14, OPEN), (10, 16, OPEN),
    (11, 17, OPEN), (11, 7, OPEN),
    (13, 14, DOOR, (-120, 328)),
    (13, 15, OPEN),
    (15, 16, BRIDGE, (-334, 142)),
    (15, 5, OPEN),
    (16, 17, PATH, (-336, 32)),
    (17, 6, OPEN), (6, 7, OPEN),
    (7, 8, BRIDGE, (-36, -280)),
    (8, 2, OPEN), (2, 9, OPEN), (9, 12, OPEN), (12, 18, OPEN),
    (0, 16, LAIR), (0, 17, LAIR), (0, 6, LAIR), (0, 5, LAIR),
], "a long road: the exit opens only when the minion clears its path")

# Twenty-four rooms: the exit sits behind a locked door in the west, and every way to the
# room before it is blocked; a bridge in the south keeps the minion from the east at first.
level(8, "Level_6", 0.85, 3, {
    0: (-131, -7, 39, 93),
    1: (-389, -187, -165, -64),
    2: (-389, -370, -165, -221),
    3: (73, -370, 260, -221),
    4: (294, -370, 457, -221),
    5: (491, -370, 675, -221),
    6: (-131, -370, 39, -221),
    7: (294, -41, 470, 100),
    8: (294, -187, 470, -75),
    9: (134, 134, 290, 250),
    10: (324, 134, 470, 250),
    11: (-131, 127, 100, 375),
    12: (504, -187, 675, -75),
    13: (-660, 23, -423, 260),
    14: (-660, -200, -423, -11),
    15: (-660, -370, -423, -234),
    16: (-131, -187, 39, -41),
    17: (73, -187, 260, -75),
    18: (73, -41, 260, 100),
    19: (504, -41, 675, 200),
    20: (-389, 127, -165, 375),
    21: (324, 284, 470, 375),
    22: (134, 284, 290, 375),
    23: (-389, -30, -165, 93),
}, [
    (1, 2, OPEN), (1, 14, OPEN), (1, 16, OPEN),
    (2, 6, OPEN), (2, 15, OPEN), (6, 3, OPEN), (6, 16, OPEN),
    (3, 17, BRIDGE, (163, -204)),
    (3, 4, OPEN),
    (4, 5, PATH, (474, -278)),
    (4, 8, OPEN), (5, 12, OPEN),
    (7, 8, DOOR, (373, -58)),
    (8, 17, OPEN), (8, 12, OPEN),
    (7, 18, OPEN), (7, 10, OPEN), (7, 19, OPEN), (12, 19, OPEN),
    (16, 17, PATH, (56, -130)),
    (17, 18, DOOR, (166, -58)),
    (18, 9, OPEN), (9, 10, OPEN), (9, 22, OPEN), (10, 21, OPEN), (22, 21, OPEN),
    (9, 11, OPEN),
    (11, 20, PATH, (-148, 230)),
    (20, 23, DOOR, (-258, 110)),
    (20, 13, OPEN),
    (13, 14, PATH, (-440, 6)),
    (14, 15, OPEN),
    (0, 16, LAIR), (0, 18, LAIR), (0, 11, LAIR),
], "a path and a key stand between the hero and the exit")

# The last dungeon, at two-thirds size: the hero starts locked in the central room, four
# locked doors lead to four quarters each behind a blocked path, and the exit lies south
# behind another blocked path that the minion can only reach through the hero's room.
level(9, "Level_7", 0.65, 18, {
    0: (-58, 94, 52, 230),
    1: (-58, -60, 52, 60),
    2: (86, -230, 190, -15),
    3: (224, -230, 380, -15),
    4: (414, -230, 600, -15),
    5: (224, -375, 410, -264),
    6: (86, 15, 191, 230),
    7: (225, 15, 380, 230),
    8: (414, 15, 600, 230),
    9: (86, 264, 600, 375),
    10: (-198, 15, -92, 230),
    11: (-352, 15, -232, 230),
    12: (-600, 15, -386, 230),
    13: (-420, 264, -86, 375),
    14: (-198, -230, -92, -15),
    15: (-352, -230, -232, -15),
    16: (-600, -230, -386, -15),
    17: (-410, -375, -232, -264),
    18: (-58, 264, 52, 375),
    19: (444, -375, 600, -264),
    20: (-600, -375, -444, -264),
    21: (-58, -145, 52, -94),
    22: (-58, -330, 52, -179),
}, [
    (1, 2, DOOR, (66, -50)),
    (1, 6, DOOR, (70, 50)),
    (1, 10, DOOR, (-75, 52)),
    (1, 14, DOOR, (-70, -52)),
    (1, 21, OPEN),
    (21, 22, PATH, (-5, -162)),
    (2, 3, PATH, (207, -162)),
    (3, 4, OPEN), (3, 5, OPEN), (4, 19, OPEN), (5, 19, OPEN),
    (6, 7, PATH, (208, 158)),
    (7, 8, OPEN), (7, 9, OPEN), (8, 9, OPEN), (6, 9, OPEN),
    (10, 11, PATH, (-215, 157)),
    (11, 12, OPEN), (11, 13, OPEN), (10, 13, OPEN),
    (14, 15, PATH, (-215, -162)),
    (15, 16, OPEN), (15, 17, OPEN), (16, 20, OPEN), (17, 20, OPEN),
    (18, 9, OPEN), (18, 13, OPEN),
    (0, 6, LAIR), (0, 10, LAIR), (0, 18, LAIR),
], "keys open the hero's cell; the minion reaches the exit's path only through it")
