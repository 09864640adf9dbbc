"""A figure is drawn once, whole, with its feet at the origin. Its parts remember their strokes, so that they can be
painted again in any finish: one by one as a skeleton's sprites, or all together as an icon."""

from dataclasses import dataclass

from palette import INK, WHITE
from picture import Shape, curve, ellipse, star

DETAIL = 4  # Outline of small things, which the full one would swallow.


@dataclass
class Stroke:
    kind: str
    shape: Shape
    colours: tuple
    width: float = 0
    opacity: float = 1
    axis: tuple = None
    keeps_colour: bool = False


class Layer:
    """The strokes of one sprite. A layer that keeps its colours, such as a pair of eyes, is never gilded."""

    def __init__(self, outline, keeps_colour=False):
        self.outline, self.keeps_colour, self.strokes = outline, keeps_colour, []

    def toy(self, shape, colour, outline=None):
        return self._add("toy", shape, (colour,), outline or self.outline)

    def striped(self, shape, colours, start, end, outline=None):
        """Like `toy`, in even bands of the colours from one point to another."""
        return self._add("toy", shape, tuple(colours), outline or self.outline, axis=(start, end))

    def detail(self, shape, colour, outline=DETAIL):
        return self._add("solid", shape, (colour,), outline)

    def flat(self, shape, colour, opacity=1):
        return self._add("solid", shape, (colour,), 0, opacity)

    def line(self, path, width=DETAIL, colour=INK, opacity=1):
        """The path is a shape, or points to curve through."""
        return self._add("line", path if isinstance(path, Shape) else curve(path), (colour,), width, opacity)

    def tubes(self, paths, width, colour):
        """Thick lines that share one outline."""
        for ink, thickness in ((INK, width + 2 * self.outline - 2), (colour, width)):
            for path in paths:
                self.line(path, thickness, ink)
        return self

    def tube(self, path, width, colour):
        return self.tubes([path], width, colour)

    def dots(self, centres, radius, colour):
        for x, y in centres:
            self.flat(ellipse(x, y, radius), colour)
        return self

    def shine(self, x, y, length, degrees=40):
        return self.flat(ellipse(0, 0, length, length * 0.42).turn(degrees).move(x, y), WHITE, 0.65)

    def glow(self, x, y, radius, colour):
        return self._add("glow", ellipse(x, y, radius), (colour,), 0)

    def twinkle(self, x, y, size, colour=WHITE):
        return self.flat(star(x, y, size, size * 0.3, 4), colour)

    def _add(self, kind, shape, colours, width, opacity=1, axis=None):
        self.strokes.append(Stroke(kind, shape, colours, width, opacity, axis, self.keeps_colour))
        return self


class Part(Layer):
    """A sprite on a bone of its own, which turns about `pivot`."""

    def __init__(self, name, pivot, parent, motion, outline, outlined=True):
        super().__init__(outline)
        self.name, self.pivot, self.parent, self.motion, self.outlined = name, pivot, parent, motion, outlined
        self.attachments = {name: self}


class Figure:
    """Parts are painted in the order they are made. All hang from "body", except legs and wheels, which stay on the
    "base" that carries it, so that they neither squash nor lean with it."""

    def __init__(self, expressions, outline=6):
        self.expressions, self.outline = expressions, outline
        self.parts, self.gait, self.shadow_radius = [], None, 0

    def moves(self, gait, shadow):
        self.gait, self.shadow_radius = gait, shadow

    def body(self, x=0, y=0):
        return self.part("body", x, y, on="base")

    def part(self, name, x, y, motion=None, on="body"):
        self.parts.append(Part(name, (x, y), on, motion, self.outline))
        return self.parts[-1]

    def effect(self, name, x, y, motion, on="body"):
        """Steam, light and the like, which the game's selection outline leaves out."""
        part = self.part(name, x, y, motion, on)
        part.outlined = False
        return part

    def face_layers(self, on):
        """One layer for each expression, on the bone of the part named."""
        pivot = next(part.pivot for part in self.parts if part.name == on)
        layers = {expression: Layer(self.outline, keeps_colour=True) for expression in self.expressions}
        self.part("face", *pivot, on=on).attachments = layers
        return layers

    def resting_strokes(self):
        return [stroke for part in self.parts for stroke in next(iter(part.attachments.values())).strokes]
