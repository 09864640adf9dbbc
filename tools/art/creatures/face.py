"""Eyes and mouths. Each is drawn in every expression that the figure has."""

from palette import INK, PINK, SKY, WHITE
from picture import ellipse

from .shapes import arc, dome, flame, spike

THROAT = "#7a2248"
TONGUE = "#ff7d95"


class Face:
    def __init__(self, figure, on="body"):
        self.layers = figure.face_layers(on)

    def eyes(self, x, y, radius, style="round", gap=None, iris=None, lid=None):
        """A pair about (x, y). Styles: round, goofy, bead, sleepy, fierce and lashes. Sleepy eyes need a lid colour."""
        half = (gap or radius * 2.05) / 2
        self.eye(x + half, y, radius * (0.76 if style == "goofy" else 0.92), style, 1, iris, lid)
        return self.eye(x - half, y, radius, style, -1, iris, lid)

    def eye(self, x, y, radius, style="round", side=-1, iris=None, lid=None):
        for expression, layer in self.layers.items():
            if expression == "startled":
                layer.detail(ellipse(x, y + 2, radius * 1.2, radius * 1.45), WHITE, 3.5)
                layer.flat(ellipse(x, y + 2, radius * 0.28), INK)
            elif expression in ("shut", "happy"):
                _closed_eye(layer, x, y, radius, style, lid, smiling=expression == "happy")
            else:
                _open_eye(layer, x, y, radius, style, side, iris, lid)
            if expression == "sad":
                layer.line([(x - side * radius * 0.7, y + radius * 2), (x + side * radius * 1.2, y + radius * 1.2)], 3)
                layer.detail(flame(x + side * radius * 0.7, y - radius * 2.6, radius * 1.2, radius * 1.9), SKY, 1.5)
        return self

    def mouth(self, x, y, half_width, style="smile"):
        """Styles: smile, cat, grin, fangs, buck, tongue and smirk."""
        for expression, layer in self.layers.items():
            if expression == "startled":
                size = min(half_width * 0.6 + 2, 11)
                layer.detail(ellipse(x, y - size * 0.6, size * 0.85, size), THROAT, 3.5)
                layer.flat(ellipse(x, y - size * 1.1, size * 0.5, size * 0.3), TONGUE)
            elif expression == "sad":
                layer.line(arc(x, y - half_width * 0.7, half_width * 0.7, half_width * 0.5), 3)
            else:
                MOUTHS["grin" if expression == "happy" else style](layer, x, y, half_width)
        return self

    def cheeks(self, *centres, radius=7):
        for layer in self.layers.values():
            for x, y in centres:
                layer.flat(ellipse(x, y, radius, radius * 0.65), PINK, 0.7)
        return self


def _open_eye(layer, x, y, r, style, side, iris, lid):
    if style == "bead":
        layer.flat(ellipse(x, y, r, r * 1.25), INK).dots([(x - r * 0.25, y + r * 0.45)], r * 0.42, WHITE)
        layer.dots([(x + r * 0.35, y - r * 0.5)], r * 0.2, WHITE)
        return
    px, py = (x + side * r * 0.25, y + side * r * 0.25) if style == "goofy" else (x + r * 0.24, y - r * 0.08)
    pupil = r * (0.44 if iris or style == "goofy" else 0.56)
    layer.detail(ellipse(x, y, r, r * 1.12), WHITE, 3.5)
    if iris:
        layer.flat(ellipse(px, py, r * 0.66, r * 0.76), iris)
    layer.flat(ellipse(px, py, pupil, pupil * 1.15), INK).dots([(px - r * 0.2, py + r * 0.25)], r * 0.21, WHITE)
    if style == "sleepy":
        _lid(layer, dome(x, y + r * 0.2, r, r * 0.95), lid)
    elif style == "fierce":
        layer.line([(x + side * r * 1.05, y + r * 1.3), (x - side * r * 0.85, y + r * 0.7)], r * 0.55)
    elif style == "lashes":
        layer.line(arc(x, y + r * 0.2, r, r * 0.92), 4.5)
        for (ax, ay), (bx, by) in (((0.9, 0.55), (1.45, 0.85)), ((0.55, 0.95), (0.95, 1.45))):
            layer.line([(x + side * r * ax, y + r * ay), (x + side * r * bx, y + r * by)], 3)


def _closed_eye(layer, x, y, r, style, lid, smiling):
    if lid and style != "bead":
        _lid(layer, ellipse(x, y, r, r * 1.12), lid)
    layer.line(arc(x, y - r * 0.1, r * 0.95, r * (0.9 if smiling else -0.5)))


def _lid(layer, shape, colour):
    layer.detail(shape, colour, 3.5)
    layer.strokes[-1].keeps_colour = False  # Lids are skin, and turn to gold with it.


def _smile(layer, x, y, w):
    layer.line([(x - w, y), (x - w * 0.45, y - w * 0.36), (x + w * 0.45, y - w * 0.36), (x + w, y)])


def _cat(layer, x, y, w):
    for side in (-1, 1):
        layer.line(arc(x + side * w / 2, y, w / 2, -w * 0.45), 3)


def _grin(layer, x, y, w):
    depth = min(w * 1.05, 19)
    layer.detail(dome(x, y, w, -depth), THROAT, 3.5).flat(ellipse(x, y - depth * 0.68, w * 0.48, depth * 0.24), TONGUE)


def _fangs(layer, x, y, w):
    _grin(layer, x, y, w)
    for side in (-1, 1):
        layer.detail(spike((x + side * w * 0.55, y), (x + side * w * 0.55, y - 11), 9, 0), WHITE, 2)


def _buck(layer, x, y, w):
    layer.detail(dome(x, y - w * 0.3, w * 0.5, -w * 1.1), WHITE, 2.5)
    _cat(layer, x, y, w)


def _tongue(layer, x, y, w):
    layer.detail(dome(x + w * 0.2, y - w * 0.35, w * 0.42, -w * 0.85), TONGUE, 3)
    _smile(layer, x, y, w)


def _smirk(layer, x, y, w):
    layer.line([(x - w, y + w * 0.25), (x - w * 0.3, y - w * 0.2), (x + w, y - w * 0.1)])


MOUTHS = {
    "smile": _smile,
    "cat": _cat,
    "grin": _grin,
    "fangs": _fangs,
    "buck": _buck,
    "tongue": _tongue,
    "smirk": _smirk,
}
