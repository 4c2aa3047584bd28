#!/usr/bin/env python3
"""Synthesises the game's sounds. Every run gives the same files."""

import argparse
import struct
import wave
from pathlib import Path

import effects
import music
from dsp import RATE, level

# File name, recipe and level in dBFS. The sounds heard most often are the softer effects, and the
# music lies below them all.
SOUNDS = (
    ("click1", effects.click, -21),
    ("btnSound", effects.tick, -22),
    ("Tan1", effects.pop, -20),
    ("swipe_fn", effects.swish, -22),
    ("camera", effects.shutter, -22),
    ("Sfx_alarm", effects.chime, -17),
    ("surprice", effects.fanfare, -16),
    ("bg_sound", music.loop, -25),
)
PEAK_LIMIT = 10 ** (-3 / 20)


def write_wav(path, sound):
    if max(map(abs, sound)) >= PEAK_LIMIT:
        raise ValueError(f"{path.name} peaks above -3 dBFS")
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"={len(sound)}h", *(round(32767 * value) for value in sound)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    assets = Path(__file__).resolve().parents[2] / "assets" / "sound"
    parser.add_argument("folder", nargs="?", type=Path, default=assets, help="where to write them")
    folder = parser.parse_args().folder
    folder.mkdir(parents=True, exist_ok=True)
    for name, recipe, decibels in SOUNDS:
        write_wav(folder / f"{name}.wav", level(recipe(), decibels))


if __name__ == "__main__":
    main()
