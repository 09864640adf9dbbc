"""How single parts move. A motion keys one bone for a `Tempo`; a `lag` delays it by quarters of a beat."""

from dataclasses import dataclass


@dataclass
class Tempo:
    beats: int
    energy: float = 1
    travelling: bool = False
    startled: bool = False  # Played once: motions end at their extreme instead of where they began.


def wave(beats, rest, reach, lag=0):
    """Keys of a sine wave about the values `rest`. Eased quarters are as near to one as the eye can tell."""
    keys = []
    for quarter in range(4 * beats + 1):
        level = (0, 1, 0, -1)[(quarter - lag) % 4]
        values = (middle + extent * level for middle, extent in zip(rest, reach))
        keys.append((quarter / (4 * beats), *values, "in" if level else "out"))
    return keys


def repeat(beats, *keys):
    """The keys of one beat, over and over, closed into a loop."""
    return [((beat + t) / beats, *rest) for beat in range(beats) for t, *rest in keys] + [(1, *keys[0][1:])]


def sway(degrees, lag=1, rate=1):
    def key(animation, bone, tempo):
        if tempo.startled:
            animation.rotate(bone, (0, 0), (0.2, degrees * 2), (0.45, -degrees), (0.7, degrees * 1.8), (1, degrees))
        else:
            animation.rotate(bone, *wave(tempo.beats * rate, [0], [degrees * tempo.energy], lag))

    return key


def stride(degrees, lag):
    """A leg: planted at rest, swinging and lifting on the move, kicking when picked up."""

    def key(animation, bone, tempo):
        if tempo.startled:
            sway(degrees * (0.8 if lag else -0.8))(animation, bone, tempo)
        elif tempo.travelling:
            animation.rotate(bone, *wave(tempo.beats, [0], [degrees], lag))
            animation.translate(bone, *wave(tempo.beats, [0, 3], [0, 3], lag - 1))

    return key


def drift(dx, dy, lag=1):
    return lambda animation, bone, tempo: animation.translate(bone, *wave(tempo.beats, [0, 0], [dx, dy], lag))


def pulse(dx, dy, rate=1, lag=0):
    return lambda animation, bone, tempo: animation.scale(bone, *wave(tempo.beats * rate, [1, 1], [dx, dy], lag))


def spin(turns, at_rest=True):
    """Clockwise, so many turns in each loop: a fraction will do where the part looks the same after it."""

    def key(animation, bone, tempo):
        if at_rest or tempo.travelling or tempo.startled:
            animation.rotate(bone, (0, 0, "linear"), (1, -360 * turns))

    return key


def puff(dx, dy):
    """Swells, floats away and fades, once a beat."""

    def key(animation, bone, tempo):
        beats = max(tempo.beats // 2, 1) if tempo.travelling else tempo.beats
        animation.translate(bone, *repeat(beats, (0, 0, 0, "out"), (0.98, dx, dy, "step")))
        animation.scale(bone, *repeat(beats, (0, 0.3, 0.3, "out"), (0.98, 1.2, 1.2, "step")))
        clear, opaque = "#ffffff00", "#ffffffff"
        animation.colour(bone, *repeat(beats, (0, clear), (0.15, opaque), (0.65, opaque), (0.97, clear)))

    return key
