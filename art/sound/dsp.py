"""Signal helpers. A signal is an array of samples at RATE, with a second axis of two channels for stereo.

Filters work on the spectrum of the whole signal and so treat it as a circle: what loops before still loops after.
"""

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (np.asarray(decibels) / 20)


def hertz(midi_note):
    return 440 * 2 ** ((midi_note - 69) / 12)


def unit(signal):
    """Scaled to a root mean square of one."""
    return signal / np.sqrt(np.mean(signal**2))


def response(frequencies, curve):
    """The gains of a curve {hertz: decibels}, which is straight between its points on a scale of octaves."""
    return gain(np.interp(np.log(np.maximum(frequencies, 1e-3)), np.log(list(curve)), list(curve.values())))


def equalise(signal, curve):
    gains = response(np.fft.rfftfreq(len(signal), 1 / RATE), curve)
    gains[0] = 0
    return np.fft.irfft(np.fft.rfft(signal.T) * gains, len(signal)).T


def noise(random, seconds, curve):
    return unit(equalise(random.standard_normal(samples(seconds)), curve))


def wander(random, seconds, speed):
    """A smooth random movement about zero that turns at most about `speed` times a second."""
    return noise(random, seconds, {speed: 0, 2 * speed: -30, 8 * speed: -160})


def phase_of(frequencies):
    """The running angle of a tone whose frequency changes from sample to sample."""
    return TAU * np.cumsum(frequencies) / RATE


def looped_phase(frequencies):
    """As phase_of, retuned a little so that it ends on a whole turn."""
    phase = phase_of(frequencies)
    return phase * round(phase[-1] / TAU) * TAU / phase[-1]


def strike(time, decay, attack=0.001):
    """The envelope of something that is hit at time zero and dies away."""
    return np.clip(time / attack, 0, 1) * np.exp(-np.maximum(time, 0) / decay)


def hold(time, length, attack=0.005, release=0.03):
    return np.clip(time / attack, 0, 1) * np.clip((length - time) / release, 0, 1)


def add(target, sound, seconds):
    """Mixes a sound into the target at that time; what does not fit is dropped."""
    start = samples(seconds)
    room = target[start : start + len(sound)]
    room += sound[: len(room)]


def convolve(signal, impulse):
    """Circular, so a tail that passes the end comes in again at the start."""
    return np.fft.irfft(np.fft.rfft(signal.T) * np.fft.rfft(impulse.T, len(signal)), len(signal)).T


def room(random, decay):
    """The impulse response of a space whose echoes fall by 60 dB in `decay` seconds, the high ones sooner."""
    time = clock(decay) - 0.015
    dark = noise(random, decay, {100: -24, 300: 0, 2000: -2, 6000: -24}) * strike(time, decay / 7, 0.01)
    bright = noise(random, decay, {1000: -24, 4000: 0, 12000: -12}) * strike(time, decay / 13, 0.01)
    impulse = dark + 0.6 * bright
    return impulse / np.sqrt(np.sum(impulse**2))


def reverberate(random, signal, decay, amount):
    padded = np.append(signal, np.zeros(samples(decay)))
    return padded + amount * convolve(padded, room(random, decay))


def loudness(signal):
    """The mean level in decibels, as the ear hears it (close to ungated LUFS). Mono counts as both channels."""
    weighted = equalise(signal, {10: -24, 20: -13.3, 40: -5.6, 100: -1.1, 500: 0, 1000: 0.7, 2000: 3.1, 4000: 4})
    return 10 * np.log10(2 * np.mean(weighted**2) + 1e-20) - 0.691
