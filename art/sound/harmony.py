"""Note names and chord symbols. A pitch is a MIDI note number: C4 is 60."""

import re
from dataclasses import dataclass

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "sus4": (0, 5, 7),
    "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "7sus4": (0, 5, 7, 10),
}


def pitch_class(name):
    return (LETTERS[name[0]] + name.count("#") - name.count("b")) % 12


def pitch(name):
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def at_or_above(low, tone):
    return low + (tone - low) % 12


@dataclass(frozen=True)
class Chord:
    tones: tuple  # Pitch classes: root, third, fifth and perhaps one more.
    bass: int

    @staticmethod
    def parse(symbol, transpose):
        match = re.fullmatch(r"([A-G][#b]?)([^/]*)(?:/([A-G][#b]?))?", symbol)
        if not match or match[2] not in QUALITIES:
            raise ValueError(f'unknown chord "{symbol}"')
        root, quality, bass = match.groups()
        tones = tuple((pitch_class(root) + transpose + interval) % 12 for interval in QUALITIES[quality])
        return Chord(tones, (pitch_class(bass or root) + transpose) % 12)

    def voicing(self, low):
        """The lowest close position from `low` upwards in which no two notes rub by a semitone."""
        while True:
            notes = sorted(at_or_above(low, tone) for tone in self.tones)
            if all(upper - lower > 1 for lower, upper in zip(notes, notes[1:])):
                return notes
            low += 1

    def degree(self, number, low):
        bass = at_or_above(low, self.bass)
        if number in (1, 8):
            return bass + 12 * (number == 8)
        return at_or_above(bass, self.tones[min(number // 2, len(self.tones) - 1)])

    def under(self, note):
        """A second voice: the nearest note of the triad that is at least a third lower, and no tritone."""
        return next(note - gap for gap in (3, 4, 5, 7, 8, 9, 12) if (note - gap) % 12 in self.tones[:3] or gap == 12)
