"""Limbs and ornaments that several species have."""

from palette import CREAM, GOLD, ORANGE, RED, SLATE, STONE, WHITE, YELLOW, shade
from picture import box, ellipse, polygon, star

from .motions import puff, pulse, spin, stride
from .shapes import dome, flame, fluff, polar


def _leg_parts(figure, xs, hip, swing):
    """Each leg with its x; neighbours step in turn."""
    return [(figure.part(f"leg{i}", x, hip, stride(swing, i % 2 * 2), on="base"), x) for i, x in enumerate(xs)]


def legs(figure, xs, hip, width, colour, hoof=None, toes=False):
    for i, (leg, x) in enumerate(_leg_parts(figure, xs, hip, swing=24)):
        shape = box(x, hip / 2 + 4, width, hip + 8, min(width / 2, 9))
        coat = shade(colour, 0.16) if i % 2 else colour
        leg.striped(shape, [hoof or coat, coat], (x, 0), (x, 22))
        for offset in (-0.1, 0.26) if toes else ():
            leg.detail(dome(x + width * offset, 1, width * 0.17, 9), CREAM, 2.5)


def bird_legs(figure, xs, hip, colour=ORANGE, foot=14):
    for leg, x in _leg_parts(figure, xs, hip, swing=26):
        leg.tube([(x, hip), (x - hip * 0.1, hip / 2), (x, 6)], 5, colour)
        leg.detail(dome(x + foot * 0.4, 0, foot, 11), colour, 5)


def wheels(figure, axles, colour):
    """Each axle is an x and the radius of its wheel."""
    for i, (x, radius) in enumerate(axles):
        wheel = figure.part(f"wheel{i}", x, radius, spin(3, at_rest=False), on="base")
        wheel.detail(ellipse(x, radius, radius), SLATE, 6).detail(ellipse(x, radius, radius * 0.66), colour, 3)
        for angle in (0, 60, 120):
            wheel.line([polar(x, radius, radius * 0.62, angle), polar(x, radius, -radius * 0.62, angle)], 3)
        wheel.detail(ellipse(x, radius, radius * 0.24), STONE, 3)


def crown(part, x, y, width, tilt=0, gem=RED):
    def place(shape):
        return shape.scale(width / 2).turn(tilt).move(x, y)

    points = [(-0.8, 0), (0.8, 0), (1.05, 1.05), (0.45, 0.6), (0, 1.3), (-0.45, 0.6), (-1.05, 1.05)]
    part.toy(place(polygon(points)), GOLD, 5).detail(place(ellipse(0, 0.42, 0.2, 0.24)), gem, 2.5)
    for tip in points[2::2]:
        part.detail(place(ellipse(*tip, 0.17)), WHITE, 3)


def fire(part, x, y, width, height, outer=ORANGE, inner=YELLOW):
    part.detail(flame(x, y, width, height), outer).flat(flame(x, y + 3, width * 0.52, height * 0.55), inner)


def steam(figure, x, y, size, dx=-10, dy=20, colour=WHITE, on="body"):
    figure.effect("steam", x, y, puff(dx, dy), on).detail(fluff(x, y, size, size * 0.75, 6, 0.45), colour, 3.5)


def sparkles(figure, centres, colour=YELLOW):
    for i, (x, y) in enumerate(centres):
        sparkle = figure.effect(f"sparkle{i}", x, y, pulse(0.45, 0.45, lag=i), on="base")
        sparkle.detail(star(x, y, 12, 4.5, 4), colour, 3)
