"""What every track uses: the road's surface, gantries, signs and obstacles."""

import numpy as np

from kit import Node, box, cylinder, extrude, join, lathe, polygon, rod, shade, sphere

from ..catalogue import Catalogue
from ..forms import UP, block, both_ends, panel, petals, post, side_panel
from ..signs import ADVERTS, INK, PAPER, RED, YELLOW, board

CATALOGUE = Catalogue("common")
model = CATALOGUE.model

STEEL = "#c9d0dc"
BRIGHT = ("#f0263c", "#ffd21f", "#18a8ff", "#ffffff", "#ff7a1a", "#2fd06a", "#ff5fb0")
ROAD_HALF_WIDTH = 5.9


@model(0, 1, 2, 3)
def road(chance, band):
    """The road's shader draws the markings from coordinates like those of generated road, whose v repeats every 16
    slides. The slide reaches back under the one before, to close the wedge that a bend opens."""
    x = ROAD_HALF_WIDTH
    surface = polygon([(-x, -0.004, -0.65), (-x, 0, 0.5), (x, 0, 0.5), (x, -0.004, -0.65)], facing=UP)
    surface = surface.map_uv(lambda p: (0.5002 - p[0] * 0.01266, (band + 0.5) / 4)).material("meadowRoad")
    return Node("", children=[Node("centerP", surface)])


def _gantry(banner, color):
    tower = block((1.3, 10.4, 1.3), (8.6, 4.2, 0), PAPER) + block((1.8, 2.4, 1.8), (8.6, 0.2, 0), INK)
    tower += join(block((1.36, 0.9, 1.36), (8.6, y, 0), color) for y in (2.7, 4.5))
    tower += post(8.6, 0, 12.4, 0.07, STEEL, 3) + _pennant(color).move(8.6, 11, 0)
    beam = box((16, 2.5, 0.9), (0, 7.6, 0), INK)
    return tower.symmetric() + beam + board(banner, 15.8, 2.1).move(0, 7.6, -0.5)


def _pennant(color):
    return polygon([(0, 0, 0), (0, 1.4, 0), (2.4, 0.8, 0.4)], color).two_sided()


@model()
def start_gantry(chance):
    def disc(radius, color):
        return cylinder(radius, 0.1, 12, color).rotate(pitch=-90).keep(lambda face: face.normal[2] < -0.9)

    places = [(x, 5.5, -0.45) for x in (-1.6, 0, 1.6)]
    housing = box((5.2, 1.7, 0.7), (0, 5.5, 0), "#0c0c1c") + join(disc(0.66, "#3a3a50").move(*p) for p in places)
    lamp = disc(0.6, PAPER).move(z=-0.05).material("startLampRed")
    lamps = [Node(f"Lamp{index + 1}", lamp, position=place) for index, place in enumerate(places)]
    return Node("", _gantry("start", RED) + housing, lamps)


@model()
def checkpoint_gantry(chance):
    return _gantry("checkpoint", "#1560e8")


@model()
def goal_gantry(chance):
    return _gantry("goal", "#ff8a00")


@model()
def chequered_line(chance):
    def cell(i, j):
        corners = [(i + a, 0.015, j + b) for a, b in ((0, 0), (0, 1), (1, 1), (1, 0))]
        return polygon(corners, PAPER if (i + j) % 2 else INK, facing=UP)

    return Node("", children=[Node("Road_01_01", join(cell(i, j) for i in range(-5, 5) for j in range(3)))])


def _chevron():
    back = panel(-0.95, 0.95, 0.9, 2.8, 0.02, "#707888", (0, 0, 1))
    return post(0, 0.12, 1.4, 0.1, STEEL, 3) + back + board("chevron", 1.9, 1.9).move(y=1.85)


def _warning(symbol):
    rim = polygon([(-1.95, 0, 0.04), (0, 1.95, 0.04), (1.95, 0, 0.04), (0, -1.95, 0.04)], INK).two_sided()
    return post(0, 0.2, 3, 0.12, STEEL, 3) + (rim + board(symbol, 3.5, 3.5, diamond=True)).move(y=4.2)


CATALOGUE.add("ChevronRight", _chevron())
CATALOGUE.add("ChevronLeft", _chevron().mirror())
CATALOGUE.add("BendRight", _warning("bend"))
CATALOGUE.add("BendLeft", _warning("bend").mirror())
CATALOGUE.add("HazardSign", _warning("hazard"))


def two_faced(sign, thickness):
    return sign.move(z=-thickness / 2) + sign.move(z=-thickness / 2).rotate(yaw=180)


@model(*ADVERTS, "velzar")
def billboard(chance, advert):
    frame = box((8.4, 4.4, 0.3), color=PAPER) + two_faced(board(advert, 8, 4), 0.4)
    return rod((2.8, -3, 0), (2.8, 2.6, 0), 0.24, 4, INK, caps=False).symmetric() + frame.move(y=4.7)


