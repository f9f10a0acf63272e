"""Shapes that many props are made of. A roadside prop has the road on its -x side."""

import numpy as np

from kit import box, extrude, join, polygon, rod, shade

UP = (0, 1, 0)
TOWARDS_RIDER = (0, 0, -1)
TOWARDS_ROAD = (-1, 0, 0)
WINDOW = "#27406e"


def faceted(rings, colors, chance, mottle=0.07):
    """Triangles over closed rings that run clockwise seen from above, with a colour for each band."""
    faces = []
    for lower, upper, color in zip(rings, rings[1:], colors):
        for i in range(len(lower)):
            for corners in ((lower[i - 1], lower[i], upper[i]), (lower[i - 1], upper[i], upper[i - 1])):
                faces.append(polygon(corners, shade(color, 1 + chance.uniform(-mottle, mottle))))
    return join(faces)


def crag(levels, colors, chance, sides=5, rough=0.18):
    """An uneven body of revolution through (radius, y) levels, open at the bottom: rock, hill or tree crown."""
    angles = (
        (np.arange(sides) + chance.random() + [chance.uniform(-0.2, 0.2) for _ in range(sides)]) * 2 * np.pi / sides
    )
    bulges = [1 + chance.uniform(-rough, rough) for _ in angles]
    rise = min(np.abs(np.diff([y for _, y in levels]))) * rough * 1.5

    def ring(radius, y):
        if radius == 0:
            return [(0, y, 0)] * sides
        reaches = [radius * bulge * (1 + chance.uniform(-rough, rough) / 2) for bulge in bulges]
        return [(r * np.sin(a), y + chance.uniform(-rise, rise), r * np.cos(a)) for r, a in zip(reaches, angles)]

    return faceted([ring(*level) for level in levels], colors, chance)


def crown(radius, color, chance, sides=6):
    levels = [(0, -0.7), (0.75, -0.5), (1, 0), (0.68, 0.58), (0, 0.8)]
    colors = [shade(color, light) for light in (0.8, 0.88, 1, 1.1)]
    return crag([(r * radius, y * radius) for r, y in levels], colors, chance, sides, 0.14)


def mound(radius, height, color, chance, sides=6):
    """A boulder, bush or hill. It reaches below the ground, so that it never floats on a slope."""
    levels = [(radius * 1.1, -0.3 * height), (radius * 0.86, 0.36 * height), (radius * 0.5, 0.82 * height), (0, height)]
    return crag(levels, [shade(color, 0.84), shade(color, 0.96), shade(color, 1.05)], chance, sides)


def strewn(body, make, count, chance):
    """`body` with `make()` standing on some of its upper faces."""
    faces = [face for face in body.faces if face.normal[1] > 0.3 and face.center[1] > 0]
    return body + join(make().move(*face.center) for face in chance.sample(faces, min(count, len(faces))))


def tuft(color, chance, blossom=None):
    """A few blades of grass, flat towards the rider."""
    height = chance.uniform(0.35, 0.7)
    tips = [(lean + chance.uniform(-0.08, 0.08), height * (1 - abs(lean))) for lean in (-0.3, 0, 0.3)]
    blades = join(polygon([(x / 3 - 0.08, -0.1, 0), (x, y, 0), (x / 3 + 0.08, -0.1, 0)], color) for x, y in tips)
    return blades + join(petals(blossom, 0.11).move(x, y, -0.02) for x, y in tips if blossom)


def petals(color, radius):
    return polygon([(-radius, 0, 0), (0, radius, 0), (radius, 0, 0), (0, -radius, 0)], color)


def post(x, z, height, radius, color, sides=4):
    return rod((x, -1, z), (x, height, z), radius, sides, color, caps=False)


def block(size, center, color, taper=(1, 1)):
    """A box without its underside."""
    return box(size, center, color, taper).keep(lambda face: face.normal[1] > -0.9)


def panel(x0, x1, y0, y1, z, color, facing=TOWARDS_RIDER):
    return polygon([(x0, y0, z), (x0, y1, z), (x1, y1, z), (x1, y0, z)], color, facing=facing)


