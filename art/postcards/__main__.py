"""Photographs each track in the game for the tracks menu, and draws its map on the picture.

It needs velzar-drive, which ./check builds.
"""

import base64
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

from kit import DATA
from scenery.textures import write_png
from scenery.tracks import canyon, city, coast, mountain

DRIVE = DATA.parent / "build/release/velzar-drive"
WIDTH, HEIGHT = 512, 256
MAP_CENTRE, MAP_SIZE = (72, 186), 92

# In the order of the menu, each with the slide at which its picture is taken.
VIEWS = ((coast, 7010), (canyon, 1470), (mountain, 2130), (city, 600))

SCRIPT = """\
until VEdevodovGameController.backgroundTimeVisible <= 0 within 900
wait 30
tap Return
wait 200
{choice}
tap Return
wait 100
autopilot on
until VEdevodovGameController.playerActor.position.z >= {slide} within 20000
set CanvasScaler.active false
screenshot {file}
"""


def photograph(entry, slide):
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "view.png"
        script = SCRIPT.format(choice="tap Down\nwait 20\n" * entry, slide=slide, file=file)
        size = f"{3 * WIDTH}x{3 * HEIGHT}"
        run = subprocess.run([DRIVE, "--data", DATA, "--size", size, "-"], input=script, text=True, capture_output=True)
        if run.returncode:
            sys.exit(run.stderr[-2000:])
        return file.read_bytes()


def route_map(route):
    points = route.walk()[0][::12, [0, 2]] * (1, -1)
    low, high = points.min(axis=0), points.max(axis=0)
    points = (points - (low + high) / 2) * MAP_SIZE / np.max(high - low) + MAP_CENTRE
    outline = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    line = f'<polyline points="{outline}" fill="none" stroke-linejoin="round" stroke-linecap="round"'
    start = f'<circle cx="{points[0, 0]:.1f}" cy="{points[0, 1]:.1f}" r="6" fill="#ffd21f" stroke="#14102a" stroke-width="3"/>'
    return f'{line} stroke="#14102a" stroke-width="10"/>{line} stroke="#ffffff" stroke-width="4"/>{start}'


def main():
    if not DRIVE.exists():
        sys.exit(f"postcards: {DRIVE} is missing; run ./check first")
    size = f'width="{WIDTH}" height="{HEIGHT}"'
    for entry, (design, slide) in enumerate(VIEWS):
        track = design()
        picture = f'<image {size} href="data:image/png;base64,{base64.b64encode(photograph(entry, slide)).decode()}"/>'
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{picture}{route_map(track.route)}</svg>'
        write_png(DATA / f"textures/ui/menu_{track.name}.png", svg)


main()
