"""Writes the emotes: a speech bubble that is itself the face, or that holds a symbol."""

from palette import BLUE, BROWN, CREAM, GREEN, INK, LIME, NIGHT, ORANGE, PINK, PURPLE, RED, SAND, SKY, STONE, WHITE
from palette import YELLOW, shade, tint
from picture import Picture, blob, box, curve, ellipse, polygon, star

EYE_X, EYE_Y = 25, 16
SIDES = (-1, 1)
BUBBLE = box(0, 8, 126, 112, 44)
TAIL = polygon([(-18, -40), (0, -70), (18, -40)], 3)
HEART = blob([(0, -40), (0, -40), (38, -2), (40, 28), (18, 38), (0, 20), (0, 20), (-18, 38), (-40, 28), (-38, -2)])
DROP = blob([(0, 18), (0, 18), (10, -2), (0, -12), (-10, -2)])
GRIN = blob([(-30, -8), (-30, -8), (30, -8), (30, -8), (20, -29), (0, -36), (-20, -29)])
GLUM = tint(SKY, 0.35)


def bubble(colour):
    picture = Picture(6, frame=(-70, -76, 70, 76))
    picture.line(TAIL, 11).line(BUBBLE, 11).flat(TAIL, shade(colour)).flat(BUBBLE, shade(colour))
    picture.flat(box(-2, 12, 122, 104, 44), colour)
    return picture.flat(ellipse(0, 0, 13, 5).turn(35).move(-38, 48), WHITE, 0.6)


def pair(shape):
    """A right-hand shape drawn around the eye's centre, and its mirror image at the other eye."""
    return [shape.move(EYE_X, EYE_Y).scale(side, 1) for side in SIDES]


def eye_lines(*strokes):
    def draw(p):
        for points in strokes:
            for shape in pair(curve(points)):
                p.line(shape, 7)

    return draw


def mouth_line(*points):
    return lambda p: p.line(curve(list(points)), 7)


def drop(x, y, size=1.0):
    return lambda p: p.solid(DROP.scale(size).move(x, y), SKY, 4)


def dot_eyes(p, size=9):
    for side in SIDES:
        p.flat(ellipse(side * EYE_X, EYE_Y - 2, size, size * 1.25), INK)
        p.flat(ellipse(side * EYE_X - size * 0.3, EYE_Y + size * 0.25, size * 0.38), WHITE)


def big_eyes(p):
    dot_eyes(p, 16)
    for side in SIDES:
        p.flat(ellipse(side * EYE_X + 6, EYE_Y - 11, 3.5), WHITE)


def wide_eyes(p):
    for side in SIDES:
        p.solid(ellipse(side * EYE_X, EYE_Y + 4, 16, 18), WHITE, 5).flat(ellipse(side * (EYE_X - 2), EYE_Y + 3, 5), INK)


def sly_eyes(p):
    slit = blob([(-15, -4), (-15, -4), (18, 11), (18, 11), (15, -6), (0, -11)])
    for shape, pupil in zip(pair(slit), pair(ellipse(2, -2, 5, 6))):
        p.solid(shape, YELLOW, 5).flat(pupil, INK)


def star_eyes(p):
    for shape in pair(star(1, 2, 25, 12, radius=2)):
        p.solid(shape, WHITE, 5)


def tired_eyes(p):
    for bag, eye, pupil in zip(pair(ellipse(0, -8, 17, 15)), pair(box(0, -2, 30, 13, 5)), pair(ellipse(0, -1, 5))):
        p.flat(bag, PURPLE, 0.55).solid(eye, WHITE, 5).flat(pupil, INK)


def sunglasses(p):
    p.line(curve([(-58, 28), (58, 28)]), 7)
    for side in SIDES:
        p.solid(polygon([(6, 30), (50, 30), (44, 0), (12, 0)], 10).scale(side, 1), NIGHT, 5)
        p.line(curve([(side * 28 - 8, 11), (side * 28 + 2, 22)]), 5, WHITE, 0.8)


