"""The eighteen costumes. A function's name is its skin's name in `assets/tables/characters.json`."""

from figure import DEEP, DETAIL, FAIR, HOOD_OPENING, ROBE, TAN, VISOR, Figure, cloud, gleam, stroke
from palette import BLUE, BROWN, CREAM, DIAMOND, GOLD, GREEN, INK, LIME, NIGHT, ORANGE, PINK, PURPLE, RED, SAND, SKY
from palette import SLATE, STONE, TEAL, WHITE, WOOD, YELLOW, tint
from picture import blob, box, curve, ellipse, polygon, star

DOME = blob([(-104, 38), (-104, 38), (-78, 92), (0, 118), (76, 92), (102, 38), (102, 38)])
HORN = blob([(0, -20), (0, -20), (44, -6), (62, 36), (46, 84), (46, 84), (30, 38), (0, 24), (0, 24)])
FLAME = blob([(0, -40), (36, -20), (38, 24), (38, 24), (22, 14), (2, 62), (2, 62), (-18, 18), (-36, 32), (-36, 32),
              (-36, -18)])
RAINBOW = (PINK, YELLOW, TEAL, PURPLE)


def moustache(picture, colour):
    half = blob([(0, 6), (0, 6), (20, 12), (38, 4), (54, 12), (54, 12), (42, -12), (16, -14), (0, -4), (0, -4)])
    for side in (half, half.mirror()):
        picture.solid(side.move(23, -36), colour, 6)


def beard(figure, colour, *tip):
    jaw = [(-62, -52, 21), (86, -52, 18), (-34, -74, 27), (66, -76, 26), (18, -82, 36)]
    cloud(figure.head, [*tip, *jaw], colour)
    moustache(figure.hat, colour)


def stripes(figure, colour, width):
    for y in (14, 44, 74):
        reach = 48 - y * 0.1
        figure.body.flat(box(0, y, 2 * reach + 6, width, 3), colour)


def gem(picture, x, y, size, colour):
    picture.solid(star(x, y, size, size * 0.62, 2, 3), colour, 6)


def both_wings(picture, draw):
    """Calls `draw` with the placement of each wing, for shapes drawn as the left one."""
    draw(picture, lambda shape: shape.scale(-0.8, 0.9).move(48, 0))
    draw(picture, lambda shape: shape)


def rookie():
    f = Figure(SKY, BLUE, RED, FAIR)
    f.back.toy(box(-42, -12, 70, 88, 26), ORANGE).solid(box(-62, -24, 36, 38, 12), YELLOW, DETAIL)
    f.body.solid(star(12, 46, 27, 14, radius=4), YELLOW, 6)
    f.bare_head(FAIR)
    f.fringe(BROWN)
    stroke(f.hat, [(0, 116), (0, 148)], 5, STONE, DETAIL)
    for side, colour in ((-1, RED), (1, SKY)):
        f.hat.toy(ellipse(side * 34, 152, 32, 13).turn(8, (0, 152)), colour, 8)
    f.hat.solid(ellipse(0, 152, 10), YELLOW, DETAIL).toy(DOME.move(0, 6), ORANGE)
    f.hat.solid(DOME.scale(0.42, 1).move(4, 6), YELLOW, DETAIL)
    f.hat.toy(blob([(-6, 46), (60, 62), (132, 58), (148, 38), (80, 32)]), BLUE, 10)
    gleam(f.hat, -60, 86, 16, 45)
    f.handle(YELLOW).toy(box(0, 118, 84, 54, 10), RED)
    for x in (-44, 44):
        f.bat.toy(box(x, 118, 26, 68, 12), YELLOW, 9)
    return f


