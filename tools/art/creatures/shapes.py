"""Shapes that bodies are made of, beyond the plain ones of the drawing kit."""

import math

from picture import KAPPA, Shape, blob, curve, polygon


def polar(x, y, radius, degrees):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def dome(x, y, rx, ry):
    """Half an ellipse on a level base; a negative `ry` makes a bowl."""
    arch = [(-1, 0), (-1, KAPPA), (-KAPPA, 1), (0, 1), (KAPPA, 1), (1, KAPPA), (1, 0)]
    return Shape(arch).scale(rx, ry).move(x, y)


def arc(x, y, rx, ry):
    return Shape(dome(x, y, rx, ry).points, closed=False)


def _along(base, tip, width):
    """Maps (fraction of the way to the tip, fraction of the width to its left) to a point."""
    dx, dy = tip[0] - base[0], tip[1] - base[1]
    across = width / math.hypot(dx, dy)
    return lambda u, v: (base[0] + dx * u - dy * across * v, base[1] + dy * u + dx * across * v)


def leaf(base, tip, width):
    outline = [(0, 0), (0.1, 0.7), (0.65, 0.62), (1, 0), (0.65, -0.62), (0.1, -0.7), (0, 0)]
    return Shape(outline).map(_along(base, tip, width))


def petal(base, tip, width):
    """Narrow at the base and round at the tip."""
    outline = [(0, 0), (0.3, 0.45), (1, 0.85), (1, 0), (1, -0.85), (0.3, -0.45), (0, 0)]
    return Shape(outline).map(_along(base, tip, width))


def spike(base, tip, width, radius=3):
    return polygon([_along(base, tip, width)(u, v) for u, v in ((0, 0.5), (1, 0), (0, -0.5))], radius)


def taper(points, start_width, end_width=0):
    """A horn, tail or neck along the points."""
    left, right = [], []
    for i, point in enumerate(points):
        before, after = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
        heading = math.degrees(math.atan2(after[1] - before[1], after[0] - before[0]))
        half = (start_width + (end_width - start_width) * i / (len(points) - 1)) / 2
        left.append(polar(*point, half, heading + 90))
        right.append(polar(*point, half, heading - 90))
    tip = [polar(*points[-1], end_width / 2, heading)] if end_width else []
    return blob(left[:1] + left + tip + right[::-1] + right[:1])


def fluff(x, y, rx, ry, bumps, depth=0.3):
    """An ellipse with a scalloped edge: wool, clouds, cream."""
    step = 360 / bumps
    path = [polar(0, 0, 1, 90)]
    for start in (90 + i * step for i in range(bumps)):
        path += [polar(0, 0, 1 + depth, start + step * t) for t in (0.12, 0.88)] + [polar(0, 0, 1, start + step)]
    return Shape(path).scale(rx, ry).move(x, y)


def skirt(x, y, rx, height, bumps, depth):
    """A dome whose hem is scalloped: downward for a positive `depth`, upward for a negative one."""
    path, step = dome(x, y, rx, height).points, 2 * rx / bumps
    for right in (x + rx - i * step for i in range(bumps)):
        path += [(right - step * 0.1, y - depth), (right - step * 0.9, y - depth), (right - step, y)]
    return Shape(path)


def trapezoid(x, bottom, top, bottom_width, top_width, radius=4):
    b, t = bottom_width / 2, top_width / 2
    return polygon([(x - b, bottom), (x + b, bottom), (x + t, top), (x - t, top)], radius)


def spiral(x, y, radius, turns, start=0):
    steps = round(turns * 8)
    return curve([polar(x, y, radius * (1 - 0.88 * i / steps), start + 45 * i) for i in range(steps + 1)])


def flame(x, y, width, height):
    outline = [(0, 0), (0.46, 0.22), (0.34, 0.6), (-0.05, 1), (-0.05, 1), (-0.2, 0.66), (-0.48, 0.28)]
    return blob(outline).scale(width, height).move(x, y)


def bolt(x, y, size):
    outline = [(-0.1, 1), (-0.55, -0.1), (-0.1, -0.1), (-0.3, -1), (0.55, 0.25), (0.12, 0.25), (0.45, 1)]
    return polygon(outline).scale(size).move(x, y)
