"""A street circuit that begins at dusk and is ridden into the night."""

from ..formations import LANTERNS
from ..props.city import PROFILE
from ..route import FIRM, HARD, Prop, Route, row
from ..track import GROUND_LENGTH, Track, close_circuit, road_works, start

KERBS = "left right"
STREET = row("ground", Prop("CityGround"), GROUND_LENGTH)
LAMPS = row(KERBS, Prop("StreetLamp", x=8.2), 26)
TOWERS = row("farLeft farRight", Prop("Tower", x=8), 27, 3)

DOWNTOWN = (STREET, LAMPS, TOWERS, row(KERBS, Prop("Shop", x=13), 17))
PARK = (
    *(STREET, LAMPS),
    row("farLeft farRight", Prop("Tower", x=30), 37, 6),
    row("nearLeft nearRight", Prop("ParkTree", x=1), 8, 3),
    row("right", Prop("Billboard", x=13), 43),
)
ARCHES = (STREET, TOWERS, row("landmarks", Prop("NeonArch"), 11), row(KERBS, Prop("Shop", x=15), 17))
ARENA = (*DOWNTOWN, row("signs", Prop("Searchlights"), 32))


def _tunnel(r, degrees):
    r.place("signs", Prop("BendRight", x=-8), ahead=-12)
    r.place("signs", Prop("TunnelMouth"))
    with r.lined_with(STREET, row("landmarks", Prop("Tunnel"), 4)):
        r.straight(40)
        r.right(degrees, FIRM)
        r.straight(30)
    r.bends.pop()  # There is no room for chevrons in it.


def _lay(back_straight, cross_street):
    r = Route(turn_scale=0.75)
    start(r, "fog.near 1.3", "fog.far 1.5")
    with r.lined_with(*ARENA):
        r.straight(130)
    with r.lined_with(*DOWNTOWN):
        r.place("landmarks", Prop("Monorail"), ahead=20)
        r.straight(110)
        r.right(90, FIRM)
        r.straight(40)
    with r.lined_with(*PARK):
        r.place_alone(Prop("FerrisWheel", x=-34), ahead=110)
        r.gather(LANTERNS, 30, 75, 120, 170)
        r.left(27, FIRM)
        r.straight(cross_street)
        r.right(117, FIRM)
    with r.lined_with(*ARCHES):
        r.straight(back_straight)
    with r.lined_with(*DOWNTOWN):
        r.left(30, HARD)
        r.right(30, HARD)
        r.straight(20)
    _tunnel(r, 72)
    with r.lined_with(*DOWNTOWN):
        r.place("landmarks", Prop("Monorail"), ahead=50)
        r.slope(4, -4, 0)
        r.straight(40)
        r.straight(60)
        road_works(r, -1)
        r.straight(50)
        r.right(108, HARD)
    with r.lined_with(*ARENA):
        r.straight(150)
    return r


def city():
    return Track("city", close_circuit(_lay), PROFILE, closed=True)
