"""The title lettering, the picture behind it and the window icon."""

import scenery
from icons import icon
from palette import (BLUE, CREAM, GOLD, GRASS, GREEN, INK, LIME, NIGHT, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WHITE,
                     YELLOW, mix, shade, tint)
from picture import blob, box, curve, ellipse, star
from sketch import Sketch, arc, centred, join, path, symmetric, wedge

STROKE = 44

# Each letter: its strokes about the middle of its baseline, then x, y, tilt and colour.
LETTERS = [
    ([path((-62, 0), (-54, 150), (0, 56), (54, 150), (62, 0))], -385, -62, 8, YELLOW),
    ([ellipse(0, 46, 44, 47)], -226, -46, 4, ORANGE),
    ([ellipse(-2, 52, 39, 41), join(path((40, 94)), arc(0, -22, 40, 0, -140))], -92, -36, 2, PINK),
    ([path((-56, 92), (-30, 0), (0, 62), (30, 0), (56, 92))], 58, -32, 0, LIME),
    ([path((0, 0), (0, 88))], 173, -34, -2, CREAM),
    ([arc(0, 46, 46, 52, 308)], 272, -40, -3, SKY),
    ([path((-28, 0), (-28, 150)), path((32, 94), (-22, 44), (36, 0))], 381, -50, -5, tint(PURPLE, 0.2)),
    ([curve([(26, 88), (-2, 98), (-28, 76), (0, 49), (28, 22), (2, -2), (-28, 8)])], 496, -64, -8, TEAL),
]


def flame(p, x, y):
    shape = blob([(0, -30), (30, -8), (22, 30), (2, 70), (2, 70), (-8, 38), (-30, 4)])
    p.solid(shape.move(x, y), ORANGE, 11).flat(shape.scale(0.55).move(x, y - 6), YELLOW)


def logo():
    """The "o" is an eye and the "i" a candle."""
    p = Sketch()
    letters = [([s.turn(tilt).move(x - 48, y) for s in strokes], colour) for strokes, x, y, tilt, colour in LETTERS]
    for drop, extra, colour in ((-18, 62, WHITE), (0, 62, WHITE), (-18, 42, NIGHT), (0, 42, NIGHT)):
        for stroke in (stroke for strokes, _ in letters for stroke in strokes):
            p.line(stroke.move(0, drop), STROKE + extra, colour)
    for strokes, colour in letters:
        p.strokes(strokes, STROKE, shade(colour), 9)
        for stroke in strokes:
            p.line(stroke.move(-1, 5), STROKE - 11, colour)
        for stroke in strokes:
            p.line(stroke.move(-6, 10), 7, tint(colour, 0.55))
    p.solid(ellipse(-277, 1, 29, 32), WHITE, 7).flat(ellipse(-271, 0, 16, 19), INK).flat(ellipse(-276, 8, 6), WHITE)
    p.line(path((128, 78), (129, 100)), 9)
    flame(p, 129, 128)
    return centred(1020, 380).paste(p, -2, -14, 0.9)


def cloud(p, x, y, size):
    for shape in (box(0, 0, 300, 80, 40), ellipse(-45, 42, 62), ellipse(48, 32, 48)):
        p.flat(shape.scale(size).move(x, y), WHITE)


def sky(p):
    p.flat(box(0, 0, 1460, 2420), p.linear((0, 1200), (0, -100), [(0, BLUE), (0.55, SKY), (1, tint(SKY, 0.75))]))
    for angle in range(9, 180, 18):
        p.flat(wedge(1700, angle - 4, angle + 4).move(0, -120), WHITE, 0.13)
    for x, y, size in ((-400, 820, 1), (420, 940, 0.8), (470, 150, 0.9), (-480, 110, 0.7), (-120, 1100, 0.6)):
        cloud(p, x, y, size)
    for x, y, size in ((-180, 740, 20), (250, 760, 28), (-330, 250, 18), (260, 220, 16), (90, 900, 14)):
        p.flat(star(x, y, size, size * 0.35, 4), WHITE, 0.9)


def meadow(p):
    for x, y, colour in ((-520, -260, mix(GRASS, TEAL, 0.5)), (540, -250, mix(GRASS, TEAL, 0.35))):
        p.flat(ellipse(x, y, 620, 280), colour)
    p.solid(ellipse(0, -900, 1700, 800), p.linear((0, -100), (0, -1200), [(0, tint(GRASS, 0.2)), (1, GREEN)]))
    p.solid(symmetric([(74, -104), (520, -1230)]), GOLD).flat(symmetric([(60, -107), (450, -1230)]), RED)
    for y, size in ((-190, 0.4), (-310, 0.6), (-500, 0.9), (-780, 1.3), (-1110, 1.7)):
        p.flat(star(0, 0, 80, 42, radius=8).scale(size, size * 0.55).move(0, y), tint(RED, 0.25))


def background():
    """Large enough to cover windows from 3:4 to 9:20 without scaling."""
    p = centred(1440, 2400)
    sky(p)
    meadow(p)
    props = [
        (scenery.pine(), -300, -150, 0.7), (scenery.tree(scenery.LEAF), 330, -160, 0.75),
        (scenery.balloons(), -135, -150, 0.8), (scenery.balloons(), 135, -150, 0.8),
        (scenery.pine(), 660, -250, 1.1), (scenery.flowering_tree(), -480, -290, 1.2),
        (scenery.tree(scenery.LEAF, RED), 490, -340, 1.2),
        (scenery.lamp(), -250, -400, 1), (scenery.lamp(), 250, -400, 1),
        (scenery.flowers(WHITE), -420, -500, 1.2), (scenery.mushrooms(), 430, -560, 1.2),
        (scenery.bush(PINK), -540, -720, 1.7), (scenery.flowers(YELLOW), 490, -760, 1.5),
        (scenery.bush(), 610, -1000, 2), (scenery.flowers(PINK), -560, -980, 1.7),
    ]
    for prop in props:
        p.paste(*prop)
    return p


def app_icon():
    p = centred(256, 256).banded(box(0, 0, 244, 244, 56), PURPLE, 0.1, 10)
    p.flat(star(0, 4, 112, 78, 12, 6), WHITE, 0.25)
    return p.paste(icon("creature"), 0, 4, 1.72).paste(icon("coin"), 72, -70, 0.66, -12)


def generate():
    logo().save("ui/splash/logo")
    background().save("ui/splash/background")
    app_icon().save("ui/app_icon")
