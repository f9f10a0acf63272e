"""Writes a track in the text form that the game reads."""

import numpy as np

SHAPE_CHARACTERS = "αβγδεζηθλμξπρστφχψωΓΔΘΛΞΠΣΦΨΩ-=_+([{<«‹)]}>»›^∧∩∆~∨∪≈"
EVENT_CHARACTERS = "0123456789ÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖ"
# Without i, j, k and l, which choose the guard rails, and U, which can begin an escape.
PROP_CHARACTERS = "abcdefghmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTVWXYZàáâãäåçèéêëìíîïñòóôõöùúûü"

RAIL_LIMITS = {"i": (-5, 5), "j": (-5, 6), "l": (-6, 5), "k": (-6, 6)}
RAIL_NAMES = {"i": "both rails", "j": "left rail", "l": "right rail", "k": "no rail"}
ROAD_TEMPLATES = [f"Road{band}" for band in range(4) for _ in range(4)]
KEY_WIDTH = 12

HEADER = """\
# The {name} track. One column is one metre of road, and each character is defined further down.
# Edit it with line wrapping off. The command "art/build scenery" writes this file anew from art/scenery/tracks/.
"""


def track_text(track, variants):
    """`variants` gives the template names of each model."""
    route = track.route
    shapes = _assign([s for s in route.slides if not s.command], SHAPE_CHARACTERS, _likenesses)
    events = _assign([s for s in route.slides if s.command], EVENT_CHARACTERS, lambda slide: "")
    props = _assign(filter(None, route.cells.values()), PROP_CHARACTERS, lambda prop: _initials(prop.model))
    slides = {**shapes, **events}
    sections = [
        HEADER.format(name=track.name).splitlines(),
        _designs(track, slides, props),
        *(_layer(index, layer, track.profile) for index, layer in enumerate(track.layers)),
        _definition(" ", notes="nothing"),
        *(_rail(rail) for rail in sorted({slide.rails for slide in slides} - {""})),
        *([] if route.rails else [_definition("#", notes="the road's surface", **_templates(ROAD_TEMPLATES))]),
        *(_slide(character, slide) for slide, character in slides.items()),
        *(_prop(character, prop, variants[prop.model]) for prop, character in props.items()),
    ]
    return "\n\n".join("\n".join(lines) for lines in sections) + "\n"


def _likenesses(slide):
    pitch, yaw, _ = slide.turn
    if yaw:
        return ")]}>»›" if yaw > 0 else "([{<«‹"
    return "^∧∩∆" if pitch > 0 else "~∨∪≈" if pitch < 0 else "-=_+"


def _initials(model):
    return "".join(letter.lower() + letter.upper() for letter in model)


def _assign(things, pool, wishes):
    assigned, free = {}, list(pool)
    for thing in dict.fromkeys(things):
        assigned[thing] = next((character for character in wishes(thing) if character in free), free[0])
        free.remove(assigned[thing])
    return assigned


def _numbers(*values):
    return ",".join(np.format_float_positional(value + 0.0, 6, trim="-") for value in values)


def _designs(track, slides, props):
    route = track.route

    def line(key, design):
        return f"{key:{KEY_WIDTH}}:{design}".rstrip()

    def layer_design(layer):
        return "".join(props.get(route.cells.get((layer.name, index)), " ") for index in range(len(route)))

    return [
        f"slides.len:{len(route)}",
        line("# metres", "".join(f"|{index:<99}" for index in range(0, len(route), 100))),
        line("slides.main", "".join(slides[slide] for slide in route.slides)),
        *(line(f"slides.{index}", layer_design(layer)) for index, layer in enumerate(track.layers)),
    ]


def _curve(points):
    """Keys whose tangents make straight lines between the points."""
    slopes = [0, *((y1 - y0) / (x1 - x0) for (x0, y0), (x1, y1) in zip(points, points[1:])), 0]
    keys = (_numbers(*np.round([*point, *slopes[index : index + 2]], 4)) for index, point in enumerate(points))
    return ",".join(key.replace(",", "/") for key in keys)


def _layer(index, layer, profile):
    if layer.left:
        profile = [(-x, y) for x, y in reversed(profile)]
    follows_ground = "_to_" in layer.curve_mode or layer.carries_riders
    x, y, z = layer.base
    settings = {
        "name": layer.name,
        "basePosition": _numbers(x + 1, y, z),  # Props are spawned at x = -1.
        "randomPosition": _numbers(*layer.spread),
        "positionCurveTo": layer.curve_mode,
        "positionCurve": _curve(layer.curve or (profile if follows_ground else [(0, 0)])),
        "baseRotation": _numbers(0, 180 * layer.left, 0),
        "randomRotation": "0,0,0",
        "baseScale": "1,1,1",
        "randomScale": _numbers(layer.size_spread / 2, layer.size_spread, layer.size_spread / 2),
        "collisionAABB": "0,0,0,0",
        "playerArea": "-50,-50,100,100" if layer.carries_riders else "0,0,0,0",
    }
    return [f"slides.{index}.{key}:{value}" for key, value in settings.items()]


def _definition(character, **fields):
    return [
        f"definition.{character}.{key}:{value}"
        for key, value in {"block": "", **fields}.items()
        if value or key == "block"
    ]


def _templates(names):
    return {"prefab": names[0]} if len(names) == 1 else {f"prefabNth.{i}": name for i, name in enumerate(names)}


def _rail(character):
    left, right = RAIL_LIMITS[character]
    limits = _numbers(left, -250, right - left, 500)
    tarmac = "-5.1,-200,10.2,400"
    notes = f"generated road, {RAIL_NAMES[character]}"
    return _definition(
        character, notes=notes, generator="test", include=character, tarmacRange=tarmac, movementRange=limits
    )


def _slide(character, slide):
    notes = f"{slide.notes}, {RAIL_NAMES[slide.rails]}" if slide.rails else slide.notes
    turn = any(slide.turn) and _numbers(*slide.turn)
    return _definition(character, notes=notes, include=slide.rails or "#", rotation=turn, command=slide.command)


def _prop(character, prop, templates):
    return _definition(
        character,
        **_templates(templates),
        position=(prop.x or prop.y) and _numbers(prop.x, prop.y, 0),
        scale=prop.scale != 1 and _numbers(*[prop.scale] * 3),
        aabb=prop.width and _numbers(-prop.width / 2, 0, prop.width, 1),
        after=prop.after,
        command=prop.command,
    )
