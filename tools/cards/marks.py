"""The suit signs and the lettering of the ranks."""

from enum import Enum

from .drawing import group, line, path, place, symmetric


class Suit(Enum):
    """In the order of the deck."""

    SPADES = 0
    HEARTS = 1
    CLUBS = 2
    DIAMONDS = 3


RANKS = ("A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K")

# Each is 100 high, about the origin. The club's lobes are cut deep so that it never passes for
# a spade when small.
PIPS = {
    Suit.SPADES: symmetric(
        "M0 -52C12 -32 45 -14 45 11C45 35 17 40 5 22C6 35 10 43 19 50L0 50"
    ),
    Suit.HEARTS: symmetric("M0 -25C8 -53 48 -52 48 -17C48 9 15 27 0 49"),
    Suit.CLUBS: symmetric(
        "M0 -51C22 -51 30 -25 10 -7C26 -19 50 -11 50 11C50 36 16 41 4 17C5 33 10 43 19 50L0 50"
    ),
    Suit.DIAMONDS: symmetric("M0 -53Q18 -24 42 0Q18 24 0 53"),
}

GLEAMS = {
    Suit.SPADES: "M-34 10C-34 -3 -24 -12 -15 -20",
    Suit.HEARTS: "M-38 -16C-38 -28 -31 -34 -22 -33",
    Suit.CLUBS: "M-13 -29Q-12 -40 -2 -42M-41 12Q-41 0 -30 -3",
    Suit.DIAMONDS: "M-27 -2Q-14 -16 -5 -30",
}

# Centre lines of the strokes, in a box 60 wide and 100 high.
LETTERS = {
    "A": "M0 100L28 0H32L60 100M11 70H49",
    "2": "M3 24C4 -8 57 -9 57 26C57 52 12 68 3 100H59",
    "3": "M4 15C15 -8 55 -4 55 23C55 39 42 47 26 47C46 47 59 56 59 73C59 105 12 108 1 83",
    "4": "M46 100V0H42L-2 70H63",
    "5": "M54 0H11L6 46C28 30 59 39 59 68C59 105 13 108 2 85",
    "6": "M51 6C22 -11 1 14 1 58C1 88 12 101 31 101C68 101 68 41 32 41C17 41 5 50 2 64",
    "7": "M1 0H59C40 30 26 62 22 100",
    "8": "M30 46C-3 43 -3 -1 30 -1C63 -1 63 43 30 46C-9 49 -9 101 30 101C69 101 69 49 30 46Z",
    "9": "M9 94C38 111 59 86 59 42C59 12 48 -1 29 -1C-8 -1 -8 59 28 59C43 59 55 50 58 36",
    "10": "M-15 12L-2 0V100M50 -1C69 -1 72 22 72 50C72 78 69 101 50 101"
    "C31 101 28 78 28 50C28 22 31 -1 50 -1Z",
    "J": "M28 0H52V70C52 110 3 110 3 74",
    "Q": "M30 -1C54 -1 62 20 62 49C62 78 54 99 30 99C6 99 -2 78 -2 49C-2 20 6 -1 30 -1Z"
    "M32 70L64 108",
    "K": "M4 0V100M55 0L6 60M25 40L59 100",
}

SERIFS = {
    "A": "M-9 100H13M47 100H69M18 0H30",
    "2": "M59 100V86",
    "4": "M33 100H59",
    "7": "M1 0V15",
    "10": "M-13 100H9",
    "J": "M52 0H65",
    "K": "M-7 0H16M-7 100H16M42 0H65M46 100H68",
}


def pip(suit, x, y, size, fill, turn=0, **style):
    return place(x, y, path(PIPS[suit], fill, **style), scale=size / 100, turn=turn)


def glossy_pip(suit, x, y, size, fill):
    shape = path(PIPS[suit], fill), line(GLEAMS[suit], "#fff", 5, stroke_opacity=0.45)
    return place(x, y, *shape, scale=size / 100)


def letter(rank, x, y, height, colour, weight, serifs=False):
    """A rank centred on x, y. The weight is the stroke's width in hundredths of the height."""
    if rank == "10":
        weight *= 0.88
    strokes = [line(LETTERS[rank], colour, weight)]
    if serifs and rank in SERIFS:
        strokes.append(line(SERIFS[rank], colour, weight * 0.75))
    return place(x, y, group(*strokes, transform="translate(-30 -50)"), scale=height / 100)