def chef():
    f = Figure(WHITE, SLATE, BROWN, TAN)
    f.back.solid(polygon([(-20, -40), (-76, -14), (-76, -66)], 10), RED, 9)
    f.buttons(SLATE)
    f.body.solid(polygon([(-42, 102), (50, 102), (10, 62)], 8), RED, DETAIL)
    f.bare_head(TAN)
    f.fringe(NIGHT)
    moustache(f.hat, NIGHT)
    cloud(f.hat, [(-62, 126, 40), (58, 126, 40), (-2, 146, 46)], WHITE).toy(box(-2, 78, 156, 56, 14), WHITE)
    f.handle(WOOD, 80).toy(ellipse(0, 124, 54), SLATE).flat(ellipse(0, 124, 39), NIGHT)
    f.bat.flat(blob([(-26, 112), (-16, 146), (14, 150), (30, 120), (8, 98)]), WHITE).flat(ellipse(1, 124, 13), YELLOW)
    return f


def farmer():
    f = Figure(RED, BLUE, BROWN, FAIR, face="lashes")
    f.back.toy(ellipse(-54, 14, 26), LIME).toy(polygon([(-88, 6), (-10, 6), (-16, -60), (-76, -60)], 12), WOOD)
    f.body.solid(polygon([(-58, -10), (58, -10), (54, 30), (38, 34), (36, 70), (-20, 70), (-22, 34), (-54, 30)], 12),
                 BLUE, 8)
    f.body.flat(ellipse(-6, 56, 6), YELLOW).flat(ellipse(24, 56, 6), YELLOW)
    for side in (-1, 1):
        cloud(f.head, [(side * 104, -36, 22), (side * 116, -66, 19), (side * 122, -92, 14)], ORANGE)
    f.bare_head(FAIR)
    f.fringe(ORANGE)
    f.hat.toy(ellipse(0, 66, 146, 30), SAND).toy(DOME.scale(0.72, 0.9).move(0, 36), SAND)
    f.hat.solid(box(0, 80, 146, 22, 8), GREEN, DETAIL)
    f.hat.solid(star(-48, 86, 28, 17, 6, 8), WHITE, 6).flat(ellipse(-48, 86, 9), ORANGE)
    for degrees in (-32, 32, 0):
        f.bat.toy(ellipse(0, 166, 13, 30).turn(degrees, (0, 130)), GREEN, 8)
    f.bat.toy(polygon([(0, -60), (38, 146), (-38, 146)], 30), ORANGE)
    for x, y in ((-22, 108), (4, 80), (-12, 52)):
        f.bat.line(curve([(x, y), (x + 16, y)]), 6)
    return f


def sleepyhead():
    pyjamas = tint(PURPLE, 0.35)
    f = Figure(pyjamas, pyjamas, PINK, DEEP)
    cloud(f.back, [(-84, 6, 12), (-44, 12, 12), (-62, -12, 27), (-58, -52, 22)], WOOD)
    f.back.flat(ellipse(-74, -8, 4), INK).flat(ellipse(-56, -6, 4), INK).flat(ellipse(-66, -20, 9, 7), CREAM)
    for x in (-30, -4, 34):
        f.body.line(curve([(x, 2), (x * 0.8, 96)]), 9, WHITE, 0.6)
    f.buttons(YELLOW)
    f.bare_head(DEEP)
    f.fringe(NIGHT)
    tip = [(-146, 36), (-146, 36)]
    f.hat.toy(blob([(92, 56), (92, 56), (52, 122), (-40, 144), (-122, 110), *tip, (-96, 72), (-90, 50)]), BLUE)
    for x, y in ((24, 104), (-36, 112), (-98, 96)):
        f.hat.flat(star(x, y, 15, 8, radius=2), YELLOW)
    cloud(f.hat, [(-144, 22, 18)], WHITE).toy(box(0, 58, 204, 36, 18).turn(4), WHITE, 10)
    corners = [(-44, 6), (44, 6), (48, 144), (-48, 144)]
    waists = [(0, 14), (42, 76), (0, 138), (-42, 76)]
    f.bat.toy(blob([p for c, w in zip(corners, waists) for p in (c, c, w)]).turn(-8), CREAM)
    f.bat.solid(box(14, 92, 34, 34, 6).turn(6), PINK, 6)
    return f


