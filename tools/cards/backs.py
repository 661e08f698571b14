"""The six card backs, and the halo shown round a chosen card."""

import math

from .drawing import (
    CORNER, CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, HEIGHT, WIDTH, both_sides, card, circle, document,
    ellipse, gradient, line, mirrored, paint, panel, path, place, polar, polyline, rect, star,
)
from .marks import Suit, glossy_pip, pip

GILT = paint("gold")

# Patterns are drawn about the centre of the card and may run a little past these half-sizes:
# the renderer cannot clip, so the border is painted over them.
REACH_X, REACH_Y = 70, 105


def back(top, bottom, *pattern):
    return card(
        panel(7, paint("ground")),
        place(WIDTH / 2, HEIGHT / 2, *pattern),
        panel(9, "none", stroke=bottom, stroke_width=6),
        panel(4.5, "none", stroke=CREAM, stroke_width=6),
        panel(12, "none", stroke=GOLD_LIGHT, stroke_width=1.6),
        gradients=[gradient("ground", top, bottom)],
    )


def staggered(columns, rows):
    """Points of a brick-like grid that fills the pattern area, top row first."""
    return [
        (column * REACH_X / columns, row * REACH_Y / rows)
        for row in range(-rows, rows + 1)
        for column in range(-columns, columns + 1)
        if (row + column) % 2 == 0
    ]


def to_edge(degrees):
    x, y = polar(1, degrees)
    reach = 1 / max(abs(x) / REACH_X, abs(y) / REACH_Y)
    return x * reach, y * reach


def quilted_hearts():
    points = staggered(4, 5)
    step_x, step_y = REACH_X / 4, REACH_Y / 5
    seams = "".join(
        polyline([(x, y), (x + side * step_x, y + step_y)])
        for x, y in points
        for side in (-1, 1)
        if abs(x + side * step_x) <= REACH_X and y < REACH_Y
    )
    hearts = [
        pip(Suit.HEARTS, x + step_x, y, 13, "#ff8a86", turn=180 * (y > 0))
        for x, y in points
        if x < REACH_X - step_x and abs(y) < REACH_Y
    ]
    return back(
        "#d6283b",
        "#8f1226",
        line(seams, GOLD_LIGHT, 1, stroke_opacity=0.7),
        *hearts,
        path(star(20, 40, 35), GILT, stroke=GOLD_DARK),
        circle(0, 0, 30, "#7a0f20"),
        glossy_pip(Suit.HEARTS, 0, 2, 38, GILT),
    )


