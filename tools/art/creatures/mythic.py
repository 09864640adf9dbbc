"""Mythic creatures: royalty and beasts of legend."""

from palette import BLUE, CREAM, GOLD, GREEN, INK, LIME, NIGHT, ORANGE, PINK, PURPLE, RED, SKY, STONE, TEAL, WHITE
from palette import WOOD, YELLOW, shade, tint
from picture import blob, box, ellipse, polygon, star

from .face import Face
from .gaits import HOVER, STOMP, TROT, WADDLE
from .motions import drift, pulse, spin, sway
from .props import bird_legs, crown, fire, legs, sparkles
from .shapes import arc, bolt, dome, fluff, leaf, petal, polar, spike, taper


def makidrago_wasabi(f):
    f.moves(HOVER, shadow=80)
    salmon, nori = "#ff8a5c", "#27594f"
    tail = f.part("tail", -86, 104, sway(14))
    for tip in ((-120, 152), (-70, 160), (-96, 170)):
        tail.striped(petal((-88, 110), tip, 24), [RED, CREAM, RED, RED], (-88, 110), tip, 5)
    rolls = ((-86, 102, 21), (-72, 66, 25), (-36, 44, 28), (8, 48, 30), (32, 84, 30), (18, 124, 28))
    for i, (x, y, radius) in enumerate(rolls):
        roll = f.part(f"roll{i}", x, y, drift(1, 4, lag=i))
        roll.detail(spike((x, y), polar(x, y, radius + 17, (170, 215, 260, 305, 350, 170)[i]), 34), GOLD)
        roll.toy(ellipse(x, y, radius), nori).flat(fluff(x + 1, y, radius * 0.64, radius * 0.64, 9, 0.2), WHITE)
        roll.detail(box(x + 1, y, radius * 0.68, radius * 0.68, 6), (salmon, LIME, RED)[i % 3], 3)
    body = f.body(0, 90).tube([(52, 98), (72, 92), (82, 100)], 9, salmon)
    body.glow(92, 112, 26, tint(YELLOW)).toy(ellipse(92, 112, 14), ORANGE, 4).shine(87, 117, 5)
    head = f.part("head", 20, 146, sway(6))
    for base, tip in (((30, 186), (16, 238)), ((14, 184), (-16, 230))):
        head.striped(taper([base, tip], 13, 7), [WOOD, WOOD, RED], base, tip, 4)
    head.toy(fluff(6, 168, 27, 27, 8, 0.4), LIME).toy(box(56, 143, 58, 17, 8), CREAM, 5)
    for x in (56, 76):
        head.detail(spike((x, 154), (x, 139), 11, 1), WHITE, 3)
    skull = blob([(2, 164), (14, 192), (44, 194), (62, 180), (88, 182), (96, 162), (82, 152), (44, 152), (18, 142)])
    head.striped(skull, [salmon, salmon, tint(salmon, 0.55)] * 4, (0, 180), (96, 156)).dots([(85, 172)], 3.5, INK)
    whisker = f.part("whisker", 74, 162, sway(12), on="head")
    whisker.tube([(72, 162), (92, 150), (108, 158), (108, 176), (118, 184)], 3, GOLD)
    Face(f, "head").eyes(40, 178, 11, "fierce", iris=GOLD, lid=salmon)
    sparkles(f, ((-46, 132), (92, 50)))