def bandit():
    f = Figure(WHITE, NIGHT, SLATE, NIGHT)
    f.back.toy(polygon([(-62, 10), (-108, 44), (-62, 56)], 8), SAND, 9).toy(ellipse(-62, -24, 50, 52), SAND)
    f.back.solid(ellipse(-78, -26, 17), GOLD, 6)
    stripes(f, NIGHT, 15)
    f.bare_head(FAIR)
    f.head.solid(polygon([(-100, 20), (100, 20), (98, -34), (40, -36), (22, -24), (2, -36), (-84, -32)], 16), NIGHT, 6)
    f.head.flat(ellipse(-12, -8, 24, 25), WHITE).flat(ellipse(54, -8, 23, 25), WHITE)
    f.hat.toy(ellipse(-8, 128, 20), RED, 9).toy(DOME, SLATE).toy(box(0, 48, 212, 34, 15), SLATE, 10)
    for x in range(-75, 90, 30):
        f.hat.line(curve([(x, 42), (x, 54)]), 6, NIGHT)
    f.bat.toy(box(0, 70, 50, 200, 25), "#f0b060")
    for y in (60, 96, 132):
        f.bat.line(curve([(-10, y - 7), (10, y + 7)]), 10, CREAM)
    return f


def puddle_frog():
    f = Figure(YELLOW, TAN, GREEN, TAN, torso=ROBE)
    f.back.toy(ellipse(-58, -22, 38, 44), TEAL).line(curve([(-56, -22), (-70, -12), (-74, -36), (-48, -44)]), 6)
    f.buttons(GREEN)
    for x in (-44, 56):
        f.head.toy(ellipse(x, 112, 38), GREEN)
    f.hooded_head(GREEN, TAN)
    for x in (-44, 56):
        f.hat.solid(ellipse(x + 2, 114, 23), WHITE, 6).flat(ellipse(x + 7, 113, 11), INK)
    f.head.flat(ellipse(2, 70, 5), INK).flat(ellipse(26, 70, 5), INK).flat(ellipse(-92, 32, 13), LIME)
    stroke(f.bat, [(0, 176), (0, 0), (0, -30), (16, -42), (28, -28)], 9, WOOD, 8)
    f.bat.toy(polygon([(0, 180), (-42, 48), (-16, 58), (0, 40), (16, 58), (42, 48)], 8), PINK)
    f.bat.flat(polygon([(0, 152), (-11, 62), (0, 52), (11, 62)]), WHITE)
    return f


def pirate():
    f = Figure(RED, CREAM, NIGHT, TAN)
    f.back.toy(box(-58, -18, 70, 76, 16), WOOD).solid(box(-58, -8, 74, 14, 4), GOLD, 6)
    f.body.solid(box(12, 58, 34, 84, 6), CREAM, 6)
    f.belt(NIGHT, GOLD)
    f.head.toy(blob([(-84, 30), (-136, 4), (-146, -36), (-146, -36), (-104, -12)]), RED, 9)
    f.bare_head(TAN).line(ellipse(-100, -48, 12), 7, GOLD)
    f.fringe(BROWN)
    f.hat.line(curve([(-20, 44), (54, 0), (98, -22)]), 8).solid(ellipse(54, -8, 22), NIGHT, DETAIL)
    f.hat.toy(ellipse(0, 0, 22, 54).turn(40).move(-84, 142), PINK, 9)
    brim = [(-146, 62), (-146, 62), (-84, 98), (-50, 146), (8, 160), (62, 144), (92, 98), (146, 66), (146, 66)]
    f.hat.toy(blob([*brim, (100, 38), (0, 48), (-100, 34)]), NIGHT)
    f.hat.line(curve([(-120, 60), (-92, 50), (0, 63), (92, 54), (120, 64)]), 8, GOLD)
    f.hat.flat(ellipse(8, 116, 25, 22), WHITE).flat(box(8, 95, 26, 20, 5), WHITE)
    f.hat.flat(ellipse(-2, 114, 6), INK).flat(ellipse(18, 114, 6), INK)
    blade = blob([(-14, 24), (-14, 24), (-18, 100), (-34, 180), (-34, 180), (22, 148), (32, 90), (16, 24), (16, 24)])
    f.handle(BROWN, 20).toy(blade, tint(SKY, 0.6)).toy(box(0, 28, 76, 22, 11), GOLD, 9)
    return f