@model()
def cone(chance):
    bands = ("#ff5a10", PAPER, "#ff5a10")
    return lathe([(0.26, 0), (0.18, 0.28), (0.12, 0.46), (0, 0.8)], 5, lambda row, _: bands[row], caps=False)


@model()
def barrier(chance):
    stripes = join(board("stripes", 0.8, 0.8).move(x, 0.95, -0.1) for x in (-1.2, -0.4, 0.4, 1.2))
    leg = post(1.3, 0.05, 1.4, 0.09, INK) + box((0.3, 0.3, 0.2), (1.3, 1.55, 0), YELLOW).material("glow")
    return stripes + box((3.2, 0.8, 0.1), (0, 0.95, 0), PAPER) + leg.symmetric()


@model(*BRIGHT[:3], BRIGHT[5], BRIGHT[6])
def flag(chance, color):
    def cloth(outline, tint):
        return polygon([(x, y, 0) for x, y in outline], tint).two_sided()

    sail = cloth([(0, 2.6), (0, 6), (0.8, 5.8), (1.25, 5), (1.15, 3.1)], color)
    return post(0, 0, 6, 0.06, PAPER, 3) + sail + cloth([(0, 1.7), (0, 2.6), (1.15, 3.1), (1.05, 2.2)], PAPER)


@model(RED, "#1560e8", "#ff8a00")
def grandstand(chance, color):
    """Twenty metres long, with its front edge at x = 0."""
    stand = extrude([(0, -2), (0, 1.4), (8, 6), (8, -2)], -10, 10, "#5a6aa0")
    roof = join(
        box((10, 0.3, 4), (0, 0, z), color if index % 2 == 0 else PAPER).rotate(roll=-8).move(3.6, 9.2, 0)
        for index, z in enumerate(range(-8, 9, 4))
    )
    legs = both_ends(post(7.8, 9.6, 8.6, 0.2, STEEL))

    def fan(x, y, z):
        body = polygon([(-0.4, 0, 0), (-0.25, 0.85, 0), (0.25, 0.85, 0), (0.4, 0, 0)], chance.choice(BRIGHT))
        head = petals(chance.choice(("#f4c49a", "#b5764a")), 0.24).move(y=1.05)
        return (body + head).move(x, y, z).material("foliage")

    seats = [(x + chance.uniform(-0.4, 0.4), z) for x in np.arange(0.8, 7.5, 1.1) for z in np.arange(-9, 10, 2.0)]
    crowd = join(fan(x, 1.35 + x * 0.575, z + chance.uniform(-0.9, 0.9)) for x, z in seats)
    return stand + roof + legs + crowd + side_panel(-0.04, 0.3, 1.3, -10, 10, color)


@model((RED, YELLOW), ("#1560e8", PAPER), ("#ff5fb0", "#7a3cf0"))
def balloon(chance, colors):
    profile = [(0.9, 2.2), (3.6, 6), (4.6, 9), (3.4, 12), (0, 13.2)]
    envelope = lathe(profile, 8, lambda _, gore: colors[gore % 2], caps=False)
    return (
        envelope
        + box((1.3, 1, 1.3), (0, 0.5, 0), "#8a5a2e")
        + rod((0.5, 1, 0), (0.8, 2.3, 0), 0.06, 3, INK, False).symmetric()
    )


@model(*BRIGHT)
def toy_balloon(chance, color):
    string = polygon([(-0.03, -0.6, 0), (0.03, -0.6, 0), (0.15, -2, 0)], PAPER, facing=(0, 0, -1))
    return sphere(0.55, 6, 3, color).scale(1, 1.2, 1).smooth(90) + string


def bird(span, color, tips, chance):
    """Seen from behind, with its wings somewhere in their beat."""
    lift = chance.uniform(-0.05, 0.3)
    inner = polygon([(0, -0.07, 0), (0, 0.05, 0), (0.22, lift + 0.1, 0), (0.22, lift, 0)], color)
    outer = polygon([(0.22, lift, 0), (0.22, lift + 0.1, 0), (0.5, lift * 1.3 - 0.05, 0)], tips)
    return (inner + outer).symmetric().scale(span).rotate(roll=chance.uniform(-20, 20)).material("foliage")


def fence(color):
    """Four metres of rail fence. Its child's name lets a track's look sink it into drifts."""
    rails = join(side_panel(0, y, y + 0.2, -2.05, 2.05, shade(color, 0.92)).two_sided() for y in (0.5, 1))
    return Node("", children=[Node("guardarail", post(0, 0, 1.4, 0.12, color, 3) + rails)])


CATALOGUE.add("WhiteFence", fence(PAPER))
CATALOGUE.add("WoodenFence", fence("#8a5a34"))