def king_dandy_lionel(f):
    f.moves(TROT, shadow=82)
    coat = "#ffc36b"
    tail = f.part("tail", -66, 66, sway(12)).tube([(-64, 64), (-92, 80), (-92, 124)], 6, GREEN)
    tail.detail(leaf((-94, 92), (-118, 108), 14), LIME, 3.5).detail(fluff(-92, 140, 18, 18, 11, 0.25), WHITE)
    for angle in range(0, 180, 45):
        tail.line([polar(-92, 140, 13, angle), polar(-92, 140, -13, angle)], 2.5, STONE)
    legs(f, (-54, -32, 14, 38), 44, 24, coat, toes=True)
    body = f.body(0, 36).toy(box(-8, 64, 124, 60, 28), coat)
    body.toy(blob([(20, 112), (-36, 102), (-72, 76), (-76, 46), (-76, 46), (10, 48), (10, 48)]), "#d9345a")
    body.toy(box(-32, 46, 96, 17, 8), WHITE, 5).dots([(x, 46) for x in range(-66, 10, 18)], 2.6, INK)
    body.flat(star(-42, 76, 12, 5.5), GOLD)
    mane = f.part("mane", 30, 130, spin(1 / 6), on="head")
    for reach, first, colour in ((80, 15, ORANGE), (70, 0, YELLOW)):
        for angle in range(first, 360, 30):
            mane.detail(leaf(polar(30, 130, 26, angle), polar(30, 130, reach, angle), 30), colour, 4.5)
    head = f.part("head", 28, 100, sway(4))
    for x in (2, 60):
        head.toy(ellipse(x, 162, 12), coat, 5).dots([(x, 163)], 5, WOOD)
    head.toy(ellipse(31, 128, 43, 40), coat)
    crown(head, 30, 164, 54, tilt=-5, gem=BLUE)
    Face(f, "head").eyes(36, 139, 11, "sleepy", gap=32, iris=GREEN, lid=coat).mouth(39, 108, 12, "fangs")
    muzzle = f.part("muzzle", 39, 116, None, on="head")
    muzzle.detail(ellipse(28, 115, 13, 10), CREAM, 3.5).detail(ellipse(50, 115, 13, 10), CREAM, 3.5)
    muzzle.detail(spike((39, 127), (39, 114), 20, 4), "#b8506a", 3)
    sparkles(f, ((-54, 176), (108, 58)))


def baron_thunderilla(f):
    f.moves(STOMP, shadow=90)
    cloud, hide = "#7f86c9", tint(SKY, 0.6)
    rainbow = f.part("rainbow", 0, 120, pulse(0.03, 0.04)).line(arc(0, 130, 78, 98), 34)
    for radius, colour in ((87, RED), (78, YELLOW), (69, SKY)):
        rainbow.line(arc(0, 130, radius, radius + 20), 9.5, colour)
    legs(f, (-24, 24), 40, 32, shade(cloud), toes=True)
    body = f.body(0, 30).toy(fluff(0, 96, 56, 56, 11, 0.24), cloud)
    body.detail(blob([(-36, 112), (0, 116), (40, 112), (32, 72), (2, 50), (-28, 72)]), hide)
    body.detail(bolt(3, 82, 23), YELLOW, 3.5)
    for name, side in (("left", -1), ("right", 1)):
        arm = f.part(f"{name}_arm", side * 60, 126, sway(side * 9, lag=1 + side))
        arm.toy(fluff(side * 80, 72, 21, 36, 8, 0.3), cloud)
        arm.toy(fluff(side * 66, 126, 27, 24, 7, 0.36), tint(cloud, 0.3))
        arm.toy(box(side * 82, 22, 46, 36, 14), hide).detail(box(side * 82, 43, 48, 13, 5), GOLD)
        for x in (-8, 7):
            arm.line([(side * 82 + x, 7), (side * 82 + x, 19)], 3.5)
    head = f.part("head", 6, 124, sway(5))
    head.toy(fluff(6, 156, 35, 35, 9, 0.26), cloud).detail(box(10, 162, 54, 32, 15), hide)
    head.detail(ellipse(12, 138, 30, 20), hide).dots([(7, 149), (18, 149)], 2.8, INK)
    crown(head, 6, 188, 46, tilt=6, gem=SKY)
    Face(f, "head").eyes(11, 164, 9, "fierce", gap=24, iris=BLUE, lid=hide).mouth(12, 140, 17, "fangs")
    for i, (x, y) in enumerate(((-108, 172), (110, 166))):
        f.effect(f"spark{i}", x, y, pulse(0.35, 0.35, rate=2, lag=2 * i)).detail(bolt(x, y, 15), YELLOW, 3)