def viking():
    f = Figure(TEAL, BROWN, STONE, FAIR, sleeves=FAIR)
    f.back.toy(ellipse(-48, -18, 58), STONE).solid(ellipse(-48, -18, 42), RED, 6).flat(box(-48, -18, 76, 22, 6), CREAM)
    f.belt(BROWN, STONE)
    cloud(f.body, [(-42, 88, 18), (-14, 84, 18), (44, 88, 17)], CREAM)
    f.bare_head(FAIR)
    beard(f, ORANGE, (-12, -112, 15), (48, -112, 15))
    f.hat.toy(HORN.move(82, 78), CREAM).toy(HORN.mirror().move(-84, 78), CREAM).toy(DOME, STONE)
    f.hat.solid(box(14, 80, 26, 76, 8), GOLD, DETAIL).toy(box(0, 42, 214, 28, 12), GOLD, 9)
    for x in (-76, -32, 14, 60):
        f.hat.flat(ellipse(x, 42, 5), BROWN)
    gleam(f.hat, -46, 88, 20)
    cloud(f.bat, [(-10, -34, 11), (10, -34, 11)], CREAM)
    f.handle(CREAM, 60).toy(blob([(0, 40), (26, 62), (48, 124), (0, 170), (-48, 124), (-26, 62)]), "#d9773f")
    gleam(f.bat, -16, 134, 18, 55)
    return f


def clockwork():
    tin = tint(TEAL, 0.45)
    f = Figure(tin, SLATE, ORANGE, ORANGE, sleeves=STONE, torso=box(0, 50, 116, 124, 18), face="screen")
    stroke(f.back, [(-20, -20), (-76, -20)], 12, GOLD, 9)
    for y in (4, -44):
        f.back.toy(ellipse(-92, y, 24), GOLD, 9).flat(ellipse(-92, y, 8), INK)
    f.body.solid(box(10, 44, 64, 50, 10), CREAM, DETAIL).line(curve([(-8, 44), (2, 56), (14, 32), (28, 46)]), 6, RED)
    stroke(f.head, [(0, 80), (-6, 128)], 6, STONE, 8)
    f.head.toy(box(-104, -6, 36, 66, 12), ORANGE).toy(box(0, 0, 200, 168, 36), tin).solid(VISOR.move(-4, 2), NIGHT, 8)
    f.head.toy(ellipse(-6, 138, 19), RED, 9)
    for x, colour in ((-20, RED), (14, YELLOW), (48, GREEN)):
        f.head.solid(ellipse(x, 59, 9), colour, 5)
    gleam(f.hat, -66, 62, 16)
    jaw = [(-15, -30), (15, -30), (15, 84), (48, 108), (44, 162), (18, 168), (18, 126), (-18, 126), (-18, 168)]
    f.bat.toy(polygon([*jaw, (-44, 162), (-48, 108), (-15, 84)], 12), STONE)
    return f


