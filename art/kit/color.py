"""Colours as they appear on the display: "#rrggbb", "#rrggbbaa", or three or four numbers from 0 to 1."""


def rgba(color):
    if isinstance(color, str):
        color = [channel / 255 for channel in bytes.fromhex(color.lstrip("#"))]
    return (*map(float, color), 1.0)[:4]


def mix(first, second, share):
    """The colour that lies `share` of the way from the first to the second."""
    share = min(max(share, 0), 1)
    return tuple(a + (b - a) * share for a, b in zip(rgba(first), rgba(second)))


def shade(color, factor):
    """A darker (factor below 1) or lighter colour of the same opacity."""
    *channels, alpha = rgba(color)
    return (*(min(channel * factor, 1.0) for channel in channels), alpha)
