"""Legendary creatures: walking landmarks."""

from palette import BLUE, CREAM, GOLD, INK, NIGHT, ORANGE, PINK, RED, SKY, STONE, TEAL, WHITE, WOOD, YELLOW, tint
from picture import blob, box, ellipse, polygon, star

from .face import THROAT, Face
from .gaits import STOMP, TROT
from .motions import pulse, sway
from .props import fire, legs, steam
from .shapes import dome, flame, fluff, leaf, petal, skirt, spike, taper, trapezoid


def grandpa_lavashell(f):
    f.moves(STOMP, shadow=84)
    skin, rock = "#45c4b4", "#6b4f7d"
    legs(f, (-60, -36, 8, 32), 36, 27, skin, toes=True)
    eruption = f.part("eruption", -16, 140, pulse(-0.08, 0.18, rate=2))
    for x, y in ((-52, 184), (22, 180)):
        eruption.detail(petal((-16, 138), (x, y), 20), RED).detail(ellipse(x * 1.25 + 4, y + 10, 6), ORANGE, 3.5)
    fire(eruption, -16, 132, 46, 72)
    body = f.body(0, 28).toy(spike((-76, 42), (-104, 34), 20), skin, 5)
    cone = blob([(-86, 42), (-86, 42), (-58, 92), (-40, 146), (-40, 146), (8, 146), (8, 146), (26, 92), (54, 42),
                 (54, 42)])
    body.toy(cone, rock)
    for crack in ([(-60, 54), (-50, 70), (-50, 70), (-32, 66), (-32, 66), (-24, 52)], [(-32, 66), (-22, 84)],
                  [(-2, 54), (4, 72), (4, 72), (20, 76)]):
        body.line(crack, 4.5, ORANGE)
    lava = [(-42, 148), (-16, 152), (10, 148), (16, 120), (6, 116), (0, 128), (-6, 100), (-18, 100), (-22, 126),
            (-32, 124), (-40, 108), (-50, 114)]
    body.striped(blob(lava), [RED, ORANGE, YELLOW], (0, 96), (0, 156), 5).toy(box(-16, 40, 150, 20, 10), GOLD)
    steam(f, -34, 202, 11, dy=12, colour=STONE)
    head = f.part("head", 48, 52, sway(6)).toy(taper([(44, 50), (66, 62), (72, 90)], 30, 26), skin)
    head.toy(ellipse(76, 104, 34, 32), skin).toy(flame(84, 84, 36, -48), WHITE, 5)
    Face(f, "head").eyes(81, 104, 11, lid=skin)
    whiskers = f.part("whiskers", 84, 88, sway(4, rate=2), on="head")
    for side in (-1, 1):
        whiskers.detail(leaf((84, 88), (84 + side * 27, 76), 15), WHITE, 3.5)
        whiskers.detail(leaf((81 + side * 3, 122), (81 + side * 30, 120), 12), WHITE, 3.5)


def admiral_beaconeck(f):
    f.moves(TROT, shadow=66)
    coat = "#ffc44d"
    light = f.effect("light", 20, 208, pulse(0.22, 0.1), on="head").glow(20, 208, 36, tint(YELLOW, 0.6))
    for side in (-1, 1):
        light.flat(spike((20 + side * 78, 208), (20, 208), 44, 8), tint(YELLOW, 0.55), 0.7)
    legs(f, (-48, -30, 4, 22), 48, 15, coat, hoof=NIGHT)
    tail = f.part("tail", -56, 72, sway(14)).line([(-56, 74), (-76, 72), (-80, 56)], 5)
    tail.tubes([[(-80, 56), (-80, 32)], [(-92, 40), (-80, 29), (-68, 40)], [(-87, 50), (-73, 50)]], 3, STONE)
    body = f.body(0, 44).toy(box(-14, 64, 92, 48, 22), coat)
    for x, y, size in ((-42, 68, 8), (-22, 54, 7), (-20, 76, 6), (6, 54, 6)):
        body.flat(fluff(x, y, size, size * 0.85, 5), WOOD)
    body.striped(trapezoid(16, 74, 160, 46, 30), [RED, WHITE] * 2 + [RED], (0, 74), (-3, 160))
    body.detail(dome(16, 110, 6, 14), NIGHT, 2)
    body.striped(box(14, 78, 62, 18, 9), [WHITE, BLUE] * 2 + [WHITE], (-17, 0), (45, 0), 5)
    head = f.part("head", 18, 150, sway(5)).detail(leaf((0, 174), (-30, 182), 17), coat)
    head.detail(box(20, 206, 30, 28, 3), tint(YELLOW, 0.5), 5).dots([(20, 207)], 8, WHITE)
    head.detail(ellipse(20, 238, 5), GOLD).toy(dome(20, 219, 22, 15), RED, 5)
    head.toy(blob([(-6, 166), (4, 190), (36, 190), (52, 172), (66, 156), (50, 141), (10, 144)]), coat)
    head.detail(ellipse(54, 155, 19, 16), CREAM, 5).dots([(54, 162), (64, 161)], 2.5, INK)
    head.toy(box(20, 192, 58, 12, 5), NIGHT, 5).detail(star(20, 193, 8, 4), GOLD, 2)
    Face(f, "head").eyes(26, 172, 10, "fierce", lid=coat).mouth(54, 152, 9, "smirk")


