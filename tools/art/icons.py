"""The interface icons: 128 px square. Things are in colour; signs that sit on a button are white."""

from palette import (BLUE, BROWN, CREAM, DIAMOND, GOLD, GREEN, INK, LIME, ORANGE, PINK, PURPLE, RED, SAND, SKY, SLATE,
                     STONE, TEAL, WHITE, WOOD, YELLOW, shade, tint)
from picture import blob, box, curve, ellipse, polygon, star
from sketch import Sketch, arc, centred, join, path, polar, slab, symmetric, wedge

PAINTERS = {}
RAINBOW = [RED, YELLOW, TEAL, PURPLE, ORANGE, SKY, PINK, LIME]


def painter(function):
    PAINTERS[function.__name__.removeprefix("draw_")] = function
    return function


def icon(name):
    picture = centred(128, 128)
    PAINTERS[name](picture)
    return picture


def dollar(p, x, y, size, colour):
    letter = curve([(9, 10), (0, 14), (-9, 8), (0, 0), (9, -8), (0, -14), (-10, -10)])
    for shape in (letter, path((0, 20), (0, 14)), path((0, -14), (0, -20))):
        p.line(shape.scale(size).move(x, y), 6.5 * size, colour)


def banknote():
    p = Sketch().solid(box(0, 0, 100, 60, 9), GREEN).flat(box(0, 0, 82, 42, 10), tint(GREEN, 0.45))
    p.flat(ellipse(0, 0, 20, 23), GREEN).flat(ellipse(-30, 0, 4.5), GREEN).flat(ellipse(30, 0, 4.5), GREEN)
    dollar(p, 0, 0, 0.85, WHITE)
    return p


def bundle():
    p = Sketch().solid(slab(-38, -20, 38, 16, 7), shade(GREEN)).flat(slab(-34.5, -3, 34.5, 12.5, 4), tint(GREEN, 0.3))
    return p.line(path((-29, -10), (29, -10)), 3, tint(GREEN)).solid(slab(-10, -20, 10, 16), YELLOW, 5)


@painter
def draw_cash(p):
    p.solid(box(2, -12, 100, 60, 9).turn(-4), shade(GREEN)).paste(banknote(), 0, 7, degrees=14)


@painter
def draw_coin(p):
    p.toy(ellipse(0, 0, 52), GOLD).line(ellipse(0, 0, 37), 5, ORANGE).glint(-28, 31)
    dollar(p, 0, 0, 1.2, shade(ORANGE))


@painter
def draw_cash_pile(p):
    for x, y, degrees in ((-28, -34, 0), (28, -34, 0), (-22, -7, 5), (27, -6, -6), (0, 21, 4)):
        p.paste(bundle(), x, y, 0.8, degrees)
    p.paste(icon("coin"), 4, -38, 0.42)
    p.solid(star(44, 38, 17, 6, 4), YELLOW, 4).solid(star(-45, 42, 12, 4, 4), WHITE, 4)


@painter
def draw_diamond(p):
    gem = symmetric([(0, -50), (56, 14), (32, 44)], 5)
    p.flat(gem, DIAMOND).flat(polygon([(0, -50), (56, 14), (22, 14)]), shade(SKY))
    p.flat(polygon([(0, -50), (22, 14), (-22, 14)]), SKY)
    p.flat(polygon([(-22, 14), (22, 14), (0, 44)]), tint(DIAMOND, 0.7))
    p.flat(polygon([(-54, 14), (-22, 14), (-32, 44)]), WHITE, 0.8).line(gem)


@painter
def draw_shop(p):
    p.banded(slab(-44, -52, 44, 20, 8), CREAM, 0.2).solid(slab(8, -52, 32, -12, 5), ORANGE, 6)
    p.solid(slab(-31, -34, -4, -12, 5), SKY, 6)
    for i in range(5):
        x = (i - 2) * 22
        stripe = join(path((x * 0.8 + 8.8, 50), (x * 0.8 - 8.8, 50)), arc(x, 12, 11, 180, 360), closed=True)
        p.solid(stripe, WHITE if i % 2 else RED, 6)


