"""The pets: baby animals with big heads. Each has a part named "head", which its moods tilt."""

from palette import BROWN, CREAM, GREEN, INK, LIME, NIGHT, ORANGE, PINK, PURPLE, RED, SAND, SKY, SLATE, TEAL, WHITE
from palette import YELLOW, tint
from picture import blob, box, ellipse, polygon

from .face import Face
from .gaits import HOP, HOVER, TROT, WADDLE
from .motions import pulse, sway
from .props import bird_legs, fire, legs
from .shapes import fluff, leaf, petal, spike, taper


def _four_legged(f, coat, paws=None):
    f.moves(TROT, shadow=34)
    legs(f, (-20, -9, 4, 15), 18, 11, coat, hoof=paws)
    return f.body(0, 14).toy(ellipse(-4, 27, 26, 16), coat)


def _head(f):
    return f.part("head", 10, 36, sway(5))


def _baby_face(f, x=17, y=57, mouth="cat"):
    face = Face(f, "head").cheeks((x - 19, y - 9), (x + 18, y - 8), radius=4.5).eyes(x, y, 5, "bead", gap=22)
    face.mouth(x + 1, y - 11, 6, mouth)


def _pointed_ears(head, coat, lining, height):
    for x, lean in ((-3, -6), (27, 6)):
        head.toy(spike((x, 66), (x + lean, height), 26, 4), coat)
        head.flat(spike((x, 70), (x + lean * 0.7, height - 10), 11), lining)


def biscuit(f):
    coat = "#f0b765"
    f.part("tail", -26, 32, sway(20, rate=2)).toy(taper([(-24, 30), (-37, 38), (-38, 54)], 12, 5), coat, 4)
    _four_legged(f, coat, CREAM).flat(ellipse(-13, 33, 9, 6), BROWN).detail(box(11, 33, 32, 9, 4), RED, 3)
    f.part("far_ear", 32, 76, sway(14), on="head").toy(petal((30, 78), (48, 48), 18), BROWN, 4)
    head = _head(f).toy(ellipse(13, 58, 28, 24), coat).flat(ellipse(18, 47, 13, 9), CREAM)
    head.flat(ellipse(18, 51, 4.5, 3.2), INK).detail(ellipse(15, 29, 4), YELLOW, 2.5)
    f.part("ear", -6, 76, sway(-14), on="head").toy(petal((-3, 79), (-20, 46), 21), BROWN, 4)
    _baby_face(f, y=59, mouth="tongue")


def pip(f):
    f.moves(HOP, shadow=28)
    bird_legs(f, (-8, 9), 14, foot=8)
    tuft = f.part("tuft", 4, 72, sway(16), on="head").detail(leaf((4, 70), (-6, 90), 10), YELLOW)
    tuft.detail(leaf((4, 70), (12, 92), 10), YELLOW)
    head = f.part("head", 2, 30, sway(5)).toy(ellipse(3, 50, 28, 26), YELLOW)
    head.detail(spike((9, 48), (25, 46), 11, 2), ORANGE, 3)
    f.part("wing", -20, 42, sway(-22, rate=2)).toy(leaf((-18, 40), (-44, 50), 16), YELLOW, 4)
    rim = [(32 - 10 * i, 38 if i % 2 == 0 else 28) for i in range(7)]
    shell = blob([point for point in rim for _ in range(2)] + [(-22, 17), (2, 9), (26, 17)])
    f.body(0, 10).toy(shell, WHITE).dots([(-12, 21), (12, 18)], 2.5, SKY)
    Face(f, "head").eyes(10, 57, 5, "bead", gap=22).cheeks((-10, 47), radius=5)


def mittens(f):
    coat = "#a9a6c9"
    f.part("tail", -26, 30, sway(14)).tube([(-26, 30), (-40, 38), (-37, 54), (-43, 64)], 7, coat)
    _four_legged(f, coat, WHITE).line([(-18, 39), (-17, 31)], 3.5, SLATE).line([(-10, 40), (-9, 32)], 3.5, SLATE)
    head = _head(f)
    _pointed_ears(head, coat, PINK, 94)
    head.toy(ellipse(13, 56, 30, 23), coat).flat(ellipse(18, 45, 12, 8), WHITE).flat(ellipse(18, 50, 3, 2.2), RED)
    for x in (7, 14, 21):
        head.line([(x, 75), (x, 69)], 3, SLATE)
    head.detail(polygon([(2, 38), (2, 26), (24, 38), (24, 26)], 1), TEAL, 3)
    _baby_face(f)


