"""How whole figures move, and the animations that creatures and pets are given."""

from dataclasses import dataclass
from typing import Callable

from .motions import Tempo, repeat, wave

STRIDES = 4  # In one loop of travel, so that it is long enough to hold a single blink.


def _breathe(animation, beats):
    animation.scale("body", *wave(beats, [1, 1], [-0.025, 0.04]))


def _float(animation, beats):
    animation.translate("base", *wave(beats, [0, 4], [0, 6]))
    animation.scale("shadow", *wave(beats, [1, 1], [-0.08, -0.08]))
    animation.scale("body", *wave(beats, [1, 1], [0.02, -0.025], lag=1))


def _hop(animation, beats, height=30):
    animation.translate("base", *repeat(beats, (0, 0, 0), (0.2, 0, 0, "out"), (0.55, 0, height, "in"), (0.9, 0, 0)))
    animation.scale("base", *repeat(beats, (0, 1.16, 0.82), (0.3, 0.9, 1.14), (0.6, 1, 1), (0.86, 0.95, 1.06)))
    animation.rotate("body", *wave(beats, [0], [5]))
    animation.scale("shadow", *repeat(beats, (0, 1.05, 1.05), (0.55, 0.72, 0.72)))


def _waddle(animation, beats):
    animation.rotate("body", *wave(beats, [-2], [8]))
    animation.translate("base", *repeat(beats * 2, (0, 0, 0, "out"), (0.5, 0, 6, "in")))
    animation.scale("body", *wave(beats * 2, [1, 1], [-0.03, 0.04], lag=1))


def _trot(animation, beats):
    animation.translate("body", *wave(beats * 2, [0, 3], [0, 3.5], lag=1))
    animation.rotate("body", *wave(beats, [0], [3]))
    animation.scale("body", *wave(beats * 2, [1, 1], [-0.02, 0.03]))


def _stomp(animation, beats):
    animation.translate("body", *repeat(beats * 2, (0, 0, -3, "out"), (0.6, 0, 8, "in")))
    animation.scale("body", *repeat(beats * 2, (0, 1.05, 0.94), (0.45, 0.98, 1.03), (0.9, 1, 1)))
    animation.rotate("body", *wave(beats, [-1], [3]))


def _slither(animation, beats):
    animation.scale("body", *wave(beats, [1, 1], [0.11, -0.08]))
    animation.translate("base", *wave(beats, [0, 0], [6, 0], lag=1))
    animation.scale("shadow", *wave(beats, [1, 1], [0.1, 0]))


def _roll(animation, beats):
    animation.translate("body", *wave(beats * 2, [0, 1], [0, 2.5]))
    animation.rotate("body", *wave(beats, [2], [2]))
    animation.scale("body", *wave(beats, [1, 1], [0.03, -0.03], lag=1))


def _fly(animation, beats):
    _float(animation, beats // 2)
    animation.rotate("body", *wave(beats // 2, [-7], [4], lag=1))


@dataclass
class Gait:
    travel: Callable
    stride_seconds: float
    rest: Callable = _breathe


HOP = Gait(_hop, 0.55)
WADDLE = Gait(_waddle, 0.6)
TROT = Gait(_trot, 0.5)
STOMP = Gait(_stomp, 0.8)
SLITHER = Gait(_slither, 0.7)
ROLL = Gait(_roll, 0.5)
HOVER = Gait(_fly, 0.6, rest=_float)


def animate_creature(rig, figure):
    _picked_up(rig.animation("steal", 0.6), figure)
    _blink(_rest(rig.animation("idle", 2.8), figure))
    _blink(_travel(rig, "moving", figure))


def animate_pet(rig, figure):
    _blink(_rest(rig.animation("idle", 2.4), figure))
    _mope(rig.animation("idle_sad", 2.4), figure)
    _rejoice(rig.animation("idle_smile", 1.2), figure)
    _blink(_travel(rig, "run", figure, haste=1.4))
    _travel(rig, "run_smile", figure, haste=1.4).show("face", (0, "happy"))
    _tremble(rig.animation("scare", 0.6), figure)


def _move_parts(animation, figure, tempo):
    for part in figure.parts:
        if part.motion:
            part.motion(animation, part.name, tempo)
    return animation


def _blink(animation):
    animation.show("face", (0, "open"), (0.7, "shut"), (0.75, "open"))


def _rest(animation, figure):
    figure.gait.rest(animation, 2)
    return _move_parts(animation, figure, Tempo(2, energy=0.65))


def _travel(rig, name, figure, haste=1):
    animation = rig.animation(name, round(figure.gait.stride_seconds * STRIDES / haste, 2))
    figure.gait.travel(animation, STRIDES)
    return _move_parts(animation, figure, Tempo(STRIDES, travelling=True))


def _picked_up(animation, figure):
    animation.show("shadow", (0, None)).show("face", (0, "shut"), (0.12, "startled"))
    animation.scale("base", (0, 1, 1), (0.12, 1.25, 0.72), (0.35, 0.82, 1.25), (0.6, 1.07, 0.94), (1, 0.97, 1.04))
    animation.rotate("base", (0, 0), (0.35, 12), (0.6, -6), (0.8, 9), (1, 6))
    _move_parts(animation, figure, Tempo(1, startled=True))


def _mope(animation, figure):
    _move_parts(animation, figure, Tempo(1, energy=0.2)).show("face", (0, "sad"))
    animation.scale("body", *wave(1, [1.04, 0.92], [-0.015, 0.025]))
    animation.rotate("head", *wave(1, [-12], [3])).translate("head", (0, 2, -4))


def _rejoice(animation, figure):
    _move_parts(animation, figure, Tempo(4, energy=1.2)).show("face", (0, "happy"))
    _hop(animation, 2, height=12)
    animation.rotate("head", *wave(1, [3], [9]))


def _tremble(animation, figure):
    _move_parts(animation, figure, Tempo(4, energy=0.4)).show("face", (0, "startled"))
    animation.translate("base", *wave(5, [-3, 0], [2.5, 0])).scale("body", *wave(1, [1.05, 0.9], [0.01, -0.02]))
    animation.rotate("head", (0, 9)).translate("head", (0, -5, -3))
