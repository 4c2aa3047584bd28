"""The short sounds of buttons, parts and screens."""

import math
import random

from dsp import RATE, band_pass, fade, high_pass, low_pass, mix, reverb, samples, silence
from instruments import bass, harp, marimba, music_box, pitch, strike


def _noise(seconds, seed):
    source = random.Random(seed)
    return [2 * source.random() - 1 for _ in range(samples(seconds))]


def _finish(sound, seconds):
    """Takes out any offset and lets the sound die away within the given length."""
    padded = high_pass(sound + silence(seconds), 40)
    return fade(padded[: samples(seconds)], 0.001, seconds / 3)


def click():
    """A knock on a small wood block."""
    partials = ((1, 1, 0.022), (0.5, 0.4, 0.018), (2.4, 0.3, 0.008))
    return _finish(strike(pitch("F5"), partials, 0.12, 0.002), 0.12)


def tick():
    """Higher and drier than the click."""
    partials = ((1, 1, 0.014), (1.5, 0.3, 0.008), (2.7, 0.15, 0.004))
    return _finish(strike(pitch("C6"), partials, 0.08, 0.0015), 0.08)


def pop():
    """A bubble: a round tone that slides up an octave as it dies."""
    bubble = []
    phase = 0.0
    for i in range(samples(0.18)):
        time = i / RATE
        phase += math.tau * pitch("C5") * (1 - 0.5 * math.exp(-time / 0.02)) / RATE
        bubble.append((math.sin(phase) + 0.15 * math.sin(2 * phase)) * math.exp(-time / 0.035))
    return _finish(fade(bubble, 0.006, 0), 0.18)


def swish():
    air = band_pass(_noise(0.24, 1), lambda progress: 600 * 4**progress, 0.6)
    return _finish(fade(low_pass(air, 3000), 0.09, 0.15), 0.24)


def _snap(hertz, seed):
    hiss = band_pass(_noise(0.09, seed), lambda _: hertz, 0.8)
    snap = [value * math.exp(-i / samples(0.018)) for i, value in enumerate(hiss)]
    mix(snap, strike(hertz / 6, ((1, 1, 0.014), (2.3, 0.6, 0.008)), 0.09, 0.001), gain=0.4)
    # Rounding off the spikes gives the snap body without a high peak.
    rounded = [math.tanh(4 * value) / 4 for value in snap]
    return fade(low_pass(rounded, 6000), 0.001, 0.03)


def shutter():
    """The blades open, the spring whirs, the blades close."""
    track = _snap(3000, 2)
    mix(track, fade(band_pass(_noise(0.09, 3), lambda _: 1500, 0.4), 0.03, 0.04), 0.02, 0.15)
    mix(track, _snap(2100, 4), 0.105, 1.1)
    return _finish(track, 0.24)


def chime():
    track = []
    for at, note, gain in ((0.0, "A5", 0.8), (0.1, "C6", 0.8), (0.2, "F6", 1.0)):
        mix(track, music_box(note), at, gain)
    return _finish(reverb(track, 0.9, 0.3), 1.3)


def fanfare():
    """A run up to a bright chord, in the music's key so that the two can sound together."""
    track = []
    for start, run in ((0.0, "C5 F5 A5 C6"), (0.5, "Bb5 D6 E6")):
        for step, note in enumerate(run.split()):
            mix(track, marimba(note), start + 0.1 * step, 0.8)
    chords = ((0.0, "F3", "A3 C4"), (0.5, "C3", "G4 Bb4"), (0.9, "F2", "F4 A4 C5 F5"))
    for at, root, chord in chords:
        mix(track, bass(root), at, 0.35)
        for string, note in enumerate(chord.split()):
            mix(track, harp(note), at + 0.015 * string, 0.5)
    sparkle = ((0.9, "F6", 0.9), (1.15, "A6", 0.25), (1.25, "C7", 0.2), (1.35, "F7", 0.12))
    for at, note, gain in sparkle:
        mix(track, music_box(note), at, gain)
    return _finish(reverb(track, 1.2, 0.35), 2.5)
