"""Epic creatures: machines and showmen."""

from palette import BLUE, CREAM, GOLD, GREEN, INK, LIME, NIGHT, ORANGE, PINK, PURPLE, RED, SKY, SLATE, STONE, TEAL
from palette import WHITE, YELLOW, shade, tint
from picture import blob, box, ellipse, polygon

from .face import Face
from .gaits import HOVER, ROLL, SLITHER
from .motions import puff, pulse, sway
from .props import steam, wheels
from .shapes import arc, dome, fluff, leaf, petal, skirt, taper, trapezoid


def blubbermarine(f):
    f.moves(HOVER, shadow=70)
    tail = f.part("tail", -52, 70, sway(10))
    tail.toy(leaf((-84, 108), (-112, 132), 24), ORANGE).toy(leaf((-84, 108), (-62, 140), 24), ORANGE)
    tail.toy(taper([(-40, 64), (-74, 76), (-84, 108)], 56, 15), BLUE)
    scope = f.part("periscope", 14, 130, sway(7)).tube([(12, 130), (12, 160), (16, 168), (32, 168)], 9, STONE)
    scope.detail(ellipse(37, 168, 7, 11), SKY)
    body = f.body(0, 70).toy(trapezoid(10, 108, 142, 54, 42, 9), ORANGE)
    body.dots([(-2, 131), (10, 131), (22, 131)], 3, CREAM)
    hull = blob([(-62, 70), (-36, 108), (20, 121), (72, 110), (88, 70), (68, 32), (10, 22), (-40, 36)])
    body.striped(hull, [tint(SKY, 0.7), BLUE, BLUE], (0, 22), (-4, 116)).shine(-4, 108, 14, 10)
    for x in (-34, -4):
        body.detail(ellipse(x, 80, 12), GOLD).detail(ellipse(x, 80, 7), tint(SKY), 3)
    body.dots([(18, y) for y in (64, 78, 92, 106)], 2.4, NIGHT)
    f.part("fin", 2, 50, sway(-18)).toy(petal((6, 54), (-26, 20), 24), ORANGE, 5)
    spout = f.effect("bubbles", 62, 128, puff(4, 26))
    spout.detail(ellipse(60, 128, 7), tint(SKY, 0.6), 3).detail(ellipse(73, 142, 9), tint(SKY, 0.6), 3)
    Face(f).eyes(56, 88, 12, lid=BLUE).mouth(56, 62, 20, "grin").cheeks((30, 70))


def locomootive(f):
    f.moves(ROLL, shadow=78)
    tail = f.part("tail", -76, 76, sway(16)).tube([(-74, 76), (-92, 70), (-96, 52)], 4, WHITE)
    tail.detail(leaf((-96, 56), (-96, 30), 16), NIGHT)
    body = f.body(0, 24).toy(trapezoid(4, 92, 148, 16, 36), NIGHT).detail(box(4, 148, 44, 12, 5), GOLD, 5)
    body.toy(box(4, 68, 96, 64, 24), WHITE).flat(fluff(-8, 80, 12, 10, 4, 0.5), NIGHT)
    body.flat(fluff(14, 54, 9, 8, 3, 0.7), NIGHT).toy(box(-52, 82, 52, 92, 8), RED)
    body.detail(box(-52, 100, 28, 28, 7), tint(SKY)).toy(box(-52, 130, 68, 15, 7), NIGHT)
    body.striped(polygon([(48, 42), (70, 42), (94, 8), (48, 8)], 4), [RED, CREAM] * 3, (48, 8), (92, 20), 5)
    body.detail(box(-8, 36, 138, 13, 5), GOLD, 5)
    wheels(f, ((-50, 27), (-2, 17), (32, 17)), RED)
    head = f.part("head", 52, 66, sway(6)).detail(ellipse(56, 48, 9), GOLD)
    head.detail(taper([(44, 112), (32, 124), (36, 142)], 17, 5), GOLD)
    head.detail(taper([(72, 112), (84, 124), (80, 142)], 17, 5), GOLD)
    head.detail(leaf((36, 104), (8, 106), 17), PINK).toy(box(58, 92, 58, 58, 24), WHITE)
    head.flat(ellipse(46, 103, 13, 14), NIGHT).toy(ellipse(66, 72, 31, 20), tint(PINK, 0.3))
    head.dots([(58, 79), (80, 79)], 3.5, INK)
    steam(f, 0, 172, 14, dx=-24, dy=16)
    Face(f, "head").eyes(61, 102, 10, lid=WHITE).mouth(68, 69, 12, "tongue")