def wink(p):
    p.flat(ellipse(-EYE_X, EYE_Y, 9, 11), INK).line(curve([(12, 16), (25, 22), (38, 14)]), 7)


def cheeks(p):
    for shape in pair(ellipse(17, -20, 11, 7)):
        p.flat(shape, RED, 0.55)


def laugh(p):
    p.solid(GRIN, INK, 5).flat(ellipse(0, -27, 14, 7), PINK).flat(box(0, -12, 50, 8, 3), WHITE)


def teeth(shape):
    def draw(p):
        _, bottom, _, top = shape.bounds()
        p.solid(shape, WHITE, 5)
        for x in (-14, 0, 14):
            p.line(curve([(x, top - 1), (x, bottom + 3)]), 4)

    return draw


def gape(width, height):
    return lambda p: p.flat(ellipse(0, -20, width, height), INK).flat(
        ellipse(0, -20 - height * 0.5, width * 0.6, height * 0.35), PINK)


def horns(p):
    for side in SIDES:
        p.solid(polygon([(30, 56), (60, 73), (56, 38)], 4).scale(side, 1), CREAM, 5)


def tear_streams(p):
    for shape in pair(box(8, -32, 18, 52, 7)):
        p.solid(shape, BLUE, 4)


def welling(p):
    for shape in pair(ellipse(2, -17, 19, 8)):
        p.solid(shape, SKY, 4)


def vein(p):
    for quarter in range(4):
        bend = curve([(5, 16), (7, 7), (16, 5)]).turn(90 * quarter + 15).move(44, 50)
        p.line(bend, 11, WHITE).line(bend, 6, RED)


def steam(p):
    for side in SIDES:
        p.solid(star(side * 49, 54, 21, 14, 6, 8), WHITE, 4)


def bandage(p):
    p.solid(box(0, 0, 124, 22, 8).turn(-10).move(0, 46), WHITE, 5)
    p.flat(box(-14, 48, 16, 6), RED).flat(box(-14, 48, 6, 16), RED).flat(ellipse(EYE_X, EYE_Y - 3, 18), PURPLE, 0.7)


def snore(p):
    for x, y, size in ((24, 42, 7), (49, 55, 12)):
        corners = [(x + dx * size, y + dy * size) for dx, dy in ((-1, 1), (1, 1), (-1, -1), (1, -1))]
        letter = curve([point for corner in corners for point in (corner, corner)])
        p.line(letter, 12, WHITE).line(letter, 6, BLUE)


def tongue(p):
    p.solid(box(12, -28, 20, 26, 9), PINK, 5).line(curve([(-24, -16), (26, -16)]), 7)


def heart(x, y, size):
    return lambda p: p.toy(HEART.scale(size).move(x, y), RED, 5)


def poop(p):
    p.toy(blob([(-18, 26), (18, 26), (16, 44), (-6, 58), (-6, 58), (-6, 46)]), BROWN, 5)
    p.toy(box(0, 18, 68, 32, 16), BROWN, 5).toy(box(0, -14, 98, 40, 20), BROWN, 5)
    for side in SIDES:
        p.solid(ellipse(side * 15, 8, 11, 13), WHITE, 4).flat(ellipse(side * 13, 7, 5), INK)
    p.line(curve([(-13, -15), (0, -22), (13, -15)]), 6, WHITE)


def thumb(direction):
    def draw(p):
        def placed(shape):
            return shape.scale(1, direction).move(0, 8)

        palm = blob([(-28, 4), (-12, 22), (-6, 44), (10, 40), (10, 12), (10, 12), (24, 0), (22, -36), (-24, -34)])
        p.solid(placed(palm), YELLOW, 5).solid(placed(box(-34, -16, 18, 46, 5)), WHITE, 5)
        for i in range(3):
            p.solid(placed(box(24 - 2 * i, 4 - 16 * i, 38 - 3 * i, 16, 8)), YELLOW, 5)

    return draw


