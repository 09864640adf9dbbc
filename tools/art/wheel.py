"""The lucky wheel, in layers that share one centre: the disc turns, the rim, hub and needle stay."""

from icons import RAINBOW
from palette import CREAM, GOLD, INK, ORANGE, RED, WHITE, YELLOW, shade, tint
from picture import blob, ellipse, star
from sketch import Sketch, centred, path, polar, wedge

RADIUS = 360
FIRST_SEGMENT = 150  # Degrees to the middle of prize 0; the others follow clockwise.
STEP = 360 / len(RAINBOW)


def disc():
    p = centred(2 * RADIUS + 8, 2 * RADIUS + 8)
    middles = [FIRST_SEGMENT - STEP * i for i in range(len(RAINBOW))]
    for middle, colour in zip(middles, RAINBOW):
        stops = [(0, shade(colour, 0.1)), (0.3, colour), (0.75, tint(colour, 0.35)), (0.91, tint(colour, 0.2)),
                 (0.92, colour), (1, shade(colour))]
        p.flat(wedge(RADIUS, middle - STEP / 2, middle + STEP / 2), p.radial(0, 0, RADIUS, RADIUS, stops))
    for middle in middles:
        p.strokes([path((0, 0), polar(RADIUS - 6, middle + STEP / 2))], 5, CREAM, 3)
    return p


def rim():
    ring = RADIUS + 20
    p = centred(840, 840).strokes([ellipse(0, 0, ring)], 50, ORANGE, 8).line(ellipse(0, 0, ring + 3), 34, GOLD)
    for i in range(24):
        x, y = polar(ring, i * 15)
        p.solid(ellipse(x, y, 13), WHITE if i % 2 else RED, 5).flat(ellipse(x - 3, y + 4, 4), WHITE, 0.8)
    return p


def hub():
    p = centred(160, 160).flat(ellipse(0, -5, 74), INK, 0.25)
    p.toy(ellipse(0, 0, 66), GOLD, 8).toy(ellipse(0, 0, 47), RED, 5)
    return p.solid(star(0, 0, 36, 18, radius=4), WHITE, 0)


def needle():
    """Points down; the pivot is the pin that it swings on."""
    p = Sketch(8).toy(blob([(0, 42), (39, 16), (32, -32), (0, -92), (0, -92), (-32, -32), (-39, 16)]), RED)
    return p.toy(ellipse(0, 0, 17), YELLOW, 6).glint(-20, 24, 8)


def generate():
    for layer in (disc, rim, hub, needle):
        layer().save(f"ui/wheel/{layer.__name__}")
