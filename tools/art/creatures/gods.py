"""The top rarity: two beings who never touch the ground."""

from palette import CREAM, GOLD, NIGHT, PINK, PURPLE, SKY, TEAL, WHITE, YELLOW, tint
from picture import blob, box, ellipse, polygon, star

from .face import Face
from .gaits import HOVER
from .motions import drift, pulse, spin, sway
from .props import crown, sparkles
from .shapes import arc, flame, fluff, petal, polar, spike, spiral


def gossamine_pebblo(f):
    """A cairn of river stones, borne up by the wings of a moth."""
    f.moves(HOVER, shadow=76)
    stone = "#cfc8e6"
    halo = f.effect("halo", 0, 190, pulse(0.06, 0.06)).glow(0, 190, 62, tint(YELLOW, 0.6))
    halo.tube(ellipse(0, 190, 50), 5, GOLD)
    upper = blob([(16, 128), (48, 186), (104, 222), (126, 190), (112, 140), (66, 116)])
    lower = blob([(16, 116), (70, 120), (104, 92), (96, 58), (106, 22), (106, 22), (72, 48), (38, 66)])
    for name, side in (("left", -1), ("right", 1)):
        wing = f.part(f"{name}_wing", side * 14, 120, pulse(0.13, -0.03))
        wing.striped(lower.scale(side, 1), [WHITE, tint(TEAL, 0.5), TEAL, SKY], (0, 120), (side * 104, 40))
        wing.striped(upper.scale(side, 1), [WHITE, tint(PINK, 0.55), PINK, PURPLE], (side * 16, 120), (side * 128, 206))
        for x, y, radius in ((92, 176, 18), (76, 86, 12)):
            wing.detail(ellipse(side * x, y, radius), GOLD, 3.5).flat(ellipse(side * x, y, radius * 0.66), NIGHT)
            wing.twinkle(side * x, y, radius * 0.55)
        wing.dots([(side * x, y) for x, y in ((104, 209), (115, 197), (108, 150), (94, 136))], 3.2, WHITE)
    for i, (y, rx, ry) in enumerate(((28, 13, 10), (54, 25, 17))):
        pebble = f.part(f"pebble{i}", 0, y, drift(4, 2, lag=2 - i)).toy(ellipse(0, y, rx, ry), stone)
        pebble.line(arc(0, y + 3, rx * 0.55, -ry * 0.4), 3.5, TEAL)
    body = f.body(0, 110).toy(blob([(-38, 96), (-22, 126), (24, 126), (39, 94), (20, 72), (-20, 72)]), stone)
    body.detail(polygon([(0, 110), (13, 95), (0, 78), (-13, 95)]), PINK).twinkle(-1, 96, 8)
    body.toy(fluff(0, 126, 36, 11, 10, 0.35), WHITE, 5)
    head = f.part("head", 0, 130, sway(5))
    for x, height, colour in ((-27, 218, SKY), (29, 218, SKY), (1, 240, PINK)):
        crystal = polygon([(x * 0.5 - 7, 182), (x - 12, height - 18), (x * 1.15, height), (x + 12, height - 18),
                           (x * 0.5 + 7, 182)])
        head.striped(crystal, [tint(colour, 0.6), colour], (x - 12, height), (x + 12, height - x * 0.15), 4.5)
    head.toy(blob([(-44, 156), (-30, 186), (6, 194), (38, 182), (46, 152), (24, 132), (-22, 132)]), stone)
    head.shine(-24, 178, 8)
    head.detail(ellipse(4, 182, 4.5), GOLD, 2.5)
    face = Face(f, "head").eyes(4, 162, 12, "lashes", gap=36, iris=TEAL, lid=stone).mouth(5, 145, 7)
    face.cheeks((-28, 146), (34, 146))
    sparkles(f, ((-122, 112), (124, 108), (-50, 30), (58, 230)), WHITE)


def keshmorra_bolvanty(f):
    """A ram with the night sky for a fleece, who meditates on a flying carpet."""
    f.moves(HOVER, shadow=96)
    fleece, rug = "#5c6cf0", "#e0407a"
    heavens = f.part("heavens", 0, 152, spin(1 / 4)).flat(ellipse(0, 152, 90), NIGHT).glow(0, 152, 88, PINK)
    heavens.tube(ellipse(0, 152, 90), 5, GOLD)
    for angle in range(0, 360, 45):
        heavens.detail(star(0, 242, 16, 7, 4).turn(angle, (0, 152)), WHITE if angle % 90 else SKY, 3.5)
        heavens.dots([polar(0, 152, 76, angle + 22)], 3, WHITE)
    carpet = f.part("carpet", 0, 40, sway(4))
    for x, y in ((-112, 50), (112, 56), (-94, 22), (98, 26)):
        carpet.detail(petal((x, y + 4), (x * 1.1, y - 20), 13), GOLD, 3.5)
    weave = blob([(-114, 56), (-114, 56), (-56, 56), (0, 62), (60, 54), (114, 62), (114, 62), (98, 28), (98, 28),
                  (52, 18), (0, 24), (-50, 17), (-96, 26), (-96, 26)])
    carpet.toy(weave, rug).line(weave.scale(0.88, 0.6).move(0, 15), 3.5, GOLD)
    body = f.body(0, 46).toy(fluff(0, 90, 48, 36, 11, 0.36), fleece)
    for x, y, size in ((-34, 84, 8), (32, 80, 7), (-14, 70, 5), (42, 100, 5), (-42, 104, 4)):
        body.twinkle(x, y, size)
    for side in (-1, 1):
        body.toy(ellipse(side * 32, 54, 22, 15), CREAM, 5).detail(ellipse(side * 18, 50, 11, 13), GOLD)
        body.line([(side * 18, 61), (side * 18, 52)], 3)
    for name, side, colour in (("left", -1, TEAL), ("right", 1, PINK)):
        x = side * 100
        arm = f.part(f"{name}_arm", side * 46, 100, sway(side * 7))
        arm.tube([(side * 50, 98), (side * 76, 84), (x, 94)], 12, CREAM).detail(box(x, 98, 22, 13, 5), GOLD)
        planet = f.part(f"{name}_planet", x, 128, drift(0, 5, lag=1 + side)).toy(ellipse(x, 128, 15), colour, 4.5)
        ring = arc(x, 130, 22, -8).turn(side * 18, (x, 128))
        planet.line(ring, 8).line(ring, 3, CREAM)
    head = f.part("head", 2, 124, sway(4))
    for side in (-1, 1):
        head.toy(ellipse(side * 46 + 2, 166, 28), GOLD)
        head.line(spiral(46, 166, 22, 1.6, 150).scale(side, 1).move(2, 0), 3.5)
    head.toy(flame(7, 128, 30, -42), WHITE, 5)
    head.toy(blob([(-30, 168), (2, 188), (35, 168), (32, 134), (8, 116), (-22, 132)]), CREAM)
    head.toy(fluff(2, 188, 29, 11, 8, 0.4), fleece, 5).twinkle(-14, 188, 5).twinkle(18, 187, 5)
    crown(head, 2, 198, 50, gem=TEAL)
    head.detail(spike((8, 143), (8, 134), 14), PINK, 2.5)
    Face(f, "head").eyes(5, 159, 11, "sleepy", gap=29, iris=PURPLE, lid=tint(PURPLE)).mouth(8, 131, 9, "cat")
    sparkles(f, ((-108, 208), (110, 204)))


SPECIES = [gossamine_pebblo, keshmorra_bolvanty]
