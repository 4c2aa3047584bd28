"""Struck and plucked instruments, each a handful of decaying partials."""

import math
from functools import cache

from dsp import RATE, fade, mix, samples

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def pitch(note):
    """Gives the frequency of a note such as "A4" or "Bb3"."""
    key = 12 * int(note[-1]) + SEMITONES[note[0]] + ACCIDENTALS[note[1:-1]]
    return 440 * 2 ** ((key - 57) / 12)


def strike(hertz, partials, seconds, attack):
    """Sums partials, each given as (frequency ratio, amplitude, decay time in seconds)."""
    tone = []
    for ratio, amplitude, decay in partials:
        step = math.tau * hertz * ratio / RATE
        loss = -1 / (decay * RATE)
        wave = [math.sin(step * i) * math.exp(loss * i) for i in range(samples(seconds))]
        mix(tone, wave, gain=amplitude)
    return fade(tone, attack, seconds / 3)


@cache
def music_box(note):
    # The second partial is a little out of tune, which makes the tone shimmer.
    partials = ((1, 1, 0.6), (1.003, 0.2, 0.8), (2, 0.2, 0.3), (3, 0.07, 0.2), (6.3, 0.04, 0.04))
    return strike(pitch(note), partials, 2.4, 0.003)


@cache
def marimba(note):
    partials = ((1, 1, 0.3), (2, 0.08, 0.15), (4, 0.24, 0.06), (9.9, 0.03, 0.015))
    return strike(pitch(note), partials, 1.2, 0.003)


@cache
def harp(note):
    partials = [(n, math.sin(n * 0.9) / n**1.7, 0.55 / n**0.8) for n in range(1, 7)]
    return strike(pitch(note), partials, 1.5, 0.005)


@cache
def bass(note):
    # The overtones carry the line on speakers too small for the fundamental.
    partials = ((1, 1, 0.55), (2, 0.5, 0.35), (3, 0.2, 0.2), (4, 0.08, 0.12))
    return strike(pitch(note), partials, 1.3, 0.012)