def tyrannocake_rex(f):
    f.moves(STOMP, shadow=74)
    sponge, icing = "#a8653f", tint(PINK, 0.25)
    tail = f.part("tail", -44, 54, sway(9))
    for x, y in ((-68, 72), (-88, 82)):
        tail.detail(flame(x + 4, y, 18, 26), RED)
    tail.striped(taper([(-36, 52), (-78, 58), (-106, 96)], 50), [sponge, CREAM] * 3, (-40, 50), (-110, 80))
    legs(f, (-28, 14), 40, 32, sponge, toes=True)
    body = f.body(0, 30).striped(box(-8, 58, 98, 56, 14), [sponge, CREAM, sponge, sponge], (0, 30), (0, 86))
    body.toy(skirt(-8, 74, 52, 20, 6, 14), icing, 5)
    body.striped(box(0, 104, 66, 36, 8), [sponge, CREAM, sponge], (0, 86), (0, 122))
    for x in (-46, -28, -10, 8, 26):
        body.detail(ellipse(x, 89, 7), WHITE, 3)
    f.part("arm", 26, 100, sway(22, rate=2)).tubes([[(26, 100), (46, 92), (56, 98)], [(46, 92), (54, 86)]], 7, icing)
    jaw = f.part("jaw", 0, 132, sway(-7), on="head").flat(polygon([(0, 146), (70, 146), (66, 120), (0, 120)]), THROAT)
    for x in (36, 52, 68):
        jaw.detail(spike((x, 120), (x, 134), 12, 1), WHITE, 3)
    jaw.toy(box(32, 115, 92, 18, 9), sponge)
    head = f.part("head", 0, 122, sway(5))
    for x in (28, 45, 62, 78):
        head.detail(spike((x, 144), (x, 128), 13, 1), WHITE, 3)
    outline = blob([(-30, 128), (-32, 168), (-6, 186), (34, 182), (80, 174), (90, 152), (78, 141), (20, 140), (0, 118)])
    head.toy(outline, icing)
    head.dots([(76, 163)], 3.5, INK).detail(ellipse(58, 184, 9), RED)
    for x, y, colour in ((-20, 146, SKY), (-10, 134, YELLOW), (50, 154, WHITE), (58, 166, TEAL), (-22, 164, WHITE)):
        head.line([(x, y), (x + 5, y + 3)], 4, colour)
    flames = f.part("flames", 4, 206, pulse(0, 0.2, rate=3), on="head")
    for x, colour in ((-16, SKY), (4, YELLOW), (24, TEAL)):
        head.striped(box(x, 194, 10, 26, 2), [colour, WHITE] * 2, (x, 182), (x + 6, 208), 4)
        fire(flames, x, 208, 15, 22)
    Face(f, "head").eyes(20, 163, 12, "fierce", iris=ORANGE, lid=icing)


SPECIES = [grandpa_lavashell, admiral_beaconeck, tyrannocake_rex]
