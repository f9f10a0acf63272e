"""Reads a score, whose notation art/README.md explains. Time is counted in steps: sixteenth notes."""

import re
import tomllib
from collections import defaultdict
from dataclasses import dataclass, replace
from itertools import cycle, islice

from .harmony import Chord, pitch

BAR = 16
TOKEN = re.compile(r"([A-G][#b]?\d|[13578a-fXPr~])(?::(\d+))?([.!]?)")
VELOCITIES = {"": 0.8, ".": 0.68, "!": 1.0}
STROKES = {"X": 1.0, "x": 0.72, "o": 0.36}


@dataclass
class Note:
    start: int
    length: float
    pitch: int
    velocity: float


@dataclass
class Player:
    voice: str
    level: float  # Decibels against the lead, measured while it plays.
    low: str = "G3"  # Chords and their degrees are built upwards from here.
    octave: int = 0
    pan: float = 0
    reverb: float = 0.15
    echo: float = 0
    duck: float = 0  # How far it gives way to the kick drum, 0 to 1.


def bars_of(line):
    """Splits a line at its bar lines; a bar that ends in *N stands N times."""
    bars = []
    for bar in line.split("|"):
        text, _, times = bar.partition("*")
        bars += [text.split()] * int(times or 1)
    return bars


def fill(bars, count):
    if count % len(bars):
        raise ValueError(f"{len(bars)} bars do not fill a section of {count}")
    return islice(cycle(bars), count)


def pitches_of(symbol, chord, low, transpose):
    if symbol == "r":
        return []
    if symbol == "X":
        return chord.voicing(low)
    if symbol == "P":
        return [chord.degree(number, low) for number in (1, 5, 8)]
    if symbol.isdigit():
        return [chord.degree(int(symbol), low)]
    if symbol.islower():
        octave, index = divmod(ord(symbol) - ord("a"), len(chord.tones))
        return [chord.voicing(low)[index] + 12 * octave]
    return [pitch(symbol) + transpose]


class Score:
    def __init__(self, path):
        source = tomllib.loads(path.read_text())
        self.step = 15 / source["tempo"]  # Seconds.
        self.kit = source["kit"]
        self.players = {name: Player(**settings) for name, settings in source["players"].items()}
        self.chords = []  # One for each step.
        self.notes = defaultdict(list)  # By player.
        self.strokes = defaultdict(list)  # (step, velocity) by drum.
        self._phrases = source.get("phrases", {})
        self._beats = tomllib.loads((path.parent.parent / "beats.toml").read_text())
        self._sections = source["sections"]
        for name in source["form"].split():
            try:
                self._add_section(self._section(name))
            except (KeyError, ValueError) as error:
                raise SystemExit(f"{path}: section {name}: {error}") from error

    @property
    def seconds(self):
        return len(self.chords) * self.step

    def _section(self, name):
        own = dict(self._sections[name])
        return (self._section(own.pop("like")) if "like" in own else {}) | own

    def _bars(self, line):
        return bars_of(re.sub(r"\$(\w+)", lambda match: self._phrases[match[1]], line))

    def _add_section(self, section):
        start = len(self.chords)
        transpose = section.pop("transpose", 0)
        bars = self._bars(section.pop("chords"))
        for bar in bars:
            self.chords += [Chord.parse(bar[step * len(bar) // BAR], transpose) for step in range(BAR)]
        self._add_drums(fill(self._bars(section.pop("drums")), len(bars)), start)

        for name, line in section.items():
            if line:
                written = section[line[1:]] if line[0] in "=_" else line
                player = self.players[name]
                for note in self._read(fill(self._bars(written), len(bars)), start, pitch(player.low), transpose):
                    sounding = self.chords[note.start].under(note.pitch) if line[0] == "_" else note.pitch
                    self.notes[name].append(replace(note, pitch=sounding + 12 * player.octave))

    def _add_drums(self, bars, start):
        for number, beats in enumerate(bars):
            for beat in beats:
                for drum, row in self._beats[beat].items():
                    if len(row) != BAR:
                        raise ValueError(f"{drum} of beat {beat} has {len(row)} steps")
                    steps = enumerate(row, start + number * BAR)
                    self.strokes[drum] += [(step, STROKES[mark]) for step, mark in steps if mark != "."]

    def _read(self, bars, step, low, transpose):
        notes, sounding, length = [], [], 2
        for bar in bars:
            bar_start = step
            for token in bar:
                if not (match := TOKEN.fullmatch(token)):
                    raise ValueError(f'cannot read "{token}"')
                symbol, written_length, mark = match.groups()
                length = int(written_length or length)
                if step + length > bar_start + BAR:
                    raise ValueError(f'the bar "{" ".join(bar)}" is too long')
                if symbol == "~":
                    for note in sounding:
                        note.length += length
                else:
                    for start, steps in self._spans(step, length, follow_chords=symbol in "XP1"):
                        held = steps * (0.5 if mark == "." else 1)
                        pitches = pitches_of(symbol, self.chords[start], low, transpose)
                        sounding = [Note(start, held, each, VELOCITIES[mark]) for each in pitches]
                        notes += sounding
                step += length
            if step != bar_start + BAR:
                raise ValueError(f'the bar "{" ".join(bar)}" is too short')
        return notes

    def _spans(self, start, length, follow_chords):
        """The (start, length) of a note, which is struck again at each change of chord if it follows them."""
        if not follow_chords:
            return [(start, length)]
        end = start + length
        changes = [step for step in range(start + 1, end) if self.chords[step] != self.chords[step - 1]]
        return [(begin, until - begin) for begin, until in zip([start, *changes], [*changes, end])]