def side_panel(x, y0, y1, z0, z1, color, facing=TOWARDS_ROAD):
    return polygon([(x, y0, z0), (x, y1, z0), (x, y1, z1), (x, y0, z1)], color, facing=facing)


def both_ends(mesh):
    """The mesh and its mirror image in z: a left-hand layer turns a prop about, and shows its other end."""
    return mesh + mesh.scale(1, 1, -1)


def _window(width, height, shutters):
    pane = panel(-width / 2, width / 2, 0, height, -0.08, WINDOW)
    pane = pane.paint_corners(lambda p, own: "#5c9ad8" if p[1] > 0 else own)
    return pane + panel(-width * 0.9, width * 0.9, 0, height, -0.04, shutters)


def house(width, length, height, wall, roof, pitch=0.4, storeys=1, shutters="#ffffff"):
    """Gabled along z, with windows towards the road and at both ends."""
    x, z, ridge = width / 2, length / 2, height + width * pitch
    body = extrude([(-x, -2), (-x, height), (0, ridge), (x, height), (x, -2)], -z, z, wall)
    body = body.keep(lambda face: abs(face.normal[1]) < 0.1)
    body = body.paint_corners(lambda p, own: shade(own, 1 if p[1] > 0 else 0.8))
    eave, thick = 0.12 * width, 0.05 * width
    low = height - 2 * eave * pitch
    slab = extrude(
        [(0, ridge), (0, ridge + thick), (x + eave, low + thick), (x + eave, low)], -z - eave, z + eave, roof
    )
    window = _window(0.16 * width, 0.45 * height / storeys, shutters)
    for sill in (np.arange(storeys) + 0.33) * height / storeys:
        for share in (-0.45, 0.45):
            body += both_ends(window.move(share * x, sill, -z)) + window.rotate(yaw=90).move(-x, sill, share * z)
    return body + slab.symmetric()


def rock_arch(span, height, colors, chance):
    """A natural bridge over the road."""
    rings = []
    for angle in np.linspace(-0.2, np.pi + 0.2, 10):
        outward = np.array([np.cos(angle), np.sin(angle), 0])
        girth = 2.2 + 3.4 * np.cos(angle) ** 4
        middle = outward * (span / 2 + girth, height + girth, 0)
        turns = np.arange(5) * 2 * np.pi / 5
        reaches = [girth * chance.uniform(0.85, 1.25) for _ in turns]
        rings.append([middle + r * (np.cos(t) * outward + (0, 0, -1.3 * np.sin(t))) for r, t in zip(reaches, turns)])
    arch = faceted(rings, ["#ffffff"] * 9, chance)
    if sum(face.center @ face.area_vector for face in arch.faces) < 0:
        arch = arch.flip()
    return arch.paint(lambda f: shade(colors[int(max(f.center[1], 0) / 3.5) % len(colors)], chance.uniform(0.93, 1.07)))


def broadleaf(color, chance, height=4.5, radius=2.6, bark="#6b4226"):
    tree = rod((0, -1, 0), (0.2, height + 1, 0), [0.4, 0.18], 4, bark, caps=False)
    tree += crown(radius * 0.8, color, chance).move(y=height + radius * 0.55)
    for yaw in (0, 120, 240):
        end = (radius * 0.72, height + chance.uniform(-0.5, 0.6), 0)
        bough = rod((0, height * 0.5, 0), end, [0.2, 0.1], 3, bark, caps=False)
        leaves = crown(radius * chance.uniform(0.48, 0.62), shade(color, chance.uniform(0.9, 1.05)), chance, 4)
        tree += (bough + leaves.move(*end)).rotate(yaw=yaw)
    return tree.rotate(yaw=chance.uniform(0, 360))


def spire_tree(color, chance, height=9):
    levels = [(0.2, -0.6), (height * 0.13, height * 0.25), (0, height)]
    return crag(levels, [shade(color, 0.75), color], chance, 5, 0.1)