def chandeldeer(f):
    f.moves(TROT, shadow=68)
    coat = "#f4ecff"
    legs(f, (-56, -38, 0, 18), 56, 15, coat, hoof=GOLD)
    f.part("tail", -62, 84, sway(16)).toy(leaf((-60, 80), (-86, 108), 22), coat, 5)
    body = f.body(0, 50).toy(box(-18, 72, 100, 48, 23), coat).toy(taper([(14, 76), (22, 104), (24, 130)], 38, 26), coat)
    body.toy(blob([(-50, 96), (-50, 96), (-8, 96), (-8, 96), (-10, 66), (-29, 52), (-48, 66)]), PURPLE, 5)
    body.detail(star(-29, 77, 13, 6, 4), GOLD, 2.5).toy(fluff(22, 98, 23, 11, 8, 0.35), PINK, 4)
    candles = ((-58, 182), (-22, 202), (68, 202), (104, 182), (23, 212))
    flames = f.effect("light", 23, 210, pulse(0.02, 0.1, rate=3), on="head")
    head = f.part("head", 22, 116, sway(3))
    branches = [[(23, 150), (23 + (x - 23) * 0.45, y - 32), (23 + (x - 23) * 0.88, y - 24), (x, y - 6)]
                for x, y in candles]
    head.tubes(branches, 6, GOLD)
    for x, y in candles:
        head.detail(box(x, y + 8, 11, 22, 3), CREAM).detail(dome(x, y, 13, -9), GOLD)
        fire(flames.glow(x, y + 30, 22, tint(YELLOW, 0.5)), x, y + 20, 16, 24)
    head.toy(leaf((4, 140), (-28, 136), 19), coat, 5).flat(leaf((-2, 140), (-20, 137), 8), PINK)
    head.toy(blob([(-2, 134), (10, 157), (38, 156), (52, 138), (68, 128), (58, 113), (20, 110)]), coat)
    head.flat(ellipse(66, 128, 6, 5), INK)
    for i, (x, y) in enumerate(((-48, 158), (94, 158))):
        drop = f.part(f"crystal{i}", x, y, sway(18, lag=i), on="head").line([(x, y), (x, y - 10)], 3)
        drop.detail(polygon([(x, y - 8), (x + 9, y - 20), (x, y - 38), (x - 9, y - 20)]), SKY, 3.5)
        drop.twinkle(x - 1, y - 20, 6)
    Face(f, "head").eyes(30, 138, 10, "lashes", iris=PURPLE, lid=coat).mouth(48, 121, 7).cheeks((14, 122), radius=6)
    sparkles(f, ((-92, 138), (72, 72)))


def lady_spinfeather(f):
    f.moves(WADDLE, shadow=66)
    plumage, hub = tint(SKY, 0.8), (-24, 122)
    fan = f.part("fan", *hub, spin(0.5))
    for i, colour in enumerate((RED, ORANGE, YELLOW, GREEN, SKY, PURPLE) * 2):
        fan.detail(petal(hub, polar(*hub, 94, i * 30), 44), colour, 5)
        eye = polar(*hub, 75, i * 30)
        fan.detail(ellipse(*eye, 10), CREAM, 3).dots([eye], 5, BLUE)
    fan.detail(ellipse(*hub, 50), GOLD, 5).detail(ellipse(*hub, 36), NIGHT)
    fan.dots([polar(*hub, 43, angle) for angle in range(0, 360, 30)], 3.5, WHITE).flat(star(*hub, 26, 12, 6), GOLD)
    bird_legs(f, (0, 24), 40, GOLD, foot=12)
    body = f.body(10, 34)
    outline = blob([(-36, 66), (-36, 66), (4, 82), (30, 100), (40, 140), (62, 140), (58, 96), (58, 58), (20, 32),
                    (-16, 40)])
    body.toy(outline, plumage)
    for x, y in ((24, 104), (32, 98), (42, 98), (50, 104)):
        body.detail(ellipse(x + 8, y, 5), PINK, 2.5)
    wing = f.part("wing", 26, 68, sway(-12))
    for tip, colour in (((-22, 46), TEAL), ((-28, 66), tint(TEAL))):
        wing.detail(leaf((30, 66), tip, 26), colour)
    head = f.part("head", 50, 128, sway(7)).detail(spike((74, 146), (108, 138), 22), ORANGE)
    head.toy(ellipse(54, 152, 30, 27), plumage)
    crown(head, 52, 175, 46, tilt=4, gem=PINK)
    Face(f, "head").eyes(59, 155, 10, "lashes", iris=PURPLE, lid=PINK).cheeks((42, 139), radius=6)
    sparkles(f, ((98, 196), (-98, 32)))


SPECIES = [lady_spinfeather, makidrago_wasabi, king_dandy_lionel, baron_thunderilla, chandeldeer]
