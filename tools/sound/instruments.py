"""The toy box. A pitched instrument takes a note name such as "G#4" and how long the note is held."""

import functools
import math

from samples import RATE, count, decayed, faded, glide, mix, noise, oscillator, times, wobbled

SEMITONES = "C C# D D# E F F# G G# A A# B".split()
HIGHEST_PARTIAL = 0.3 * RATE  # Anything above is shrill, and soon aliases.


def hertz(note):
    return 440 * 2 ** (int(note[-1]) - 4 + (SEMITONES.index(note[:-1]) - 9) / 12)


def _struck(note, seconds, partials, attack):
    """Partials are (frequency ratio, level, lifetime)."""
    waves = [(math.tau * hertz(note) * ratio, level, lifetime)
             for ratio, level, lifetime in partials if hertz(note) * ratio < HIGHEST_PARTIAL]
    sound = [sum(level * math.exp(-time / lifetime) * math.sin(speed * time) for speed, level, lifetime in waves)
             for time in times(seconds)]
    return faded(sound, attack, seconds / 3)


@functools.cache
def marimba(note, held=0.15):
    return _struck(note, held + 0.25, [(1, 1, 0.17), (2, 0.08, 0.09), (4, 0.3, 0.04), (9.2, 0.06, 0.012)], 0.003)


@functools.cache
def bell(note, held=0.2):
    partials = [(1, 1, 0.35), (1.003, 0.15, 0.5), (2, 0.25, 0.2), (3, 0.1, 0.1), (5.4, 0.07, 0.035)]
    return _struck(note, held + 0.5, partials, 0.003)


@functools.cache
def pluck(note, held=0.1):
    partials = [(order, 0.75 / order ** 1.3, 0.28 / order ** 0.8) for order in range(1, 9)]
    return _struck(note, held + 0.08, partials, 0.004)


@functools.cache
def bass(note, held):
    # The strong overtones carry the line on a phone's speaker.
    return _struck(note, held + 0.02, [(1, 0.8, 0.5), (2, 0.5, 0.3), (3, 0.28, 0.18), (4, 0.14, 0.1)], 0.008)


@functools.cache
def ocarina(note, held):
    return _blown(note, held, (0.7, 0.12, 0.07))


@functools.cache
def reed(note, held):
    return _blown(note, held, (0.6, 0.06, 0.3, 0.04, 0.14, 0, 0.05))


def _blown(note, held, harmonics):
    frequencies = wobbled([hertz(note)] * count(held + 0.03), 5.5, 0.004)
    return faded(decayed(oscillator(frequencies, harmonics), 1.2), 0.02, 0.08)


@functools.cache
def pad(note, held):
    voices = [(0, oscillator([hertz(note) * detune] * count(held + 0.2), (1, 0.25, 0.1)), gain)
              for detune, gain in ((1, 0.7), (1.004, 0.3))]
    return faded(mix(*voices), 0.2, 0.4)


def slide(start, end, seconds, wobble=0.0):
    """A rubbery glide between two notes: a bubble when short, a spring when it wobbles."""
    frequencies = wobbled(glide(hertz(start), hertz(end), seconds), 19, wobble)
    return faded(oscillator(frequencies, (1, 0.2, 0.06)), 0.005, seconds * 0.6)


def whoosh(start_hertz, end_hertz, seconds):
    return faded(noise(glide(start_hertz, end_hertz, seconds), 0.45), seconds * 0.4, seconds * 0.6)


def puff(centre_hertz, seconds):
    return faded(decayed(noise([centre_hertz] * count(seconds)), seconds / 3), 0.003, seconds / 2)


@functools.cache
def woodblock(note, _held=0):
    return _struck(note, 0.08, [(1, 1, 0.018), (2.4, 0.35, 0.008), (3.9, 0.12, 0.005)], 0.002)


@functools.cache
def thump(note):
    """A soft drum whose pitch drops onto the note."""
    frequencies = [hertz(note) * (1 + 1.6 * math.exp(-time / 0.02)) for time in times(0.22)]
    return faded(decayed(oscillator(frequencies, (1, 0.2)), 0.07), 0.003, 0.08)


@functools.cache
def brush():
    return mix((0, puff(2000, 0.14), 1), (0, thump("G3"), 0.25))


@functools.cache
def shaker():
    return whoosh(4200, 5200, 0.05)
