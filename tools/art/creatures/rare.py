"""Rare creatures: a little larger, and with more going on."""

from palette import BLUE, BROWN, CREAM, GOLD, GREEN, INK, LIME, NIGHT, ORANGE, PINK, PURPLE, RED, SAND, SKY, SLATE
from palette import STONE, TEAL, WHITE, WOOD, YELLOW, shade, tint
from picture import blob, box, ellipse, polygon

from .face import Face
from .gaits import HOVER, SLITHER, STOMP, TROT, WADDLE
from .motions import puff, spin, stride, sway
from .props import bird_legs, legs
from .shapes import dome, flame, fluff, leaf, petal, polar, skirt, spike, taper


def tacodillo(f):
    f.moves(TROT, shadow=64)
    skin = "#e8a58c"
    legs(f, (-44, -26, 6, 24), 28, 17, skin)
    f.part("tail", -56, 34, sway(14)).toy(taper([(-52, 34), (-76, 38), (-86, 64)], 22), RED)
    filling = f.part("filling", -10, 30, sway(3)).toy(fluff(-14, 76, 58, 46, 13, 0.24), LIME)
    for angle, colour in ((150, RED), (125, BROWN), (100, RED), (76, BROWN), (52, RED)):
        filling.detail(ellipse(*polar(-12, 40, 60, angle), 11), colour)
    body = f.body(0, 24).toy(dome(-10, 24, 58, 74), YELLOW)
    for x, lean in ((-40, 9), (-18, 2), (4, -4)):
        body.line([(x, 31), (x + lean * 0.3, 58), (x + lean, 82)], 4, shade(ORANGE, 0.1))
    head = f.part("head", 38, 50, sway(7))
    for base, tip in (((56, 72), (66, 112)), ((42, 72), (32, 114))):
        head.toy(leaf(base, tip, 20), skin, 5).flat(leaf(base, (tip[0], tip[1] - 12), 8), PINK)
    head.toy(blob([(26, 54), (40, 80), (64, 76), (78, 56), (94, 46), (82, 35), (46, 31)]), skin)
    head.flat(ellipse(91, 46, 7, 6), INK)
    Face(f, "head").eyes(56, 62, 10, lid=skin).mouth(62, 44, 9).cheeks((40, 47))


def jellybrella(f):
    f.moves(HOVER, shadow=46)
    for i, (x, colour) in enumerate(((-38, PINK), (-19, tint(PURPLE)), (22, tint(PURPLE)), (40, PINK))):
        ribbon = [(x, 88), (x - 6, 68), (x + 4, 50), (x - 4, 32 + abs(x) * 0.2)]
        f.part(f"ribbon{i}", x, 86, sway(14, lag=i)).tube(ribbon, 7, colour)
    f.part("handle", 2, 86, sway(7)).tube([(2, 88), (2, 50), (2, 26), (11, 16), (20, 25)], 6, YELLOW)
    body = f.body(0, 90).detail(spike((0, 142), (0, 168), 12), YELLOW)
    body.striped(skirt(0, 80, 66, 68, 5, -14), [PURPLE, PINK, tint(PINK), PINK, PURPLE], (-66, 0), (66, 0))
    body.shine(-32, 126, 13)
    for x in (-66, 66):
        body.detail(ellipse(x, 79, 5), YELLOW, 3)
    f.effect("drip", 66, 62, puff(0, -36)).detail(flame(66, 52, 13, 19), SKY, 3)
    Face(f).eyes(8, 119, 11, "lashes", gap=32, iris=BLUE, lid=PINK).mouth(9, 103, 8).cheeks((-22, 104), (38, 105))


