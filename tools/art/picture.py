"""Draws sprites in the house style. Coordinates are pixels (100 to a world unit), y up, with the pivot at the origin."""

import math
import re
from pathlib import Path

from palette import INK, shade

ASSETS = Path(__file__).resolve().parents[2] / "assets"
KAPPA = 0.5523  # Control distance that makes a cubic curve a quarter circle.


def number(value):
    return f"{round(value, 1) + 0.0:g}"


class Shape:
    """A path of cubic curves: a start point, then three points for each curve."""

    def __init__(self, points, closed=True):
        self.points, self.closed = list(points), closed

    def map(self, function):
        return Shape([function(x, y) for x, y in self.points], self.closed)

    def move(self, dx, dy):
        return self.map(lambda x, y: (x + dx, y + dy))

    def scale(self, sx, sy=None):
        return self.map(lambda x, y: (x * sx, y * (sx if sy is None else sy)))

    def turn(self, degrees, about=(0, 0)):
        c, s, (ox, oy) = math.cos(math.radians(degrees)), math.sin(math.radians(degrees)), about
        return self.map(lambda x, y: (ox + (x - ox) * c - (y - oy) * s, oy + (x - ox) * s + (y - oy) * c))

    def mirror(self):
        return self.scale(-1, 1)

    def bounds(self):
        samples = [self.points[0]]
        for i in range(0, len(self.points) - 1, 3):
            for t in (step / 8 for step in range(1, 9)):
                weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3)
                samples.append([sum(w * p[axis] for w, p in zip(weights, self.points[i : i + 4])) for axis in (0, 1)])
        xs, ys = zip(*samples)
        return min(xs), min(ys), max(xs), max(ys)

    def data(self):
        first, *rest = (f"{number(x)} {number(-y)}" for x, y in self.points)
        return f"M{first}C{' '.join(rest)}{'Z' if self.closed else ''}"


