"""Mono sound as lists of floats, and the few operations that shape it. Times are seconds, levels are dB full scale."""

import itertools
import math
import random

RATE = 32000


def count(seconds):
    return round(seconds * RATE)


def times(seconds):
    return (index / RATE for index in range(count(seconds)))


def amplitude(decibels):
    return 10 ** (decibels / 20)


def scaled(sound, gain):
    return [sample * gain for sample in sound]


def peak(sound):
    return max(map(abs, sound))


def rms(sound):
    return math.sqrt(sum(sample * sample for sample in sound) / len(sound))


def mix(*layers):
    """Sums layers of (start time, sound, gain)."""
    total = [0.0] * max(count(start) + len(sound) for start, sound, _ in layers)
    for start, sound, gain in layers:
        span = slice(count(start), count(start) + len(sound))
        total[span] = [old + new * gain for old, new in zip(total[span], sound)]
    return total


def faded(sound, attack, release):
    """Eases both ends to zero, so that neither clicks."""
    eased = list(sound)
    for seconds in (release, attack):
        eased.reverse()
        length = min(count(seconds), len(eased))
        for index in range(length):
            eased[index] *= math.sin(math.pi / 2 * index / length) ** 2
    return eased


def decayed(sound, lifetime):
    """Dies away to 1/e in each lifetime."""
    return [sample * math.exp(-index / (lifetime * RATE)) for index, sample in enumerate(sound)]


def glide(start, end, seconds):
    """A frequency for each sample, moving evenly in pitch."""
    return [start * (end / start) ** (time / seconds) for time in times(seconds)]


def wobbled(frequencies, rate, depth):
    return [hertz * (1 + depth * math.sin(math.tau * rate * index / RATE)) for index, hertz in enumerate(frequencies)]


def oscillator(frequencies, harmonics=(1,)):
    """Follows a frequency for each sample; harmonics are levels, the fundamental first."""
    phases = itertools.accumulate(math.tau * hertz / RATE for hertz in frequencies)
    return [sum(level * math.sin(phase * order) for order, level in enumerate(harmonics, 1)) for phase in phases]


def low_passed(sound, cutoff):
    step = 1 - math.exp(-math.tau * cutoff / RATE)
    return list(itertools.accumulate(sound, lambda held, sample: held + step * (sample - held), initial=0.0))[1:]


def high_passed(sound, cutoff):
    return [sample - low for sample, low in zip(sound, low_passed(sound, cutoff))]


def noise(centres, width=0.7):
    """Noise in a band around a frequency for each sample, peaking at 1. It is the same on every run."""
    source = random.Random(len(centres))
    low = band = 0.0
    sound = []
    for centre in centres:
        step = 2 * math.sin(math.pi * centre / RATE)
        low += step * band
        band += step * (2 * source.random() - 1 - low - width * band)
        sound.append(band)
    sound = low_passed(low_passed(sound, 5000), 5000)
    return scaled(sound, 1 / peak(sound))


def reverberated(sound, wet, tail=0.8):
    """Puts the sound in a small soft room, which rings for the length of the tail."""
    dry = sound + [0.0] * count(tail)
    send = high_passed(low_passed(dry, 3200), 300)
    room = mix(*((delay, _echoed(send, delay, amplitude(-60 * delay / tail)), 0.25)
                 for delay in (0.0253, 0.0311, 0.0379, 0.0437)))
    for delay in (0.0051, 0.0017):
        echoes = _echoed(room, delay, 0.6)
        room = mix((0, echoes, -0.6), (delay, echoes, 1))
    return mix((0, dry, 1), (0, room, wet))


def _echoed(sound, delay, feedback):
    echoes = list(sound)
    gap = count(delay)
    for index in range(gap, len(echoes)):
        echoes[index] += feedback * echoes[index - gap]
    return echoes