def bumblebee():
    f = Figure(YELLOW, NIGHT, NIGHT, NIGHT, sleeves=NIGHT, face="lashes")
    f.back.solid(polygon([(-30, -40), (-30, -76), (-82, -70)], 4), NIGHT, 9)
    for degrees, length in ((-4, 46), (-38, 62)):
        wing = ellipse(-length - 16, 0, length, length * 0.52).turn(degrees).move(-14, -10)
        f.back.toy(wing, tint(SKY, 0.65), 9)
    stripes(f, NIGHT, 16)
    cloud(f.body, [(-30, 94, 15), (0, 90, 16), (30, 94, 15)], CREAM)
    for x, lean in ((-30, -26), (36, 30)):
        stroke(f.head, [(x, 100), (x + lean * 0.3, 136), (x + lean, 156)], 3, INK, 5)
        f.head.toy(ellipse(x + lean, 158, 17), ORANGE, 9)
    f.hooded_head(YELLOW, DEEP)
    f.head.line(curve([(-104, -6), (-76, 54), (0, 80), (78, 62)]), 20, NIGHT)
    f.hat.solid(star(-74, 70, 32, 19, 5, 10), PINK, DETAIL).flat(ellipse(-74, 70, 9), WHITE)
    f.handle(WOOD).solid(ellipse(30, 78, 9, 20), ORANGE, DETAIL)
    for y, width in ((92, 62), (158, 56), (136, 84), (114, 84)):
        f.bat.toy(box(0, y, width, 27, 13), "#ffb52e", 8)
    return f


def shark():
    f = Figure(BLUE, BLUE, WHITE, BLUE)
    fluke = [(-84, -34), (-124, 8), (-124, 8), (-114, -48), (-132, -92), (-132, -92), (-84, -70)]
    f.back.toy(blob([(-10, -10), *fluke, (-10, -76)]), BLUE)
    f.belly(WHITE)
    f.head.toy(blob([(40, 100), (40, 100), (4, 154), (-58, 180), (-58, 180), (-46, 136), (-62, 90), (-62, 90)]), BLUE)
    f.hooded_head(BLUE, FAIR)
    for x, y in ((-40, 30), (-10, 41), (20, 42), (50, 40), (76, 26)):
        f.hat.solid(polygon([(x - 15, y), (x + 15, y), (x, y - 24)], 3), WHITE, 6)
    f.hat.line(curve([(-64, 4), (-40, 33), (16, 43), (70, 34), (96, 4)]), 11, RED)
    for x in (-34, 66):
        f.hat.flat(ellipse(x, 72, 11), INK).flat(ellipse(x - 3, 76, 4), WHITE)
    for x in (-104, -88):
        f.hat.line(curve([(x + 3, 18), (x - 2, -2), (x + 3, -22)]), 6)
    f.bat.toy(polygon([(0, 30), (-34, -34), (0, -22), (34, -34)], 6), RED, 9)
    f.bat.toy(blob([(0, 0), (36, 74), (32, 134), (0, 168), (-32, 134), (-36, 74)]), ORANGE)
    f.bat.line(curve([(-30, 96), (0, 84), (30, 96)]), 12, WHITE)
    f.bat.solid(ellipse(4, 128, 12), WHITE, 5).flat(ellipse(5, 129, 5), INK)
    return f


def jester():
    f = Figure(PURPLE, LIME, RED, WHITE, sleeves=LIME)
    stroke(f.back, [(-20, -30), (-86, -10), (-118, 30)], 2, INK, 2).toy(ellipse(-128, 58, 30, 36), RED, 9)
    for x in (-26, 4, 34):
        f.body.flat(star(x, 32, 24, 14, 2), YELLOW)
    f.body.toy(star(0, 0, 72, 50, 9, 6).scale(1, 0.46).move(2, 92), WHITE, 8)
    f.bare_head(CREAM)
    horn = blob([(0, 40), (0, 40), (26, 116), (96, 140), (146, 92), (146, 92), (104, 92), (96, 40), (96, 40)])
    f.hat.toy(polygon([(-46, 70), (46, 70), (6, 178)], 8), RED).toy(horn.mirror(), PURPLE).toy(horn, LIME)
    for x, y in ((-146, 80), (146, 80), (6, 176)):
        f.hat.toy(ellipse(x, y, 16), GOLD, 8)
    f.hat.toy(box(0, 46, 204, 28, 13), GOLD, 9).toy(ellipse(24, -26, 14), RED, 6)
    f.handle(WHITE).toy(ellipse(0, 126, 50), PINK)
    f.bat.line(curve([(0, 126), (10, 134), (0, 146), (-18, 130), (-4, 106), (26, 116), (28, 148), (0, 162)]), 9, WHITE)
    return f


