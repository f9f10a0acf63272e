"""Over a pass on generated road: up through autumn forest and fog, and down through snow."""

from ..formations import GLIDERS
from ..props.mountain import PROFILE
from ..route import EASY, FIRM, HARD, MEDIUM, Prop, Route, row
from ..textures import floor
from ..track import Track, checkpoint, clump, dust, dust_box, fog, goal, leaning, road_works, start
from .stadium import FLAGS

NO_RAIL, LEFT_RAIL, RIGHT_RAIL, BOTH_RAILS = "kjli"
NEAR, KERBS = "nearLeft nearRight", "left right"
PINE, LARCH, SNOWY_PINE = Prop("Pine"), Prop("Larch"), Prop("SnowyPine")
MIST = row("farLeft", Prop("ValleyMist", x=8), 53, 9)

FOREST = (
    row("farRight", Prop("WoodedHill", x=11), 27, 4),
    row("farLeft", Prop("WoodedHill", x=22), 47, 9),
    row("farLeft", clump("Pine", 2), 13, 5),
    row(KERBS, (Prop("Pine", x=10, y=0.7), Prop("Maple", x=10, y=0.7), Prop("LogPile", x=9, y=0.7)), 17, 5),
    row(NEAR, (PINE, PINE, LARCH), 5, 2),
)
VILLAGE = (
    *FOREST[:3],
    row(KERBS, Prop("Chalet", x=14, y=1.4), 29, 8),
    row(NEAR, (Prop("Pine", x=7), Prop("Maple", x=5), Prop("Larch", x=7)), 9, 4),
)
LEDGE = (
    MIST,
    row("right", Prop("GreyCrag", x=25, y=2), 22),
    row("farLeft", (LARCH, PINE), 11, 5),
    row("nearLeft", (leaning("GreyRock"), LARCH), 13, 6),
    row("landmarks", Prop("GreyRock", x=9.3, y=0.6), 13, 6),
)
SNOWFIELD = (
    row("farRight", Prop("SnowyCrag", x=2), 25, 4),
    row("farLeft", Prop("SnowyCrag", x=24), 67, 20),
    row(KERBS, Prop("SnowPole", x=6.7), 10),
    row(NEAR, (SNOWY_PINE, SNOWY_PINE, leaning("SnowDrift")), 7, 3),
    row("farLeft", SNOWY_PINE, 13, 5),
)
RESORT = (
    *SNOWFIELD[:2],
    row(KERBS, Prop("SnowyChalet", x=14, y=1.4), 29, 8),
    row("landmarks", (Prop("Snowman", x=8.2, y=0.4), Prop("Snowman", x=-8.2, y=0.4)), 37, 9),
    row(NEAR, Prop("SnowyPine", x=7), 9, 4),
)
GALLERY = (row("landmarks", Prop("Gallery"), 6), *SNOWFIELD[:2], row("nearLeft", SNOWY_PINE, 9, 3))
ARENA = (FLAGS, row("landmarks", Prop("Grandstand", x=9, y=1.2), 22))

CLEAR_AIR = fog((0.74, 0.86, 1), 0.45, 1)
FOG_BANK = ("notify FOG", *fog((0.88, 0.91, 0.95), 0.04, 0.48))
SNOWFALL = (*dust((1, 1, 1, 0.9), 3), *dust_box((0, 1, 6), (22, 7, 12)))


def _forest(r):
    start(r, *CLEAR_AIR)
    with r.lined_with(*ARENA, *FOREST[:3], row("nearLeft", PINE, 5, 2)):
        r.straight(100)
    with r.lined_with(*VILLAGE):
        r.place_alone(Prop("Chapel", x=-14, y=0.5), ahead=60)
        r.right(30, EASY)
    with r.lined_with(*FOREST):
        r.slope(5)
        r.left(50, MEDIUM)
        r.straight(50)
        r.rails = LEFT_RAIL
        r.right(75, FIRM)
        r.rails = NO_RAIL
        r.slope(-4, 0)
        r.place("landmarks", Prop("Viaduct"), ahead=70)
        r.straight(130)
        r.left(40, MEDIUM)
        r.right(40, MEDIUM)
        r.slope(5)
        r.straight(60)
        r.rails = RIGHT_RAIL
        r.left(70, FIRM)
        r.rails = NO_RAIL
        r.slope(-4, 5)
        r.rails = LEFT_RAIL
        r.right(90, FIRM)
        r.rails = NO_RAIL
        r.slope(0)
    with r.lined_with(*VILLAGE):
        r.right(24, EASY)
        r.straight(140)


