"""Plants, rocks and street furniture. Things that stand have their pivot on the ground."""

import random

from palette import (BROWN, CREAM, GRASS, GREEN, LIME, NIGHT, ORANGE, PINK, PURPLE, RED, SAND, SKY, SLATE, STONE, TEAL,
                     WHITE, WOOD, YELLOW, mix, shade, tint)
from picture import blob, box, curve, ellipse, polygon, star
from sketch import Sketch, arc, join, path, polar, slab, symmetric, wedge

LEAF = mix(GREEN, TEAL, 0.15)
CROWN_SPOTS = [(-72, 156), (8, 138), (72, 176), (-16, 204), (36, 250)]


def foliage(p, puffs, colour):
    """A mass of round (x, y, radius) puffs, lit from the upper left."""
    p.cluster([ellipse(*puff) for puff in puffs], shade(colour))
    for x, y, radius in puffs:
        p.flat(ellipse(x - radius * 0.08, y + radius * 0.16, radius * 0.82), colour)
    for x, y, radius in puffs[-2:]:
        p.line(arc(x, y, radius * 0.66, 95, 160), radius * 0.16, tint(colour))
    return p


def blossom(p, x, y, size, colour, outline=3):
    p.cluster([ellipse(*polar(size, 90 + 72 * i, (x, y)), size * 0.72) for i in range(5)], colour, outline)
    return p.flat(ellipse(x, y, size * 0.6), ORANGE if colour == YELLOW else YELLOW)


def trunk():
    p = Sketch().ground_shadow(105, 34)
    return p.toy(symmetric([(36, -8), (21, 26), (20, 130)], 9), WOOD).line(path((-4, 22), (-4, 52)), 5, BROWN)


def tree(colour, fruit=None):
    puffs = [(0, 160, 76), (70, 150, 56), (-70, 150, 56), (52, 218, 58), (-56, 214, 58), (-2, 254, 60)]
    p = foliage(trunk(), puffs, colour)
    for x, y in CROWN_SPOTS if fruit else ():
        p.solid(ellipse(x, y, 12), fruit, 5).glint(x - 3, y + 4, 4)
    return p


def flowering_tree():
    p = tree(tint(PINK, 0.2))
    for x, y in CROWN_SPOTS:
        blossom(p, x, y, 9, WHITE, 0)
    return p


def pine():
    p, colour = trunk(), mix(GREEN, TEAL, 0.55)
    for y, reach in ((58, 112), (132, 90), (204, 64)):
        hem = [(reach * u, y + dip) for u, dip in ((1, 12), (0.6, -4), (0.33, 10), (0, -10))]
        p.toy(symmetric([(0, y + 72 + reach * 0.75), *hem], 14), colour)
    return p.line(path((-10, 284), (-28, 248)), 8, tint(colour))


def bush(flower=None):
    p = foliage(Sketch().ground_shadow(88, 22), [(46, 30, 34), (0, 28, 36), (-46, 30, 34), (-4, 58, 42)], LEAF)
    for x, y in ((-44, 34), (4, 66), (42, 34)) if flower else ():
        blossom(p, x, y, 8, flower)
    return p


def rock():
    p = Sketch().ground_shadow(76, 18, 8)
    p.toy(polygon([(-58, -6), (-52, 44), (-14, 74), (32, 62), (54, 20), (48, -6)], 16), STONE)
    p.flat(polygon([(-42, 42), (-12, 64), (22, 56), (-8, 40)], 6), tint(STONE))
    return p.toy(polygon([(30, -12), (38, 20), (66, 24), (80, -12)], 11), STONE)


def flowers(colour):
    p = Sketch()
    for x, y in ((-32, 34), (4, 54), (34, 24)):
        foot = (x * 0.7, y - 38)
        p.line(path(foot, (x, y)), 6, shade(GREEN)).flat(ellipse(10, 0, 11, 5).turn(35).move(*foot), shade(GREEN))
        blossom(p, x, y, 9.5, colour, 4)
    return p


