"""Brings every clip to its level, with clean ends."""

import itertools

from samples import amplitude, count, faded, high_passed, peak, rms, scaled

EFFECT_LEVEL = -17  # Of the loudest moment.
MUSIC_LEVEL = -30  # On average.
CEILING = -5  # Leaves room for clips that play together.
MOMENT_SECONDS = 0.1
RUMBLE_HERTZ = 25


def master_effect(sound, trim):
    sound = high_passed(sound, RUMBLE_HERTZ)
    floor = peak(sound) * amplitude(-54)
    end = max(index for index, sample in enumerate(sound) if abs(sample) > floor)
    sound = faded(sound[:end], 0.001, 0.015)
    return _amplified(sound, amplitude(EFFECT_LEVEL + trim) / _loudest_moment(_as_heard(sound)))


def master_loop(sound, seconds, trim):
    """Wraps whatever rings past the loop point round to the start."""
    sound = high_passed(sound, RUMBLE_HERTZ)
    length = count(seconds)
    loop = [sum(pair) for pair in itertools.zip_longest(sound[:length], sound[length:], fillvalue=0.0)]
    # Starting on the stillest sample just before the downbeat spares the first play a click.
    start = min(range(-count(0.01), 0), key=lambda index: abs(loop[index]))
    loop = loop[start:] + loop[:start]
    return _amplified(loop, amplitude(MUSIC_LEVEL + trim) / rms(_as_heard(loop)))


def _as_heard(sound):
    """Ears and small speakers make little of deep bass."""
    return high_passed(sound, 120)


def _loudest_moment(sound):
    window = count(MOMENT_SECONDS)
    padded = sound + [0.0] * window
    return max(rms(padded[start:start + window]) for start in range(0, len(sound), window // 10))


def _amplified(sound, gain):
    return scaled(sound, min(gain, amplitude(CEILING) / peak(sound)))
