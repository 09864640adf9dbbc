"""The toy figure that every costume dresses: its proportions, its bare parts and its faces."""

from palette import INK, PINK, RED, SKY, WHITE, shade
from picture import Picture, blob, box, curve, ellipse, polygon

OUTLINE = 11  # The character is shown at half size.
DETAIL = 7
ARM_LENGTH = 56
SLEEVE_CAP = 20  # How far a sleeve reaches beyond the shoulder joint.
EYES = ((-12, -8), (54, -8))
MOUTH = (23, -48)
PARTS = ("back", "sleeve", "hand", "leg", "body", "head", "hat", "bat")

FAIR, TAN, DEEP = "#ffd9b8", "#eeb083", "#b5744a"

SKULL = blob([(0, 88), (72, 64), (102, -8), (78, -66), (4, -86), (-74, -66), (-102, -8), (-72, 64)])
TORSO = polygon([(-60, -12), (60, -12), (46, 116), (-46, 116)], 32)
ROBE = polygon([(-76, -30), (76, -30), (42, 116), (-42, 116)], 22)
HOOD = ellipse(-4, 8, 120, 108)
HOOD_OPENING = box(16, -20, 164, 122, 58)
VISOR = box(20, -20, 150, 104, 36)


def part():
    return Picture(OUTLINE)


def stroke(picture, points, width, colour, outline=OUTLINE):
    """An outlined tube through the points: handles, stalks and tails."""
    return picture.line(curve(points), width + 2 * outline, INK).line(curve(points), width, colour)


def cloud(picture, puffs, colour):
    """Overlapping circles (x, y, radius) inside one outline."""
    for x, y, radius in puffs:
        picture.solid(ellipse(x, y, radius), INK, 2 * picture.outline - 2)
    for x, y, radius in puffs:
        picture.flat(ellipse(x, y, radius), shade(colour, 0.16))
    for x, y, radius in puffs:
        picture.flat(ellipse(x - radius * 0.06, y + radius * 0.12, radius * 0.86), colour)
    return picture


def gleam(picture, x, y, size, degrees=30):
    return picture.flat(ellipse(0, 0, size, size * 0.42).turn(degrees).move(x, y), WHITE, 0.55)


class Figure:
    """One costume's pictures, each with its joint at the origin. `hat` lies over the face, `head` under it."""

    def __init__(self, shirt, legs, shoes, hands, sleeves=None, torso=TORSO, face="plain"):
        self.face = face
        self.back, self.head, self.hat, self.bat = part(), part(), part(), part()
        self.sleeve = part().toy(box(0, -22, 36, 74, 18), sleeves or shirt)
        self.hand = part().toy(ellipse(0, 0, 22), hands)
        self.leg = part().solid(box(0, -16, 36, 62, 16), legs)
        self.leg.toy(blob([(-22, -56), (-22, -56), (-20, -32), (10, -28), (34, -38), (38, -56), (38, -56)]), shoes)
        self.body = part().toy(torso, shirt)

    def bare_head(self, skin):
        self.head.toy(SKULL, skin).toy(ellipse(-96, -18, 19, 22), skin, 9)
        return self._blush()

    def hooded_head(self, hood, skin):
        self.head.toy(HOOD, hood).solid(HOOD_OPENING, skin, 9)
        return self._blush()

    def fringe(self, colour):
        tips = [(-80, -8), (-58, 32), (-30, 20), (-12, 42), (22, 24), (44, 44), (80, 22), (100, 16)]
        corners = [point for tip in tips for point in (tip, tip)]
        self.head.toy(blob([(84, 62), (4, 96), (-78, 68), (-106, 4), (-106, 4), *corners]), colour, 9)

    def belt(self, colour, buckle):
        self.body.solid(box(0, 24, 116, 22, 6), colour, DETAIL).solid(box(14, 24, 28, 28, 8), buckle, DETAIL)

    def buttons(self, colour):
        for y in (22, 54):
            self.body.solid(ellipse(14, y, 8), colour, 5)

    def belly(self, colour):
        self.body.flat(ellipse(12, 42, 32, 42), colour)

    def cape(self, colour):
        hem = [(60, -84), (60, -84), (0, -104), (-60, -96), (-122, -104), (-122, -104)]
        self.back.toy(blob([(-20, 36), (50, 30), *hem, (-84, -24)]), colour)

    def handle(self, colour, length=110):
        stroke(self.bat, [(0, -26), (0, length)], 13, colour, 9)
        return self.bat

    def _blush(self):
        return self.head.flat(ellipse(-38, -42, 17, 11), RED, 0.35).flat(ellipse(76, -40, 12, 10), RED, 0.35)


def _open_eye(face, x, y, side, ink):
    face.flat(ellipse(x, y, 15, 21), ink).flat(ellipse(x - 4, y + 8, 6, 7), WHITE)
    face.flat(ellipse(x + 5, y - 9, 3), WHITE, 0.8)


def _shut_eye(face, x, y, side, ink):
    face.line(curve([(x - 15, y), (x, y - 9), (x + 15, y)]), 9, ink)


def _happy_eye(face, x, y, side, ink):
    face.line(curve([(x - 16, y - 6), (x - 7, y + 8), (x + 7, y + 8), (x + 16, y - 6)]), 10, ink)


def _fierce_eye(face, x, y, side, ink):
    _open_eye(face, x, y - 3, side, ink)
    face.line(curve([(x + 20 * side, y + 26), (x - 18 * side, y + 11)]), 11, ink)


def _dazed_eye(face, x, y, side, ink):
    for slope in (-14, 14):
        face.line(curve([(x - 14, y - slope), (x + 14, y + slope)]), 9, ink)


def _smile(face, x, y, ink):
    face.line(curve([(x - 17, y + 5), (x - 7, y - 5), (x + 7, y - 5), (x + 17, y + 5)]), 8, ink)


def _laugh(face, x, y, ink):
    lips = blob([(-19, 8), (-19, 8), (19, 8), (19, 8), (13, -12), (0, -18), (-13, -12)]).move(x, y)
    face.flat(lips, ink).line(lips, 6, ink).flat(ellipse(x, y - 9, 11, 7), PINK)


def _gritted(face, x, y, ink):
    face.solid(box(x, y - 2, 42, 20, 9), WHITE, DETAIL)


def _gasp(face, x, y, ink):
    face.flat(ellipse(x, y - 3, 11, 14), ink)


EXPRESSIONS = {
    "calm": (_open_eye, _smile),
    "blink": (_shut_eye, _smile),
    "keen": (_open_eye, _laugh),
    "happy": (_happy_eye, _laugh),
    "fierce": (_fierce_eye, _gritted),
    "yawn": (_shut_eye, _gasp),
    "dazed": (_dazed_eye, _gasp),
}


def draw_face(style, expression):
    """Styles are "plain", "lashes" and "screen", which glows on a dark visor."""
    eye, mouth = EXPRESSIONS[expression]
    face, ink = part(), SKY if style == "screen" else INK
    for (x, y), side in zip(EYES, (-1, 1)):
        eye(face, x, y, side, ink)
        if style == "lashes" and eye is _open_eye:
            face.line(curve([(x, y + 17), (x + 14 * side, y + 14), (x + 24 * side, y + 20)]), DETAIL)
    mouth(face, *MOUTH, ink)
    return face
