"""Common creatures: small things from around the house and the kitchen."""

from palette import BLUE, BROWN, CREAM, GREEN, INK, LIME, NIGHT, ORANGE, PINK, PURPLE, RED, SAND, SKY, SLATE, STONE
from palette import TEAL, WHITE, WOOD, YELLOW, shade, tint
from picture import blob, box, ellipse, polygon

from .face import THROAT, Face
from .gaits import HOP, HOVER, SLITHER, TROT, WADDLE
from .motions import drift, sway
from .props import bird_legs, legs, steam
from .shapes import arc, dome, flame, fluff, leaf, petal, polar, skirt, spike, taper, trapezoid


def toastoad(f):
    f.moves(HOP, shadow=58)
    for name, side in (("left", -1), ("right", 1)):
        leg = f.part(f"{name}_leg", side * 34, 30, sway(side * 9), on="base")
        leg.toy(ellipse(side * 48, 28, 15, 24).turn(-side * 22, (side * 48, 28)), GREEN)
        leg.toy(skirt(side * 52, 4, 19, 12, 3, 6), LIME, 5)
    slice_ = blob([(-40, 10), (0, 7), (40, 10), (42, 40), (40, 66), (52, 84), (36, 104), (0, 107), (-36, 104),
                   (-52, 84), (-40, 66), (-42, 40)])
    body = f.body().toy(ellipse(-20, 108, 20), GREEN).toy(ellipse(26, 108, 19), GREEN).toy(slice_, WOOD)
    body.flat(slice_.scale(0.8, 0.78).move(2, 12), "#ffe3a3").dots([(-24, 30), (-17, 24), (27, 27)], 2.2, WOOD)
    butter = f.part("butter", 2, 36, drift(3, 1))
    butter.flat(fluff(2, 32, 15, 8, 5), YELLOW).detail(box(2, 36, 22, 16, 4).turn(-10, (2, 36)), tint(YELLOW), 3.5)
    face = Face(f).eyes(3, 111, 14, "sleepy", gap=46, lid=GREEN)
    face.mouth(3, 76, 25, "grin").cheeks((-31, 82), (36, 82), radius=6)


def sockodile(f):
    f.moves(SLITHER, shadow=56)
    tail = f.part("tail", -30, 16, sway(12))
    tail.striped(taper([(-26, 18), (-58, 18), (-80, 44)], 30), [GREEN, CREAM] * 3, (-30, 14), (-84, 34))
    body = f.body()
    for y in (48, 66, 84):
        body.detail(spike((-34, y), (-55, y + 8), 20), YELLOW)
    outline = blob([(-42, 12), (-38, 50), (-36, 96), (6, 96), (8, 50), (16, 12)])
    body.striped(outline, [GREEN, CREAM] * 3, (0, 8), (0, 98))
    body.toy(box(-13, 12, 66, 24, 10), RED)
    for x in range(-34, 15, 11):
        body.line([(x, 7), (x, 17)], 3, shade(RED, 0.4))
    jaw = f.part("jaw", -8, 80, sway(-9), on="head")
    jaw.flat(polygon([(-5, 90), (48, 90), (44, 70), (-5, 70)]), THROAT)
    for x in (26, 44):
        jaw.detail(spike((x, 68), (x, 81), 11, 1), WHITE, 3)
    jaw.toy(taper([(-12, 78), (16, 67), (50, 63)], 24, 16), GREEN)
    head = f.part("head", -14, 84, sway(6))
    for x in (18, 36, 54):
        head.detail(spike((x, 92), (x, 77), 13, 1), WHITE, 3)
    snout = blob([(-38, 84), (-36, 114), (-6, 122), (26, 113), (58, 117), (70, 102), (58, 89), (10, 88), (-12, 76)])
    head.striped(snout, [RED, *[GREEN] * 4, RED], (-42, 90), (66, 100)).dots([(57, 107)], 3, INK)
    Face(f, "head").eyes(-2, 121, 14, "goofy", lid=GREEN)


def escargoccino(f):
    f.moves(SLITHER, shadow=62)
    skin = "#ffc98f"
    body = f.body().tubes([[(36, 70), (31, 92), (29, 104)], [(52, 70), (57, 88), (60, 100)]], 6, skin)
    foot = [(-68, 4), (-68, 4), (-30, 24), (14, 28), (24, 64), (46, 80), (66, 60), (62, 20), (40, 1), (-20, 0)]
    body.toy(blob(foot), skin)
    cup = f.part("cup", -20, 26, sway(6))
    cup.tube(ellipse(-58, 60, 12, 14), 6, SKY).toy(fluff(-20, 88, 29, 13, 7), CREAM, 5)
    cup.toy(flame(-20, 92, 36, 28), CREAM, 4)
    cup.striped(dome(-20, 84, 37, -58), [BROWN, SKY, SKY, WHITE, SKY, SKY, SKY], (0, 86), (0, 24))
    cup.toy(box(-20, 26, 62, 10, 5), WHITE, 5).dots([(-24, 102), (-15, 105)], 2.2, BROWN)
    steam(f, -32, 122, 7, dy=12)
    Face(f).eyes(45, 108, 13, "sleepy", gap=31, lid=skin).mouth(47, 56, 10).cheeks((32, 56), radius=5)