def king():
    f = Figure(BLUE, WHITE, GOLD, WHITE)
    f.cape(RED)
    cloud(f.back, [(x, -98, 14) for x in range(-118, 60, 24)], WHITE)
    f.belt(GOLD, RED)
    cloud(f.body, [(-46, 92, 19), (-18, 84, 18), (16, 84, 18), (46, 92, 18)], WHITE)
    cloud(f.head, [(-98, 22, 28), (-104, -22, 26), (-86, -58, 22), (96, 20, 22), (100, -16, 20)], WHITE)
    f.bare_head(DEEP)
    moustache(f.hat, WHITE)
    peaks = [(104, 146), (54, 104), (2, 172), (-50, 104), (-102, 146)]
    f.hat.toy(ellipse(0, 100, 76, 50), RED).toy(polygon([(-84, 50), (86, 50), *peaks], 5), GOLD)
    for x, y in peaks[::2]:
        f.hat.toy(ellipse(x, y, 14), WHITE, 8)
    gem(f.hat, 2, 104, 27, RED)
    for x in (-62, 66):
        gem(f.hat, x, 90, 15, SKY)
    f.hat.toy(box(0, 52, 196, 32, 16), WHITE, 10)
    for x in (-66, -22, 22, 66):
        f.hat.flat(ellipse(x, 52, 4, 7), INK)
    f.handle(GOLD).toy(star(0, 172, 22, 11, 4, 3), GOLD, 8).toy(ellipse(0, 124, 38), RED)
    gleam(f.bat.toy(box(0, 92, 58, 20, 10), GOLD, 8), -12, 138, 14)
    return f


def wizard():
    f = Figure(PURPLE, NIGHT, GOLD, FAIR, torso=ROBE)
    f.cape(NIGHT)
    for x, y in ((-84, -74), (-58, -30)):
        f.back.flat(star(x, y, 13, 6), GOLD)
    f.body.solid(box(0, -16, 146, 20, 9), GOLD, DETAIL)
    f.head.toy(box(-10, -24, 212, 140, 56), WHITE)
    f.bare_head(FAIR)
    beard(f, WHITE, (26, -146, 13), (20, -118, 26))
    for x in (-12, 54):
        f.hat.line(ellipse(x, -2, 27), 7, BROWN)
    cone = [(84, 62), (84, 62), (44, 140), (-4, 196), (-92, 178), (-92, 178), (-46, 152), (-84, 62), (-84, 62)]
    f.hat.toy(ellipse(0, 58, 148, 27), PURPLE).toy(blob(cone), PURPLE).solid(box(0, 74, 168, 24, 10), GOLD, DETAIL)
    f.hat.solid(star(-100, 164, 24, 12, radius=3), GOLD, DETAIL)
    for x, y, size in ((18, 116, 19), (-32, 112, 10), (-8, 160, 11)):
        f.hat.flat(star(x, y, size, size / 2, radius=2), YELLOW)
    f.bat.flat(ellipse(0, 146, 66), f.bat.radial(0, 146, 66, 66, [(0.5, DIAMOND, 0.9), (1, DIAMOND, 0)]))
    f.handle(BROWN).toy(ellipse(0, 146, 34), DIAMOND, 9).flat(star(0, 148, 22, 7, 4), WHITE)
    stroke(f.bat, [(-38, 138), (-24, 112), (0, 104), (24, 112), (38, 138)], 8, GOLD, DETAIL)
    return f


