#!/usr/bin/env python3
"""Synthesises every clip in assets/sound. Each run writes the same bytes."""

import struct
import wave
from pathlib import Path

from effects import EFFECTS
from mastering import master_effect, master_loop
from music import MUSIC
from samples import RATE
from sequencer import perform

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "sound"


def write_clip(key, sound):
    with wave.open(str(OUTPUT / f"{key}.wav"), "wb") as clip:
        clip.setnchannels(1)
        clip.setsampwidth(2)
        clip.setframerate(RATE)
        clip.writeframes(struct.pack(f"<{len(sound)}h", *(round(sample * 32767) for sample in sound)))
    print(f"{key}: {len(sound) / RATE:.2f} s")


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for key, (recipe, trim) in EFFECTS.items():
        write_clip(key, master_effect(recipe(), trim))
    for key, (score, trim) in MUSIC.items():
        write_clip(key, master_loop(*perform(score()), trim))


if __name__ == "__main__":
    main()
