"""Arcs, strokes and gloss for the interface and the world, on top of the drawing kit."""

import math

from palette import INK, WHITE, channels, mix, shade, tint
from picture import Picture, Shape, box, ellipse, polygon


def deepen(colour):
    """A darker tone that stays saturated, where `shade` would turn yellows and greens muddy."""
    return mix("#" + "".join(f"{round(c * (c / 255) ** 0.7 * 0.9):02x}" for c in channels(colour)), "#4a2a86", 0.16)


def polar(radius, degrees, about=(0, 0)):
    return about[0] + radius * math.cos(math.radians(degrees)), about[1] + radius * math.sin(math.radians(degrees))


def path(*points):
    """Straight segments through the points, left open."""
    return Shape([points[0], *(p for a, b in zip(points, points[1:]) for p in (a, b, b))], closed=False)


def arc(x, y, radius, start, end):
    """Part of a circle between two angles in degrees."""
    steps = math.ceil(abs(end - start) / 90)
    sweep = (end - start) / steps
    handle = radius * 4 / 3 * math.tan(math.radians(sweep) / 4)
    points = [polar(radius, start, (x, y))]
    for angle in (start + i * sweep for i in range(steps)):
        stop = polar(radius, angle + sweep, (x, y))
        points += [polar(handle, angle + 90, points[-1]), polar(handle, angle + sweep - 90, stop), stop]
    return Shape(points, closed=False)


def join(*shapes, closed=False):
    """One path through all the shapes, with straight lines between them."""
    points = list(shapes[0].points)
    for shape in shapes[1:]:
        points += [points[-1], shape.points[0], *shape.points]
    return Shape(points, closed)


def wedge(radius, start, end):
    return join(path((0, 0)), arc(0, 0, radius, start, end), closed=True)


def slab(left, bottom, right, top, radius=0):
    """A rounded rectangle given by its edges."""
    return box((left + right) / 2, (bottom + top) / 2, right - left, top - bottom, radius)


def symmetric(half, radius=0):
    """A polygon from its right half."""
    return polygon(half + [(-x, y) for x, y in reversed(half) if x], radius)


def centred(width, height, slices=None, outline=7):
    """A sketch of a fixed size with the pivot in its middle."""
    return Sketch(outline, (-width // 2, -height // 2, width // 2, height // 2), slices)


class Sketch(Picture):
    def strokes(self, shapes, width, colour, outline=None):
        """Thick lines inside one shared outline."""
        edge = self.outline if outline is None else outline
        for stroke_width, paint in ((width + 2 * edge, INK), (width, colour)):
            for shape in shapes:
                self.line(shape, stroke_width, paint)
        return self

    def cluster(self, shapes, colour, outline=None):
        """Overlapping fills inside one shared outline."""
        edge = self.outline if outline is None else outline
        for shape in shapes:
            self.solid(shape, INK, 2 * edge)
        for shape in shapes:
            self.flat(shape, colour)
        return self

    def banded(self, shape, colour, split=0.3, outline=None):
        """An outlined fill whose lowest part is in shadow."""
        _, bottom, _, top = shape.bounds()
        stops = [(0, shade(colour)), (split - 0.005, shade(colour)), (split + 0.005, colour), (1, tint(colour, 0.2))]
        return self.solid(shape, self.linear((0, bottom), (0, top), stops), outline)

    def glint(self, x, y, length=10, degrees=40, opacity=0.75):
        return self.flat(ellipse(0, 0, length, length * 0.5).turn(degrees).move(x, y), WHITE, opacity)

    def ground_shadow(self, rx, ry, x=0, y=0):
        return self.flat(ellipse(x, y, rx, ry), INK, 0.18)
