"""Flocks, fleets and other groups of props. Each has a layer whose curve draws the random spread into a figure."""

from .route import Formation, Layer, Prop


def _formation(name, model, count, curve_mode, base, spread, *curve):
    layer = Layer(name, base=base, spread=spread, size_spread=0.15, curve_mode=curve_mode, curve=curve)
    return Formation(layer, Prop(model, command=f"repeat {count}"))


DUST_DEVIL_X = 24
_ZIGZAG = [(y, DUST_DEVIL_X + (2 + y / 3.5) * (-1) ** turn) for turn, y in enumerate(range(0, 28, 3))]

GULLS = _formation("gulls", "Gull", 9, "X_to_ZRandomUniform", (-4, 12, 0), (12, 2, 0), (-16, -12), (-4, 0), (8, -12))
REGATTA = _formation("regatta", "Dinghy", 2, "X_to_Z", (-48, -1.35, 0), (20, 0, 0), (-68, 70), (-28, -20))
BUOYS = _formation("buoys", "Buoy", 7, "Z_to_XRandomUniform", (0, -1.55, 0), (0, 0, 20), (-20, -26), (20, -36))
KITES = _formation("kites", "Kite", 2, "Y_to_ZRandomUniform", (-14, 11, 0), (5, 4, 0), (7, -10), (15, 16))
VULTURES = _formation("vultures", "Vulture", 6, "Z_to_X", (0, 18, 0), (0, 5, 22), (-22, 20), (-6, -9), (22, 16))
WHIRL = _formation("whirl", "Tumbleweed", 14, "Y_to_XRandomUniform", (0, 14, 0), (0, 13, 4), *_ZIGZAG)
GLIDERS = _formation("gliders", "Paraglider", 3, "Z_to_YRandomUniform", (-10, 0, 0), (16, 0, 22), (-22, 17), (22, 30))
SWALLOWS = _formation("swallows", "Swallow", 8, "Z_to_Y", (0, 0, 0), (12, 0, 18), (-18, 13), (0, 7), (18, 13))
TOY_BALLOONS = _formation("toyBalloons", "ToyBalloon", 4, "Y_to_X", (0, 17, 0), (0, 8, 14), (9, 11), (25, -18))
LANTERNS = _formation("lanterns", "SkyLantern", 9, "Y_to_Z", (0, 19, 0), (30, 11, 0), (8, -15), (30, 25))
BALLOONS = _formation("balloons", "Balloon", 1, "legacy", (-30, 24, 0), (26, 9, 20))
# Switched off, to keep the title screen's road clear. It is there for whoever edits the text.
SLALOM = _formation("slalom", "Cone", 1, "disable", (0, 0, 0), (3, 0, 0))
