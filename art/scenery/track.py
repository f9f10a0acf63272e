"""What every track has in common: its layers, its gantries and signs, and the rules that it must keep."""

from dataclasses import dataclass

import numpy as np

from .formations import TOY_BALLOONS
from .route import FIRM, MEDIUM, Layer, Prop, Route

GROUND_LENGTH = 4  # Slides that one piece of ground covers.
SKYLINE_EVERY = 180  # With its "after" count, one skyline is always alive even in the shortest view.
RUN_OFF = 400  # Slides without commands that must follow a goal.
REACH = 3000  # Metres from the origin beyond which float positions begin to jitter.
STAGE_LENGTHS = range(1450, 2400)  # About 25 to 45 seconds.

_NEAR = dict(base=(17, 0, 0), spread=(7, 0, 2.3), size_spread=0.18, curve_mode="X_to_YRandomUniform")
_FAR = dict(base=(42, 0, 0), spread=(14, 0, 4.7), size_spread=0.2, curve_mode="X_to_Y")

# Layers "left" and "right" stand at the kerb, "near" and "far" ones are strewn over the ground behind.
LAYERS = (
    Layer("ground", carries_riders=True),
    Layer("landmarks"),
    Layer("signs"),
    Layer("left", left=True),
    Layer("right"),
    Layer("nearLeft", left=True, **_NEAR),
    Layer("nearRight", **_NEAR),
    Layer("farLeft", left=True, **_FAR),
    Layer("farRight", **_FAR),
)


@dataclass
class Track:
    name: str
    route: Route
    profile: list  # The ground's (x, y) from left to right: props and riders stand on it.
    closed: bool = False

    def __post_init__(self):
        _add_bend_signs(self.route)
        for index in range(1, len(self.route), SKYLINE_EVERY):
            self.route.cells["ground", index] = Prop(f"{self.name.title()}Skyline", after=SKYLINE_EVERY // 2)
        _check(self)

    @property
    def layers(self):
        return (*LAYERS, *self.route.extra_layers.values())


def start(route, *commands):
    route.event("start", "dust.density 0", *commands)
    route.place("landmarks", Prop("StartGantry"), ahead=21)
    route.place("landmarks", Prop("ChequeredLine"), ahead=2)
    route.gather(TOY_BALLOONS, *range(44, 49))


def checkpoint(route, seconds, *commands):
    route.event("checkpoint", f"checkpoint {seconds}", *commands)
    route.place("landmarks", Prop("CheckpointGantry"))


def goal(route):
    route.event("goal", "checkpoint 0", "goal", "nitroff")
    # The camera stops at the goal and drifts back; from there the gantry frames the rider's skid below the countdown.
    route.place("signs", Prop("GoalGantry"), ahead=10)
    route.place("signs", Prop("ChequeredLine"), ahead=1)
    route.gather(TOY_BALLOONS, *range(26, 33))


def road_works(route, side):
    """Closes the outer edge of the road, some way ahead of a warning. `side` is -1 for left or 1 for right."""
    route.place("signs", Prop("HazardSign", x=8 * side), ahead=-80)
    for step in range(5):
        route.place("landmarks", Prop("Cone", x=side * (5.4 - 0.4 * step)), ahead=-30 + 6 * step)
    route.place("landmarks", Prop("Barrier", x=5.3 * side, width=3.2))


def clump(model, count, **place):
    """Several of a prop on one slide; a strewing layer spreads them."""
    return Prop(model, command=f"repeat {count}", **place)


def leaning(model, **place):
    """A prop that leans with the ground beneath it."""
    return Prop(model, command="enable.inpipelinemask 16;inpipelinestep 16;laydown.autorotation", **place)


def fog(color, near=0.5, far=1.12):
    """The commands for a haze of this colour. The factors scale the distances that the hour gives; by day a
    greater `far` would show the end of the road."""
    return *_channels("fog.color", "rgba", (*color, 0)), f"fog.near {near}", f"fog.far {far}"


def dust(color, density):
    return *_channels("dust.color", "rgba", color), f"dust.density {density}", "dust.life 1"


def dust_box(position, scale):
    return *_channels("dust.position", "xyz", position), *_channels("dust.scale", "xyz", scale)


def _channels(word, names, values):
    return [f"{word}.{name} {value:g}" for name, value in zip(names, values)]


def close_circuit(lay):
    """Calls `lay(first, second)` with the lengths of two straights for which the road ends where it began."""

    def gap(*lengths):
        return lay(*lengths).walk()[0][-1][[0, 2]]

    base = gap(100, 100)
    moves = np.column_stack([gap(101, 100) - base, gap(100, 101) - base])
    lengths = np.round(100 - np.linalg.solve(moves, base)).astype(int)
    assert lengths.min() > 0, f"the circuit closes only with straights of {lengths}"
    return lay(*map(int, lengths))


def _add_bend_signs(route):
    for first, end, strength in route.bends:
        side, outside = ("Right", -1) if strength > 0 else ("Left", 1)
        if abs(strength) >= FIRM:
            route.cells["signs", first - 70] = Prop(f"Bend{side}", x=8 * outside)
        if abs(strength) >= MEDIUM:
            for index in range(first + 6, end, 9 if abs(strength) >= FIRM else 15):
                route.cells.setdefault(("signs", index), Prop(f"Chevron{side}", x=7.9 * outside))


def _check(track):
    route = track.route
    joints, pose = route.walk()
    assert abs(pose[1, 1] - 1) < 1e-6, f"{track.name} does not end level"
    assert np.linalg.norm(joints, axis=1).max() < REACH, f"{track.name} strays too far from the origin"
    if track.closed:
        assert np.allclose(pose, np.eye(3), atol=2e-3), f"{track.name} does not end in its first heading"
        assert np.linalg.norm(joints[-1]) < 1, f"{track.name} ends at {joints[-1]}"
        return
    marks = [index for index, slide in enumerate(route.slides) if "checkpoint" in slide.command]
    stages = np.diff([0, *marks])
    assert all(length in STAGE_LENGTHS for length in stages), f"{track.name} has stages of {stages} slides"
    last_command = max(index for index, slide in enumerate(route.slides) if slide.command)
    assert len(route) - last_command > RUN_OFF, f"{track.name} has too little road after its goal"
