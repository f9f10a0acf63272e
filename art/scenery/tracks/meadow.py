"""The circuit behind the title screen. Its bends push so little that the built-in driver keeps to the road."""

from ..formations import BALLOONS, SLALOM, SWALLOWS
from ..props.meadow import PROFILE
from ..route import SLIGHT, Prop, Route, row
from ..textures import floor
from ..track import GROUND_LENGTH, Track, close_circuit, dust, fog, start
from .stadium import STADIUM

LAND = row("ground", Prop("MeadowGround"), GROUND_LENGTH)
HILLS = row("farLeft farRight", Prop("PastureHill", x=22), 43, 12)
FENCES = row("left right", Prop("WhiteFence", x=7.7), 4)

BLOSSOM = (
    *(LAND, HILLS),
    row("left right", Prop("CherryTree", x=10.5), 11),
    row("nearLeft nearRight", (Prop("CherryTree", x=6), Prop("Oak", x=8)), 17, 6),
)
TULIPS = (
    LAND,
    row("left right", Prop("TulipBed", x=9), 6),
    row("farLeft farRight", Prop("Poplar", x=20), 11, 3),
    row("nearLeft nearRight", Prop("Windmill", x=9), 110, 60),
)
FARM = (
    *(LAND, HILLS, FENCES),
    row("nearLeft nearRight", Prop("Barn", x=9), 130, 70),
    row("nearLeft nearRight", (Prop("HayBale"), Prop("HayBale"), Prop("Oak", x=3)), 11, 5),
)
POPLARS = (
    LAND,
    HILLS,
    row("left right", Prop("Poplar", x=9.5), 8),
    row("nearLeft nearRight", Prop("CherryTree", x=4), 19, 8),
)
PETALS = dust((1, 0.72, 0.85, 1), 1)


def _lay(home_straight, back_straight):
    r = Route(turn_scale=2.4)
    start(r, *fog((0.78, 0.86, 1)), *PETALS)
    r.gather(BALLOONS, *range(150, 2700, 130))
    r.gather(SWALLOWS, *range(260, 2700, 450))
    r.gather(SLALOM, *range(80, 200, 20))
    with r.lined_with(LAND, HILLS, *STADIUM, row("nearLeft nearRight", Prop("CherryTree", x=12), 9, 3)):
        r.straight(70)
    with r.lined_with(*BLOSSOM):
        r.straight(home_straight)
        r.slope(3, -3, 0)
        r.right(45, SLIGHT)
    r.event("tulip fields", "dust.density 0", f"floor.texture {floor('clover')}")
    with r.lined_with(*TULIPS):
        r.right(45, SLIGHT)
        r.straight(back_straight)
        r.left(24, SLIGHT)
    with r.lined_with(*FARM):
        r.slope(4, 0)
        r.right(114, SLIGHT)
        r.slope(-4, 0)
    r.event("poppies", f"floor.texture {floor('poppies')}", "credits Four tracks await")
    with r.lined_with(*POPLARS):
        r.left(21, SLIGHT)
        r.slope(-3, 3, 0)
        r.right(81, SLIGHT)
    with r.lined_with(*TULIPS):
        r.straight(130)
        r.slope(3, -3, 0)
        r.straight(220)
        r.right(60, SLIGHT)
    r.event("it stays morning", "hour 10.8", *PETALS, f"floor.texture {floor('clover')}")
    with r.lined_with(*BLOSSOM):
        r.right(60, SLIGHT)
        r.straight(60)
    return r


def meadow():
    return Track("meadow", close_circuit(_lay), PROFILE, closed=True)