def vacuumammoth(f):
    f.moves(ROLL, shadow=76)
    cord = f.part("cord", -72, 60, sway(14)).line([(-70, 58), (-90, 60), (-88, 80), (-94, 96)], 6)
    cord.line([(-99, 106), (-100, 118)]).line([(-90, 106), (-91, 118)]).detail(dome(-94, 108, 11, -15), YELLOW)
    body = f.body(0, 20).tube(arc(-30, 118, 22, 24), 7, STONE).toy(skirt(-20, 36, 60, 92, 7, 16), PURPLE)
    body.shine(-52, 102, 11, 55).detail(box(-50, 70, 26, 24, 6), CREAM)
    body.line(arc(-50, 66, 7, 8), 3, RED).line([(-50, 64), (-46, 73)], 3)
    wheels(f, ((-48, 21), (10, 17)), YELLOW)
    trunk = f.part("trunk", 56, 100, sway(9), on="head")
    trunk.striped(taper([(52, 106), (80, 88), (80, 52), (88, 24)], 26, 17), [STONE, SLATE] * 6, (60, 112), (90, 24))
    trunk.toy(trapezoid(90, 8, 28, 50, 22), YELLOW, 5).line([(68, 7), (112, 7)], 7)
    head = f.part("head", 22, 90, sway(4)).toy(fluff(28, 150, 19, 12, 6, 0.5), PINK, 5)
    head.toy(ellipse(30, 112, 39, 38), tint(PURPLE, 0.2))
    head.toy(taper([(36, 90), (42, 66), (70, 58), (102, 78)], 22, 7), CREAM, 5)
    ear = f.part("ear", 6, 116, pulse(0.14, 0), on="head").toy(ellipse(-10, 112, 23, 31), tint(PURPLE, 0.2))
    ear.flat(ellipse(-9, 112, 13, 20), PINK)
    Face(f, "head").eyes(42, 120, 11, iris=TEAL, lid=tint(PURPLE, 0.2)).cheeks((26, 101))


def count_boombat(f):
    f.moves(HOVER, shadow=58)
    membrane = polygon([(40, 110), (76, 158), (112, 116), (112, 78), (96, 92), (82, 66), (68, 82), (44, 62)], 4)
    for name, side in (("left", -1), ("right", 1)):
        wing = f.part(f"{name}_wing", side * 44, 92, sway(side * 17, rate=2)).toy(membrane.scale(side, 1), "#e0407a")
        for x, y in ((108, 86), (82, 74)):
            wing.line([(side * 76, 152), (side * (x + 76) / 2 + side * 3, 118), (side * x, y)], 3.5)
    body = f.body(0, 80).tube(arc(0, 120, 22, 22), 6, STONE)
    for side in (-1, 1):
        body.toy(leaf((side * 32, 114), (side * 46, 176), 34), SLATE)
        body.flat(leaf((side * 34, 122), (side * 44, 162), 15), PINK)
        body.detail(skirt(side * 22, 30, 11, 18, 2, 7), NIGHT)
    body.toy(box(0, 84, 112, 84, 18), SLATE)
    for x, colour in ((-14, LIME), (0, YELLOW), (14, RED)):
        body.detail(box(x, 126, 11, 8, 2), colour, 3)
    for name, x in (("left", -35), ("right", 35)):
        speaker = f.part(f"{name}_speaker", x, 64, pulse(0.12, 0.12, rate=2)).detail(ellipse(x, 64, 17), TEAL)
        speaker.detail(ellipse(x, 64, 9), NIGHT, 3).dots([(x - 2, 66)], 3, WHITE)
    Face(f).eyes(3, 101, 13, "fierce", gap=34, iris=RED, lid=SLATE).mouth(1, 79, 14, "fangs")


