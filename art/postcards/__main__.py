"""Photographs the game: each track for the tracks menu, with its map drawn on, and the pictures of the README.

It needs velzar-drive, which ./check builds.
"""

import base64
import io

import numpy as np
from PIL import Image

from kit import DATA
from scenery.textures import write_png
from scenery.tracks import canyon, city, coast, mountain

from .camera import GAME, HIDE_HUD, SADDLE, photograph, race, reach

WIDTH, HEIGHT = 512, 256
MAP_CENTRE, MAP_SIZE = (72, 186), 92
README_SIZE = (1280, 720)

PACK = ((-2.3, 5), (2.8, 4), (-3.4, -9), (2, 13), (0, -12))
FURTHER_ON = ((-2.3, 7), (3.2, 8), (-2.5, -6), (1.8, 15), (2, -7))
BESIDE_THE_BIKE = (
    f"set {GAME}.targetCameraOffset -1.6,0,-2.1",
    f"set {GAME}.targetCameraInclination -1",
    f"set {GAME}.targetCameraTransitionTime 0.2",
)

# Each track with the slide at which its picture is taken.
MENU_VIEWS = ((coast, 6860), (canyon, 880), (mountain, 2140), (city, 790))
README_VIEWS = {
    "title": [reach(680), *BESIDE_THE_BIKE, reach(712)],
    "coast": race("coast", 6440, PACK),
    "canyon": race("canyon", 4840, PACK, nitro=True),
    "mountain": race("mountain", 2140, PACK),
    "city": race("city", 790, FURTHER_ON, SADDLE),
}


def route_map(route):
    points = route.walk()[0][::12, [0, 2]] * (1, -1)
    low, high = points.min(axis=0), points.max(axis=0)
    points = (points - (low + high) / 2) * MAP_SIZE / np.max(high - low) + MAP_CENTRE
    outline = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    line = f'<polyline points="{outline}" fill="none" stroke-linejoin="round" stroke-linecap="round"'
    start = f'<circle cx="{points[0, 0]:.1f}" cy="{points[0, 1]:.1f}" r="6" fill="#ffd21f" stroke="#14102a" stroke-width="3"/>'
    return f'{line} stroke="#14102a" stroke-width="10"/>{line} stroke="#ffffff" stroke-width="4"/>{start}'


def write_menu_picture(track, slide):
    png = photograph([*race(track.name, slide, PACK), HIDE_HUD], 3 * WIDTH, 3 * HEIGHT)
    size = f'width="{WIDTH}" height="{HEIGHT}"'
    picture = f'<image {size} href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{picture}{route_map(track.route)}</svg>'
    write_png(DATA / f"textures/ui/menu_{track.name}.png", svg)


def write_readme_picture(name, script):
    png = photograph([*script, f"set {GAME}.notification.active false"], *(2 * side for side in README_SIZE))
    picture = Image.open(io.BytesIO(png)).convert("RGB").resize(README_SIZE, Image.LANCZOS)
    picture.save(DATA.parent / f"docs/pictures/{name}.jpg", quality=85, optimize=True)


def main():
    for design, slide in MENU_VIEWS:
        write_menu_picture(design(), slide)
    for name, script in README_VIEWS.items():
        write_readme_picture(name, script)


main()
