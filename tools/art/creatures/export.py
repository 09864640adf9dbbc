"""Turns a figure into a skeleton with its sprites, and into icons."""

from palette import INK
from picture import Picture, ellipse
from rig import Rig

from .finishes import paint

ICON_SIZE = 256
ICON_MARGIN = 6
SHADOW_RADIUS = 50


def save_skeleton(figure, name, finishes, animate):
    rig = Rig()
    _add_shadow(rig, figure, finishes)
    rig.bone("base")
    _add_bones(rig, figure.parts, "base", (0, 0))
    saved = {}  # Parts that come out alike, such as legs, or a face in every finish, share a sprite.
    for part in figure.parts:
        rig.slot(part.name, part.name, next(iter(part.attachments)), **({} if part.outlined else {"outline": False}))
        for skin, finish in finishes.items():
            for attachment, layer in part.attachments.items():
                picture = paint(Picture(), layer.strokes, finish, part.pivot)
                if picture.svg() not in saved:
                    saved[picture.svg()] = picture.save(f"{name}/{attachment}" + (f"_{skin}" if finish.ramp else ""))
                rig.attach(skin, part.name, attachment, saved[picture.svg()])
    animate(rig, figure)
    rig.save(name)


def save_icon(figure, name, finish):
    strokes = figure.resting_strokes()
    left, bottom, right, top = paint(Picture(), strokes, finish).bounds()
    zoom = (ICON_SIZE - 2 * ICON_MARGIN) / max(right - left, top - bottom)
    half = ICON_SIZE // 2
    centre = (left + right) / 2, (bottom + top) / 2
    paint(Picture(frame=(-half, -half, half, half)), strokes, finish, centre, zoom).save(name)


def _add_shadow(rig, figure, skins):
    sprite = Picture().flat(ellipse(0, 0, SHADOW_RADIUS, SHADOW_RADIUS * 0.28), INK, 0.22).save("creatures/shadow")
    scale = round(figure.shadow_radius / SHADOW_RADIUS, 2)
    rig.bone("shadow", scaleX=scale, scaleY=scale)
    rig.slot("shadow", "shadow", "shadow", outline=False)
    for skin in skins:
        rig.attach(skin, "shadow", "shadow", sprite)


def _add_bones(rig, parts, parent, parent_pivot):
    for part in parts:
        if part.parent == parent:
            rig.bone(part.name, parent, part.pivot[0] - parent_pivot[0], part.pivot[1] - parent_pivot[1])
            _add_bones(rig, parts, part.name, part.pivot)