def astronaut():
    f = Figure(WHITE, WHITE, ORANGE, ORANGE, face="lashes")
    for x in (-84, -50):
        f.back.solid(FLAME.scale(0.5, -0.7).move(x, -72), YELLOW, DETAIL)
        f.back.toy(box(x, -10, 42, 100, 20), STONE, 10).solid(box(x, 4, 42, 16, 2), RED, 6)
    f.body.solid(box(12, 42, 62, 44, 10), BLUE, DETAIL).flat(ellipse(-2, 42, 8), RED).flat(ellipse(24, 42, 8), LIME)
    stroke(f.head, [(-100, 40), (-116, 128)], 4, STONE, DETAIL).solid(star(-117, 138, 25, 13, radius=3), GOLD, DETAIL)
    f.head.toy(ellipse(0, 12, 124, 114), WHITE).solid(ellipse(14, 0, 98, 84), GOLD, 8)
    f.head.solid(ellipse(14, 0, 85, 72), NIGHT, 6).flat(HOOD_OPENING.scale(0.9, 0.86).move(3, 0), TAN)
    f.head.flat(blob([(-60, 0), (-40, 44), (16, 60), (70, 42), (90, 4), (90, 4), (44, 32), (44, 32), (-16, 24)]), PINK)
    f.hat.toy(box(-114, 0, 36, 66, 16), ORANGE, 9).solid(box(6, 108, 52, 24, 10), RED, DETAIL)
    f.hat.flat(ellipse(14, 0, 82, 69), SKY, 0.16).line(curve([(-52, 14), (-38, 40), (-12, 54)]), 9, WHITE, 0.85)
    ring = ellipse(0, 0, 68, 17).turn(18).move(0, 128)
    f.handle(STONE).line(ring, 22).line(ring, 9, GOLD).toy(ellipse(0, 128, 42), PURPLE, 10)
    stroke(f.bat, [(-62, 104), (-34, 102), (5, 112), (42, 127), (64, 145)], 9, GOLD, 6.5)
    return f


def dragon():
    def wing(picture, place):
        scallops = [(-164, 6), (-164, 6), (-128, 8), (-112, -30), (-112, -30), (-84, -14), (-52, -44), (-52, -44)]
        picture.toy(place(blob([(-10, 0), (-70, 54), (-124, 92), (-124, 92), (-152, 54), *scallops])), ORANGE)
        for tip in ((-112, -24), (-56, -36)):
            picture.line(place(curve([(-122, 84), tip])), 6)

    f = Figure(RED, RED, GOLD, RED)
    both_wings(f.back, wing)
    f.back.solid(polygon([(-108, -88), (-146, -46), (-94, -52)], 6), GOLD, 9)
    f.back.toy(blob([(-14, -40), (-62, -74), (-112, -64), (-112, -64), (-72, -104), (-6, -86)]), RED)
    f.belly(YELLOW)
    for y in (24, 44, 64):
        f.body.line(curve([(-10, y), (34, y)]), 5, ORANGE)
    f.head.toy(HORN.turn(36).move(52, 96), GOLD).toy(HORN.mirror().turn(-22).move(-64, 92), GOLD)
    f.head.toy(polygon([(-30, 100), (-4, 156), (24, 100)], 6), ORANGE, 9)
    f.hooded_head(RED, TAN)
    for x in (-14, 74):
        f.hat.solid(polygon([(x - 12, 40), (x + 12, 40), (x, 16)], 3), WHITE, 6)
    f.hat.toy(box(36, 54, 140, 40, 20), tint(RED, 0.2), 9).flat(ellipse(56, 58, 5), INK).flat(ellipse(84, 58, 5), INK)
    for x in (-38, 30):
        f.hat.solid(ellipse(x, 88, 17, 15), YELLOW, 6).flat(ellipse(x + 2, 88, 4, 11), INK)
    f.handle(NIGHT).toy(FLAME.scale(1.2).move(0, 130), ORANGE).flat(FLAME.scale(0.62).move(0, 120), YELLOW)
    f.bat.toy(box(0, 84, 58, 22, 10), GOLD, 8)
    return f


