"""Through a desert and its gorges, with two dust storms, a salt flat and falling rock."""

from ..formations import DUST_DEVIL_X, VULTURES, WHIRL
from ..props.canyon import PROFILE
from ..route import EASY, FIRM, HARD, MEDIUM, Prop, Route, row
from ..textures import floor
from ..track import GROUND_LENGTH, Track, checkpoint, clump, dust, dust_box, fog, goal, leaning, road_works, start
from .stadium import STADIUM

NEAR, FAR, KERBS = "nearLeft nearRight", "farLeft farRight", "left right"
LAND = row("ground", Prop("CanyonGround"), GROUND_LENGTH)
BUTTES = row(FAR, Prop("Butte", x=16), 61, 30)
BOULDER = leaning("Boulder")
# The left side is the shady one, where agaves do not grow.
AGAVES = Prop("Agave", command="if slides.name;get;is nearLeft;cancel;else;repeat 3;endif")
# On the sunny side the cacti grow to more different heights.
CACTUS = Prop("Saguaro", command="is nearRight;var randomscale.y;set 0.35;endif")

DESERT = (
    *(LAND, BUTTES),
    row("right", Prop("TelegraphPole", x=8.6), 18),
    row("left", (Prop("Saguaro", x=10), Prop("Agave", x=8.8), Prop("Boulder", x=10)), 9, 3),
    row(NEAR, (CACTUS, CACTUS, BOULDER, AGAVES), 8, 4),
    row(FAR, Prop("Saguaro"), 29, 9),
)
GORGE = (
    LAND,
    row(KERBS, Prop("CanyonWall", x=24), 22),
    row(KERBS, (Prop("Boulder", x=9.8), Prop("Agave", x=8.6), Prop("Saguaro", x=9.5, scale=0.7)), 9, 4),
)
HOODOOS = (
    LAND,
    BUTTES,
    row(NEAR, Prop("Hoodoo", x=2), 13, 6),
    row(KERBS, (Prop("Agave", x=8.6), Prop("Boulder", x=10)), 8, 3),
)
DUNES = (
    LAND,
    row(FAR, Prop("Dune", x=6), 26, 8),
    row(KERBS, Prop("WoodenFence", x=7.8), 4),
    row(NEAR, (Prop("DeadTree"), Prop("DeadTree"), CACTUS), 19, 9),
)
SALT_FLAT = (
    LAND,
    row(FAR, Prop("Butte", x=34), 83, 30),
    row(KERBS, Prop("Flag", x=8), 13),
    row(NEAR, (Prop("DeadTree"), clump("Boulder", 2)), 23, 11),
)
OUTPOST = (
    *(LAND, BUTTES),
    row("left", Prop("Billboard", x=13), 31),
    row("right", Prop("TelegraphPole", x=8.6), 18),
    row(NEAR, (Prop("Saguaro", x=7), BOULDER), 11, 4),
)
ARENA = (LAND, BUTTES, *STADIUM, row(FAR, Prop("Saguaro", x=-6), 13, 5))

HEAT_HAZE = fog((1, 0.86, 0.68))
STORM = (
    "notification DUST STORM",
    *fog((0.9, 0.58, 0.3), 0.02, 0.45),
    *dust((0.86, 0.54, 0.26, 1), 3),
    *dust_box((0, 0, 6), (26, 6, 14)),
    "dust.lighting false",
)
CALM = (
    *HEAT_HAZE,
    *(f"dust.{what}.reset" for what in ("color", "density", "life", "lighting", "position", "scale")),
    "dust.density 0",
)


def _outpost(r):
    r.place_alone(Prop("Diner", x=12), ahead=70)
    r.place_alone(Prop("WaterTower", x=-17), ahead=105)
    with r.lined_with(*OUTPOST):
        r.straight(150)


def _rockfall(r, side):
    r.place("signs", Prop("HazardSign", x=8 * side), ahead=-80)
    r.place("landmarks", Prop("FallenRock", x=4.9 * side, width=2.2))
    r.place("landmarks", Prop("FallenRock", x=6.6 * side, width=2.2), ahead=3)


def _dust_devil(r, ahead):
    r.place_alone(Prop("DustDevil", x=DUST_DEVIL_X), ahead)
    r.gather(WHIRL, ahead)