def auberguin(f):
    f.moves(WADDLE, shadow=48)
    skin = "#8447d6"
    bird_legs(f, (-18, 14), 18, foot=16)
    f.part("far_flipper", 28, 66, sway(18)).toy(leaf((26, 70), (60, 36), 20), shade(skin))
    body = f.body(0, 8)
    body.toy(blob([(0, 8), (38, 24), (38, 62), (30, 100), (6, 118), (-20, 104), (-28, 70), (-42, 34)]), skin)
    body.flat(ellipse(8, 39, 25, 25), CREAM).shine(-26, 32, 9, 110)
    body.detail(spike((12, 77), (46, 73), 19, 4), ORANGE)
    body.detail(polygon([(-2, 64), (-2, 50), (24, 64), (24, 50)], 2), RED, 3)
    f.part("flipper", -24, 68, sway(-20)).toy(leaf((-22, 72), (-58, 36), 22), skin)
    cap = f.part("cap", 4, 110, sway(7)).tube([(4, 118), (0, 132), (-10, 137)], 7, GREEN)
    cap.toy(skirt(4, 106, 31, 18, 4, 9), GREEN, 5)
    Face(f).eyes(9, 91, 10, lid=skin)


def bumblebulb(f):
    f.moves(HOVER, shadow=40)
    f.effect("light", 14, 76, None).glow(14, 76, 60, tint(YELLOW, 0.5))
    wings = f.part("wings", -10, 100, sway(18, rate=4))
    wings.toy(petal((-8, 96), (-22, 144), 30), tint(SKY, 0.6), 5).toy(petal((-8, 96), (-54, 128), 30), WHITE, 5)
    body = f.body(0, 70)
    for x in (2, 24):
        body.line([(x, 44), (x - 3, 28), (x + 4, 25)], 6)
    body.detail(spike((-52, 64), (-78, 58), 18), STONE, 5)
    body.striped(box(-40, 68, 40, 42, 10).turn(8, (-40, 68)), [NIGHT, YELLOW] * 2 + [NIGHT], (-60, 65), (-18, 71))
    glass = blob([(-26, 52), (-26, 52), (-6, 43), (22, 37), (50, 54), (53, 90), (24, 113), (-6, 104), (-30, 90),
                  (-30, 90)])
    body.toy(glass, "#ffe66b").shine(0, 96, 10, 30)
    feelers = f.part("feelers", 26, 110, sway(12))
    for x, tip in ((20, 20), (34, 48)):
        feelers.line([(x, 111), (x + 1, 122), (tip + 4, 130)]).detail(ellipse(tip + 4, 132, 6), ORANGE, 3.5)
    Face(f).eyes(24, 80, 7, "bead", gap=26).mouth(25, 65, 9, "grin").cheeks((1, 66), (45, 68), radius=5)


def purrickle(f):
    f.moves(HOP, shadow=42)
    clay = "#f08050"
    tail = f.part("tail", -28, 58, sway(14)).tube([(-26, 56), (-52, 60), (-57, 88)], 14, GREEN)
    tail.line([(-66, 70), (-73, 68)], 3).line([(-60, 100), (-63, 107)], 3)
    body = f.body().toy(spike((-18, 100), (-27, 134), 30, 6), GREEN).toy(spike((22, 100), (32, 134), 30, 6), GREEN)
    body.toy(box(2, 76, 76, 78, 32), GREEN).flat(spike((-21, 112), (-25, 125), 10), PINK)
    for x in (-10, 2, 14):
        body.line([(x, 110), (x, 101)], 4, shade(GREEN, 0.35))
    for start, end in (((-28, 72), (-46, 76)), ((34, 74), (54, 80)), ((34, 66), (54, 64))):
        body.line([start, end], 3)
    body.toy(trapezoid(2, 0, 36, 50, 68, 7), clay).toy(box(2, 40, 82, 18, 6), clay)
    body.line(polygon([(-16, 16), (-7, 23), (2, 16), (11, 23), (20, 16), (11, 10), (2, 16), (-7, 10)]), 3, CREAM)
    body.detail(ellipse(-12, 48, 10, 8), LIME).detail(ellipse(20, 48, 10, 8), LIME)
    flower = f.part("flower", 28, 112, sway(20))
    flower.detail(fluff(28, 116, 9, 9, 5, 0.8), PINK, 3.5).dots([(28, 116)], 4.5, YELLOW)
    Face(f).eyes(6, 86, 11, "sleepy", gap=30, iris=YELLOW, lid=GREEN).mouth(7, 70, 9, "cat")


