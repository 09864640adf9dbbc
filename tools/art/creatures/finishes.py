"""Paints recorded strokes as they were drawn, or cast in gold or cut from diamond."""

import math
from dataclasses import dataclass

from palette import DIAMOND, GOLD, INK, WHITE, channels, mix
from picture import star

SHADOW = "#4a2a86"
SMALLEST_POLISHED = 34  # Bands of light only clutter a shape smaller than this.
SMALLEST_GLINTING = 62


@dataclass
class Finish:
    ramp: tuple = ()  # What dark to light colours become; none keeps them.
    shadow: str = SHADOW
    sheens: tuple = ()  # Each is a direction in degrees, and bands of (start, end, colour, opacity) along it.

    def recolour(self, colour):
        if not self.ramp or colour == INK:
            return colour
        lightness = sum(weight * value for weight, value in zip((0.3, 0.59, 0.11), channels(colour))) / 255
        position = min(max((lightness - 0.15) / 0.85, 0), 0.999) * (len(self.ramp) - 1)
        return mix(self.ramp[int(position)], self.ramp[int(position) + 1], position % 1)


PLAIN = Finish()
GOLD = Finish(
    ramp=("#a85a10", "#e8960f", "#ffc41c", "#ffdc3a", "#fff3a6"),
    shadow="#b84a00",
    sheens=((-35, ((0.24, 0.36, WHITE, 0.5), (0.41, 0.45, WHITE, 0.5))),),
)
DIAMOND = Finish(
    ramp=("#3556c9", "#3a9bf0", "#5fd4ff", "#9cf0ff", "#effeff"),
    shadow="#3a4fe0",
    sheens=(
        (-32, ((0, 0.3, WHITE, 0.4), (0.52, 0.7, WHITE, 0.28))),
        (38, ((0, 0.28, "#4a6cf5", 0.26), (0.48, 0.66, WHITE, 0.3), (0.8, 1, "#c08cff", 0.34))),
        (90, ((0.36, 0.62, "#2f9bff", 0.16),)),
    ),
)


def paint(picture, strokes, finish, origin=(0, 0), zoom=1):
    """Paints the strokes with `origin` on the picture's pivot."""

    def place(x, y):
        return (x - origin[0]) * zoom, (y - origin[1]) * zoom

    for stroke in strokes:
        stroke_finish = PLAIN if stroke.keeps_colour else finish
        shape, width = stroke.shape.map(place), stroke.width * zoom
        colours = [stroke_finish.recolour(colour) for colour in stroke.colours]
        if stroke.kind == "line":
            picture.line(shape, width, colours[0], stroke.opacity)
        elif stroke.kind == "solid":
            picture.solid(shape, colours[0], width, stroke.opacity)
        elif stroke.kind == "glow":
            _glow(picture, shape, colours[0])
        else:
            fill = _bands(picture, colours, *(place(*end) for end in stroke.axis)) if stroke.axis else colours[0]
            _toy(picture.flat(shape, fill), shape, width, stroke_finish, zoom)
    return picture


def _measure(shape):
    left, bottom, right, top = shape.bounds()
    return (left + right) / 2, (bottom + top) / 2, right - left, top - bottom


def _glow(picture, shape, colour):
    x, y, width, height = _measure(shape)
    stops = [(0, colour, 0.9), (0.6, colour, 0.6), (1, colour, 0)]
    picture.flat(shape, picture.radial(x, y, width / 2, height / 2, stops))


def _bands(picture, colours, start, end):
    edges = [round(i / len(colours), 3) for i in range(len(colours) + 1)]
    stops = [stop for a, b, colour in zip(edges, edges[1:], colours) for stop in ((a + 0.004, colour), (b, colour))]
    return picture.linear(start, end, stops)


def _toy(picture, shape, outline, finish, zoom):
    """Lays light, shadow and outline over a filled shape. Gradients do the work of the clipping that sprites lack."""
    x, y, width, height = _measure(shape)
    size = math.sqrt(width * height) / zoom
    if size >= SMALLEST_POLISHED:
        for degrees, bands in finish.sheens:
            picture.flat(shape, _sheen(picture, shape, degrees, bands))
    stops = [(0, finish.shadow, 0), (0.96, finish.shadow, 0), (0.98, finish.shadow, 0.22), (1, finish.shadow, 0.22)]
    picture.solid(shape, picture.radial(x - width * 0.1, y + height * 0.2, width * 0.6, height * 0.6, stops), outline)
    if finish.sheens and size >= SMALLEST_GLINTING:
        corner = max(shape.points[::3], key=lambda point: point[1] - point[0])
        picture.flat(star(corner[0] + 4 * zoom, corner[1] - 4 * zoom, 15 * zoom, 4 * zoom, 4), WHITE)


def _sheen(picture, shape, degrees, bands):
    near, _, far, _ = shape.turn(-degrees).bounds()
    start, end = ((d * math.cos(math.radians(degrees)), d * math.sin(math.radians(degrees))) for d in (near, far))
    stops = []
    for begin, finish, colour, opacity in bands:
        stops += [(begin, colour, 0), (begin + 0.01, colour, opacity), (finish - 0.01, colour, opacity)]
        stops.append((finish, colour, 0))
    return picture.linear(start, end, stops)
