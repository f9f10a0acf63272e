"""The team colours, and the colours of bare materials."""

from typing import NamedTuple

RUBBER = "#24252c"
CARBON = "#1b1d27"
ENGINE = "#3c404d"
ALLOY = "#8d96a8"
CHROME = "#d9e0ea"
GOLD = "#f5b52a"
WHITE = "#f7f7fa"


class Livery(NamedTuple):
    main: str
    second: str
    accent: str
    rims: str
    suit: str
    trim: str
    helmet: str


HERO = Livery("#f5202e", WHITE, "#ffc81e", GOLD, suit=WHITE, trim="#f5202e", helmet="#ffc81e")

RIVALS = {
    "Cobalt": Livery("#1766ff", WHITE, "#3fe0ff", CHROME, suit="#1766ff", trim=WHITE, helmet=WHITE),
    "Viper": Livery("#62e01c", CARBON, WHITE, "#62e01c", suit="#62e01c", trim=CARBON, helmet="#c4ff3a"),
    "Hornet": Livery("#ffd21a", CARBON, WHITE, "#ffd21a", suit="#ffd21a", trim=CARBON, helmet="#30333f"),
    "Orchid": Livery("#9a35f2", "#ff5fc4", WHITE, CHROME, suit="#9a35f2", trim="#ffb8e6", helmet="#ff5fc4"),
    "Lagoon": Livery("#10d2c4", WHITE, "#ff7a2a", WHITE, suit="#10d2c4", trim="#123a5e", helmet=WHITE),
    "Ember": Livery("#ff7514", "#1c2c6b", WHITE, "#ff7514", suit="#ff7514", trim="#1c2c6b", helmet="#2f55d8"),
}