def _ledge(r):
    checkpoint(r, 31, "floor.transition 4", f"floor.texture {floor('scree')}")
    r.gather(GLIDERS, 90, 260, 1200)
    r.rails = LEFT_RAIL
    with r.lined_with(*LEDGE):
        r.slope(5)
        r.straight(70)
        r.right(80, HARD)
        r.straight(70)
        r.left(60, FIRM)
        r.event("fog bank", *FOG_BANK)
        r.slope(0)
        r.right(42, EASY)
        r.left(30, MEDIUM)
        r.slope(5)
        r.right(35, MEDIUM)
        r.event("clear", *CLEAR_AIR)
        r.slope(-4, 0)
        r.rails = BOTH_RAILS
        r.place("landmarks", Prop("Viaduct"), ahead=30)
        r.straight(60)
        r.rails = LEFT_RAIL
        r.straight(60)
        r.left(80, HARD)
        r.slope(5)
        r.straight(50)
        r.right(70, FIRM)
        r.slope(0)
        r.rails = NO_RAIL
        r.straight(100)
        road_works(r, 1)
        r.left(24, EASY)
        r.straight(110)


def _summit(r):
    checkpoint(r, 29, f"floor.texture {floor('snow')}")
    with r.lined_with(*SNOWFIELD):
        r.slope(5)
        r.right(45, MEDIUM)
        r.straight(50)
        r.rails = RIGHT_RAIL
        r.left(60, FIRM)
        r.rails = NO_RAIL
        r.slope(0)
    with r.lined_with(*GALLERY):
        r.right(40, EASY)
    r.event("snowfall", *SNOWFALL, *FOG_BANK)
    with r.lined_with(*SNOWFIELD):
        r.slope(5)
        r.left(36, EASY)
        r.right(45, MEDIUM)
        r.event("above the clouds", "dust.density 0", *CLEAR_AIR)
        r.slope(-5)
        r.rails = LEFT_RAIL
        r.straight(70)
        r.right(85, HARD)
        r.rails = NO_RAIL
        r.straight(60)
        r.left(50, FIRM)
        r.slope(0)
    with r.lined_with(*RESORT):
        r.right(30, EASY)
        r.straight(130)


def _descent(r):
    checkpoint(r, 29, "mux FINAL STAGE")
    r.gather(GLIDERS, 100, 520)
    with r.lined_with(*SNOWFIELD):
        r.slope(-5)
        r.straight(70)
        r.left(45, FIRM)
        r.rails = LEFT_RAIL
        r.right(90, FIRM)
        r.rails = NO_RAIL
        r.slope(4, -5)
        r.rails = RIGHT_RAIL
        r.left(80, HARD)
        r.rails = NO_RAIL
        r.slope(0)
        r.place("landmarks", Prop("Viaduct"), ahead=50)
        r.straight(110)
    with r.lined_with(*GALLERY):
        r.right(50, MEDIUM)
    r.event("snowfall", *SNOWFALL)
    with r.lined_with(*SNOWFIELD):
        r.slope(-5)
        r.left(35, MEDIUM)
        r.rails = LEFT_RAIL
        r.right(70, FIRM)
        r.rails = NO_RAIL
        r.slope(4, -4, 0)
    with r.lined_with(*RESORT):
        r.place_alone(Prop("Chapel", x=-14, y=0.5), ahead=130)
        r.left(30, EASY)
        r.straight(90)
    with r.lined_with(*ARENA, *SNOWFIELD[:2], row("nearLeft", SNOWY_PINE, 5, 2)):
        r.straight(110)
        goal(r)
        r.straight(120)


def mountain():
    route = Route(turn_scale=2 / 3, rails=NO_RAIL)
    for stage in (_forest, _ledge, _summit, _descent):
        stage(route)
    with route.lined_with(*RESORT):
        route.straight(290)
    with route.lined_with(*VILLAGE):
        route.straight(50)
    return Track("mountain", route, PROFILE)
