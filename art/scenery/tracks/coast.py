"""Once round an island with the sea on the left, from noon to sunset. Its bends are gentle."""

from ..formations import BUOYS, GULLS, KITES, REGATTA
from ..props.coast import PROFILE
from ..route import EASY, FIRM, MEDIUM, Prop, Route, row
from ..textures import floor
from ..track import GROUND_LENGTH, Track, checkpoint, clump, fog, goal, leaning, start
from .stadium import STADIUM

PALM, KERB_PALM = Prop("Palm"), Prop("Palm", x=9.4)
BUSH, KERB_BUSH = leaning("FlowerBush"), Prop("FlowerBush", x=9, scale=0.8)
HILL = Prop("GreenHill", x=16)
ADVERT = Prop("Billboard", x=13)

LAND = row("ground", Prop("CoastGround"), GROUND_LENGTH)
BOATS = row("farLeft", Prop("SailingBoat", x=4), 47, 20)
STACKS = row("farLeft", Prop("SeaStack"), 31, 14)
HILLS = row("farRight", HILL, 32, 6)

PALM_AVENUE = (LAND, BOATS, HILLS, row("left right", KERB_PALM, 12), row("nearRight", (PALM, BUSH, BUSH), 7, 3))
BEACH = (
    *(LAND, BOATS, HILLS),
    row("nearLeft", clump("Parasol", 2, x=-1), 11, 4),
    row("left", KERB_PALM, 23),
    row("right", Prop("BeachHut", x=11), 7),
    row("nearRight", Prop("Palm", x=4), 9, 4),
)
CLIFFS = (
    *(LAND, STACKS),
    row("left", Prop("WhiteFence", x=7.6), 4),
    row("right", Prop("Cliff", x=23), 20),
    row("landmarks", KERB_BUSH, 9, 4),
)
VILLAGE = (
    *(LAND, BOATS, HILLS),
    row("right", Prop("Villa", x=14.5), 16),
    row("left", (KERB_BUSH, KERB_BUSH, KERB_PALM), 8),
    row("nearRight", Prop("Cypress", x=6), 7, 4),
    row("landmarks", Prop("Cypress", x=9, scale=0.7), 16, 8),
)
PINE_GROVE = (
    *(LAND, STACKS, HILLS),
    row("right", Prop("StonePine", x=10), 17),
    row("left", (KERB_BUSH, Prop("StonePine", x=10.5)), 13),
    row("nearRight", (Prop("Cypress"), Prop("StonePine", x=3), clump("FlowerBush", 2)), 7, 3),
)
SPONSORS = (
    LAND,
    BOATS,
    HILLS,
    row("right", ADVERT, 26),
    row("left", Prop("Flag", x=8), 9),
    row("nearRight", Prop("Palm", x=7), 11, 4),
)
BAY = (row("ground", Prop("BayGround"), GROUND_LENGTH), row("farLeft farRight", Prop("SailingBoat"), 37, 20))
ARENA = (LAND, HILLS, BOATS, *STADIUM)


def _beach(route):
    route.gather(KITES, *range(40, 220, 26))
    route.gather(BUOYS, 30, 90, 150, 210)
    return route.lined_with(*BEACH)


def _bridge(route, towers):
    route.gather(REGATTA, *range(60, 200, 31))
    route.gather(GULLS, 10, 130)
    route.straight(-len(route) % GROUND_LENGTH)
    route.place("landmarks", Prop("SeaWall"))
    with route.lined_with(*BAY):
        for _ in range(towers):
            route.place("landmarks", Prop("BridgeTower", after=40), ahead=60)
            route.straight(120)
    route.place("landmarks", Prop("SeaWall"))
    route.place("farRight", Prop("Cliff", x=-6), ahead=12)


def _lighthouse(route, ahead):
    route.place("landmarks", Prop("Lighthouse", x=-27, y=-1.5), ahead)
    route.gather(GULLS, ahead - 20)


