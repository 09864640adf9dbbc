"""The parts of a base, in eight colours, with its fittings and both sets of decorations."""

from icons import icon
from palette import (BLUE, BROWN, CREAM, GOLD, GREEN, INK, LIME, NIGHT, ORANGE, PINK, PURPLE, RED, SKY, SLATE, STONE,
                     TEAL, WHITE, WOOD, YELLOW, mix, shade, tint)
from picture import blob, box, ellipse, polygon, star
from scenery import LEAF, blossom, foliage
from sketch import Sketch, arc, centred, deepen, join, path, slab, symmetric

COLOURS = {"red": RED, "orange": ORANGE, "yellow": YELLOW, "green": GREEN, "teal": TEAL, "blue": BLUE,
           "purple": PURPLE, "pink": PINK}
HALF_WALL = 30  # Half the thickness of a wall.
WALL_HEIGHT = 64
DOOR_WIDTH = 350


def floor(colour):
    p = centred(340, 520).flat(box(0, 0, 360, 540), tint(colour, 0.6))
    for column, x in enumerate((-85, 85)):
        for row, y in enumerate(range(-195, 196, 130)):
            p.flat(box(x, y, 162, 122, 16), tint(colour, 0.8 if (row + column) % 2 else 0.7))
    return p


def wall(colour, half_length):
    ledge, top = WALL_HEIGHT - HALF_WALL, WALL_HEIGHT + HALF_WALL - 14
    p = Sketch().flat(slab(-half_length, -50, half_length, 0), INK, 0.16)
    p.solid(slab(-half_length, -HALF_WALL, half_length, ledge), deepen(colour))
    for y, offset in ((-12, 0), (16, 40)):
        for x in range(offset - half_length, half_length, 80):
            p.flat(box(x, y, 73, 22, 6), mix(colour, deepen(colour), 0.35))
    p.solid(slab(-half_length, ledge, half_length, top), tint(colour, 0.15))
    return p.flat(slab(-half_length, top - 17, half_length, top - 9), WHITE, 0.45)


def side_wall(colour):
    """Repeats upwards; only its top is seen."""
    p = centred(96, 320).flat(slab(0, -180, 47, 180), INK, 0.16).solid(box(0, 0, 52, 360), deepen(colour))
    for y in range(-160, 161, 80):
        p.flat(box(0, y, 45, 74, 6), tint(colour, 0.15)).line(path((-11, y - 22), (-11, y + 24)), 7, WHITE, 0.45)
    return p


def column(colour, height):
    p = Sketch().flat(box(6, -28, 96, 50, 20), INK, 0.16).solid(slab(-38, -38, 38, height, 10), CREAM)
    p.flat(slab(16, -20, 34.5, height), shade(CREAM, 0.16)).solid(slab(-43, -40, 43, -10, 9), deepen(colour))
    return p.banded(slab(-46, height - 18, 46, height + 40, 14), tint(colour, 0.1), 0.32)


def post(colour):
    return column(colour, 66).toy(ellipse(0, 100, 21), CREAM, 6)


def pillar(colour):
    return column(colour, 112).toy(ellipse(0, 156, 29), YELLOW).glint(-10, 167, 8)


def board(colour, width):
    p = Sketch().solid(slab(-width / 2, -8, width / 2, 92, 24), CREAM)
    return p.solid(slab(12 - width / 2, 4, width / 2 - 12, 80, 15), mix(deepen(colour), NIGHT, 0.2), 4)


def front_wall(colour, side):
    """One picture from gate pillar to corner post, so that its parts never swap places in the depth order."""
    p = Sketch().paste(wall(colour, 160)).paste(pillar(colour), -160 * side).paste(post(colour), 160 * side)
    return p.paste(board(colour, 310))


def back_wall(colour):
    return wall(colour, 535).paste(post(colour), -535).paste(post(colour), 535)


def runner(colour, border, motif):
    """The rug down the aisle; repeats upwards."""
    p = centred(230, 260).flat(box(0, 0, 228, 280), border).flat(box(0, 0, 200, 280), colour)
    for x in (-86, 86):
        for y in range(-104, 105, 52):
            p.line(path((x, y - 12), (x, y + 12)), 5, border)
    return p.flat(motif, border, 0.75)


def threshold():
    p = Sketch().flat(box(0, 0, 400, 84, 14), shade(STONE, 0.1))
    for x in range(-140, 141, 70):
        p.flat(box(x, 3, 65, 70, 9), tint(STONE, 0.6))
    return p


def laser():
    p, half = Sketch(), DOOR_WIDTH / 2
    p.flat(box(0, -14, DOOR_WIDTH, 40, 12), RED, 0.3).flat(slab(-half, -10, half, 110), RED, 0.22)
    for y in (14, 56, 98):
        beam = path((6 - half, y), (half - 6, y))
        p.line(beam, 28, RED, 0.4).line(beam, 15, "#ff2a4d").line(beam, 5, WHITE)
    return p


def drum(p, colour, rx, ry, height, side=None):
    """A low cylinder whose top is centred on the pivot."""
    p.cluster([ellipse(0, -height, rx - 3.5, ry - 3.5), slab(3.5 - rx, -height, rx - 3.5, 0)], side or deepen(colour))
    return p.solid(ellipse(0, 0, rx, ry), colour)


def slot_outline():
    """Lies under a slot, so it shows only while the slot is locked and hidden."""
    p = Sketch().flat(ellipse(0, -3, 64, 31), NIGHT, 0.12)
    for angle in range(0, 360, 30):
        p.line(arc(0, 0, 64, angle, angle + 15).scale(1, 0.48).move(0, -3), 5, NIGHT, 0.3)
    p.line(arc(0, 4, 10, 0, 180), 6, SLATE).flat(box(0, -8, 36, 26, 7), SLATE)
    return p.flat(ellipse(0, -8, 5), tint(STONE))