@painter
def draw_skin(p):
    shirt = symmetric([(31, -50), (31, 8), (45, 0), (59, 26), (30, 48), (15, 48), (0, 32)], 7)
    p.banded(shirt, PINK, 0.22).solid(star(0, -4, 20, 10, radius=2), YELLOW, 4)


@painter
def draw_pet(p):
    p.toy(blob([(0, 4), (22, -10), (35, -34), (22, -49), (0, -44), (-22, -49), (-35, -34), (-22, -10)]), ORANGE)
    for x, y, degrees in ((-44, 6, 25), (-18, 33, 8), (18, 33, -8), (44, 6, -25)):
        p.toy(ellipse(0, 0, 13, 18).turn(degrees).move(x, y), ORANGE)
    p.glint(-10, -14, 8)


@painter
def draw_creature(p):
    p.solid(blob([(0, 30), (13, 42), (4, 58), (4, 58), (-11, 43)]), YELLOW, 6)
    p.toy(ellipse(-22, -48, 15, 9), shade(TEAL)).toy(ellipse(22, -48, 15, 9), shade(TEAL))
    p.toy(blob([(0, 33), (38, 18), (51, -22), (32, -46), (-32, -46), (-51, -22), (-38, 18)]), TEAL)
    for x in (-18, 18):
        p.solid(ellipse(x, -2, 13, 15), WHITE, 4).flat(ellipse(x + 2, -3, 6.5, 8), INK).flat(ellipse(x, 1, 2.5), WHITE)
    p.line(arc(0, -18, 12, 215, 325), 5)


@painter
def draw_gallery(p):
    p.solid(slab(-45, -54, 43, 0, 12), CREAM).line(path((-26, -43), (40, -43)), 3, shade(SAND))
    p.solid(slab(-45, -33, 47, 54, 12), PURPLE).flat(slab(-41.5, -29.5, -27, 50.5, 7), shade(PURPLE))
    p.paste(icon("creature"), 9, 10, 0.56)
    p.solid(polygon([(14, -35), (30, -35), (30, -60), (22, -53), (14, -60)]), RED, 4)


@painter
def draw_wheel(p):
    p.solid(ellipse(0, -4, 54), GOLD)
    for i, colour in enumerate(RAINBOW):
        p.flat(wedge(43, i * 45, i * 45 + 45).move(0, -4), colour)
    p.line(ellipse(0, -4, 43), 4).solid(ellipse(0, -4, 11), WHITE, 5).solid(symmetric([(0, 26), (15, 58)], 4), WHITE, 6)


@painter
def draw_upgrade(p):
    p.banded(symmetric([(0, 60), (54, 0), (24, 0), (24, -30)], 7), LIME, 0.2).solid(slab(-24, -56, 24, -41, 6), GREEN)
    p.glint(-12, 26, 12, 48)


@painter
def draw_settings(p):
    teeth = [polar(r, i * 45 + a) for i in range(8) for r, a in ((41, -15), (56, -9), (56, 9), (41, 15))]
    p.toy(polygon(teeth, 4), tint(STONE, 0.55)).solid(ellipse(0, 0, 17), SLATE)


@painter
def draw_attack(p):
    p.solid(star(24, 24, 37, 22, 8, 2), YELLOW, 5)
    bat = join(arc(0, 46, 19, -8, 188), path((-7, -22), (-7, -56), (7, -56), (7, -22)), closed=True)
    p.solid(bat.turn(-45).move(-4, -4), ORANGE).solid(box(0, -38, 15, 30).turn(-45).move(-4, -4), RED, 6)
    p.solid(box(0, -58, 26, 12, 6).turn(-45).move(-4, -4), ORANGE, 6).line(path((2, 14), (20, 37)), 6, WHITE, 0.7)


@painter
def draw_hand(p):
    fingers = [((-17, -5), (-23, 36)), ((1, 0), (0, 46)), ((18, -5), (22, 39)), ((29, -16), (42, 20)),
               ((-16, -30), (-44, -6))]
    p.cluster([ellipse(4, -20, 31, 30)], WHITE)
    for finger in fingers:
        p.strokes([path(*finger)], 16, WHITE, 6)
    p.flat(ellipse(4, -17, 31, 31), WHITE).flat(slab(-28, -15, 38, 2, 8), WHITE)
    p.line(arc(4, -14, 16, 215, 325), 4, STONE)
    p.solid(slab(-20, -58, 28, -42, 7), SKY)