def engraved_rose():
    def lace(radius, depth, lobes, strands):
        return "".join(
            polyline(
                polar(radius + depth * math.sin(math.radians(lobes * turn + shift)), turn)
                for turn in range(0, 361, 3)
            )
            for shift in range(0, 360, 360 // strands)
        )

    waves = "".join(f"M-70 {y}" + "q7 -6 14 0t14 0" * 5 for y in range(-102, 103, 6))
    seal = circle(0, 0, 20, "#123a80") + line(lace(14, 5, 6, 2), "#bfe6ff", 1)
    seal += path(star(4, 7, 2.5), GILT)
    return back(
        "#2474cf",
        "#143f8c",
        line(waves, "#6fd0ff", 0.9, stroke_opacity=0.45),
        place(0, -78, seal),
        place(0, 78, seal),
        circle(0, 0, 56, "#123a80", stroke=GOLD_LIGHT, stroke_width=1.5),
        line(lace(41, 11, 9, 4), "#bfe6ff", 1),
        path(star(8, 27, 13), GILT, stroke=GOLD_DARK),
        circle(0, 0, 6, "#123a80"),
    )


def emerald_fans():
    def fan(x, y):
        """A scale, of which only the half inside the pattern area is drawn at either side."""
        half = path("M0 17V-17.5A17.5 17.5 0 0 1 17.5 0Q3 2 0 17Z", "#1d8459", fill_opacity=0.55)
        half += line("M0 -17.5A17.5 17.5 0 0 1 17.5 0", GOLD_LIGHT, 1.3)
        half += line("M0 12V-12M0 12Q2 -2 9 -9", "#7fd6a4", 0.9)
        if abs(x) < REACH_X:
            return place(x, y, both_sides(half))
        return place(x, y, half if x < 0 else mirrored(half))

    return back(
        "#11613f",
        "#08382a",
        *(fan(x, y) for x, y in staggered(4, 6) if abs(y) < REACH_Y),
        path("M0 -52L38 0L0 52L-38 0Z", "#08382a", stroke=GOLD_LIGHT, stroke_width=3),
        line("M0 -43L31 0L0 43L-31 0Z", GOLD, 1),
        pip(Suit.CLUBS, 0, -2, 34, GILT),
    )


def moonlit_night():
    stars = (
        (-46, -82, 8), (8, -88, 5), (48, -74, 9), (-14, -64, 4), (-55, -44, 5), (56, -38, 4),
        (-54, 36, 6), (54, 30, 7), (28, -58, 3), (-28, 56, 3), (20, 56, 4), (16, -8, 10),
    )
    cloud = "M-70 {0}q12 -20 28 -6q14 -18 30 -2q14 -12 26 2q16 -18 30 -2q14 -10 26 6V105H-70Z"
    return back(
        "#2a1660",
        "#6a2cb8",
        *(circle(0, -6, radius, "#d59bff", fill_opacity=0.1) for radius in (62, 53, 44)),
        path("M10 -41A36 36 0 1 0 33 9A30 30 0 0 1 10 -41Z", GILT, stroke=GOLD_DARK),
        *(place(x, y, path(star(4, size, size * 0.3), CREAM)) for x, y, size in stars),
        path(cloud.format(78), "#9b4df0"),
        path(cloud.format(97), "#d59bff"),
    )


def sunburst():
    rays = "".join(
        polyline([(0, 0), *(to_edge(turn + offset) for offset in (-2.5, 0, 2.5))]) + "Z"
        for turn in range(0, 360, 12)
    )
    return back(
        "#33263d",
        "#14101c",
        path(rays, GOLD, fill_opacity=0.8),
        ellipse(0, 0, 41, 54, "#14101c", stroke=GOLD_LIGHT, stroke_width=3),
        ellipse(0, 0, 35, 48, "none", stroke=GOLD, stroke_width=1),
        glossy_pip(Suit.SPADES, 0, -2, 52, GILT),
    )


def amber_tartan():
    def stripes(offsets, width, colour, opacity):
        outline = "".join(
            f"M{-REACH_X} {at}H{REACH_X}" + (f"M{at} {-REACH_Y}V{REACH_Y}" if abs(at) < 66 else "")
            for offset in offsets
            for at in sorted({-offset, offset})
        )
        # One path a stripe, so that the colour deepens where two cross.
        return "".join(
            line("M" + stripe, colour, width, stroke_opacity=opacity, stroke_linecap="butt")
            for stripe in outline.split("M")[1:]
        )

    suits = [
        pip(suit, *polar(17, turn), 19, colour)
        for suit, turn, colour in zip(Suit, (0, 90, 180, 270), ("#2b1d16", "#c4162e") * 2)
    ]
    return back(
        "#f7b638",
        "#c9700f",
        stripes((0, 44, 88), 20, "#7a2410", 0.42),
        stripes((22, 66), 2, CREAM, 0.75),
        stripes((0, 44, 88), 2.5, "#2b1d16", 0.6),
        circle(0, 0, 37, "#3b2417"),
        circle(0, 0, 33, CREAM, stroke=GOLD, stroke_width=2.5),
        *suits,
    )


def glow():
    """Rings that fade outwards, as the renderer has no blur. They overlap to leave no gaps."""
    margin = 16

    def ring(width, colour, opacity):
        # The inner edge tucks one unit under the card.
        out = width / 2 - 1
        return rect(
            margin - out, margin - out, WIDTH + 2 * out, HEIGHT + 2 * out, CORNER + out, "none",
            stroke=colour, stroke_width=width, stroke_opacity=opacity,
        )

    halo = [ring(width, "#ffc233", 0.03 + 0.014 * (17 - width)) for width in range(17, 3, -1)]
    return document(WIDTH + 2 * margin, HEIGHT + 2 * margin, *halo, ring(4, "#ffeaa0", 1))


DESIGNS = (quilted_hearts, engraved_rose, emerald_fans, moonlit_night, sunburst, amber_tartan)