def clover(f):
    f.moves(HOP, shadow=30)
    f.part("tail", -22, 18, pulse(0.12, 0.12, rate=2)).toy(fluff(-27, 18, 8, 8, 6, 0.4), WHITE, 4)
    body = f.body().toy(ellipse(-2, 20, 23, 19), CREAM).detail(ellipse(-6, 5, 13, 6), CREAM)
    body.detail(ellipse(16, 5, 8, 6), CREAM)
    body.flat(ellipse(6, 19, 9, 7), WHITE)
    for name, x, tip in (("far_ear", 18, (30, 102)), ("ear", 0, (-12, 102))):
        ear = f.part(name, x, 62, sway(12, lag=x % 4), on="head").toy(petal((x, 58), tip, 20), CREAM)
        ear.flat(petal((x, 64), (tip[0], tip[1] - 7), 8), PINK)
    head = _head(f).toy(ellipse(10, 48, 27, 22), CREAM).flat(ellipse(15, 44, 3, 2.2), RED)
    head.detail(fluff(-10, 66, 5, 5, 4, 1.5), GREEN, 3)
    _baby_face(f, 14, 51, "buck")


def bubbles(f):
    skin = tint(PINK, 0.45)
    f.part("tail", -22, 26, sway(14)).toy(leaf((-18, 24), (-58, 40), 24), tint(PURPLE, 0.5), 4)
    _four_legged(f, skin)
    gills = f.part("gills", 12, 54, pulse(0.08, 0.05), on="head")
    for side in (-1, 1):
        for dx, y in ((44, 42), (47, 64), (35, 84)):
            gills.detail(petal((12 + side * 14, 56), (12 + side * dx, y), 14), "#ff5c9d", 3.5)
    _head(f).toy(ellipse(12, 54, 31, 22), skin).dots([(6, 70), (14, 72), (21, 69)], 1.8, PINK)
    _baby_face(f, 15, 56, "smile")


def maple(f):
    coat = "#ff8438"
    f.part("tail", -22, 26, sway(12)).striped(leaf((-20, 22), (-52, 72), 32), [coat, coat, WHITE], (-20, 22), (-52, 72))
    _four_legged(f, coat, NIGHT).flat(ellipse(10, 27, 9, 9), WHITE)
    head = _head(f)
    _pointed_ears(head, coat, NIGHT, 99)
    ruff = blob([(-21, 48), (-21, 48), (-8, 72), (13, 79), (36, 72), (48, 48), (48, 48), (16, 34)])
    head.striped(ruff, [WHITE, coat], (0, 34), (0, 70)).flat(ellipse(19, 50, 4, 3), INK)
    _baby_face(f, y=59)


def dumpling(f):
    f.moves(WADDLE, shadow=32)
    legs(f, (-10, 12), 16, 16, NIGHT)
    f.body(0, 10).toy(ellipse(0, 28, 26, 21), WHITE).toy(petal((-12, 40), (-30, 20), 15), NIGHT, 4)
    head = f.part("head", 2, 40, sway(5)).toy(ellipse(-17, 81, 10), NIGHT, 4).toy(ellipse(25, 81, 10), NIGHT, 4)
    head.toy(ellipse(4, 62, 30, 24), WHITE).flat(ellipse(8, 55, 4, 3), INK)
    for x, angle in ((-4, -25), (19, 25)):
        head.flat(ellipse(x, 62, 8.5, 10.5).turn(angle, (x, 62)), SLATE)
    arm = f.part("arm", 20, 34, sway(12)).tube([(34, 16), (40, 56)], 4, LIME)
    arm.detail(leaf((40, 54), (56, 70), 10), GREEN, 3)
    arm.toy(petal((16, 34), (42, 30), 15), NIGHT, 4)
    _baby_face(f, 7, 62)


def ember(f):
    f.moves(HOVER, shadow=28)
    tail = f.part("tail", -14, 26, sway(14))
    fire(tail, -42, 34, 16, 24)
    tail.toy(taper([(-10, 28), (-30, 22), (-42, 36)], 17, 5), RED, 4)
    wing = polygon([(-8, 42), (-22, 80), (-46, 64), (-34, 60), (-34, 49), (-23, 50)], 2)
    f.part("wing", -8, 42, sway(20, rate=3)).toy(wing, PURPLE, 4)
    body = f.body(0, 34).detail(ellipse(-7, 15, 7, 8), RED).detail(ellipse(12, 15, 7, 8), RED)
    body.toy(ellipse(2, 32, 20, 18), RED)
    body.flat(ellipse(8, 29, 10, 11), SAND)
    head = _head(f)
    for x in (0, 24):
        head.detail(taper([(x, 76), (x - 2, 88), (x - 9, 97)], 12), CREAM, 3.5)
    head.toy(ellipse(13, 62, 27, 22), RED).dots([(16, 57), (22, 57)], 1.4, INK).shine(-2, 74, 5)
    _baby_face(f, y=64, mouth="smile")


SPECIES = [biscuit, pip, mittens, clover, bubbles, maple, dumpling, ember]