def owlarm_clock(f):
    f.moves(WADDLE, shadow=52)
    bird_legs(f, (-20, 16), 24, GOLD)
    for name, side in (("left", -1), ("right", 1)):
        wing = f.part(f"{name}_wing", side * 46, 82, sway(side * 16))
        for tip in ((78, 56), (68, 38)):
            wing.toy(petal((side * 42, 88), (side * tip[0], tip[1]), 22), BROWN, 5)
    bells = f.part("bells", 0, 76, sway(4, rate=4)).tube([(0, 120), (0, 140)], 4, STONE)
    bells.detail(box(0, 143, 18, 10, 4), STONE)
    for angle in (-32, 32):
        bells.detail(ellipse(0, 157, 6).turn(angle, (0, 72)), GOLD).toy(dome(0, 128, 26, 25).turn(angle, (0, 72)), GOLD)
    body = f.body(0, 18).toy(ellipse(0, 72, 55), RED).detail(ellipse(3, 72, 43), CREAM)
    body.dots([polar(3, 72, 36, angle) for angle in range(180, 361, 30)], 2.6, SLATE)
    body.line([(3, 56), (-9, 49)], 4.5).detail(spike((4, 78), (5, 60), 15), ORANGE, 3.5)
    f.part("hand", 3, 55, spin(1)).line([(3, 55), (17, 48)], 3.5, RED).dots([(3, 55)], 4, INK)
    Face(f).eyes(4, 89, 18, "sleepy", iris=ORANGE, lid=WOOD)


def flamingelato(f):
    f.moves(WADDLE, shadow=40)
    bird_legs(f, (-20, -2), 52, PINK, foot=11)
    head = f.part("head", 16, 92, sway(7)).tube([(14, 92), (38, 100), (34, 122), (26, 142), (38, 156)], 13, PINK)
    beak = blob([(52, 164), (72, 160), (80, 144), (74, 130), (74, 130), (66, 144), (52, 146)])
    head.striped(beak, [CREAM, CREAM, NIGHT], (56, 164), (78, 134), 5).toy(ellipse(40, 156, 20, 18), PINK)
    head.line([(32, 182), (28, 192), (20, 196)], 3).detail(ellipse(33, 178, 8), RED)
    tail = f.part("tail", -38, 96, sway(12))
    tail.striped(box(-54, 112, 12, 50, 3).turn(42, (-54, 112)), [CREAM, BROWN] * 3, (-38, 94), (-72, 132), 5)
    body = f.body(-10, 44).toy(spike((-10, 84), (-10, 28), 66, 7), "#f0b765")
    for x, y in ((-30, 74), (-14, 78), (2, 78)):
        body.line([(x, y), (-12 + (x + 30) * 0.45, 46 + (x + 30) * 0.6)], 3, WOOD)
        body.line([(-20 - x, y), (-8 - (x + 30) * 0.45, 46 + (x + 30) * 0.6)], 3, WOOD)
    body.toy(skirt(-10, 84, 40, 44, 5, 13), PINK).shine(-28, 113, 8)
    for x, y, colour in ((-6, 118, YELLOW), (10, 108, WHITE), (16, 92, SKY)):
        body.line([(x, y), (x + 5, y - 3)], 4, colour)
    f.part("wing", 4, 100, sway(-12)).detail(petal((-40, 100), (4, 97), 22), tint(TEAL, 0.55))
    Face(f, "head").eye(43, 158, 10, "lashes", lid=PINK)


def telly_pinchelli(f):
    f.moves(TROT, shadow=66)
    for i, x in enumerate((-38, -18, 18, 38)):
        knee = [(x, 38), (x * 1.45, 28), (x * 1.5, 5)]
        f.part(f"leg{i}", x, 36, stride(20, i % 2 * 2), on="base").tube(knee, 7, RED)
    for name, side in (("left", -1), ("right", 1)):
        claw = f.part(f"{name}_claw", side * 44, 58, sway(side * 12, lag=1 + side))
        pincer = blob([(70, 80), (53, 98), (58, 126), (58, 126), (70, 104), (70, 104), (86, 124), (86, 124), (90, 96)])
        claw.tube([(side * 44, 56), (side * 66, 62), (side * 71, 84)], 8, RED).toy(pincer.scale(side, 1), RED)
    aerial = f.part("aerial", 0, 106, sway(9))
    for x, y in ((-24, 146), (22, 152)):
        aerial.line([(0, 108), (x, y)]).detail(ellipse(x, y, 6), YELLOW)
    aerial.detail(dome(0, 104, 15, 13), STONE)
    body = f.body(0, 30).toy(box(0, 68, 100, 76, 16), ORANGE)
    body.striped(box(-8, 69, 68, 56, 14), [tint(SKY, 0.5), tint(SKY, 0.25)] * 4, (0, 41), (0, 97), 4)
    body.detail(ellipse(38, 86, 5), CREAM, 3).detail(ellipse(38, 71, 5), TEAL, 3)
    for y in (56, 49):
        body.line([(33, y), (42, y)], 3)
    Face(f).eyes(-7, 78, 12, "goofy").mouth(-6, 60, 13, "grin")