def _palm_beach(r):
    start(r, *fog((0.5, 0.8, 1)))
    r.gather(GULLS, 190)
    r.gather(REGATTA, *range(130, 340, 52))
    with r.lined_with(*ARENA):
        r.straight(110)
    with r.lined_with(*PALM_AVENUE):
        r.straight(150)
        r.right(30, EASY)
        r.slope(3, -3, 0)
        r.left(24, EASY)
    with _beach(r):
        r.straight(70)
        r.right(50, EASY)
        _lighthouse(r, 50)
        r.straight(60)
    with r.lined_with(*VILLAGE):
        r.slope(3)
        r.place_alone(Prop("BellTower", x=13), room=7, ahead=70)
        r.right(40, MEDIUM)
        r.slope(-3)
        r.left(24, EASY)
        r.slope(0)
    with r.lined_with(*PALM_AVENUE):
        r.right(44, EASY)
        r.slope(-3, 3, 0)
        r.left(20, MEDIUM)
    with r.lined_with(*SPONSORS):
        r.straight(240)


def _cliffs(r):
    checkpoint(r, 31)
    with r.lined_with(*PINE_GROVE):
        r.straight(60)
        r.slope(3)
        r.right(40, EASY)
        r.slope(0)
    with r.lined_with(*CLIFFS):
        r.left(25, MEDIUM)
        r.right(55, MEDIUM)
        r.place("landmarks", Prop("CoastArch"), ahead=40)
        r.slope(4, -3)
        r.left(30, MEDIUM)
        r.slope(0)
        r.right(36, EASY)
        r.straight(50)
    _bridge(r, 3)
    with r.lined_with(*PALM_AVENUE):
        r.straight(40)
        r.right(45, MEDIUM)
        r.slope(3, -3, 0)
        r.left(20, EASY)
    with r.lined_with(*SPONSORS):
        r.straight(130)


def _villages(r):
    checkpoint(r, 30, "floor.transition 3", f"floor.texture {floor('dry_grass')}")
    with r.lined_with(*VILLAGE):
        r.straight(60)
        r.right(30, MEDIUM)
        r.left(30, MEDIUM)
        r.place_alone(Prop("BellTower", x=13), room=7, ahead=40)
        r.slope(3)
        r.right(36, EASY)
    with r.lined_with(*PINE_GROVE):
        r.slope(-4, 3, -3)
        r.left(35, MEDIUM)
        r.slope(0)
        r.straight(90)
        r.right(70, FIRM)
        _lighthouse(r, 60)
        r.straight(80)
    with _beach(r):
        r.left(28, EASY)
        r.straight(60)
        r.right(52, EASY)
    with r.lined_with(*SPONSORS):
        r.slope(3, -3, 0)
        r.straight(140)


def _sunset(r):
    checkpoint(r, 31, "floor.transition.reset", f"floortexture {floor('lawn')}", "mux FINAL STAGE")
    with r.lined_with(*CLIFFS):
        r.straight(70)
        r.left(30, MEDIUM)
        r.slope(3)
        r.right(45, MEDIUM)
        for ahead in (20, 60, 100):
            r.place("landmarks", Prop("CoastArch"), ahead)
        r.slope(-3)
        r.straight(70)
        r.slope(0)
        r.right(40, FIRM)
        r.straight(40)
    _bridge(r, 2)
    with _beach(r):
        r.straight(40)
        r.left(45, MEDIUM)
        r.right(30, EASY)
    with r.lined_with(*PALM_AVENUE):
        r.slope(3, -3, 0)
        r.left(30, EASY)
        _lighthouse(r, 100)
        r.right(24, EASY)
        r.slope(-3, 3, 0)
        r.straight(170)
    with r.lined_with(*ARENA):
        r.straight(110)
        goal(r)
        r.straight(120)


def coast():
    route = Route(turn_scale=2 / 3)
    for stage in (_palm_beach, _cliffs, _villages, _sunset):
        stage(route)
    with route.lined_with(*PALM_AVENUE):
        route.straight(340 + -len(route) % GROUND_LENGTH)
    return Track("coast", route, PROFILE)
