"""The three face designs.

In a fan only the left 72 and the top 138 units of a card show, so the index stays inside them.
"""

from dataclasses import dataclass

from .courts import COURT
from .drawing import (
    CREAM, GOLD, GOLD_DARK, HEIGHT, INK, WIDTH, both_ends, both_sides, card, circle, gradient,
    line, paint, path, place, polar, rect, star,
)
from .marks import Suit, glossy_pip, letter, pip

MIDDLE_X, MIDDLE_Y = WIDTH / 2, HEIGHT / 2
SUIT_PAINT = paint("suit")


@dataclass(frozen=True)
class Ink:
    """A suit's colour: flat for the index, a lit tone for large shapes, a wash for grounds."""

    flat: str
    lit: str
    wash: str


BLACK = Ink("#1f1824", "#4d425c", "#e3dbe4")
RED = Ink("#b80f28", "#f2484f", "#fcd9cd")
GREEN = Ink("#0e6b3c", "#239a5c", "#d6ebc8")
BLUE = Ink("#1457b8", "#2f8be6", "#d3e6f2")

TWO_COLOURS = dict(zip(Suit, (BLACK, RED, BLACK, RED)))
FOUR_COLOURS = dict(zip(Suit, (BLACK, RED, GREEN, BLUE)))


def pip_layout(count):
    """Where the pips of a number card stand, from -1 to 1 on both axes, and their size."""
    rows = {2: (), 3: (), 4: (-1, 1), 5: (-1, 1), 6: (-1, 0, 1), 7: (-1, 0, 1), 8: (-1, 0, 1)}
    middle = {2: (-1, 1), 3: (-1, 0, 1), 5: (0,), 7: (-0.5,), 8: (-0.5, 0.5), 9: (0,)}
    middle[10] = (-2 / 3, 2 / 3)
    sides = [(x, y) for y in rows.get(count, (-1, -1 / 3, 1 / 3, 1)) for x in (-1, 1)]
    size = 42 if count <= 3 else 30 if count <= 8 else 26
    return [(x, y, size) for x, y in sides + [(0, y) for y in middle.get(count, ())]]


def face(rank, suit, ink, *children):
    sitter = COURT.get((rank, suit))
    gradients = [gradient("suit", ink.lit, ink.flat), *(sitter.gradients() if sitter else ())]
    return card(*children, gradients=gradients)


def rosette(suit, ink, x, y, radius):
    """The ornament of an ace: its pip on a gilt-edged seal."""
    beads = [circle(*polar(42, turn), 1.3, GOLD_DARK) for turn in range(0, 360, 15)]
    return place(
        x,
        y,
        path(star(24, 52, 47), paint("gold"), stroke=GOLD_DARK, stroke_width=1),
        *beads,
        circle(0, 0, 38, ink.wash, stroke=GOLD_DARK, stroke_width=1),
        glossy_pip(suit, 0, 2 if suit is Suit.HEARTS else -1, 56, SUIT_PAINT),
        scale=radius / 52,
    )


def classic_picture(rank, suit, ink):
    if rank == "A":
        scroll = "M0 -54C8 -72 26 -70 24 -60C22 -54 14 -57 17 -62"
        finial = both_sides(line(scroll, GOLD_DARK, 1.6)) + pip(Suit.DIAMONDS, 0, -72, 14, GOLD)
        return both_ends(place(MIDDLE_X, MIDDLE_Y, finial)) + rosette(
            suit, ink, MIDDLE_X, MIDDLE_Y, 50
        )
    if sitter := COURT.get((rank, suit)):
        # The frame steps round the two indices.
        frame = "M54 9H144Q151 9 151 16V126Q151 133 144 133H120Q113 133 113 140V214Q113 221 106 221"
        frame += "H16Q9 221 9 214V104Q9 97 16 97H40Q47 97 47 90V16Q47 9 54 9Z"
        return "".join([
            path(frame, ink.wash, stroke=GOLD_DARK, stroke_width=1.3),
            both_ends(sitter.draw(MIDDLE_X + 8, MIDDLE_Y - 2, 0.75)),
            rect(8, MIDDLE_Y - 4, WIDTH - 16, 8, 2, paint("gold"), stroke=INK, stroke_width=1.1),
            circle(MIDDLE_X, MIDDLE_Y, 4.5, ink.flat, stroke=CREAM, stroke_width=1.5),
        ])
    return "".join(
        pip(suit, MIDDLE_X + 18.5 * x, MIDDLE_Y + 74 * y, size, SUIT_PAINT, turn=180 * (y > 0))
        for x, y, size in pip_layout(int(rank))
    )


def classic(rank, suit):
    """Slab-serif indices at both ends, counted pips and double-headed figures."""
    ink = TWO_COLOURS[suit]
    index = letter(rank, 25, 31, 35, ink.flat, 19, serifs=True), pip(suit, 25, 74, 30, ink.flat)
    return face(rank, suit, ink, classic_picture(rank, suit, ink), both_ends(*index))


def large_index(rank, suit):
    """An index that fills the strip, and one large pip or figure."""
    ink = TWO_COLOURS[suit]
    if sitter := COURT.get((rank, suit)):
        picture = sitter.draw(95, 216, 0.88) + rect(
            37, 214, 116, 7, 3.5, paint("gold"), stroke=INK, stroke_width=1.2
        )
    elif rank == "A":
        picture = rosette(suit, ink, 103, 173, 49)
    else:
        picture = glossy_pip(suit, 105, 174, 84, SUIT_PAINT)
    index = letter(rank, 38, 44, 55, ink.flat, 23), pip(suit, 38, 109, 50, ink.flat)
    return face(rank, suit, ink, picture, *index, pip(suit, 132, 30, 30, ink.flat))


def four_colour(rank, suit):
    """A colour for each suit, with the index in cream on a hanging banner."""
    ink = FOUR_COLOURS[suit]
    if sitter := COURT.get((rank, suit)):
        picture = glossy_pip(suit, 110, 48, 50, SUIT_PAINT) + sitter.draw(91, 222, 0.9)
    elif rank == "A":
        picture = rosette(suit, ink, 101, 170, 46)
    else:
        picture = "".join(
            pip(suit, 110 + 21 * x, MIDDLE_Y + 80 * y, size, SUIT_PAINT)
            for x, y, size in pip_layout(int(rank))
        )
    return face(
        rank,
        suit,
        ink,
        rect(7, 7, WIDTH - 14, HEIGHT - 14, 8, ink.wash, fill_opacity=0.75),
        picture,
        rect(7, 7, WIDTH - 14, HEIGHT - 14, 8, "none", stroke=ink.flat, stroke_width=2),
        path("M14 6H67V122L36.5 138L6 122V14Q6 6 14 6Z", ink.flat),
        line("M11 119L36.5 132L62 119", GOLD, 2),
        letter(rank, 36.5, 40, 46, CREAM, 22),
        pip(suit, 36.5, 96, 41, CREAM),
    )


DESIGNS = (classic, large_index, four_colour)