def chef_octoghetti(f):
    f.moves(SLITHER, shadow=74)
    pasta = "#ffd97a"
    for i, reach in enumerate((-76, 76, -48, 48, -20, 20)):
        low = abs(reach) * 0.36
        arm = [(reach * 0.4, 60), (reach * 0.55, low + 8), (reach * 0.9, low - 2), (reach * 1.15, low + 8)]
        f.part(f"arm{i}", reach * 0.3, 54, sway(8, lag=i)).tube(arm, 11, pasta)
    fork = f.part("fork", 34, 64, sway(10)).tubes([[(76, 74), (80, 128)], [(80, 128), (81, 152)]], 5, STONE)
    fork.tube([(69, 152), (70, 132), (80, 126), (91, 131), (93, 150)], 4, STONE)
    fork.toy(fluff(81, 156, 13, 12, 7, 0.2), "#a85a3c", 5).tube([(32, 62), (58, 64), (78, 82), (72, 94)], 11, pasta)
    body = f.body(0, 30).toy(ellipse(0, 88, 50, 46), pasta)
    for radius in (42, 34):
        body.line([(-radius, 96), (-radius + 2, 74), (-radius * 0.55, 96 - radius)], 3, shade(ORANGE, 0.05))
    body.toy(skirt(0, 116, 43, 24, 5, 12), RED, 5)
    hat = f.part("hat", -2, 134, sway(6)).toy(fluff(-4, 170, 33, 16, 7, 0.42), WHITE)
    hat.toy(box(-3, 144, 50, 22, 5), WHITE, 5).detail(leaf((16, 140), (40, 152), 13), GREEN, 3)
    Face(f).eyes(9, 93, 12, lid=pasta).mouth(10, 66, 10, "grin")
    moustache = f.part("moustache", 10, 74, sway(6, rate=2))
    for side in (-1, 1):
        moustache.detail(taper([(10, 74), (10 + side * 17, 69), (10 + side * 32, 79)], 13), NIGHT, 3)


def carrocket_hopper(f):
    f.moves(HOVER, shadow=58)
    exhaust = f.part("exhaust", -52, 54, pulse(0.16, -0.06, rate=4))
    for tip, colour in (((-98, 76), GREEN), ((-94, 22), GREEN), ((-114, 46), LIME)):
        exhaust.toy(leaf((-48, 54), tip, 26), colour, 5)
    exhaust.flat(leaf((-52, 53), (-88, 49), 13), YELLOW)
    scarf = f.part("scarf", -14, 94, sway(12, rate=2))
    scarf.detail(taper([(-10, 94), (-34, 102), (-50, 98), (-68, 110)], 10, 15), RED)
    for name, x, tip in (("far_ear", 12, (4, 194)), ("ear", -6, (-38, 186))):
        ear = f.part(name, x, 134, sway(11, lag=x % 4), on="head").toy(petal((x, 130), tip, 25), WHITE)
        ear.flat(petal((x, 136), (tip[0] * 0.9, tip[1] - 9), 11), PINK)
    head = f.part("head", 4, 88, sway(5)).toy(ellipse(6, 114, 33, 28), WHITE)
    head.line([(-22, 128), (4, 136), (30, 132)], 7, NIGHT)
    for x in (4, 24):
        head.detail(ellipse(x, 139, 10, 8), SKY)
    head.flat(ellipse(21, 109, 4.5, 3.5), RED)
    body = f.body(0, 60).detail(box(4, 88, 50, 12, 6), RED)
    outline = blob([(-54, 54), (-44, 82), (10, 84), (66, 74), (104, 64), (104, 64), (64, 42), (8, 26), (-42, 26)])
    body.toy(outline, ORANGE)
    for x, y, length in ((40, 76, 14), (60, 45, -11), (76, 69, 8), (-28, 82, 13)):
        body.line([(x, y), (x + 2, y - length)], 3.5, shade(ORANGE, 0.45))
    body.detail(ellipse(16, 55, 13), STONE).detail(ellipse(16, 55, 7), SKY, 3).detail(ellipse(24, 83, 10, 7), WHITE)
    body.toy(polygon([(-6, 48), (-38, 50), (-54, 14), (-28, 20)], 5), BLUE, 5)
    Face(f, "head").eyes(16, 119, 6, "bead", gap=26).mouth(20, 104, 8, "buck").cheeks((-8, 107))


SPECIES = [blubbermarine, locomootive, vacuumammoth, count_boombat, chef_octoghetti, carrocket_hopper]
