"""The painted panels, in the bike's space. Each has a fine form for the player and a coarse one for the rivals."""

from kit import cylinder, grid, mix, polygon

from .liveries import CARBON, CHROME, ENGINE
from .shell import across, coarse_shell, level, shell

TAIL_END = -1.02


def tail(livery, fine):
    main, second, accent = livery[:3]
    halves = [
        across(-0.12, (0, 0.60), (0.11, 0.62), (0.14, 0.70), (0.15, 0.75), (0.10, 0.81), (0, 0.82)),
        across(-0.50, (0, 0.68), (0.12, 0.70), (0.18, 0.77), (0.195, 0.81), (0.12, 0.85), (0, 0.86)),
        across(-0.59, (0, 0.71), (0.12, 0.72), (0.195, 0.80), (0.21, 0.85), (0.07, 0.95), (0, 0.96)),
        across(-0.82, (0, 0.79), (0.11, 0.79), (0.18, 0.86), (0.19, 0.905), (0.06, 0.99), (0, 1.00)),
        across(TAIL_END, (0, 0.85), (0.07, 0.86), (0.14, 0.915), (0.15, 0.955), (0.045, 0.985), (0, 0.99)),
    ]
    colors = [
        [CARBON, CARBON, second, main, CARBON],
        [CARBON, main, second, main, CARBON],
        [CARBON, main, second, main, second],
        [CARBON, main, accent, main, second],
    ]
    return shell(halves, colors) if fine else coarse_shell(halves, colors, (0, 2, 4), (0, 1, 3, 4, 5))


def tail_light(middle, tips):
    """A chevron across the end of the tail, shaded between two colours."""
    wing = across(TAIL_END - 0.004, (0, 0.872), (0.065, 0.88), (0.13, 0.925), (0.135, 0.95), (0, 0.935))
    return polygon(wing, facing=(0, 0, -1)).paint_corners(lambda p, _: mix(middle, tips, p[0] / 0.09)).symmetric()


def tank(livery, fine):
    main, second, accent = livery[:3]
    halves = [
        across(-0.16, (0, 0.70), (0.10, 0.72), (0.11, 0.79), (0.05, 0.83), (0.035, 0.835), (0, 0.84)),
        across(-0.02, (0, 0.70), (0.14, 0.72), (0.16, 0.88), (0.06, 0.955), (0.04, 0.96), (0, 0.965)),
        across(0.20, (0, 0.70), (0.19, 0.73), (0.205, 0.89), (0.065, 0.97), (0.045, 0.975), (0, 0.98)),
        across(0.37, (0, 0.70), (0.14, 0.73), (0.14, 0.85), (0.055, 0.91), (0.035, 0.915), (0, 0.92)),
    ]
    colors = [[CARBON, CARBON, main, accent, CARBON]] + [[CARBON, main, main, accent, second]] * 2
    if not fine:
        return coarse_shell(halves, colors, (0, 1, 3), (0, 1, 2, 5))
    return shell(halves, colors) + cylinder(0.04, 0.012, 6, CHROME).move(0, 0.972, 0.14)


def cowl(livery, fine):
    main, second, accent = livery[:3]
    halves = [
        across(0.50, (0, 0.66), (0.23, 0.66), (0.295, 0.78), (0.27, 0.86), (0.18, 0.88), (0.07, 0.84), (0, 0.84)),
        across(0.68, (0, 0.68), (0.22, 0.67), (0.28, 0.79), (0.245, 0.91), (0.17, 0.98), (0.07, 0.985), (0, 0.99)),
        across(0.88, (0, 0.69), (0.16, 0.69), (0.205, 0.77), (0.175, 0.85), (0.11, 0.90), (0.05, 0.915), (0, 0.92)),
        across(1.05, (0, 0.71), (0.05, 0.71), (0.075, 0.73), (0.065, 0.755), (0.045, 0.775), (0.02, 0.785), (0, 0.79)),
    ]
    colors = [
        [CARBON, second, main, main, CARBON, CARBON],
        [CARBON, second, main, main, main, CARBON],
        [CARBON, main, CARBON, main, main, second],
    ]
    if not fine:
        screen = [[(0, 0.9, 0.9), (0.13, 0.9, 0.8)], [(0, 1.12, 0.58), (0.19, 0.93, 0.55)]]
        glass = grid(screen, "#22384f").symmetric().two_sided()
        return coarse_shell(halves, [[second, *row[1:]] for row in colors], (0, 1, 3), (0, 2, 4, 6)) + glass
    lens = [(0.192, 0.772, 0.905), (0.17, 0.835, 0.897), (0.084, 0.762, 1.033), (0.09, 0.74, 1.036)]
    return shell(halves, colors) + polygon(lens, "#fff6d8", facing=(1, 0, 1)).material("glow").symmetric()


def flanks(livery, fine):
    """The side panels and the belly, with stripes that slant forwards."""
    main, second, accent = livery[:3]
    halves = [
        level(0.14, (0, -0.34), (0.09, -0.34), (0.12, -0.12), (0.12, -0.06), (0.12, 0.10), (0.09, 0.38), (0, 0.40)),
        level(0.30, (0, -0.26), (0.17, -0.26), (0.21, -0.02), (0.215, 0.04), (0.22, 0.18), (0.17, 0.39), (0, 0.36)),
        level(0.50, (0, 0.06), (0.20, 0.06), (0.255, 0.16), (0.26, 0.21), (0.265, 0.33), (0.22, 0.50), (0, 0.38)),
        level(0.67, (0, 0.10), (0.22, 0.10), (0.28, 0.29), (0.285, 0.34), (0.29, 0.46), (0.235, 0.70), (0, 0.48)),
        level(0.79, (0, 0.28), (0.20, 0.28), (0.26, 0.39), (0.275, 0.43), (0.296, 0.52), (0.27, 0.68), (0, 0.56)),
    ]
    belly, side = [CARBON, second, accent, second, second, CARBON], [CARBON, main, accent, second, main, ENGINE]
    if not fine:
        return coarse_shell(halves, [side] * 4, (0, 2, 4), (0, 1, 3, 4, 5, 6))
    return shell(halves, [belly, side, side, side])


def windscreen():
    """Tinted glass with a dark rim along its upper edge."""
    rows = [
        [(0, 0.922, 0.88), (0.05, 0.917, 0.88), (0.11, 0.902, 0.87), (0.125, 0.92, 0.83)],
        [(0, 1.05, 0.75), (0.07, 1.04, 0.74), (0.135, 1.005, 0.72), (0.17, 0.978, 0.69)],
        [(0, 1.135, 0.61), (0.08, 1.122, 0.60), (0.155, 1.06, 0.59), (0.195, 0.915, 0.57)],
    ]
    rim = [rows[-1], [(x * 1.02, y + 0.003, z - 0.008) for x, y, z in rows[-1]]]
    glass = grid(rows, "#58b8e850").symmetric().smooth().material("glass")
    return (glass + grid(rim, CARBON).symmetric()).two_sided()
