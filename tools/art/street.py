"""The street: its paving, the carpet with a tunnel at each end, and the four stands."""

import wheel
from icons import icon
from palette import (BLUE, CREAM, GOLD, INK, LIME, NIGHT, ORANGE, PINK, PURPLE, RED, SAND, SKY, STONE, TEAL, WHITE,
                     WOOD, YELLOW, mix, shade, tint)
from picture import box, curve, ellipse, polygon, star
from sketch import Sketch, arc, centred, deepen, join, path, polar, slab, symmetric

GROUT = mix(SAND, WOOD, 0.16)
FLAGSTONES = [tint(SAND, 0.3), tint(SAND, 0.12), tint(SAND, 0.42), SAND, tint(SAND, 0.22)]
VELVET = mix(RED, "#c81e4a", 0.55)


def paving():
    p = centred(400, 400).flat(box(0, 0, 420, 420), GROUT)
    for row, y in enumerate(range(-160, 161, 80)):
        for x in range(-200 - row * 40 % 100, 300, 100):
            p.flat(box(x, y, 94, 74, 16), FLAGSTONES[(x // 100 % 4 * 3 + row * 2) % len(FLAGSTONES)])
    return p


def kerb():
    p = centred(400, 40).flat(box(0, -2, 420, 34), shade(STONE, 0.1))
    for x in range(-160, 161, 80):
        p.flat(box(x, 3, 75, 26, 7), tint(STONE, 0.65))
    return p


def plaza():
    p = Sketch().flat(ellipse(0, -5, 335), shade(STONE, 0.1)).flat(ellipse(0, 0, 333), tint(STONE, 0.65))
    for ring, radius in enumerate((308, 232, 156, 80)):
        p.solid(ellipse(0, 0, radius), FLAGSTONES[ring], 0).line(ellipse(0, 0, radius), 6, GROUT)
        for angle in range(ring * 9, 360 + ring * 9, (18, 24, 36, 90)[ring]):
            p.line(path(polar(radius, angle), polar(radius - 76, angle)), 6, GROUT)
    return p


def carpet():
    """Repeats sideways; the chevrons point the way that the creatures travel."""
    p = centred(400, 320).flat(box(0, -6, 440, 306), INK, 0.16).solid(box(0, 0, 440, 296), GOLD, 6)
    p.flat(box(0, 0, 440, 258), deepen(VELVET)).flat(box(0, -3, 440, 248), VELVET)
    for x in range(-175, 176, 50):
        for y in (-106, 104):
            p.line(path((x - 11, y), (x + 11, y)), 5, GOLD, 0.85)
    p.flat(star(-100, -2, 52, 27, radius=6), tint(VELVET, 0.17))
    return p.line(path((82, 40), (122, 0), (82, -40)), 22, tint(VELVET, 0.17))


def plate():
    """Behind a creature's name; nine-slice."""
    return centred(56, 56, (22,) * 4).flat(box(0, 0, 55, 55, 19), mix(INK, "#000000", 0.4))


def plate_rim():
    """White, to be tinted by rarity."""
    return centred(56, 56, (22,) * 4).line(box(0, 0, 47, 47, 15), 3, WHITE, 0.8)


def hoop(x, start=90, end=270):
    """Part of the tunnel's cross-section, x pixels from its mouth."""
    return arc(0, 0, 245, start, end).scale(0.36, 1).move(x, 245)


def bulbs(p, start, end):
    for angle in range(start, end + 1, 20):
        x, y = polar(245, angle)
        p.solid(ellipse(x * 0.36, y + 245, 9), WHITE, 4)
    return p


def tunnel_mouth(colour):
    """Lies behind the creatures. Like the tunnel, it opens to the right and has its pivot under the mouth."""
    p = Sketch().ground_shadow(270, 46, -150, 14)
    p.flat(hoop(0, 0, 360), p.radial(-30, 245, 130, 270, [(0, WHITE), (0.3, tint(colour)), (0.7, colour), (1, NIGHT)]))
    for x, y, size in ((10, 370, 20), (34, 250, 14), (-4, 130, 17)):
        p.flat(star(x, y, size, size * 0.35, 4), WHITE)
    return bulbs(p.strokes([hoop(0, 0, 360)], 30, GOLD), -70, 70)


def tunnel(colour, emblem):
    """Stands in front of the creatures, so that they appear and vanish out of sight."""
    p = Sketch()
    for i in range(5):
        stripe = join(hoop(-62 * (i + 1)), hoop(-62 * i, 270, 90), closed=True)
        p.banded(stripe, CREAM if i % 2 else colour, 0.2, 6)
    p.line(hoop(0), 44).line(hoop(0, 80, 280), 30, GOLD)
    p.toy(ellipse(-238, 260, 78), WHITE).paste(icon(emblem), -238, 262, 0.92)
    return bulbs(p, 90, 270)


def awning(p, colour, bottom, top, half_width):
    step = half_width * 2 / 7
    for i in range(7):
        x = (i - 3) * step
        crest = path(((x + step / 2) * 0.84, top), ((x - step / 2) * 0.84, top))
        p.banded(join(crest, arc(x, bottom, step / 2, 180, 360), closed=True), WHITE if i % 2 else colour, 0.26, 6)


def signboard(p, emblem, colour, y):
    return p.toy(ellipse(0, y, 64), colour).solid(ellipse(0, y, 50), CREAM, 4).paste(icon(emblem), 0, y, 0.68)


def booster_stand():
    p = Sketch().ground_shadow(205, 44, 6, -44).solid(slab(-150, 20, 150, 220), shade(BLUE, 0.6))
    for x in (-154, 154):
        p.solid(slab(x - 10, 0, x + 10, 230), WOOD)
    p.banded(slab(-168, -60, 168, 44, 12), SKY, 0.2).solid(slab(-182, 34, 182, 66, 12), tint(WOOD, 0.3))
    for x, booster in ((-96, "shield"), (0, "speed"), (96, "trap")):
        p.paste(icon(booster), x, 100, 0.68).flat(star(x, -4, 22, 11, radius=3), WHITE, 0.85)
    awning(p, BLUE, 190, 276, 192)
    return signboard(p, "shop", YELLOW, 304)


def pet_stand():
    p = Sketch().ground_shadow(200, 44, 6, -44).banded(symmetric([(0, 280), (146, 150), (146, -60)], 8), YELLOW, 0.1)
    for y in (20, 70, 120):
        p.line(path((-138, y), (138, y)), 4, ORANGE)
    p.strokes([path((-168, 138), (0, 290), (168, 138))], 40, ORANGE).line(path((-160, 155), (-14, 287)), 8, WHITE, 0.45)
    door = join(path((62, -60)), arc(0, 36, 62, 0, 180), path((-62, -60)), closed=True)
    p.flat(door, NIGHT).strokes([door], 10, CREAM, 5)
    for x in (-20, 20):
        p.flat(ellipse(x, 22, 14, 17), WHITE).flat(ellipse(x + 2, 19, 7, 9), INK)
    p.cluster([ellipse(x, -38, 14) for x in (-140, -120, -100)], WOOD, 5)
    p.banded(symmetric([(50, -78), (40, -40)], 8).move(-120, 0), RED, outline=6).toy(ellipse(128, -52, 27), TEAL, 6)
    p.line(curve([(106, -42), (128, -50), (140, -72)]), 6, WHITE)
    return signboard(p, "pet", TEAL, 184)


def skin_stand():
    p = Sketch().ground_shadow(205, 44, 6, -44).solid(slab(-160, -50, 160, 220, 8), shade(PURPLE, 0.55))
    p.strokes([path((-140, 150), (140, 150))], 5, GOLD, 4)
    shirt = symmetric([(22, -64), (22, -26), (32, -31), (42, -12), (20, 4), (10, 4), (0, -6)], 5)
    for x, colour in ((-68, LIME), (68, SKY), (0, YELLOW)):
        p.line(path((x, 150), (x, 116)), 5, STONE).banded(shirt.move(x, 122), colour, 0.22, 5)
    p.paste(icon("crown"), 0, 8, 0.6).banded(slab(-178, -64, 178, -22, 12), CREAM)
    for side in (-1, 1):
        drape = polygon([(172, 220), (76, 220), (104, 120), (148, 60), (122, -30), (172, -30)], 22)
        p.toy(drape.scale(side, 1), PINK).solid(box(side * 158, 60, 42, 16, 8), GOLD, 5)
    roof = polygon([(-192, 196), (192, 196), (90, 262), (0, 330), (-90, 262)], 14)
    p.toy(roof, PURPLE).cluster([ellipse(x, 198, 25, 22) for x in range(-168, 169, 48)], PINK, 6)
    return signboard(p, "skin", GOLD, 290)


def wheel_stand():
    p = Sketch().ground_shadow(180, 42, 6, -44).strokes([path((-84, -20), (0, 190), (84, -20))], 26, PURPLE)
    p.banded(slab(-150, -60, 150, 4, 16), RED)
    for x in range(-112, 113, 56):
        p.solid(ellipse(x, -24, 9), YELLOW, 4)
    p.paste(wheel.disc(), 0, 190, 0.39).paste(wheel.rim(), 0, 190, 0.39).line(ellipse(0, 190, 162))
    return p.paste(wheel.hub(), 0, 190, 0.55).paste(wheel.needle(), 0, 356, 0.62)


def mat(colour):
    p = Sketch().flat(ellipse(0, -5, 124, 72), deepen(colour)).flat(ellipse(0, 0, 124, 70), colour)
    p.line(ellipse(0, 0, 106, 55), 6, WHITE, 0.85)
    return p.line(path((-30, -14), (0, 16), (30, -14)), 16, WHITE)


def generate():
    pictures = {
        "paving": paving(), "kerb": kerb(), "plaza": plaza(), "carpet": carpet(),
        "plate": plate(), "plate_rim": plate_rim(),
        "entry": tunnel(TEAL, "creature"), "entry_mouth": tunnel_mouth(TEAL),
        "exit": tunnel(PURPLE, "star"), "exit_mouth": tunnel_mouth(PURPLE),
    }
    stands = {"boosters": (booster_stand, BLUE), "pets": (pet_stand, ORANGE), "skins": (skin_stand, PINK),
              "wheel": (wheel_stand, PURPLE)}
    for name, (stand, colour) in stands.items():
        pictures |= {f"stands/{name}": stand(), f"stands/{name}_mat": mat(colour)}
    for name, picture in pictures.items():
        picture.save(f"world/{name}")
