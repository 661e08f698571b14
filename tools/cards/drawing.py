"""SVG Tiny shapes as strings, and the blank card that every drawing starts from."""

import math
import re

WIDTH, HEIGHT, CORNER = 160, 230, 13
CREAM, INK = "#fff6e2", "#2b1d16"
GOLD_LIGHT, GOLD, GOLD_DARK = "#ffd25a", "#f2a81d", "#b56d0b"


def number(value):
    return f"{round(value, 3) + 0:g}"


def element(tag, *children, **attributes):
    """Underscores in attribute names become hyphens."""
    text = "".join(
        f' {name.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
        for name, value in attributes.items()
    )
    return f"<{tag}{text}>\n{''.join(children)}</{tag}>\n" if children else f"<{tag}{text}/>\n"


def group(*children, **style):
    return element("g", *children, **style)


def path(outline, fill, **style):
    return element("path", d=outline, fill=fill, **style)


def line(outline, colour, width, **style):
    return path(outline, "none", stroke=colour, stroke_width=width, **style)


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, rx, ry, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def rect(x, y, width, height, radius, fill, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def place(x, y, *children, scale=1, turn=0):
    transform = f"translate({number(x)} {number(y)})"
    if turn:
        transform += f" rotate({number(turn)})"
    if scale != 1:
        transform += f" scale({number(scale)})"
    return group(*children, transform=transform)


def mirrored(*children):
    """The children reflected in x = 0."""
    return group(*children, transform="scale(-1 1)")


def both_sides(*children):
    return "".join(children) + mirrored(*children)


def both_ends(*children):
    """The children and a copy turned about the centre of the card."""
    return "".join(children) + place(WIDTH, HEIGHT, *children, turn=180)


def symmetric(half):
    """Closes an outline with its reflection in x = 0. Takes absolute M, L, Q and C only."""
    steps = []
    for command, arguments in re.findall(r"([MLQC])([^MLQC]+)", half):
        values = [float(value) for value in arguments.split()]
        steps.append((command, list(zip(values[::2], values[1::2]))))
    outline = half
    for (command, points), (_, before) in zip(steps[:0:-1], steps[-2::-1]):
        back = points[-2::-1] + before[-1:]
        outline += command + " ".join(f"{number(-x)} {number(y)}" for x, y in back)
    return outline + "Z"


def polyline(points):
    return "M" + "L".join(f"{number(round(x, 1))} {number(round(y, 1))}" for x, y in points)


def polar(radius, degrees):
    """A point clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(points, outer, inner):
    corners = (polar(inner if i % 2 else outer, i * 180 / points) for i in range(points * 2))
    return polyline(corners) + "Z"


def stops(*entries):
    """Gradient stops from (offset, colour, opacity)."""
    return [element("stop", offset=at, stop_color=c, stop_opacity=o) for at, c, o in entries]


def gradient(name, top, bottom):
    colours = stops((0, top, 1), (1, bottom, 1))
    return element("linearGradient", *colours, id=name, x1=0, y1=0, x2=0.35, y2=1)


def paint(name):
    return f"url(#{name})"


def panel(inset, fill, **style):
    """The card's shape, shrunk by the same amount on every side."""
    radius = max(CORNER - inset * 0.7, 3)
    return rect(inset, inset, WIDTH - 2 * inset, HEIGHT - 2 * inset, radius, fill, **style)


def document(width, height, *children):
    body = group(*children, stroke_linecap="round", stroke_linejoin="round")
    return element("svg", body, xmlns="http://www.w3.org/2000/svg", viewBox=f"0 0 {width} {height}")


def card(*children, gradients=()):
    """A cream card with a fine edge, dark enough to part it from its neighbour in a fan."""
    shared = gradient("paper", "#fffdf6", "#f9edd3"), gradient("gold", "#ffe48a", GOLD)
    return document(
        WIDTH,
        HEIGHT,
        element("defs", *shared, *gradients),
        panel(1, paint("paper")),
        *children,
        panel(1, "none", stroke="#8f7655", stroke_width=1.8),
    )
