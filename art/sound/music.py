"""Performs and mixes the scores. The game repeats every piece, so what rings past the end is heard at the start."""

from pathlib import Path

import numpy as np

from . import drums, sampler, synth
from .dsp import RATE, add, clock, convolve, equalise, gain, loudness, room, samples
from .ogg import write_ogg
from .score import Score

SCORES = Path(__file__).parent / "scores"
LOUDNESS = -15
CEILING = gain(-2.5)
DRUM_LEVEL = 2
TAIL = 4
BASS_TONE = {20: -24, 45: 0, 4000: 0, 10000: -12}
UPPER_TONE = {50: -30, 190: 0}  # Leaves the bottom to the bass and the kick drum.
AMPLIFIER_TONE = {50: -24, 130: 0, 350: 1, 900: 4, 2500: 0, 4500: -4, 9000: -18}
TONES = dict.fromkeys(("finger_bass", "picked_bass", "slap_bass", "synth_bass"), BASS_TONE) | {
    "overdriven_guitar": AMPLIFIER_TONE,
    "distorted_guitar": AMPLIFIER_TONE,
}
SINGING_VOICES = {"overdriven_guitar", "saxophone", "trumpet"}


def blank(score):
    return np.zeros((samples(score.seconds + TAIL), 2))


def wrap(signal, score):
    length = samples(score.seconds)
    loop = np.zeros((length, 2))
    add(loop, signal[:length], 0)
    add(loop, signal[length:], 0)
    return loop


def perform(score, name, random):
    voice = score.players[name].voice
    notes = [
        (note.start * score.step, (note.length - 0.12) * score.step, note.pitch, note.velocity)
        for note in score.notes[name]
    ]
    if voice in synth.PATCHES:
        signal = blank(score)
        for start, seconds, pitch, velocity in notes:
            add(signal, velocity * synth.note(synth.PATCHES[voice], pitch, seconds), start)
    else:
        human = [
            (start + random.uniform(0, 0.006), seconds, pitch, velocity * random.uniform(0.92, 1))
            for start, seconds, pitch, velocity in notes
        ]
        signal = sampler.play(sampler.PROGRAMS[voice], human, vibrato=voice in SINGING_VOICES)
    return wrap(signal, score)


def loudness_while_playing(signal, score, name):
    beats = {int(step) // 4 for note in score.notes[name] for step in np.arange(note.start, note.start + note.length)}
    return loudness(signal) - 10 * np.log10(4 * len(beats) / len(score.chords))


def kick_pulse(score):
    """Rises to one at each stroke of the kick drum and falls back within an eighth note or so."""
    pulse = blank(score)
    time = clock(3 * score.step)
    shape = np.minimum(time / 0.006, 1) * (0.5 + 0.5 * np.cos(np.pi * time / time[-1]))
    for step, _ in score.strokes["kick"]:
        add(pulse, shape[:, None], step * score.step)
    return np.minimum(wrap(pulse, score), 1)


def player_track(score, name, pulse, random):
    player = score.players[name]
    signal = equalise(perform(score, name, random), TONES.get(player.voice, UPPER_TONE))
    signal *= (1 - player.duck * pulse) * np.sqrt((1 - player.pan, 1 + player.pan))
    return signal * gain(player.level - loudness_while_playing(signal, score, name))


def drum_tracks(score, random):
    """The drums, and what they send to the reverb."""
    dry, send = blank(score), blank(score)
    for drum, strokes in score.strokes.items():
        for step, velocity in strokes:
            sound = drums.kit(score.kit)[drum] * velocity * gain(DRUM_LEVEL + random.uniform(-0.7, 0.7))
            add(dry, sound, step * score.step)
            add(send, sound * drums.DRUMS[drum][-1], step * score.step)
    return wrap(dry, score), wrap(send, score)


def echoes(signal, score):
    """Repeats a dotted eighth apart, on alternate sides."""
    mono = equalise(signal.mean(axis=1), {200: -12, 500: 0, 2500: 0, 8000: -15})
    sides = ((1, 0.2), (0.2, 1))
    return sum(np.outer(np.roll(mono, samples(3 * score.step * (n + 1))), sides[n % 2]) * 0.55**n for n in range(4))


def limit(signal):
    """Turns the level down smoothly around every peak that would pass the ceiling."""
    block, reach = 64, 6
    starts = np.arange(0, len(signal), block)
    needed = CEILING / np.maximum(np.maximum.reduceat(np.abs(signal).max(axis=1), starts), CEILING)
    held = np.min([np.roll(needed, shift) for shift in range(-reach - 1, 3 * reach)], axis=0)
    smooth = np.mean([np.roll(held, shift) for shift in range(-reach, reach + 1)], axis=0)
    return signal * np.interp(np.arange(len(signal)), starts, smooth, period=len(signal))[:, None]


def mix(score):
    random = np.random.default_rng(1)
    total, reverb_send = drum_tracks(score, random)
    echo_send = np.zeros_like(total)
    pulse = kick_pulse(score)
    for name, player in score.players.items():
        track = player_track(score, name, pulse, random)
        total += track
        reverb_send += player.reverb * track
        echo_send += player.echo * track
    hall = np.column_stack([room(random, 1.9), room(random, 1.9)])
    total += echoes(echo_send, score) + convolve(reverb_send, hall)
    total = equalise(total, {18: -24, 35: 0, 2500: 0, 7000: 2, 14000: 2, RATE / 2: -6})
    return limit(total * gain(LOUDNESS - loudness(total)))


def build_piece(path, folder):
    # Begun just ahead of the first beat, so that the joint does not cut through its attack.
    write_ogg(folder / f"{path.stem}.ogg", np.roll(mix(Score(path)), samples(0.004), axis=0), quality=3)
