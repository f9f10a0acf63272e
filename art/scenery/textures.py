"""The tiling pictures: floors, water, lit windows and the sun. All are drawn as SVG."""

import random
import subprocess

from kit import mix

SIZE = 256


def write_png(path, svg):
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "--output", path], input=svg.encode(), check=True)


def _hex(color):
    return "#" + bytes(round(channel * 255) for channel in color[:3]).hex()


def _picture(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}">{body}</svg>'


def _tiled(ground, body):
    """Draws the body nine times, so that whatever leaves the picture on one side comes in on the other."""
    copies = (f'<g transform="translate({x} {y})">{body}</g>' for x in (-SIZE, 0, SIZE) for y in (-SIZE, 0, SIZE))
    return _picture(f'<rect width="{SIZE}" height="{SIZE}" fill="{ground}"/>' + "".join(copies))


def _facets(dark, light, chance, cells=7, seam=None):
    step = SIZE / cells
    nudges = [[(chance.uniform(-0.35, 0.35), chance.uniform(-0.35, 0.35)) for _ in range(cells)] for _ in range(cells)]

    def corner(i, j):
        dx, dy = nudges[i % cells][j % cells]
        return f"{(i + dx) * step:.1f},{(j + dy) * step:.1f}"

    def triangle(*corners):
        color = _hex(mix(dark, light, chance.random()))
        outline = f'stroke="{seam or color}" stroke-width="{1.6 if seam else 1}"'
        return f'<polygon points="{" ".join(corner(*c) for c in corners)}" fill="{color}" {outline}/>'

    spots = [(i, j) for i in range(cells) for j in range(cells)]
    return "".join(
        triangle((i, j), (i + 1, j), (i + 1, j + 1)) + triangle((i, j), (i, j + 1), (i + 1, j + 1)) for i, j in spots
    )


def _specks(colors, count, radius, chance):
    def speck():
        place = f'cx="{chance.uniform(0, SIZE):.1f}" cy="{chance.uniform(0, SIZE):.1f}"'
        return f'<circle {place} r="{radius * chance.uniform(0.6, 1.3):.1f}" fill="{chance.choice(colors)}"/>'

    return "".join(speck() for _ in range(count))


def _floor(dark, light, specks=(), count=0, radius=2, cells=7, seam=None):
    chance = random.Random(dark)
    return _tiled(dark, _facets(dark, light, chance, cells, seam) + _specks(specks, count, radius, chance))


# In the order of the controller's floorAlternativeTextures.
FLOORS = {
    "clover": _floor("#58b82c", "#96dc40", ("#ffb0d4", "#ffffff"), 150, 1.6),
    "poppies": _floor("#5cb02c", "#8ed03a", ("#f0263c", "#f0263c", "#ffd21f"), 420, 2.8),
    "lawn": _floor("#3fae2e", "#74d43c", ("#ffffff", "#ffe23a"), 70, 1.5),
    "dry_grass": _floor("#9cb832", "#d8d24a", ("#f2542d", "#7aa02a"), 110, 1.8),
    "red_earth": _floor("#c2502a", "#e67c3c", ("#8f3620", "#f0a060"), 90, 1.8),
    "sand": _floor("#dc9c4c", "#f0c070", ("#c98540",), 60, 1.6),
    "salt": _floor("#dccfc0", "#f0e8e0", cells=9, seam="#c2a888"),
    "forest": _floor("#2a7a34", "#55a83a", ("#8a6a2e", "#d8e86a"), 80, 1.8),
    "scree": _floor("#6c9c44", "#b8bc54", ("#77747e", "#e8ecf4"), 130, 2.6),
    "snow": _floor("#a4bce8", "#dce6fa"),
    "paving": _floor("#4a4470", "#625a8e", cells=8, seam="#302a50"),
}


def floor(name):
    return list(FLOORS).index(name)


def _windows():
    """Sixteen storeys of sixteen windows. A building's own colour tints them."""
    chance = random.Random(3)
    panes = []
    for y in range(0, SIZE, 16):
        busy = chance.uniform(0.25, 0.9)
        for x in range(0, SIZE, 16):
            color = chance.choice(("#ffffff", "#ffe9a8", "#ffd070")) if chance.random() < busy else "#40407c"
            panes.append(f'<rect x="{x + 3}" y="{y + 4}" width="10" height="8" fill="{color}"/>')
    return _tiled("#2c2a5c", "".join(panes))


def _glow(*stops):
    marks = "".join(f'<stop offset="{at}" stop-color="#fff" stop-opacity="{opacity}"/>' for at, opacity in stops)
    return _picture(
        f'<radialGradient id="g">{marks}</radialGradient><circle cx="128" cy="128" r="127" fill="url(#g)"/>'
    )


PICTURES = {
    **{f"floors/{name}": svg for name, svg in FLOORS.items()},
    "scenery/water": _floor("#c4dcf0", "#ffffff", cells=9),
    "scenery/asphalt": _tiled("#f2f2f2", _specks(("#ffffff", "#e2e2e2"), 1500, 1.7, random.Random(2))),
    "scenery/windows": _windows(),
    "scenery/soft_spot": _glow((0, 1), (0.35, 0.7), (0.7, 0.2), (1, 0)),
    "scenery/sun": _glow((0, 1), (0.42, 1), (0.44, 0.4), (0.7, 0.12), (1, 0)),
}
