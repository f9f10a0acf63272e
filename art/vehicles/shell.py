"""Skins that are the same on both sides of the centre plane: panels, tanks, torsos and helmets."""

from kit import loft


def shell(halves, colors):
    """Lofts sections given by their right halves, which begin and end at x = 0.

    `colors` has a row for each gap between sections, and in it a colour for each edge of the half. The ends take the
    first colour of their row.
    """
    rings = [[*half, *((-x, y, z) for x, y, z in half[-2:0:-1])] for half in halves]
    edges = len(halves[0]) - 1
    return loft(rings, lambda row, column: colors[row][min(column, 2 * edges - 1 - column)])


def across(z, *points):
    """A half section at one z, from its (x, y)."""
    return [(x, y, z) for x, y in points]


def level(y, *points):
    """A half section at one y, from its (x, z)."""
    return [(x, y, z) for x, z in points]


def coarse_shell(halves, colors, sections, points):
    """The shell through only the sections and points with the given indices."""
    return shell(
        [[halves[section][point] for point in points] for section in sections],
        [[colors[section][point] for point in points[:-1]] for section in sections[:-1]],
    )