def _arches(r, *distances):
    for ahead in distances:
        r.place("landmarks", Prop("CanyonArch"), ahead)


def _cactus_country(r):
    start(r, *HEAT_HAZE)
    with r.lined_with(*ARENA):
        r.straight(110)
    r.gather(VULTURES, 130)
    _dust_devil(r, 330)
    with r.lined_with(*DESERT):
        r.slope(-4, 5, -4, 0)
        r.left(45, MEDIUM)
        r.straight(50)
        r.right(36, EASY)
    with r.lined_with(*HOODOOS):
        r.slope(4)
        r.left(50, MEDIUM)
        _arches(r, 40)
        r.slope(-4)
        r.straight(50)
        r.slope(0)
    with r.lined_with(*GORGE):
        r.right(40, FIRM)
        r.straight(50)
        r.left(70, FIRM)
        _arches(r, 50)
        r.straight(80)
        r.right(30, MEDIUM)
    with r.lined_with(*DESERT):
        r.slope(5, -5, 0)
        r.left(36, EASY)
    _outpost(r)


def _dunes(r):
    checkpoint(r, 30, "floor.transition 2", f"floor.texture {floor('sand')}")
    _dust_devil(r, 150)
    _dust_devil(r, 400)
    with r.lined_with(*DUNES):
        r.slope(5, -5, 5, -5, 0)
        r.left(40, MEDIUM)
        r.event("storm", *STORM)
        r.right(36, EASY)
        r.slope(4, -4, 0)
        r.left(48, EASY)
        r.right(30, MEDIUM)
        r.event("calm", *CALM)
        r.slope(-4, 4, 0)
    with r.lined_with(*DESERT):
        r.left(60, FIRM)
        r.straight(60)
        road_works(r, 1)
        r.straight(60)
        r.right(30, MEDIUM)
    _outpost(r)


def _salt_flat(r):
    checkpoint(r, 30, f"floor.texture {floor('salt')}", "fog.color.reset", "fog.near.reset", "fog.far.reset")
    _dust_devil(r, 110)
    r.gather(VULTURES, 350, 500)
    with r.lined_with(*SALT_FLAT):
        r.straight(120)
        r.left(42, EASY)
        for ahead in range(50, 120, 6):
            r.place("landmarks", Prop("Rib"), ahead)
        r.straight(170)
        r.right(35, HARD)
        r.left(35, HARD)
        r.straight(90)
        r.left(45, MEDIUM)
    r.event("rock again", *HEAT_HAZE, f"floor.texture {floor('red_earth')}")
    with r.lined_with(*HOODOOS):
        r.slope(4)
        r.right(45, MEDIUM)
        _arches(r, 30, 75)
        r.slope(-4)
        r.left(70, FIRM)
        r.slope(0)
        r.straight(70)
        _rockfall(r, -1)
        r.right(30, EASY)
        r.slope(5, -5, 0)
    _outpost(r)


def _gorge(r):
    checkpoint(r, 31, "mux FINAL STAGE")
    with r.lined_with(*GORGE):
        r.slope(-4)
        r.straight(70)
        r.left(60, FIRM)
        r.right(60, FIRM)
        r.slope(0)
        _arches(r, 20, 55, 90)
        r.straight(130)
        _rockfall(r, 1)
        r.straight(70)
        r.left(80, HARD)
        r.slope(4)
        r.straight(50)
        r.right(45, MEDIUM)
        r.slope(0)
    r.event("storm", *STORM)
    with r.lined_with(*HOODOOS):
        r.straight(60)
        r.left(42, EASY)
        r.slope(4, -4, 0)
        r.right(30, MEDIUM)
    r.event("calm", *CALM)
    with r.lined_with(*DESERT):
        r.left(35, MEDIUM)
        r.slope(-4, 5, -4, 0)
    with r.lined_with(*ARENA):
        r.straight(110)
        goal(r)
        r.straight(120)


def canyon():
    route = Route(turn_scale=0.6)
    for stage in (_cactus_country, _dunes, _salt_flat, _gorge):
        stage(route)
    with route.lined_with(*DESERT):
        route.straight(340 + -len(route) % GROUND_LENGTH)
    return Track("canyon", route, PROFILE)