happy_eyes = eye_lines([(-12, -4), (0, 9), (12, -4)])
shut_eyes = eye_lines([(-12, 2), (0, -7), (12, 2)])
flat_eyes = eye_lines([(-12, 0), (13, 0)])
crossed_eyes = eye_lines([(-10, -10), (10, 10)], [(-10, 10), (10, -10)])
screwed_eyes = eye_lines([(12, 11), (-10, 0), (-10, 0), (12, -9)])
angry_brows = eye_lines([(-15, 7), (16, 21)])
sad_brows = eye_lines([(-11, 29), (2, 22), (17, 20)])
smile = mouth_line((-24, -14), (0, -28), (24, -14))
frown = mouth_line((-19, -29), (0, -18), (19, -29))
pout = mouth_line((-9, -29), (0, -24), (9, -29))
wobble = mouth_line((-27, -25), (-14, -18), (0, -27), (14, -18), (27, -25))

# The bubble's colour, then what is drawn on it, back to front.
EMOTES = {
    "cool": (YELLOW, sunglasses, mouth_line((-16, -22), (8, -26), (28, -14))),
    "evil_laugh": (PURPLE, horns, screwed_eyes, laugh),
    "happy": (YELLOW, cheeks, happy_eyes, laugh),
    "kiss": (YELLOW, cheeks, wink, heart(40, -24, 0.48),
             mouth_line((-6, -8), (7, -13), (-3, -20), (-3, -20), (7, -27), (-6, -32))),
    "laugh_cry": (YELLOW, screwed_eyes, laugh, drop(-53, -4, 1.25), drop(53, -4, 1.25)),
    "laugh_sweatdrop": (YELLOW, happy_eyes, teeth(GRIN), drop(48, 44, 1.4)),
    "smile": (YELLOW, cheeks, dot_eyes, smile),
    "starstruck": (ORANGE, star_eyes, laugh),
    "uwu": (tint(PINK), cheeks, eye_lines([(-11, 9), (-8, -6), (8, -6), (11, 9)]),
            mouth_line((-19, -16), (-10, -27), (0, -18), (0, -18), (10, -27), (19, -16))),
    "angry": (ORANGE, dot_eyes, angry_brows, frown, vein),
    "angry2": (RED, dot_eyes, angry_brows, teeth(box(0, -23, 58, 22, 9))),
    "mad": (RED, steam, sly_eyes, gape(27, 17)),
    "sinister": (PURPLE, horns, sly_eyes, mouth_line((-28, -14), (-6, -28), (20, -22), (34, -6))),
    "cry": (GLUM, tear_streams, screwed_eyes, gape(16, 17)),
    "disappointed": (SAND, eye_lines([(-11, 2), (2, -6), (15, -6)]), frown),
    "expressionless": (YELLOW, flat_eyes, mouth_line((-22, -22), (22, -22))),
    "pleading": (YELLOW, cheeks, big_eyes, sad_brows, pout),
    "sad": (GLUM, dot_eyes, sad_brows, frown, drop(38, -14)),
    "teary_eyes": (GLUM, big_eyes, welling, wobble),
    "clench_teeth": (YELLOW, dot_eyes, teeth(box(0, -20, 76, 28, 13))),
    "nervous": (LIME, dot_eyes, sad_brows, wobble, drop(53, 30, 1.2)),
    "scared": (tint(PURPLE, 0.55), wide_eyes, gape(14, 19), drop(-54, 36)),
    "dead": (STONE, crossed_eyes, tongue),
    "dead_tired": (tint(STONE), tired_eyes, gape(17, 8)),
    "injured": (YELLOW, bandage, dot_eyes, wobble),
    "sleep": (tint(BLUE, 0.55), shut_eyes, gape(8, 9), snore),
    "yawn": (YELLOW, shut_eyes, gape(19, 21), drop(46, 2, 0.7)),
    "heart": (WHITE, heart(0, 8, 1.05)),
    "poop": (CREAM, poop),
    "thumbs_down": (RED, thumb(-1)),
    "thumbs_up": (GREEN, thumb(1)),
}


def generate():
    for name, (colour, *features) in EMOTES.items():
        picture = bubble(colour)
        for draw in features:
            draw(picture)
        picture.save(f"emotes/{name}")
