"""Makes data/sounds/ and data/music/. Arguments, if any, choose among "effects" and the names of the scores."""

import sys

from kit import DATA

from .effects import build_effects
from .music import SCORES, build_piece

scores = {path.stem: path for path in sorted(SCORES.glob("*.toml"))}
for name in sys.argv[1:] or ["effects", *scores]:
    if name == "effects":
        build_effects(DATA / "sounds")
    elif name in scores:
        build_piece(scores[name], DATA / "music")
    else:
        raise SystemExit(f'no score "{name}"; there are: {" ".join(scores)}')
