"""Mixing, filtering and levelling of mono signals, which are plain lists of floats."""

import math

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def silence(seconds):
    return [0.0] * samples(seconds)


def mix(track, sound, at=0.0, gain=1.0):
    """Adds a sound to a track at a time in seconds, lengthening the track if need be."""
    start = samples(at)
    end = start + len(sound)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = [old + gain * new for old, new in zip(track[start:end], sound)]


def fade(sound, rise, fall):
    """Eases both ends to zero, so that the sound neither starts nor stops with a click."""
    faded = list(sound)
    for length, first, step in ((samples(rise), 0, 1), (samples(fall), -1, -1)):
        for i in range(length):
            faded[first + step * i] *= math.sin(math.pi / 2 * i / length) ** 2
    return faded


def low_pass(sound, hertz):
    pull = 1 - math.exp(-math.tau * hertz / RATE)
    level = 0.0
    return [level := level + pull * (value - level) for value in sound]


def high_pass(sound, hertz):
    return [value - low for value, low in zip(sound, low_pass(sound, hertz))]


def band_pass(sound, centre_at, width):
    """A state-variable filter whose centre in hertz is a function of the progress from 0 to 1."""
    low = band = 0.0
    filtered = []
    for i, value in enumerate(sound):
        tuning = 2 * math.sin(math.pi * centre_at(i / len(sound)) / RATE)
        low += tuning * band
        band += tuning * (value - low - width * band)
        filtered.append(band)
    return filtered


def _comb(sound, delay, seconds):
    feedback = 0.001 ** (delay / RATE / seconds)
    echoes = [0.0] * len(sound)
    damped = 0.0
    for i in range(delay, len(sound)):
        damped += 0.55 * (echoes[i - delay] - damped)
        echoes[i] = sound[i - delay] + feedback * damped
    return echoes


def _all_pass(sound, delay):
    smeared = [-0.6 * value for value in sound]
    for i in range(delay, len(sound)):
        smeared[i] += sound[i - delay] + 0.6 * smeared[i - delay]
    return smeared


def reverb(sound, seconds, amount):
    """Puts the sound in a small room. The result is longer by the room's decay time."""
    dry = sound + silence(seconds)
    # Bass is kept out of the room, where it would boom.
    sent = high_pass(dry, 300)
    combs = [_comb(sent, delay, seconds) for delay in (1087, 1283, 1451, 1609, 1801, 1973)]
    wet = [sum(echoes) / len(combs) for echoes in zip(*combs)]
    for delay in (541, 331, 127):
        wet = _all_pass(wet, delay)
    mix(dry, wet, gain=amount)
    return dry


def wrap(sound, seconds):
    """Folds whatever rings on after the given length back onto the start, making a loop."""
    length = samples(seconds)
    loop = sound[:length]
    mix(loop, sound[length:])
    return loop


def level(sound, decibels):
    """Scales the sound so that its loudest tenth of a second has the given RMS level in dBFS."""
    window = samples(0.1)
    energy = max(
        sum(value * value for value in sound[start : start + window])
        for start in range(0, len(sound), window // 10)
    )
    gain = 10 ** (decibels / 20) / math.sqrt(energy / window)
    return [gain * value for value in sound]