@painter
def draw_sell(p):
    p.toy(symmetric([(0, 66), (35, 32), (35, -48)], 10).turn(-40), YELLOW).solid(ellipse(25, 30, 7), WHITE, 5)
    dollar(p, -6, -7, 1.3, shade(GREEN))


@painter
def draw_steal(p):
    p.solid(polygon([(-10, 24), (-26, 54), (0, 48), (24, 56), (10, 24)], 6), WOOD)
    p.toy(blob([(0, 30), (32, 12), (48, -26), (30, -53), (-30, -53), (-48, -26), (-32, 12)]), tint(WOOD, 0.25))
    p.solid(box(0, 28, 34, 11, 5), RED, 5)
    p.flat(blob([(0, -1), (26, 6), (47, -8), (27, -29), (0, -20), (-27, -29), (-47, -8), (-26, 6)]), INK)
    for side in (-1, 1):
        p.flat(blob([(9, -13), (9, -13), (33, -5), (33, -5), (25, -20)]).scale(side, 1), WHITE)


def padlock(p, shackle, colour):
    p.strokes([shackle], 10, tint(STONE, 0.5)).banded(slab(-42, -54, 42, 12, 14), colour, 0.24)
    p.flat(ellipse(0, -14, 10), INK).flat(symmetric([(3, -14), (7, -37)], 3), INK).glint(-27, -1, 7)


@painter
def draw_lock(p):
    padlock(p, join(path((24, 5)), arc(0, 26, 24, 0, 180), path((-24, 5))), YELLOW)


@painter
def draw_unlock(p):
    padlock(p, join(arc(-2, 29, 22, 22, 180), path((-24, 5))).turn(14, (-24, 10)).move(0, -4), LIME)


@painter
def draw_key(p):
    p.strokes([path((0, 0), (44, -44)), path((41, -41), (30, -52)), path((25, -25), (14, -36))], 10, GOLD)
    p.toy(ellipse(-20, 20, 34), GOLD).solid(ellipse(-25, 25, 11), CREAM)


def crest():
    return blob([(0, 56), (0, 56), (24, 45), (48, 42), (48, 42), (41, -18), (0, -57), (0, -57), (-41, -18), (-48, 42),
                 (-48, 42), (-24, 45)])


@painter
def draw_shield(p):
    halves = p.linear((-40, 0), (40, 0), [(0, SKY), (0.495, SKY), (0.505, BLUE), (1, BLUE)])
    p.solid(crest(), tint(STONE, 0.7)).flat(crest().scale(0.76), halves).solid(star(0, 4, 23, 11, radius=2), WHITE, 0)


@painter
def draw_speed(p):
    p.strokes([path((-52, y), (x, y)) for x, y in ((-34, 28), (-44, 4), (-24, -26))], 5, SKY, 4)
    p.toy(polygon([(0, 57), (42, 57), (24, 18), (56, 18), (-8, -62), (4, -10), (-28, -10)], 4), YELLOW)
    p.line(path((7, 45), (-9, 8)), 5, WHITE, 0.8)


@painter
def draw_trap(p):
    p.solid(ellipse(0, -40, 42, 14), SLATE).solid(ellipse(0, -33, 17, 8), RED, 5)
    for side in (-1, 1):
        for angle in (-42, -8, 26):
            tooth = polygon([polar(r, angle + a, (0, 6)) for r, a in ((46, -17), (17, 0), (46, 17))], 2)
            p.solid(tooth.scale(side, 1), WHITE, 5)
        p.strokes([arc(0, 6, 48, -66, 50).scale(side, 1)], 9, STONE, 6).solid(ellipse(side * 22, -39, 8), ORANGE, 5)


@painter
def draw_ad(p):
    p.strokes([path((-20, 54), (0, 34), (20, 54))], 3, WHITE, 4).banded(slab(-54, -48, 54, 36, 18), PURPLE, 0.2)
    p.solid(polygon([(-17, 22), (-17, -32), (30, -5)], 7), WHITE, 6)