def mushrooms():
    p = Sketch(6).ground_shadow(58, 14, 10)
    for x, size in ((-8, 1), (42, 0.6)):
        p.toy(box(0, 20, 28, 48, 12).scale(size).move(x, 0), CREAM)
        p.toy(blob([(-44, 38), (-28, 72), (0, 82), (28, 72), (44, 38), (0, 32)]).scale(size).move(x, 0), RED)
        for spot in (ellipse(-20, 56, 8), ellipse(6, 68, 6), ellipse(22, 48, 7)):
            p.flat(spot.scale(size).move(x, 0), WHITE)
    return p


def lamp():
    p = Sketch(6).ground_shadow(38, 13).solid(box(0, 85, 14, 160), SLATE).banded(box(0, 10, 42, 30, 10), SLATE)
    p.flat(ellipse(0, 192, 58), p.radial(0, 192, 58, 58, [(0.4, CREAM, 0.9), (1, CREAM, 0)]))
    p.solid(symmetric([(18, 162), (29, 214)], 6), YELLOW).flat(ellipse(0, 188, 10, 15), WHITE)
    return p.solid(symmetric([(0, 244), (42, 210)], 7), NIGHT).solid(box(0, 160, 42, 11, 5), NIGHT)


def bench():
    p = Sketch(6).ground_shadow(98, 18)
    for x in (-62, 62):
        p.solid(slab(x - 7, -4, x + 7, 100, 5), SLATE)
    for y, width, height in ((92, 164, 20), (67, 164, 20), (34, 180, 28)):
        p.banded(box(0, y, width, height, 8), tint(WOOD, 0.15))
    return p


