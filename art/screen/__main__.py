"""Renders the drawings: ui/ and effects/ to the folders of those names in data/textures/, and the icon."""

import io
import subprocess
from pathlib import Path

import numpy as np
from PIL import Image, ImageFilter

from kit import DATA

HERE = Path(__file__).parent
TEXTURES = DATA / "textures"


def bleed(picture):
    """Gives clear pixels the colour of their neighbours, or filtering would draw a dark fringe along every edge."""
    pixels = np.array(picture)
    alpha = pixels[..., 3:]
    solid = Image.fromarray(np.where(alpha > 0, pixels[..., :3], 0).astype(np.uint8))
    spread = np.array(solid.filter(ImageFilter.MaxFilter(9)))
    return Image.fromarray(np.dstack([np.where(alpha > 0, pixels[..., :3], spread), alpha]))


def render(source, target):
    png = subprocess.run(["rsvg-convert", source], check=True, stdout=subprocess.PIPE).stdout
    target.parent.mkdir(parents=True, exist_ok=True)
    bleed(Image.open(io.BytesIO(png)).convert("RGBA")).save(target, optimize=True)


for folder in ("ui", "effects"):
    for drawing in sorted((HERE / folder).glob("*.svg")):
        render(drawing, TEXTURES / folder / f"{drawing.stem}.png")
render(DATA.parent / "packaging/velzar.svg", TEXTURES / "icon.png")
