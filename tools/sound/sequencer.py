"""Turns written music into sound.

A line is bars of eight steps, parted by "|", and repeats to fill its section. A step is a note ("E5"), a hold ("-"),
a rest ("."), a drum hit ("x"), or digits that pick tones of the bar's chord: 0 and 1 are its bass note and the fifth
of that, and 2 to 4 are its triad.
"""

import itertools
from collections.abc import Callable
from dataclasses import dataclass

from samples import mix, reverberated

STEPS_PER_BAR = 8
ACCENTS = (1, 0.8, 0.92, 0.84, 0.96, 0.8, 0.92, 0.84)
STRUM_SECONDS = 0.009
CHORDS = {
    "C": "C3 G2 G3 C4 E4",
    "Dm": "D3 A2 A3 D4 F4",
    "E": "E2 B2 G#3 B3 E4",
    "Em": "E2 B2 G3 B3 E4",
    "F": "F2 C3 A3 C4 F4",
    "G": "G2 D3 G3 B3 D4",
    "Am": "A2 E2 A3 C4 E4",
}


@dataclass(frozen=True)
class Voice:
    instrument: Callable
    gain: float
    line: str


@dataclass(frozen=True)
class Section:
    chords: str  # One for each bar.
    voices: list[Voice]


@dataclass(frozen=True)
class Song:
    beats_per_minute: float
    swing: float  # How late the off-beats come, as a fraction of a step.
    sections: list[Section]

    def time_of(self, step):
        return (step + self.swing * (step % 2)) * 30 / self.beats_per_minute


def drum(sound, gain, line):
    return Voice(lambda _note, _held: sound, gain, line)


def perform(song):
    """Returns the sound, with its last notes ringing on, and the time at which the song starts again."""
    layers = []
    first_step = 0
    for section in song.sections:
        chords = section.chords.split()
        for voice in section.voices:
            for step, length, notes in _events(voice.line, chords):
                start = song.time_of(first_step + step)
                held = round(song.time_of(first_step + step + length) - start, 3)
                gain = voice.gain * ACCENTS[step % STEPS_PER_BAR]
                layers += [(start + index * STRUM_SECONDS, voice.instrument(note, held), gain)
                           for index, note in enumerate(notes)]
        first_step += len(chords) * STEPS_PER_BAR
    return reverberated(mix(*layers), wet=0.4, tail=1.1), song.time_of(first_step)


def _events(line, chords):
    """Yields (step, length in steps, note names)."""
    bars = [bar.split() for bar in line.split("|")]
    if any(len(bar) != STEPS_PER_BAR for bar in bars) or len(chords) % len(bars):
        raise ValueError(f"This line does not fit its section's bars: {line}")
    steps = sum(bars, []) * (len(chords) // len(bars))
    for step, symbol in enumerate(steps):
        if symbol in ("-", "."):
            continue
        holds = list(itertools.takewhile(lambda later: later == "-", steps[step + 1:]))
        tones = CHORDS[chords[step // STEPS_PER_BAR]].split()
        yield step, 1 + len(holds), [tones[int(digit)] for digit in symbol] if symbol.isdigit() else [symbol]