def unicorn():
    def wing(picture, place):
        for degrees, length, colour in ((8, 46, SKY), (-16, 62, PINK), (-40, 78, WHITE)):
            feather = ellipse(-length, 0, length, 24).turn(degrees).move(-34, -14)
            picture.toy(place(feather), tint(colour), 9)

    f = Figure(WHITE, WHITE, GOLD, PINK, face="lashes")
    for i, colour in enumerate(RAINBOW[:3]):
        stroke(f.back, [(-24, -60), (-62, -52 - 12 * i), (-104 + 12 * i, -76 - 14 * i)], 15, colour, DETAIL)
    both_wings(f.back, wing)
    f.body.solid(star(12, 44, 29, 16, radius=5), PINK, 6)
    for (x, y), colour in zip(((-112, -52), (-124, 4), (-102, 62), (-48, 106)), reversed(RAINBOW)):
        f.head.toy(ellipse(x, y, 38), colour, 10)
    f.hooded_head(WHITE, FAIR)
    for x, degrees in ((-66, 24), (80, -26)):
        ear = blob([(-20, 0), (-18, 30), (0, 58), (0, 58), (18, 30), (20, 0)])
        f.hat.solid(ear.turn(degrees).move(x, 76), WHITE, 9).flat(ear.scale(0.5).turn(degrees).move(x, 84), PINK)
    f.hat.toy(polygon([(-8, 84), (44, 80), (36, 196)], 8), GOLD, 10)
    for left, right, y in ((4, 40, 108), (16, 38, 138)):
        f.hat.line(curve([(left, y), (right, y + 10)]), 6)
    for x, colour in ((50, TEAL), (-18, PURPLE), (16, PINK)):
        f.hat.toy(ellipse(x, 60, 25, 23), colour, 8)
    f.handle(PINK).toy(star(0, 130, 60, 32, radius=9), YELLOW).flat(star(-2, 132, 24, 12, radius=3), WHITE)
    return f


def sun_queen():
    def wing(picture, place):
        for i, colour in enumerate((TEAL, GOLD, BLUE, GOLD)):
            picture.toy(place(ellipse(-74 - 6 * i, 0, 52 + 6 * i, 21).turn(40 - 21 * i).move(-4, 4)), colour, 8)

    f = Figure(WHITE, DEEP, GOLD, DEEP, sleeves=DEEP, torso=ROBE, face="lashes")
    both_wings(f.back, wing)
    f.body.solid(polygon([(-2, 24), (30, 24), (40, -28), (-12, -28)], 4), TEAL, 6)
    f.belt(GOLD, RED)
    f.body.solid(ellipse(4, 96, 52, 38), GOLD, DETAIL).solid(ellipse(4, 100, 36, 26), TEAL, 5)
    f.head.toy(star(0, 108, 92, 62, 12, 4), GOLD, 9).toy(ellipse(0, 116, 46), ORANGE, 8)
    f.head.toy(polygon([(-126, -84), (124, -84), (104, 96), (-106, 96)], 48), NIGHT)
    f.bare_head(DEEP)
    f.head.solid(DOME.scale(1, 0.8).move(0, -2), NIGHT, 8)
    for x in (-108, -82):
        f.head.toy(box(x, -26, 28, 140, 14), NIGHT, DETAIL).solid(box(x, -68, 30, 20, 6), GOLD, 6)
    f.hat.toy(box(0, 52, 212, 26, 12), GOLD, 9)
    for x, size, colour in ((-46, 13, RED), (20, 28, TEAL), (78, 13, RED)):
        gem(f.hat, x, 54, size, colour)
    f.handle(TEAL).toy(star(0, 132, 58, 36, 8, 3), GOLD, 9).toy(ellipse(0, 132, 25), RED, DETAIL)
    return f


COSTUMES = (
    chef, farmer, sleepyhead, bandit, puddle_frog, rookie,
    pirate, viking, clockwork, bumblebee, shark, jester,
    king, wizard, astronaut, dragon, unicorn, sun_queen,
)