@painter
def draw_clock(p):
    p.solid(box(0, 50, 30, 14, 6), RED, 6).toy(ellipse(0, -7, 50), SKY).solid(ellipse(0, -7, 36), WHITE, 5)
    p.line(path((0, 16), (0, -7), (16, -18)), 8).flat(ellipse(0, -7, 6), RED)


@painter
def draw_lock_time(p):
    p.paste(icon("lock"), -12, 6, 0.88).paste(icon("clock"), 28, -24, 0.6)


@painter
def draw_star(p):
    p.toy(star(0, -4, 64, 33, radius=8), YELLOW).glint(-12, 14)


@painter
def draw_heart(p):
    half = [(26, 46), (52, 26), (42, -12)]
    p.toy(blob([(0, 28), (0, 28), *half, (0, -50), (0, -50), *((-x, y) for x, y in reversed(half))]), RED)
    p.glint(-30, 24)


@painter
def draw_cross(p):
    p.strokes([path((-31, -31), (31, 31)), path((-31, 31), (31, -31))], 22, WHITE)


@painter
def draw_back(p):
    p.strokes([path((-4, 36), (-40, 0), (-4, -36)), path((-36, 0), (40, 0))], 20, WHITE)


@painter
def draw_next(p):
    p.paste(icon("back"), degrees=180)


@painter
def draw_refresh(p):
    head = polygon([(8, 12), (52, 4), (48, 50)], 4)
    p.solid(head, INK, 14).strokes([arc(0, -2, 38, 45, 325)], 16, WHITE).flat(head, WHITE)


@painter
def draw_sound(p):
    p.banded(polygon([(-54, 19), (-30, 19), (4, 48), (4, -48), (-30, -19), (-54, -19)], 7), SKY, 0.36)
    p.strokes([arc(4, 0, 23, -40, 40), arc(4, 0, 46, -45, 45)], 7, WHITE, 5)


@painter
def draw_music(p):
    stems = [slab(-23, -32, -13, 34), slab(37, -22, 47, 44), polygon([(-23, 18), (47, 31), (47, 53), (-23, 40)], 4)]
    p.cluster([*stems, ellipse(-33, -35, 20, 16), ellipse(27, -25, 20, 16)], PINK).glint(-39, -30, 7).glint(21, -20, 7)


@painter
def draw_vibration(p):
    p.solid(box(0, 0, 56, 100, 13), WHITE).solid(box(0, 5, 36, 66, 5), TEAL, 4).flat(ellipse(0, -38, 4), INK)
    zigzag = path((45, 28), (53, 14), (45, 0), (53, -14), (45, -28))
    p.strokes([zigzag, zigzag.mirror()], 4, YELLOW, 4)


@painter
def draw_pencil(p):
    pencil = Sketch().solid(slab(-17, 20, 17, 62, 9), PINK).solid(symmetric([(0, -66), (17, -32)], 2), SAND)
    pencil.solid(slab(-17, -32, 17, 38), YELLOW).flat(slab(4, -28, 13.5, 34), ORANGE)
    pencil.solid(slab(-17, 30, 17, 40), WHITE, 6)
    p.paste(pencil.flat(symmetric([(0, -66), (8, -51)]), INK), degrees=-45)


@painter
def draw_door(p):
    p.solid(slab(-48, -50, 28, 54, 9), CREAM).flat(slab(-37, -46, 17, 43, 3), shade(PURPLE, 0.6))
    p.solid(polygon([(-42, 48), (-2, 36), (-2, -58), (-42, -48)], 4), WOOD).solid(ellipse(-13, -12, 5), YELLOW, 3)
    p.solid(symmetric([(0, 26), (26, 0), (11, 0), (11, -20)], 3).turn(-90).move(34, -2), LIME, 6)


@painter
def draw_home(p):
    p.solid(slab(22, 20, 38, 50, 3), BROWN).banded(symmetric([(0, 42), (40, 6), (40, -52)], 7), CREAM, 0.16)
    p.strokes([path((-48, 2), (0, 46), (48, 2))], 13, RED)
    p.solid(join(path((14, -52)), arc(0, -18, 14, 0, 180), path((-14, -52)), closed=True), BLUE, 6)


