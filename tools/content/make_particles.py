#!/usr/bin/python3
"""Writes the particle-emitter description files under assets/particles/.

Every effect of the game is described here once, in the units the emitter reads (world units,
seconds, degrees, 0xAARRGGBB colours). Run from anywhere:

    /usr/bin/python3 tools/content/make_particles.py

A note on colour ranges: a colour is drawn as one 32-bit number between the two ends, and the
draw spans at most 32768 values, so only the blue byte (and the low bits of green) ever varies
within a range. The ranges below therefore differ in blue only; hue changes come from the
start-to-end fade instead.
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "particles")


def num(v):
    """A float as the game writes it: default stream form, six significant digits."""
    return format(float(v), "g")


def hexc(v):
    return "0x%X" % v


def base_lines(e):
    return [
        "ParticleEmitterData:",
        "To_emit_min_max: %s, %s" % (num(e["to_emit"][0]), num(e["to_emit"][1])),
        "Emit_rate: %d" % e["rate"],
        "Lifetime_min_max: %s, %s" % (num(e["life"][0]), num(e["life"][1])),
        "",
        "Velocity_start_min_max: %s, %s" % (num(e["speed_start"][0]), num(e["speed_start"][1])),
        "Velocity_end_min_max: %s, %s" % (num(e["speed_end"][0]), num(e["speed_end"][1])),
        "",
        "Size_start_min: %s, %s" % (num(e["size_start_min"][0]), num(e["size_start_min"][1])),
        "Size_start_max: %s, %s" % (num(e["size_start_max"][0]), num(e["size_start_max"][1])),
        "Size_end_min: %s, %s" % (num(e["size_end_min"][0]), num(e["size_end_min"][1])),
        "Size_end_max: %s, %s" % (num(e["size_end_max"][0]), num(e["size_end_max"][1])),
        "",
        "Rotation_speed_min_max: %s, %s" % (num(e["spin"][0]), num(e["spin"][1])),
        "DirectionAngle_min_max: %s, %s" % (num(e["direction"][0]), num(e["direction"][1])),
        "",
        "Color_start_min_max: %s, %s" % (hexc(e["colour_start"][0]), hexc(e["colour_start"][1])),
        "Color_end_min_max: %s, %s" % (hexc(e["colour_end"][0]), hexc(e["colour_end"][1])),
        "",
        "Persistent: %d" % e.get("persistent", 0),
        "Infinite: %d" % e.get("infinite", 0),
        "Emit_in_world: %d" % e.get("in_world", 0),
        "Use_blend_mode: %d" % e.get("additive", 0),
    ]


def circular_lines(e):
    return [
        "CircularEmitterData:",
        "Radius_min_max: %s, %s" % (num(e["radius"][0]), num(e["radius"][1])),
        "Vel_dir_depend_on_spawn_pos %d" % e["outward"],
        "",
    ] + base_lines(e)


def rectangular_lines(e):
    return [
        "RectangularEmitterData:",
        "Rectangle_min_size: %s, %s" % (num(e["rect_min"][0]), num(e["rect_min"][1])),
        "Rectangle_max_size: %s, %s" % (num(e["rect_max"][0]), num(e["rect_max"][1])),
        "Vel_dir_depend_on_spawn_pos: %d" % e["outward"],
        "",
    ] + base_lines(e)


def square(a, b=None):
    return (a, a if b is None else b)


EFFECTS = {
    # A blow lands on a unit's icon in a fight (HUD, "Smoke"): a hot, quick flash of
    # smoke that bursts outwards and swells as it fades.
    "CombatHitEnemies.Emitter": dict(
        to_emit=(16, 21), rate=1200, life=(0.3, 0.6),
        speed_start=(150, 300), speed_end=(10, 30),
        size_start_min=square(20), size_start_max=square(30),
        size_end_min=square(36), size_end_max=square(50),
        spin=(-180, 180), direction=(0, 360),
        colour_start=(0xFFFF9040, 0xFFFF90A0), colour_end=(0x00FF2000, 0x00FF2040),
        additive=1),
    # The chosen defender clashes with the hero (HUD, "Smoke"): a heavier cloud of grey dust.
    "CombatHitPlayer.Emitter": dict(
        to_emit=(16, 22), rate=900, life=(0.5, 0.9),
        speed_start=(90, 180), speed_end=(5, 15),
        size_start_min=square(24), size_start_max=square(34),
        size_end_min=square(60), size_end_max=square(80),
        spin=(-120, 120), direction=(0, 360),
        colour_start=(0xE0D8D0C0, 0xE0D8D0FF), colour_end=(0x00605850, 0x00605870)),
    # The hero or a troll heals ("plus"): green crosses rising steadily around him while the
    # owner keeps emission switched on. They are born in an arc over him and drift up and out.
    "PlayerHealing.Circular": dict(
        radius=(10, 32), outward=0,
        to_emit=(0, 0), rate=18, life=(0.8, 1.4),
        speed_start=(25, 45), speed_end=(10, 20),
        size_start_min=square(10), size_start_max=square(15),
        size_end_min=square(4), size_end_max=square(6),
        spin=(0, 0), direction=(20, 160),
        colour_start=(0xFF50FF60, 0xFF50FFA0), colour_end=(0x0030FF60, 0x0030FF80),
        persistent=1, infinite=1, additive=1),
    # The two swords cross (HUD at the centre, created with scale 10): a ring of light
    # flying outwards. Sizes and speeds are a tenth of what shows on screen.
    "CombatStart.Circular": dict(
        radius=(1, 3), outward=1,
        to_emit=(48, 60), rate=1800, life=(0.45, 0.9),
        speed_start=(40, 70), speed_end=(2, 6),
        size_start_min=square(5), size_start_max=square(8),
        size_end_min=square(1), size_end_max=square(2),
        spin=(0, 0), direction=(0, 360),
        colour_start=(0xFFFFF0A0, 0xFFFFF0FF), colour_end=(0x00FF8000, 0x00FF8040),
        additive=1),
    # A locked door, a bridge or a blocked path is done ("plus"): bright sparkles spring out
    # of the obstacle in a ring; a near-white tint keeps the picture's own colour.
    "LockedDoor.Circular": dict(
        radius=(20, 50), outward=1,
        to_emit=(24, 32), rate=400, life=(0.5, 1.1),
        speed_start=(60, 120), speed_end=(0, 5),
        size_start_min=square(12), size_start_max=square(20),
        size_end_min=square(3), size_end_max=square(5),
        spin=(-180, 180), direction=(0, 360),
        colour_start=(0xFFFFFFC0, 0xFFFFFFFF), colour_end=(0x00FFE080, 0x00FFE0C0),
        additive=1),
    # The minion hacks at a blocked path ("Smoke"): orange sparks spray upwards from the
    # rock until the owner removes the emitter.
    "Chispas.Emitter": dict(
        to_emit=(0, 0), rate=40, life=(0.3, 0.6),
        speed_start=(90, 170), speed_end=(10, 20),
        size_start_min=square(6), size_start_max=square(10),
        size_end_min=square(2), size_end_max=square(3),
        spin=(-360, 360), direction=(30, 150),
        colour_start=(0xFFFFA040, 0xFFFFA0A0), colour_end=(0x00FF4000, 0x00FF4020),
        persistent=1, infinite=1, additive=1),
    # The minion picks up loot ("Coin", world): coins pop up out of the pile; after 0.8 s the
    # room flies them to the gold counter, so they live long and never stop moving.
    "Loot.Emitter": dict(
        to_emit=(8, 12), rate=30, life=(2.5, 3.5),
        speed_start=(120, 200), speed_end=(25, 40),
        size_start_min=square(14), size_start_max=square(18),
        size_end_min=square(12), size_end_max=square(14),
        spin=(-90, 90), direction=(45, 135),
        colour_start=(0xFFFFFFFF, 0xFFFFFFFF), colour_end=(0xFFFFFFFF, 0xFFFFFFFF),
        in_world=1),
    # The game-over screen's hero weeps ("Tear", HUD): drops fall from each eye, gathering
    # speed, for as long as the screen is shown.
    "Tears.Emitter": dict(
        to_emit=(0, 0), rate=5, life=(1.2, 1.8),
        speed_start=(40, 80), speed_end=(220, 280),
        size_start_min=(10, 14), size_start_max=(13, 18),
        size_end_min=(7, 10), size_end_max=(9, 12),
        spin=(0, 0), direction=(265, 275),
        colour_start=(0xFFB8E0FF, 0xFFB8E0FF), colour_end=(0x0090C8FF, 0x0090C8FF),
        persistent=1, infinite=1),
    # A coin lands in the machine ("GoldParticle", HUD at the coin counter): a shower of gold
    # glitter falls out of the counter.
    "CoinsFalling.Emitter": dict(
        to_emit=(22, 30), rate=600, life=(0.6, 1.1),
        speed_start=(100, 220), speed_end=(30, 60),
        size_start_min=square(10), size_start_max=square(18),
        size_end_min=square(4), size_end_max=square(6),
        spin=(-180, 180), direction=(230, 310),
        colour_start=(0xFFFFD040, 0xFFFFD0A0), colour_end=(0x00FFA000, 0x00FFA020),
        additive=1),
    # The hero springs a trap ("plus", world): red crosses burst out of him.
    "PlayerFindTrap.Emitter": dict(
        to_emit=(24, 30), rate=1800, life=(0.45, 0.85),
        speed_start=(150, 280), speed_end=(0, 20),
        size_start_min=square(14), size_start_max=square(22),
        size_end_min=square(4), size_end_max=square(6),
        spin=(-360, 360), direction=(0, 360),
        colour_start=(0xFFFF6060, 0xFFFF60A0), colour_end=(0x20C00000, 0x20C00020),
        additive=1),
    # A lever or a key settles in its room ("Coin", world): a small ring of glints.
    "PlaceButtonKey.Emitter": dict(
        to_emit=(12, 16), rate=800, life=(0.5, 0.8),
        speed_start=(60, 110), speed_end=(0, 4),
        size_start_min=square(9), size_start_max=square(14),
        size_end_min=square(3), size_end_max=square(4),
        spin=(-180, 180), direction=(0, 360),
        colour_start=(0xFFFFF080, 0xFFFFF0FF), colour_end=(0x00FFC000, 0x00FFC020),
        additive=1),
    # H in the main menu (HUD, centre of the screen, untextured): confetti bursting out of a
    # frame around the middle of the screen, pink turning to gold as it fades.
    "Pom.Rectangular": dict(
        rect_min=(300, 160), rect_max=(460, 260), outward=1,
        to_emit=(60, 80), rate=800, life=(0.8, 1.5),
        speed_start=(120, 220), speed_end=(10, 30),
        size_start_min=square(10), size_start_max=square(16),
        size_end_min=square(3), size_end_max=square(5),
        spin=(-270, 270), direction=(0, 360),
        colour_start=(0xFFFF6080, 0xFFFF60FF), colour_end=(0x00FFD000, 0x00FFD040),
        additive=1),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, effect in sorted(EFFECTS.items()):
        if name.endswith(".Circular"):
            lines = circular_lines(effect)
        elif name.endswith(".Rectangular"):
            lines = rectangular_lines(effect)
        else:
            lines = base_lines(effect)
        path = os.path.join(OUT, name)
        with open(path, "w", newline="\n") as f:
            f.write("\n".join(lines) + "\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