def _towards(a, b, distance):
    t = min(distance / (math.dist(a, b) or 1), 0.5)
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def _between(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def polygon(points, radius=0):
    """Straight edges whose corners are rounded by `radius`."""
    path = []
    for before, corner, after in zip(points[-1:] + points[:-1], points, points[1:] + points[:1]):
        start, end = _towards(corner, before, radius), _towards(corner, after, radius)
        path += [path[-1], start, start] if path else [start]
        if radius:
            path += [_between(start, corner, KAPPA), _between(end, corner, KAPPA), end]
    return Shape(path)


def box(x, y, width, height, radius=0):
    """A rounded rectangle centred on (x, y)."""
    w, h = width / 2, height / 2
    return polygon([(x - w, y - h), (x + w, y - h), (x + w, y + h), (x - w, y + h)], min(radius, w, h))


def ellipse(x, y, rx, ry=None):
    return box(0, 0, 2, 2, 1).scale(rx, rx if ry is None else ry).move(x, y)


def star(x, y, outer, inner, tips=5, radius=0):
    angles = (math.pi / 2 + i * math.pi / tips for i in range(2 * tips))
    reach = [outer, inner] * tips
    return polygon([(x + r * math.cos(a), y + r * math.sin(a)) for a, r in zip(angles, reach)], radius)


def blob(points, closed=True):
    """A smooth curve through the points; a point given twice is a sharp corner."""
    ring = points[-1:] + points + points[:2] if closed else points[:1] + points + points[-1:]
    path = [points[0]]
    for a, b, c, d in zip(ring, ring[1:], ring[2:], ring[3:]):
        if b != c:
            leave = b if a == b else (b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6)
            arrive = c if c == d else (c[0] - (d[0] - b[0]) / 6, c[1] - (d[1] - b[1]) / 6)
            path += [leave, arrive, c]
    return Shape(path, closed)


def curve(points):
    return blob(points, closed=False)


class Picture:
    """One sprite. It sizes itself to what is drawn, unless `frame` gives (left, bottom, right, top)."""

    def __init__(self, outline=7, frame=None, slices=None):
        self.outline, self.frame, self.slices = outline, frame, slices
        self._gradients, self._elements, self._extents = [], [], []

    def flat(self, shape, colour, opacity=1):
        """A fill without outline: highlights, cheeks, patterns and shadows."""
        return self._add(shape, f'fill="{colour}"', 0, opacity)

    def line(self, shape, width=None, colour=INK, opacity=1):
        width = width or self.outline
        return self._add(shape, f'fill="none" {self._stroke(colour, width)}', width, opacity)

    def solid(self, shape, colour, outline=None, opacity=1):
        """An outlined fill; the colour may be a gradient."""
        width = self.outline if outline is None else outline
        return self._add(shape, f'fill="{colour}" {self._stroke(INK, width) if width else ""}', width, opacity)

    def toy(self, shape, colour, outline=None):
        """An outlined fill in two tones, lit from the upper left."""
        left, bottom, right, top = shape.bounds()
        width, height = right - left, top - bottom
        stops = [(0, colour), (0.95, colour), (0.98, shade(colour)), (1, shade(colour))]
        lit = self.radial(left + width * 0.4, bottom + height * 0.68, width * 0.58, height * 0.58, stops)
        return self.solid(shape, lit, outline)

    def paste(self, other, x=0, y=0, scale=1, degrees=0):
        """Draws another picture with its pivot at (x, y)."""
        taken = len(self._gradients)

        def renumbered(text):
            return re.sub(r'(?<=["#])g(\d+)', lambda match: f"g{int(match[1]) + taken}", text)

        where = f"translate({number(x)} {number(-y)}) rotate({number(-degrees)}) scale({scale:.3f})"
        self._gradients += map(renumbered, other._gradients)
        self._elements += [f'<g transform="{where}">', *map(renumbered, other._elements), "</g>"]
        for left, bottom, right, top in other._extents:
            corners = polygon([(left, bottom), (right, bottom), (right, top), (left, top)])
            self._extents.append(corners.scale(scale).turn(degrees).move(x, y).bounds())
        return self

    def linear(self, start, end, stops):
        """A gradient to fill with. A stop is (offset, colour) or (offset, colour, opacity)."""
        where = f'x1="{number(start[0])}" y1="{number(-start[1])}" x2="{number(end[0])}" y2="{number(-end[1])}"'
        return self._gradient("linearGradient", where, stops)

    def radial(self, x, y, rx, ry, stops):
        matrix = f"matrix({rx / 100:.3f} 0 0 {ry / 100:.3f} {number(x)} {number(-y)})"
        return self._gradient("radialGradient", f'cx="0" cy="0" r="100" gradientTransform="{matrix}"', stops)

    def bounds(self):
        if self.frame:
            return self.frame
        left, bottom, right, top = zip(*self._extents)
        return math.floor(min(left)) - 1, math.floor(min(bottom)) - 1, math.ceil(max(right)) + 1, math.ceil(max(top)) + 1

    def svg(self):
        left, bottom, right, top = self.bounds()
        width, height = right - left, top - bottom
        slices = f' data-slice="{" ".join(map(str, self.slices))}"' if self.slices else ""
        head = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{left} {-top} {width} {height}" data-pivot="{-left / width:.4f} {-bottom / height:.4f}"{slices}>'
        )
        gradients = ["<defs>", *self._gradients, "</defs>"] if self._gradients else []
        return "\n".join([head, *gradients, *self._elements, "</svg>\n"])

    def save(self, name):
        """Writes the sprite that the game knows as `name`, and returns that name."""
        write_asset(f"art/{name}.svg", self.svg())
        return name

    @staticmethod
    def _stroke(colour, width):
        return f'stroke="{colour}" stroke-width="{number(width)}" stroke-linejoin="round" stroke-linecap="round"'

    def _add(self, shape, paint, width, opacity):
        left, bottom, right, top = shape.bounds()
        self._extents.append((left - width / 2, bottom - width / 2, right + width / 2, top + width / 2))
        faded = f' opacity="{opacity:g}"' if opacity < 1 else ""
        self._elements.append(f'<path d="{shape.data()}" {paint}{faded}/>')
        return self

    def _gradient(self, kind, where, stops):
        name = f"g{len(self._gradients)}"
        body = "".join(
            f'<stop offset="{offset:g}" stop-color="{colour}"' + (f' stop-opacity="{alpha[0]:g}"/>' if alpha else "/>")
            for offset, colour, *alpha in stops
        )
        self._gradients.append(f'<{kind} id="{name}" gradientUnits="userSpaceOnUse" {where}>{body}</{kind}>')
        return f"url(#{name})"


def write_asset(relative_path, text):
    path = ASSETS / relative_path
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")