@painter
def draw_slot(p):
    p.cluster([ellipse(0, -32, 52, 21), slab(-52, -32, 52, -14)], shade(PURPLE))
    p.solid(ellipse(0, -14, 54, 22), tint(PURPLE))
    p.flat(ellipse(0, -14, 34, 12), WHITE, 0.7).strokes([path((-22, 22), (22, 22)), path((0, 44), (0, 0))], 14, LIME)


@painter
def draw_multiplier(p):
    p.paste(banknote(), -8, 20, 0.95, 12)
    for y in (-50, -24):
        p.strokes([path((4, y), (27, y + 20), (50, y))], 11, YELLOW, 6)


@painter
def draw_gift(p):
    loop = blob([(0, 28), (0, 28), (14, 52), (34, 50), (30, 32)])
    p.solid(loop, YELLOW).solid(loop.mirror(), YELLOW).solid(slab(-42, -54, 42, 10, 8), RED)
    p.flat(slab(-38, -6, 38, 6), shade(RED)).solid(slab(-51, 4, 51, 29, 7), tint(RED, 0.2))
    p.solid(slab(-10, -54, 10, 29), YELLOW, 5)


@painter
def draw_dice(p):
    p.toy(box(0, 0, 92, 92, 22).turn(14), WHITE)
    for x, y in ((-22, 22), (22, 22), (0, 0), (-22, -22), (22, -22)):
        p.flat(ellipse(x, y, 9).turn(14), INK if x else RED)


@painter
def draw_crown(p):
    p.banded(symmetric([(0, 40), (22, 0), (50, 26), (41, -36)], 3), GOLD).solid(slab(-44, -48, 44, -30, 7), ORANGE)
    for x, y in ((-49, 28), (0, 43), (49, 28)):
        p.solid(ellipse(x, y, 9), GOLD, 6)
    p.solid(star(0, -9, 14, 10, 2), RED, 4)


@painter
def draw_person(p):
    p.toy(join(arc(0, -52, 46, 0, 180), closed=True), BLUE).toy(ellipse(0, 20, 33), SAND)
    p.flat(ellipse(-11, 22, 4, 6), INK).flat(ellipse(11, 22, 4, 6), INK).line(arc(0, 16, 12, 225, 315), 4)


def medallion(p, colour):
    return p.toy(ellipse(0, 0, 54), colour).glint(-30, 32, 8, opacity=0.6)


@painter
def draw_info(p):
    medallion(p, BLUE).flat(ellipse(0, 26, 10), WHITE).line(path((0, 2), (0, -27)), 17, WHITE)


@painter
def draw_success(p):
    medallion(p, GREEN).line(path((-24, -1), (-8, -19), (24, 18)), 16, WHITE)


@painter
def draw_error(p):
    medallion(p, RED).line(path((-19, -19), (19, 19)), 16, WHITE).line(path((-19, 19), (19, -19)), 16, WHITE)


@painter
def draw_question(p):
    medallion(p, PURPLE).line(curve([(-17, 17), (-8, 29), (10, 29), (17, 14), (3, 1), (0, -8)]), 14, WHITE)
    p.flat(ellipse(0, -29, 8.5), WHITE)


@painter
def draw_warning(p):
    p.banded(symmetric([(0, 62), (66, -48)], 16), YELLOW, 0.14)
    p.line(path((0, 22), (0, -6)), 13).flat(ellipse(0, -27, 7.5), INK)


@painter
def draw_offline(p):
    p.strokes([arc(0, -34, radius, 48, 132) for radius in (36, 68)], 12, SKY, 6).solid(ellipse(0, -30, 12), SKY)
    p.paste(icon("error"), 35, -32, 0.46)


@painter
def draw_download(p):
    p.strokes([path((-46, -22), (-46, -46), (46, -46), (46, -22))], 10, WHITE)
    p.banded(symmetric([(0, -30), (40, 14), (16, 14), (16, 55)], 6), LIME)


@painter
def draw_privacy(p):
    p.toy(crest(), TEAL).paste(icon("lock"), 0, 5, 0.52)


def generate():
    for name in PAINTERS:
        icon(name).save(f"ui/icons/{name}")