def pencilope(f):
    f.moves(TROT, shadow=54)
    legs(f, (-40, -24, 6, 22), 42, 14, SAND, hoof=SLATE)
    f.part("tail", -56, 60, sway(16)).toy(box(-58, 56, 28, 32, 11), PINK)
    body = f.body(0, 50).toy(taper([(18, 56), (24, 78), (28, 100)], 30, 24), YELLOW)
    body.striped(box(-6, 56, 82, 34, 8), [ORANGE, YELLOW, tint(YELLOW)], (0, 39), (0, 73))
    body.detail(box(-46, 56, 12, 36, 3), STONE, 5)
    head = f.part("head", 30, 92, sway(7))
    for x, colour in ((36, BLUE), (22, RED)):
        head.detail(taper([(x, 114), (x - 4, 132), (x - 16, 148)], 17, 5), colour)
    head.detail(leaf((16, 106), (-12, 114), 16), YELLOW)
    point = blob([(12, 100), (22, 119), (44, 117), (82, 92), (82, 92), (42, 82), (20, 85)])
    head.striped(point, [YELLOW, YELLOW, SAND, SAND, NIGHT], (12, 103), (80, 93))
    Face(f, "head").eyes(37, 108, 9, "lashes", lid=YELLOW).mouth(44, 93, 7)


def quackettle(f):
    f.moves(WADDLE, shadow=52)
    bird_legs(f, (-20, 12), 20)
    f.part("handle", -6, 76, sway(6)).tube(arc(-10, 76, 32, 48), 7, STONE).tube([(-20, 122), (0, 122)], 12, WOOD)
    head = f.part("head", 30, 44, sway(8)).toy(taper([(24, 38), (48, 56), (50, 92)], 30, 20), TEAL)
    head.toy(ellipse(52, 106, 25, 24), TEAL).detail(ellipse(74, 92, 14, 6), ORANGE)
    head.detail(blob([(60, 100), (74, 103), (92, 106), (88, 95), (66, 92)]), ORANGE)
    body = f.body(0, 14).toy(leaf((-38, 44), (-70, 70), 22), TEAL)
    body.toy(blob([(-50, 16), (-50, 16), (-48, 56), (-26, 82), (8, 82), (32, 56), (36, 16), (36, 16)]), TEAL)
    body.dots([(-34, 56), (18, 56), (-8, 68), (22, 34)], 5, WHITE).detail(box(-7, 18, 92, 11, 5), STONE, 5)
    f.part("wing", 4, 48, sway(-14)).detail(petal((-38, 38), (6, 44), 26), CREAM)
    lid = f.part("lid", -9, 82, sway(7, rate=2)).detail(ellipse(-9, 99, 7), RED)
    lid.toy(dome(-9, 81, 24, 13), CREAM, 5)
    steam(f, 90, 118, 8, dx=4, dy=16)
    Face(f, "head").eyes(55, 112, 9.5, lid=TEAL).cheeks((42, 96), radius=6)


def broccolamb(f):
    f.moves(TROT, shadow=54)
    fleece = "#35ad55"
    legs(f, (-34, -18, 6, 22), 38, 15, "#c4ec86", hoof=shade(fleece))
    f.part("tail", -52, 70, sway(18)).toy(fluff(-62, 76, 10, 10, 5, 0.5), fleece, 5)
    body = f.body(0, 34).toy(fluff(-8, 72, 45, 36, 10), fleece)
    for x, y in ((-30, 88), (-2, 96), (-34, 60), (-8, 68)):
        body.line(arc(x, y, 9, 7), 4, LIME).dots([polar(x, y, 9, 300)], 2.2, shade(fleece, 0.4))
    head = f.part("head", 30, 70, sway(8)).detail(leaf((56, 90), (82, 80), 14), CREAM)
    head.toy(blob([(18, 88), (40, 104), (62, 88), (64, 58), (46, 46), (24, 60)]), CREAM)
    head.detail(leaf((24, 88), (-2, 74), 15), CREAM).toy(fluff(38, 108, 20, 11, 7, 0.45), LIME, 5)
    head.flat(ellipse(50, 67, 5, 3.5), PURPLE)
    Face(f, "head").eyes(44, 83, 10, "goofy").mouth(48, 61, 8, "tongue")


SPECIES = [toastoad, sockodile, escargoccino, auberguin, bumblebulb, purrickle, pencilope, quackettle, broccolamb]