def hedge():
    """Four units that repeat sideways; the puffs beyond both ends hide the seam."""
    p = Sketch(frame=(-200, -30, 200, 130)).flat(slab(-210, -28, 210, 20), NIGHT, 0.18)
    puffs = [(x, 74 + 6 * (x // 80 % 5 % 2), 44) for x in range(-240, 241, 80)]
    foliage(p, [(x, 34, 40) for x in range(-275, 300, 50)] + puffs, LEAF)
    for x, y, radius in puffs:
        p.line(arc(x, y, radius * 0.66, 95, 160), 7, tint(LEAF))
    return blossom(blossom(blossom(p, -120, 44, 8, WHITE), 10, 66, 8, PINK), 130, 38, 8, WHITE)


def hedge_side():
    """Four units that repeat upwards."""
    p, puffs = Sketch(frame=(-70, -200, 70, 200)), [(x, y, 40) for y in range(250, -251, -50) for x in (18, -18)]
    p.cluster([ellipse(*puff) for puff in puffs], shade(LEAF))
    for y in range(250, -251, -50):
        p.flat(ellipse(-8, y, 42, 34), LEAF).line(arc(-8 + y % 100 / 3, y, 22, 80, 160), 7, tint(LEAF))
    return blossom(blossom(p, 14, 110, 8, WHITE), -12, -80, 8, PINK)


def fence():
    p = Sketch(6).flat(box(0, -2, 220, 22, 11), NIGHT, 0.18)
    p.solid(box(0, 26, 210, 14, 4), SAND).solid(box(0, 58, 210, 14, 4), SAND)
    for x in range(-80, 81, 40):
        p.banded(symmetric([(0, 98), (13, 80), (13, -2)], 4).move(x, 0), WHITE, 0.2)
    return p


def pond():
    shore = blob([(-230, 0), (-170, 105), (-30, 120), (90, 140), (215, 70), (220, -50),
                  (110, -120), (-40, -100), (-170, -95)])
    p = Sketch().flat(shore.scale(1.13, 1.2), SAND).solid(shore, shade(SKY, 0.15))
    p.flat(shore.scale(0.96, 0.88).move(0, -9), SKY)
    for x, y in ((-120, 40), (30, 70), (60, -60), (-70, -40)):
        p.line(curve([(x - 26, y), (x - 13, y + 5), (x, y), (x + 13, y + 5), (x + 26, y)]), 6, WHITE, 0.7)
    for x, y in ((140, 20), (-150, -30)):
        p.solid(wedge(36, 20, 340).scale(1, 0.65).move(x, y), LIME, 5)
    blossom(p, 132, 30, 9, PINK)
    p.cluster([ellipse(-4, 4, 30, 19), ellipse(14, 32, 16), polygon([(-42, 24), (-14, 16), (-28, -2)], 3)], YELLOW, 5)
    p.solid(ellipse(34, 29, 9, 5), ORANGE, 4).flat(ellipse(17, 36, 3.5), NIGHT)
    return p.line(arc(-6, 10, 13, 200, 330), 4, ORANGE)


def balloons():
    p, bunch = Sketch(6).ground_shadow(32, 11), ((-36, 150, SKY), (36, 158, YELLOW), (0, 196, RED))
    for x, y, _ in bunch:
        p.line(curve([(0, 16), (x * 0.3, y * 0.5), (x, y - 30)]), 4)
    for x, y, colour in reversed(bunch):
        p.toy(ellipse(x, y, 31, 37), colour).glint(x - 12, y + 16, 8, 55)
    return p.banded(box(0, 10, 36, 28, 8), PURPLE)


def fountain():
    p = Sketch().ground_shadow(150, 66, y=-8)
    p.cluster([ellipse(0, 0, 130, 58), slab(-130, 0, 130, 30)], shade(STONE, 0.1))
    p.solid(ellipse(0, 32, 133, 60), tint(STONE, 0.6)).solid(ellipse(0, 32, 106, 42), SKY, 5)
    p.line(ellipse(0, 28, 62, 21), 5, WHITE, 0.6).toy(symmetric([(26, 20), (14, 50), (14, 100)], 6), tint(STONE))
    p.toy(join(arc(0, 0, 56, 180, 360), closed=True).scale(1, 0.6).move(0, 116), tint(STONE, 0.6))
    jet = curve([(0, 124), (18, 168), (58, 150), (80, 62)])
    return p.strokes([jet, jet.mirror()], 10, tint(SKY), 4).toy(star(0, 152, 38, 20, radius=5), YELLOW, 6)


def grass():
    p, chance = Sketch(frame=(-200, -200, 200, 200)).flat(box(0, 0, 420, 420), GRASS), random.Random(4)
    p.flat(slab(-210, 0, 0, 210), mix(GRASS, GREEN, 0.14)).flat(slab(0, -210, 210, 0), mix(GRASS, GREEN, 0.14))
    for x, y in ((-140, 130), (60, 150), (-40, 40), (140, 50), (-130, -70), (40, -120), (150, -160), (-70, -170)):
        for lean in (-11, 0, 11):
            blade = path((x + lean * 0.6, y), (x + lean * 1.3, y + 18 - abs(lean) / 2))
            p.line(blade, 5, mix(GRASS, shade(GREEN), 0.45))
        p.flat(ellipse(x + chance.uniform(-45, 40), y + chance.uniform(28, 42), 6, 4), tint(GRASS, 0.35))
    return p


def generate():
    pictures = {
        "tree": tree(LEAF), "tree_apple": tree(mix(GREEN, LIME, 0.3), RED), "tree_pink": flowering_tree(),
        "tree_orange": tree(mix(ORANGE, YELLOW, 0.35)), "pine": pine(), "bush": bush(), "bush_flowers": bush(PINK),
        "flowers_white": flowers(WHITE), "flowers_pink": flowers(PINK), "flowers_yellow": flowers(YELLOW),
        "mushrooms": mushrooms(), "lamp": lamp(), "bench": bench(), "hedge": hedge(), "hedge_side": hedge_side(),
        "rock": rock(), "fence": fence(), "pond": pond(), "balloons": balloons(), "fountain": fountain(),
    }
    for name, picture in pictures.items():
        picture.save(f"world/scenery/{name}")
    grass().save("world/grass")
