"""The sheet of lettered signs, and boards that show a piece of it."""

from kit import polygon

SHEET = 1024
INK, PAPER, RED, YELLOW, BLUE = "#16163a", "#ffffff", "#f0263c", "#ffd21f", "#1560e8"


def _text(words, x, y, size, color, outline=None):
    stroke = f'stroke="{outline}" stroke-width="{size / 7:g}" stroke-linejoin="round"' if outline else ""
    label = f'x="{x}" y="{y}" font-family="Play" font-weight="bold" font-size="{size}" text-anchor="middle"'
    return f'<text {label} fill="{color}" {stroke}>{words}</text><text {label} fill="{color}">{words}</text>'


def _fill(color, width, height, x=0, y=0):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" fill="{color}"/>'


def _banner(words, ground, color):
    cells = [(x + left, y) for left in (0, 896) for x in range(0, 128, 32) for y in range(0, 128, 32)]
    chequers = "".join(_fill(PAPER if (x + y) % 64 else INK, 32, 32, x, y) for x, y in cells)
    return _fill(ground, 1024, 128) + chequers + _text(words, 512, 104, 118, color, INK)


def _advert(name, slogan, ground, color, stripe):
    swoosh = f'<path d="M0 128V92L256 76V128Z" fill="{stripe}"/>'
    return _fill(ground, 256, 128) + swoosh + _text(name, 128, 66, 58, color) + _text(slogan, 128, 118, 26, ground)


def _neon(name, color, frame):
    border = f'<rect x="9" y="9" width="238" height="110" rx="22" fill="none" stroke="{frame}" stroke-width="9"/>'
    return _fill("#140a2e", 256, 128) + border + _text(name, 128, 86, 62, "#ffffff", color)


def _shop_front(light, awning):
    panes = "".join(_fill(light, 68, 66, x, 42) for x in (14, 94, 174))
    people = "".join(
        f'<circle cx="{x}" cy="72" r="6" fill="{INK}"/><path d="M{x - 10} 108l2-28h16l2 28z" fill="{INK}"/>'
        for x in (38, 146, 196, 218)
    )
    stripes = "".join(_fill(awning if x % 32 else PAPER, 16, 18, x, 18) for x in range(0, 256, 16))
    return _fill("#1c1440", 256, 128) + panes + people + stripes


def _symbol(ground, color, path):
    return _fill(ground, 128, 128) + f'<path d="{path}" fill="none" stroke="{color}" stroke-width="17"/>'


ADVERTS = {
    "velzar": _advert("VELZAR", "RIDE THE HORIZON", RED, PAPER, YELLOW),
    "nitro": _advert("NITRO", "TWICE THE FIRE", INK, "#35e6ff", "#ff3d9a"),
    "grip": _advert("GRIP+", "RACING TYRES", YELLOW, INK, INK),
    "fizz": _advert("FIZZ!", "ICE COLD LIME", "#0aa85a", PAPER, "#eaff6a"),
}
NEONS = {
    "hotel": _neon("HOTEL", "#ff2f92", "#35e6ff"),
    "ramen": _neon("RAMEN", "#ff7a1a", "#ffe14a"),
    "disco": _neon("DISCO", "#a04bff", "#ff2f92"),
    "diner": _neon("DINER", "#12c8ff", "#ff4a4a"),
}
SHOP_FRONTS = {
    "cafe": _shop_front("#ffc860", RED),
    "arcade": _shop_front("#ff62c8", BLUE),
    "market": _shop_front("#7ae8ff", "#0aa85a"),
    "club": _shop_front("#b078ff", "#ff8a00"),
}
SYMBOLS = {
    "chevron": _fill(RED, 128, 128) + f'<path d="M22 8H62L110 64 62 120H22L70 64Z" fill="{PAPER}"/>',
    "bend": _symbol(YELLOW, INK, "M50 104V72Q50 54 70 54H78") + f'<path d="M76 32L104 54 76 76Z" fill="{INK}"/>',
    "hazard": _symbol(YELLOW, INK, "M64 26V78M64 86V102"),
    "stripes": _symbol(PAPER, RED, "M-20 60L60-20M-20 108L108-20M0 136L136 0M40 144L144 40M90 142L142 90"),
}
BANNERS = {
    "start": _banner("START", RED, PAPER),
    "checkpoint": _banner("CHECKPOINT", BLUE, YELLOW),
    "goal": _banner("GOAL", "#ff8a00", PAPER),
}

# Name: (x, y, width, height, drawing). Rows lie apart, so that they do not bleed into each other from afar.
PIECES = {
    **{name: (0, 144 * index, 1024, 128, art) for index, (name, art) in enumerate(BANNERS.items())},
    **{name: (256 * index, 440, 256, 128, art) for index, (name, art) in enumerate(ADVERTS.items())},
    **{name: (256 * index, 584, 256, 128, art) for index, (name, art) in enumerate(NEONS.items())},
    **{name: (256 * index, 728, 256, 128, art) for index, (name, art) in enumerate(SHOP_FRONTS.items())},
    **{name: (64 + 256 * index, 880, 128, 128, art) for index, (name, art) in enumerate(SYMBOLS.items())},
}


def sheet_svg():
    def piece(x, y, width, height, art):
        return f'<svg x="{x}" y="{y}" width="{width}" height="{height}">{art}</svg>'

    body = _fill("#705060", SHEET, SHEET) + "".join(piece(*place) for place in PIECES.values())
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET}" height="{SHEET}">{body}</svg>'


def board(name, width, height, diamond=False):
    """A centred sign in xy, seen from -z."""
    x, y, across, down, _ = PIECES[name]
    corners = [(-1, 0), (0, 1), (1, 0), (0, -1)] if diamond else [(-1, -1), (-1, 1), (1, 1), (1, -1)]
    uvs = [
        ((x + across / 2 + a * (across / 2 - 2)) / SHEET, 1 - (y + down / 2 - b * (down / 2 - 2)) / SHEET)
        for a, b in corners
    ]
    return polygon([(a * width / 2, b * height / 2, 0) for a, b in corners], uvs=uvs).material("signs")
