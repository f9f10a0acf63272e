"""The sky: flat, opaque shapes at different distances around the camera, so that nothing needs blending."""

import random

import numpy as np

from kit import Node, grid, join, mix, polygon

from .forms import TOWARDS_RIDER

DOME, STARS, FAR_CLOUDS, CLOUDS = 1000, 960, 860, 780  # Metres away. The sun stands at 920, skylines within 740.


def _at(mesh, distance, bearing, elevation):
    return mesh.move(z=distance).rotate(pitch=-elevation, yaw=bearing)


def _dome(radius, material):
    def point(bearing, elevation):
        return radius * np.array(
            [np.cos(elevation) * np.sin(bearing), np.sin(elevation), np.cos(elevation) * np.cos(bearing)]
        )

    elevations = np.radians([-90, -10, 0, 3, 7, 12, 19, 28, 42, 90])
    return grid([[point(b, e) for b in np.linspace(0, 2 * np.pi, 19)] for e in elevations]).material(material)


def _disc(radius, sides, color):
    angles = np.arange(sides) * 2 * np.pi / sides
    return polygon([(radius * np.sin(a), radius * np.cos(a), 0) for a in angles], color)


def _cumulus(width, chance, puffs=5):
    """Half discs on a common base, white above and shaded below. Each stands a little behind the one before."""

    def puff(index):
        across = index / (puffs - 1) * 2 - 1
        radius = width * (0.22 - 0.12 * abs(across)) * chance.uniform(0.8, 1.2)
        outline = [(-np.cos(a) * radius * 1.25, np.sin(a) * radius, 0) for a in np.linspace(0, np.pi, 7)]
        shape = polygon(outline, facing=TOWARDS_RIDER).move(across * width * 0.38, 0, 3 * (2 - 2 * abs(across)) + index)
        return shape.paint_corners(lambda p, _: mix("#b4c8f0", "#ffffff", p[1] / radius * 1.5))

    return join(puff(index) for index in range(puffs))


def _streak(width, chance):
    height = width * 0.035
    outline = [(-0.5, 0), (-0.2, 0.7), (chance.uniform(0, 0.2), 1), (0.5, 0.2), (0.15, -0.4)]
    return polygon([(x * width, y * height, 0) for x, y in outline], "#ffffffb0", facing=TOWARDS_RIDER)


def _bird(size):
    wing = polygon([(0, 0, 0), (0.45, 0.42, 0), (1, 0.2, 0), (0.45, 0.26, 0)], "#30385a", facing=TOWARDS_RIDER)
    return wing.symmetric().scale(size)


def _around(count, make, distance, elevations, chance):
    bearings = ((index + chance.uniform(-0.35, 0.35)) * 360 / count for index in range(count))
    return join(_at(make(), distance + 14 * (i % 2), b, chance.uniform(*elevations)) for i, b in enumerate(bearings))


def _horizon_haze():
    """Hides the far end of the road. It is solid in the middle of its foot and fades out from there."""
    rows = [[(x, y, 0) for x in (-60, -25, 25, 60)] for y in (-6, 1.5, 7)]
    return grid(rows).paint_corners(lambda p, _: (1, 1, 1, abs(p[0]) < 30 and p[1] < 2)).material("horizon")


def sky_nodes():
    chance = random.Random(5)
    stars = _around(170, lambda: _disc(chance.uniform(1.3, 2.8), 3, "#ffffff"), STARS, (9, 60), chance)
    moon = _at(_disc(34, 16, "#fff6d8"), STARS - 20, 25, 21)

    def flock():
        return join(
            _bird(chance.uniform(6, 9)).move(14 * i, -5 * abs(i) + chance.uniform(-3, 3), 0) for i in range(-2, 3)
        )

    def clouds(count, widths, distance, elevations, puffs=5):
        return _around(count, lambda: _cumulus(chance.uniform(*widths), chance, puffs), distance, elevations, chance)

    streaks = _around(12, lambda: _streak(chance.uniform(260, 420), chance), FAR_CLOUDS, (17, 36), chance)
    bank = clouds(10, (300, 420), FAR_CLOUDS + 20, (0.5, 2)).paint_corners(
        lambda p, own: (*own[:3], min(p[1] / 110, 0.8))
    )
    return [
        Node("Night", (stars + moon).material("nightSky")),
        Node("Gradient", _dome(DOME, "skyGradient")),
        Node("PlainSky", _dome(DOME + 60, "plainSky")),
        Node("Cumulus", clouds(11, (130, 230), CLOUDS, (9, 24)).material("nearClouds")),
        Node("Streaks", streaks.material("highClouds")),
        Node("CloudBank", bank.material("nearClouds")),
        Node("Birds", _around(4, flock, CLOUDS - 25, (11, 17), chance).material("nearClouds")),
        Node("Haze", _horizon_haze()),
    ]
