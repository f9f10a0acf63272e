"""Plays notes on the instruments of the General MIDI sound font, through FluidSynth."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from .dsp import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
PROGRAMS = {
    "piano": 0,
    "electric_piano": 4,
    "vibraphone": 11,
    "organ": 18,
    "steel_guitar": 25,
    "clean_guitar": 27,
    "overdriven_guitar": 29,
    "distorted_guitar": 30,
    "finger_bass": 33,
    "picked_bass": 34,
    "slap_bass": 36,
    "strings": 48,
    "trumpet": 56,
    "brass": 61,
    "saxophone": 65,
    "steel_drums": 114,
}
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
MODULATION = 1
TICKS_PER_SECOND = 2000
TAIL = 3


def variable_length(number):
    groups = [number & 127]
    while number := number >> 7:
        groups.insert(0, number & 127 | 128)
    return bytes(groups)


def midi_file(events):
    track, now = bytearray(), 0
    for tick, message in sorted((round(seconds * TICKS_PER_SECOND), message) for seconds, message in events):
        track += variable_length(tick - now) + bytes(message)
        now = tick
    track += b"\x00\xff\x2f\x00"
    # Without a tempo event a quarter note lasts half a second.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_SECOND // 2, b"MTrk", len(track)) + track


def play(program, notes, channel=0, vibrato=False):
    """Renders (start, seconds, pitch, velocity) notes in stereo, without effects."""
    events = [(0, (PROGRAM | channel, program))]
    for start, seconds, pitch, velocity in notes:
        start += 1 / TICKS_PER_SECOND  # After the change of program.
        events.append((start, (NOTE_ON | channel, pitch, round(30 + 92 * velocity))))
        events.append((start + seconds, (NOTE_OFF | channel, pitch, 0)))
        if vibrato:
            swell = [(delay, depth) for delay, depth in ((0, 0), (0.22, 20), (0.32, 40), (0.45, 60)) if delay < seconds]
            events += [(start + delay, (CONTROL | channel, MODULATION, depth)) for delay, depth in swell]
    events.append((max(seconds for seconds, _ in events) + TAIL, (CONTROL | channel, MODULATION, 0)))

    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "in.mid"), Path(folder, "out.raw")
        midi.write_bytes(midi_file(events))
        options = f"-niq -R 0 -C 0 -r {RATE} -T raw -O float -o synth.dynamic-sample-loading=1".split()
        subprocess.run(["fluidsynth", *options, "-F", raw, SOUND_FONT, midi], check=True, capture_output=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
