"""The background loop: sixteen lightly swung bars in F major, eight of A and eight of B."""

import random

from dsp import high_pass, mix, reverb, wrap
from instruments import bass, harp, marimba, music_box

BEAT = 60 / 96
BAR = 4 * BEAT
SWING = 0.07 * BEAT

# The two bass notes and the three harp notes of each chord.
CHORDS = {
    "F": ("F2 C3", "A3 C4 F4"),
    "Gm": ("G2 D3", "Bb3 D4 G4"),
    "Am": ("A2 E3", "A3 C4 E4"),
    "Bb": ("Bb2 F2", "Bb3 D4 F4"),
    "C": ("C3 G2", "G3 C4 E4"),
    "C7": ("C3 G2", "Bb3 C4 E4"),
    "Dm": ("D3 A2", "A3 D4 F4"),
}

# Each bar is the chords of its two halves and eight quavers of melody; a dot lets a note ring.
SECTION_A = (
    ("F F", "A5 . C6 A5 G5 F5 . C5"),
    ("Am Am", "E5 . G5 A5 E5 . . ."),
    ("Bb Bb", "F5 . Bb5 F5 D5 F5 . G5"),
    ("F C", "A5 . F5 A5 G5 . . C5"),
    ("F F", "A5 . C6 A5 G5 F5 . A5"),
    ("Dm Dm", "D6 . C6 A5 F5 . . A5"),
    ("Gm C7", "Bb5 A5 G5 D5 E5 . G5 ."),
    ("F F", "F5 . . . . . . ."),
)
SECTION_B = (
    ("Bb Bb", "D5 . . F5 Bb5 . A5 F5"),
    ("C C", "G5 . . E5 C5 . . ."),
    ("Am Am", "C5 . . E5 A5 . G5 E5"),
    ("Dm Dm", "F5 . . E5 D5 . . ."),
    ("Gm Gm", "Bb4 . D5 G5 Bb5 . A5 G5"),
    ("Am Dm", "C6 . A5 E5 F5 . A5 ."),
    ("Gm Bb", "G5 . D5 G5 F5 . D5 F5"),
    ("C C7", "G5 . . . . C5 E5 G5"),
)


def _quaver(index):
    return index * BEAT / 2 + SWING * (index % 2)


def _melody(line, instrument):
    for index, note in enumerate(line.split()):
        if note != ".":
            yield instrument(note), _quaver(index), 0.8 if index % 2 else 1.0


def _bass_line(chords):
    first, second = (CHORDS[chord][0].split() for chord in chords)
    yield bass(first[0]), 0.0, 0.55
    yield bass(second[1] if first == second else second[0]), 2 * BEAT, 0.45


def _strums(chords):
    """The backing of A: a rolled chord on beats two and four."""
    for half, chord in enumerate(chords):
        for string, note in enumerate(CHORDS[chord][1].split()):
            yield harp(note), (2 * half + 1) * BEAT + 0.018 * string, 0.33


def _ripples(chords):
    """The backing of B: the chord broken into quavers."""
    for half, chord in enumerate(chords):
        notes = CHORDS[chord][1].split()
        for index, string in enumerate((0, 1, 2, 1)):
            yield harp(notes[string]), _quaver(4 * half + index), 0.36 if index % 2 else 0.45


def loop():
    bars = [(*bar, music_box, _strums) for bar in SECTION_A]
    bars += [(*bar, marimba, _ripples) for bar in SECTION_B]
    touch = random.Random(1)
    track = []
    for number, (harmony, line, lead, backing) in enumerate(bars):
        chords = harmony.split()
        for tone, at, gain in (*_melody(line, lead), *_bass_line(chords), *backing(chords)):
            # No player strikes two notes alike.
            mix(track, tone, number * BAR + at, gain * (0.85 + 0.15 * touch.random()))
    return wrap(high_pass(reverb(track, 1.6, 0.4), 25), len(bars) * BAR)