def squeezy_dachsie(f):
    f.moves(SLITHER, shadow=74)
    coat = "#c9743c"
    legs(f, (-62, -48, 26, 42), 26, 15, coat, hoof=SAND)
    f.part("tail", -68, 58, sway(18, rate=2)).toy(taper([(-66, 54), (-84, 70), (-84, 98)], 16), coat, 5)
    body = f.body(0, 22).toy(ellipse(-58, 48, 20, 26), coat).toy(ellipse(38, 50, 22, 28), coat)
    pleats = [(-48 + 9 * i, 84 if i % 2 else 74) for i in range(9)]
    bellows = polygon(pleats + [(x, 102 - y) for x, y in reversed(pleats)], 1)
    body.striped(bellows, [RED, CREAM] * 4, (-48, 0), (24, 0), 5).toy(box(-50, 51, 14, 66, 5), BLUE, 5)
    body.toy(box(26, 51, 19, 68, 5), WHITE, 5).dots([(-50, y) for y in (36, 51, 66)], 3, YELLOW)
    for y in (30, 44, 58):
        body.line([(20, y), (27, y)], 6)
    head = f.part("head", 44, 74, sway(8))
    head.toy(blob([(26, 96), (38, 120), (62, 118), (74, 102), (96, 96), (90, 78), (48, 74)]), coat)
    head.flat(ellipse(96, 95, 8, 7), INK).toy(dome(46, 119, 19, 20), GREEN, 5).detail(box(46, 119, 48, 7, 3), GREEN)
    head.detail(leaf((38, 124), (22, 150), 10), RED, 3)
    f.part("ear", 34, 110, sway(-16), on="head").toy(petal((36, 114), (24, 68), 24), shade(BROWN), 5)
    Face(f, "head").eyes(59, 104, 9, lid=coat).mouth(70, 86, 11, "tongue")
    note = f.effect("note", -14, 104, puff(-8, 26))
    note.line(polygon([(-10, 102), (-10, 122), (0, 117), (-10, 122)])).detail(ellipse(-16, 101, 7, 5.5), YELLOW, 3.5)


def melonoceros(f):
    f.moves(STOMP, shadow=70)
    rind = "#2e9e52"
    legs(f, (-48, -26, 6, 28), 34, 23, rind, toes=True)
    tail = f.part("tail", -62, 78, sway(16)).tube([(-62, 78), (-78, 82), (-82, 96), (-74, 98)], 3, LIME)
    tail.detail(leaf((-76, 98), (-66, 122), 16), GREEN)
    body = f.body(0, 26).toy(ellipse(-12, 74, 58, 50), LIME)
    for x, bow in ((-40, -14), (-16, -5), (8, 6)):
        reach = 44 - abs(x + 14) * 0.2
        body.line([(x, 70 + reach), (x + bow, 90), (x + bow, 60), (x, 78 - reach)], 11, rind)
    head = f.part("head", 32, 68, sway(6)).detail(leaf((26, 94), (12, 126), 19), rind, 5)
    head.toy(taper([(78, 70), (90, 98), (84, 128)], 26), CREAM, 5)
    head.toy(blob([(14, 70), (28, 100), (56, 98), (72, 80), (96, 72), (96, 42), (64, 32), (28, 40)]), rind)
    head.flat(blob([(22, 70), (32, 94), (54, 92), (70, 74), (90, 68), (90, 50), (64, 42), (34, 48)]), "#ff6b7d")
    for x, y in ((32, 62), (42, 53), (83, 62)):
        head.flat(flame(x, y - 4, 6, 10), INK)
    Face(f, "head").eyes(50, 79, 9, "fierce").mouth(66, 54, 11, "smirk")


SPECIES = [tacodillo, jellybrella, owlarm_clock, flamingelato, telly_pinchelli, squeezy_dachsie, melonoceros]
