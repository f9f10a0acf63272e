"""Writes Ogg Vorbis files, and checks what a player will hear by decoding them again."""

import subprocess

import numpy as np

from .dsp import RATE, loudness


def decode(path, channels):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], check=True, stdout=subprocess.PIPE).stdout
    signal = np.frombuffer(raw, "<i2") / 32768
    return signal if channels == 1 else signal.reshape(-1, channels)


def clicks_at_joint(signal):
    """Whether the waveform bends more sharply where its end meets its start than anywhere close by."""
    reach = 2000
    bends = np.abs(np.diff(np.concatenate([signal[-reach:], signal[:reach]]), 2, axis=0))
    joint = [reach - 2, reach - 1]
    return bends[joint].max() > max(np.delete(bends, joint, axis=0).max(), 0.002)


def write_ogg(path, signal, quality):
    """One-shots begin and end in silence, so the test for a click at the joint holds for every file."""
    channels = signal.ndim
    path.parent.mkdir(parents=True, exist_ok=True)
    raw = np.round(np.clip(signal, -1, 1) * 32767).astype("<i2").tobytes()
    options = ["--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}", f"--quality={quality}", "--serial=1"]
    subprocess.run(["oggenc", *options, "-o", path, "-"], input=raw, check=True)

    heard = decode(path, channels)
    peak = np.abs(heard).max()
    print(f"  {path.name:20}{len(heard) / RATE:6.1f} s  peak {peak:.2f}  {loudness(heard):5.1f} LUFS")
    if peak > 0.99:
        raise SystemExit(f"{path}: clips")
    if clicks_at_joint(heard):
        raise SystemExit(f"{path}: clicks where its end meets its start")