def pad():
    p = Sketch(6).solid(slab(-68, -54, 68, 44, 24), deepen(GREEN)).flat(slab(-65, -39, 65, 41, 21), GREEN)
    p.line(box(0, 1, 110, 60, 14), 5, tint(LIME, 0.3))
    return p


def idle_pad():
    """Flush with the floor, so that only pads that pay catch the eye."""
    return Sketch().flat(box(0, 0, 124, 78, 21), GREEN, 0.22).line(box(0, 0, 124, 78, 21), 4, deepen(GREEN), 0.35)


def switch(locked):
    p = drum(Sketch(6).ground_shadow(78, 54, 3, -14), tint(STONE), 68, 48, 10, SLATE)
    rise = 5 if locked else 16
    p.paste(drum(Sketch(6), RED if locked else SKY, 52, 36, rise), 0, rise)
    return p.paste(icon("lock" if locked else "unlock"), 0, rise + 3, 0.44)


def unlock_point():
    p = drum(Sketch(6).ground_shadow(60, 40, 3, -12), PURPLE, 52, 36, 10).line(ellipse(0, 0, 40, 25), 4, tint(PURPLE))
    return p.paste(icon("key"), 0, 10, 0.55)


def crates():
    crate = Sketch(6).solid(slab(-40, 0, 40, 92, 6), tint(WOOD, 0.35)).solid(slab(-40, 0, 40, 70, 6), WOOD)
    crate.solid(slab(-27, 13, 27, 57), shade(WOOD), 3).strokes([path((-23, 17), (23, 53))], 8, WOOD, 3)
    return Sketch().ground_shadow(92, 26, 6, -18).paste(crate, -34, -26).paste(crate, 42, -32, 0.75)


def barrel():
    p = Sketch(6).ground_shadow(52, 20, 4, -18)
    p.toy(blob([(-34, 62), (-34, 62), (-43, 20), (-33, -20), (0, -29), (33, -20), (43, 20), (34, 62), (34, 62)]), WOOD)
    for y in (8, 44):
        p.line(arc(0, 0, 39, 190, 350).scale(1, 0.3).move(0, y), 7, SLATE)
    return p.solid(ellipse(0, 62, 34, 14), tint(WOOD)).line(path((-18, 62), (18, 62)), 3, BROWN)


def planter(pot, flower=None):
    p = Sketch(6).ground_shadow(46, 17, 4, -20).toy(symmetric([(24, -26), (34, 26)], 8), pot)
    foliage(p, [(24, 56, 25), (-24, 56, 25), (0, 82, 29)], LEAF).solid(box(0, 28, 76, 18, 7), tint(pot, 0.25))
    for x, y in ((-24, 60), (4, 88), (26, 58)) if flower else ():
        blossom(p, x, y, 6, flower)
    return p


def chest():
    p = Sketch(6).ground_shadow(84, 24, 4, -20).solid(slab(-60, 30, 60, 104, 22), deepen(RED))
    p.cluster([ellipse(-28, 44, 27), ellipse(28, 44, 27), ellipse(0, 54, 30)], GOLD, 5)
    p.paste(icon("coin"), -26, 56, 0.3).paste(icon("diamond"), 22, 62, 0.38, -15).banded(slab(-64, -28, 64, 40, 9), RED)
    for x in (-46, 46):
        p.solid(slab(x - 8, -28, x + 8, 40), GOLD, 4)
    return p.solid(box(0, 20, 26, 30, 7), GOLD, 4).flat(ellipse(0, 20, 5), INK)


def trophy():
    p = Sketch(6).ground_shadow(70, 22, 4, -20).banded(slab(-52, -28, 52, 20, 9), PURPLE)
    p.strokes([ellipse(-42, 108, 20), ellipse(42, 108, 20)], 7, GOLD, 5)
    p.solid(symmetric([(30, 18), (8, 42), (8, 70)], 3), ORANGE)
    p.toy(join(path((-44, 140)), arc(0, 104, 44, 180, 360), path((44, 140)), closed=True), GOLD)
    return p.solid(star(0, 102, 22, 11, radius=2), WHITE, 0).solid(box(0, -2, 50, 16, 5), GOLD, 3)


def generate():
    lozenge = polygon([(0, 44), (32, 0), (0, -44), (-32, 0)], 8)
    for name, colour in COLOURS.items():
        parts = {
            "floor": floor(colour), "side_wall": side_wall(colour), "back_wall": back_wall(colour),
            "front_left": front_wall(colour, -1), "front_right": front_wall(colour, 1),
            "runner": runner(tint(colour, 0.35), tint(colour, 0.85), lozenge),
            "runner_grand": runner(deepen(colour), GOLD, star(0, 0, 52, 26, radius=5)),
        }
        for part, picture in parts.items():
            picture.save(f"world/base/{name}/{part}")
    fittings = {
        "laser": laser(), "slot_outline": slot_outline(), "pad": pad(), "pad_idle": idle_pad(),
        "switch_open": switch(False), "switch_locked": switch(True), "unlock_point": unlock_point(), "crates": crates(),
        "barrel": barrel(), "planter": planter(mix(ORANGE, BROWN, 0.35)), "planter_grand": planter(GOLD, PINK),
        "threshold": threshold(), "chest": chest(), "trophy": trophy(),
    }
    for name, picture in fittings.items():
        picture.save(f"world/base/{name}")
