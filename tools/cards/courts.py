"""The twelve court figures.

A figure is a bust about x = 0, from the tip of its crown at y = 0 to a straight cut at y = WAIST.
What it holds is on the right, which leaves the left free for the card's index.
"""

from dataclasses import dataclass
from typing import Callable

from .drawing import (
    CREAM, GOLD_DARK, GOLD_LIGHT, INK, both_sides, circle, ellipse, gradient, group, line,
    paint, path, place, polar, rect, symmetric,
)
from .marks import Suit, pip

WAIST = 132

GILT, ROBE, TRIM, HAIR, SKIN = map(paint, ("gold", "robe", "trim", "hair", "skin"))
STEEL, WOOD, LEAF, RUBY, POISON = "#dfe8f2", "#8a5630", "#2f9e5f", "#d6283b", "#7fe06a"

# Lit and shaded tones.
RED, BLUE, GREEN = ("#f04a52", "#a3152b"), ("#3f96e6", "#1b4b9c"), ("#2da56c", "#0f5a3c")
NAVY, VIOLET, NIGHT = ("#56608f", "#232647"), ("#9b4df0", "#4b1b8f"), ("#4a3a5e", "#1a1224")
AMBER, ROSE = ("#ffc94d", "#e08a14"), ("#ffd9d6", "#f59ba2")
FAIR, TAN, BROWN = ("#ffe3c6", "#f6c39b"), ("#f2c391", "#dc9c64"), ("#c98d5e", "#a4663c")
PALE = ("#f8f0fb", "#d6c6e6")
SNOW, SILVER, BLOND = ("#ffffff", "#d9d5d6"), ("#c9ccd8", "#868ba0"), ("#ffdf7e", "#e09a2b")
COPPER, CHESTNUT, RAVEN = ("#ee8140", "#ad431a"), ("#94592f", "#57301a"), ("#4b3b46", "#201720")

BODY = symmetric("M0 84L13 84C24 91 43 91 52 102Q60 114 61 132L0 132")
BROAD_FACE = symmetric("M0 29C14 29 21 37 21 52C21 72 13 82 0 82")
OVAL_FACE = symmetric("M0 29C13 29 20 37 20 52C20 68 9 81 0 81")
SHARP_FACE = symmetric("M0 29C13 29 20 37 20 52C20 64 12 75 3 82Q1.5 83 0 83")


def plain(*shapes):
    """Shapes without the figure's dark outline."""
    return group(*shapes, stroke="none")


# What the figures hold, each gripped at the origin.


def sword():
    return (
        path(symmetric("M0 -100L6 -88L5 -14L0 -14"), STEEL)
        + line("M0 -88V-18", "#8fa0b8", 1.4)
        + rect(-3, -12, 6, 24, 2, WOOD)
        + path(symmetric("M0 -16Q8 -15 13 -19Q15 -10 0 -9"), GILT)
    )


def staff(height, colour):
    return rect(-2.3, -height, 4.6, height + 14, 2, colour)


def sceptre(suit, colour):
    return staff(70, GILT) + "".join([
        ellipse(0, -65, 6.5, 3, GILT),
        ellipse(0, -38, 4.5, 2.5, GILT),
        pip(suit, 0, -79, 24, colour, stroke_width=6),
    ])


def heart_sceptre():
    return sceptre(Suit.HEARTS, RUBY)


def club_sceptre():
    return sceptre(Suit.CLUBS, GILT)


def diamond_sceptre():
    return sceptre(Suit.DIAMONDS, "#6fd0ff")


def stem():
    return line("M0 12Q-3 -20 1 -46", "#1c6b40", 3) + "".join([
        path("M-1 -20Q1 -33 12 -33Q11 -21 -1 -20Z", LEAF),
        path("M-1 -27Q-11 -27 -12 -37Q-2 -37 -1 -27Z", LEAF),
    ])


def rose():
    petals = [circle(*polar(7, i * 72), 6, RUBY) for i in range(5)]
    heart = circle(0, 0, 7, "#ff5a5f"), line("M0 0C3 -1 2 -4 -1 -4C-5 -3 -4 4 2 4", "#8f1226", 1.2)
    return stem() + place(1, -54, *petals, *heart)


def daisy():
    petals = [place(0, 0, ellipse(0, -8, 3.8, 6, "#fff"), turn=i * 45) for i in range(8)]
    return stem() + place(1, -55, group(*petals, stroke_width=1.1), circle(0, 0, 4.5, GILT))


def mirror():
    return staff(30, GILT) + "".join([
        ellipse(0, -44, 13, 18, GILT),
        ellipse(0, -44, 9, 14, "#b5e6ff"),
        line("M-4 -44L2 -52M-2 -37L5 -46", "#fff", 1.8),
    ])


def dagger():
    blade = "M0 -72C7 -62 1 -56 6 -47C9 -39 2 -33 5 -15H-5C-8 -31 -2 -37 -5 -46C-7 -55 0 -60 0 -72Z"
    return path(blade, STEEL) + "".join([
        rect(-3, -12, 6, 24, 2, NIGHT[1]),
        path(symmetric("M0 -17Q8 -15 13 -24Q14 -9 0 -9"), VIOLET[0]),
        circle(0, -13, 3, POISON),
        path("M10 -64Q16 -54 10 -53Q5 -54 10 -64Z", POISON, stroke_width=1),
    ])


def halberd():
    return staff(80, WOOD) + "".join([
        path(symmetric("M0 -104L4.5 -88L2 -82L0 -82"), STEEL),
        path("M-9 -72L2 -77Q7 -78 9 -85C17 -78 17 -64 9 -57Q7 -65 2 -67Z", STEEL),
        rect(-3.5, -56, 7, 5, 1.5, GILT),
    ])


def lance():
    return staff(66, WOOD) + pip(Suit.HEARTS, 0, -73, 20, RUBY, stroke_width=7) + path(
        "M2 -59Q9 -60 16 -52L11 -50L15 -43Q8 -48 2 -47Z", CREAM
    )


def oak_staff():
    leaf = path("M0 0C-9 -6 -7 -17 0 -23C7 -17 9 -6 0 0Z", LEAF) + line("M0 -2V-15", "#14532f", 1)
    leaves = [place(0, y, leaf, turn=turn, scale=0.85) for y, turn in ((-52, 42), (-62, -40))]
    return staff(72, WOOD) + "".join(leaves) + place(0, -71, leaf, turn=8)


def horn():
    return path("M-2 13V-40Q-3 -62 -12 -72H12Q3 -62 2 -40V13Z", GILT) + "".join([
        ellipse(0, -72, 12, 3.5, GOLD_DARK),
        path("M2 -50H16V-20L9 -26L2 -20Z", TRIM),
        plain(pip(Suit.DIAMONDS, 9, -39, 12, GOLD_LIGHT)),
    ])


# Headwear.


def circlet(jewel):
    return path(symmetric("M0 29Q13 29 24 32L23 40Q12 37 0 37"), GILT) + group(
        ellipse(0, 33, 3.6, 3, jewel), both_sides(circle(14, 34.4, 1.8, CREAM)), stroke_width=0.9
    )


def pointed_crown():
    points = symmetric("M0 4L8 21L16 9L20 23L30 13L24 34L0 32")
    tips = circle(0, 4, 3, GILT), both_sides(circle(16, 8, 2.5, GILT), circle(30, 12, 2.5, GILT))
    return path(points, GILT) + "".join(tips) + circlet("#2a8fe0")


def arched_crown():
    return path(symmetric("M0 12C14 2 38 10 24 34L0 32"), ROBE) + "".join([
        both_sides(path("M2 11C16 1 40 9 24 34L20 32C31 13 16 8 3 15Z", GILT)),
        rect(-4, 9, 8, 23, 2, GILT),
        circle(0, 5, 4.5, GILT),
        circlet(RUBY),
    ])


def leaf_crown():
    leaves = symmetric("M0 3C11 10 8 18 5 22Q10 27 13 20C11 12 18 9 28 10C31 20 26 26 24 34L0 32")
    return path(leaves, GILT) + circle(0, 15, 2.8, LEAF, stroke_width=0.9) + circlet(LEAF)


def turret_crown():
    wall = symmetric("M0 2L9 13L6 21L15 22L16 12L28 14L24 34L0 32")
    return path(wall, GILT) + pip(Suit.DIAMONDS, 0, 15, 13, RUBY, stroke_width=7) + circlet(RUBY)


def tiara(suit, jewel):
    band = symmetric("M0 13Q5 24 11 17Q14 26 22 21L18 34Q9 30 0 30")
    pearls = both_sides(circle(11, 16, 2.3, "#fff"), circle(22, 20, 2.3, "#fff"))
    return path(band, GILT) + group(pearls, stroke_width=1) + pip(
        suit, 0, 13, 17, jewel, stroke_width=7
    )


def heart_tiara():
    return tiara(Suit.HEARTS, RUBY)


def club_tiara():
    return tiara(Suit.CLUBS, LEAF)


def diamond_tiara():
    return tiara(Suit.DIAMONDS, "#6fd0ff")


def thorn_crown():
    thorns = symmetric("M0 -2L6 20Q12 16 15 4L17 22Q26 18 31 6Q30 24 20 35Q10 30 0 33")
    return path(thorns, GILT) + pip(Suit.SPADES, 0, 22, 15, NIGHT[1], stroke="none")


def plume(colour):
    return path("M10 28C4 10 20 -2 40 4Q35 7 37 10Q30 11 31 16Q24 16 23 23Z", colour) + line(
        "M13 25Q17 9 31 6", INK, 0.9
    )


def beret():
    return plume(CREAM) + "".join([
        path("M-22 38C-42 32 -30 13 -4 14C18 14 34 24 22 37Z", ROBE),
        path(symmetric("M0 30Q13 30 23 34L22 41Q12 37 0 37"), TRIM),
        circle(14, 33, 4, GILT),
    ])


def helmet():
    return path("M-3 16C-8 -2 22 -4 31 14C21 8 10 9 4 17Z", RUBY) + "".join([
        path(symmetric("M0 12C15 14 23 23 23 38L0 38"), STEEL),
        line("M-16 28Q-14 21 -7 18", "#fff", 2.2),
        rect(-2.5, 11, 5, 24, 2, GILT),
        path(symmetric("M0 31Q16 31 30 41Q14 38 0 41"), "#aab8cc"),
    ])


def hunting_cap():
    return plume(RUBY) + "".join([
        path("M-23 37Q-17 14 -4 9Q14 16 23 37Z", ROBE),
        path("M-31 41Q-6 33 25 23L25 39Q0 36 -31 41Z", TRIM),
    ])


def page_cap():
    return plume("#6fd0ff") + "".join([
        path(symmetric("M0 14Q14 14 24 19L21 37L0 35"), ROBE),
        line("M-12 18L-11 30M0 17V29M12 18L11 30", GOLD_LIGHT, 2),
        circlet(RUBY),
    ])


# Hair that falls behind the head, and beards: right halves.

MANE = "M0 26C24 26 29 40 28 56C37 62 30 69 32 73C38 84 22 90 14 84L0 84"
BOB = "M0 26C22 26 28 40 27 58C27 64 32 66 31 71C28 78 16 77 12 74L0 74"
CROP = "M0 26C20 26 28 38 25 54L20 64L0 64"
WAVES = "M0 22C24 22 30 40 29 56C29 66 38 70 35 82C44 96 30 108 18 100L0 100"
CURLS = "M0 21C14 17 24 24 25 30C36 32 35 44 33 48C42 56 37 66 33 68C39 82 24 90 14 82L0 82"
SLEEK = "M0 22C24 22 28 40 27 58C26 76 33 90 27 108Q18 100 14 88L0 88"

FULL_BEARD = "M0 67Q10 64 14 66Q20 62 21 54C28 76 22 88 14 92Q10 102 0 102"
LONG_BEARD = "M0 67Q10 64 14 66Q20 62 21 54C26 78 14 96 0 110"
FORKED_BEARD = "M0 67Q10 64 14 66Q20 62 21 54C26 74 22 92 10 104Q4 101 0 93"
NEAT_BEARD = "M0 68Q10 66 14 69Q20 63 21 54C24 74 14 88 0 92"


# Faces.


def nose(sitter):
    return line("M1 57Q4 63 -1 63.5", "#9c5a3c" if sitter.skin != BROWN else "#5f341c", 1.3)


def eyes(brow, lashes=False):
    """The pupils are not mirrored, so that the figure looks a little to one side."""
    lid = "M4.5 54Q9 48.5 14 53.5" + ("L16.5 51" if lashes else "")
    white = path("M4.5 54Q9 48.5 14 53.5Q9.5 58.5 4.5 54Z", "#fff")
    pupils = [circle(x, 53.6, 2.7, INK) + circle(x - 0.8, 52.7, 0.8, "#fff") for x in (-8.6, 9.8)]
    cheek = ellipse(13, 62.5, 4.2, 2.8, "#f0605c", fill_opacity=0.3)
    return plain(both_sides(white, cheek), *pupils) + both_sides(line(lid, INK, 1.5), brow)


def king(sitter):
    brow = path("M3.5 47.5Q9 42 17 47.5Q10 46.5 3.5 48.5Z", HAIR, stroke_width=1.1)
    moustache = "M0 65C6 61 10 68 19 65C17 74 5 73 0 68Z"
    return "".join([
        path(symmetric(sitter.hairstyle), HAIR),
        path(BODY, ROBE),
        path(symmetric("M0 90L17 90L14 132L0 132"), TRIM),
        both_sides(
            line("M36 116L38 130", GOLD_LIGHT, 2.5),
            path("M10 84C26 84 46 89 53 102C44 114 30 110 24 110L22 132H12Z", "#fffdf6"),
            *(place(x, y, path("M0 -3L1.7 2H-1.7Z", INK, stroke_width=0.8))
              for x, y in ((29, 95), (42, 101), (31, 104), (18, 110), (17.5, 124))),
        ),
        line("M-12 106Q0 122 12 106", GOLD_LIGHT, 2.5),
        circle(0, 119, 8, GILT),
        pip(sitter.suit, 0, 119, 10, sitter.robe[1], stroke="none"),
        path(BROAD_FACE, SKIN),
        path(symmetric(sitter.beard), HAIR),
        both_sides(line("M7 81Q8 85 5 89M15 76Q15 80 13 83", INK, 0.9, stroke_opacity=0.45)),
        path("M-5 71Q0 80 5 71Z", "#a3303a", stroke_width=1),
        both_sides(path(moustache, HAIR, stroke_width=1.2)),
        eyes(brow),
        nose(sitter),
    ])


def gown(sitter):
    return "".join([
        path(symmetric("M0 88L12 88C24 93 34 92 42 100L50 132L0 132"), ROBE),
        both_sides(
            path("M31 95C48 88 62 106 56 120L59 132H38C36 120 30 108 31 95Z", ROBE),
            line("M40 99Q49 107 48 119M39 123L56 120", GOLD_LIGHT, 1.8),
        ),
        path(symmetric("M0 104L22 104L12 132L0 132"), TRIM),
        path(symmetric("M0 74L7 74Q6 88 14 90L28 95Q20 111 0 111"), SKIN),
        path(symmetric("M0 109Q18 109 27 93L32 95Q22 115 0 115"), GILT, stroke_width=1.1),
        pip(sitter.suit, 0, 123, 12, sitter.robe[1], stroke="none"),
    ])


def queen(sitter):
    pearls = [place(0, 85, circle(*polar(12, turn), 2.1, "#fff")) for turn in range(120, 241, 20)]
    return "".join([
        path(symmetric(sitter.hairstyle), HAIR),
        both_sides(line("M25 52Q24 64 28 74", sitter.hair[0], 1.6)),
        gown(sitter),
        group(*pearls, both_sides(circle(20.5, 67, 2.8, GILT)), stroke_width=0.8),
        path(OVAL_FACE, SKIN),
        both_sides(path("M0 25C18 24 26 38 22 58C17 44 6 44 0 34Z", HAIR)),
        eyes(line("M5 46.5Q10 44 14.5 46.5", sitter.hair[1], 1.3), lashes=True),
        nose(sitter),
        plain(path(symmetric("M0 69Q2 67 6.5 68.5Q4 74.5 0 74.5"), "#cf2440")),
        line("M-5 69.4Q0 72 5 69.4", "#fff", 0.9),
    ])


def villain(sitter):
    collar = "M0 60Q24 60 41 36Q38 54 48 60Q38 68 44 80Q32 82 28 98L0 98"
    eye = path("M4 56Q8 51 16 50.5Q14 58.5 4 56Z", "#e2ff9a")
    shadow = path("M4 55.5Q7 48 18 46L16 51Z", VIOLET[0])
    return "".join([
        path(symmetric(collar), TRIM),
        both_sides(line("M20 80L38 46M20 86L42 62M20 92L38 79", NIGHT[1], 1.1)),
        path(symmetric(sitter.hairstyle), HAIR),
        gown(sitter),
        rect(-8, 85, 16, 4, 1.5, NIGHT[1]),
        pip(Suit.SPADES, 0, 96, 11, NIGHT[1], stroke="none"),
        path(SHARP_FACE, SKIN),
        path(symmetric("M0 24C20 24 26 38 21 58C20 44 14 35 8 37Q3 38 0 44"), HAIR),
        line("M-12 33Q-23 40 -23 62Q-23 72 -22 78", "#efe6f7", 2.2),
        plain(both_sides(shadow, eye, ellipse(9.6, 54, 1.7, 2.7, INK))),
        both_sides(line("M3.5 56Q8 51 18 49.5", INK, 1.6)),
        line("M3 51L13 43L17 44M-3 51.5L-13 45.5L-17 46", INK, 1.8),
        line("M1 57L3 64H0", "#8d74a8", 1.2),
        path("M-8 68Q1 71 10 65.5C7 77 -4 77 -8 68Z", "#fff", stroke="#a3123a", stroke_width=2.2),
        plain(circle(-12, 64, 1, INK)),
    ])


def jack(sitter):
    fringe = "M-22 34H22L21 54Q16 48 15 41Q9 46 3 41Q-6 47 -15 42Q-17 49 -21 54Z"
    return "".join([
        path(symmetric(sitter.hairstyle), HAIR),
        path(BODY, ROBE),
        path("M0 90H14L33 96L34 132H0Z", TRIM),
        both_sides(
            path("M31 93C48 90 60 102 59 118Q46 122 34 116Z", TRIM),
            line("M38 97Q42 106 41 116M46 99Q52 107 51 117", sitter.robe[1], 2.6),
        ),
        group(*(circle(0, y, 2.4, GILT) for y in (106, 115, 124)), stroke_width=0.9),
        pip(sitter.suit, -17, 116, 16, CREAM, stroke="none"),
        rect(-8, 74, 16, 20, 4, SKIN),
        both_sides(path("M0 94L10 82L24 90L14 104Z", "#fffdf6"), ellipse(21, 57, 3.5, 5, SKIN)),
        path(OVAL_FACE, SKIN),
        path(fringe, HAIR),
        eyes(line("M5 47.5Q10 45.5 14 47.5", INK, 1.5)),
        nose(sitter),
        path("M-6.5 68.5Q0 70 7.5 67.5C5 76 -4 76 -6.5 68.5Z", "#fff", stroke_width=1.2),
    ])


@dataclass(frozen=True)
class Sitter:
    """One member of the court: how it is drawn, its colours and what it wears and holds."""

    suit: Suit
    bust: Callable
    robe: tuple
    trim: tuple
    skin: tuple
    hair: tuple
    hairstyle: str
    headwear: Callable
    holds: Callable
    beard: str = ""

    def gradients(self):
        tones = {"robe": self.robe, "trim": self.trim, "skin": self.skin, "hair": self.hair}
        return [gradient(name, *pair) for name, pair in tones.items()]

    def draw(self, x, waist_y, scale):
        hand = rect(-7, -7, 13, 15, 5.5, SKIN) + line("M0 -2H5M0 3H5", INK, 0.9)
        figure = group(
            self.bust(self),
            self.headwear(),
            place(48, 116, self.holds(), hand),
            stroke=INK,
            stroke_width=1.5,
        )
        return place(x, waist_y - WAIST * scale, figure, scale=scale)


SPADES, HEARTS, CLUBS, DIAMONDS = Suit

KINGS = (
    Sitter(SPADES, king, NAVY, AMBER, FAIR, SILVER, MANE, pointed_crown, sword, LONG_BEARD),
    Sitter(HEARTS, king, RED, BLUE, FAIR, SNOW, MANE, arched_crown, heart_sceptre, FULL_BEARD),
    Sitter(CLUBS, king, GREEN, RED, TAN, COPPER, MANE, leaf_crown, club_sceptre, FORKED_BEARD),
    Sitter(DIAMONDS, king, BLUE, RED, BROWN, RAVEN, BOB, turret_crown, diamond_sceptre, NEAT_BEARD),
)
QUEENS = (
    Sitter(SPADES, villain, NIGHT, VIOLET, PALE, NIGHT, SLEEK, thorn_crown, dagger),
    Sitter(HEARTS, queen, RED, ROSE, FAIR, BLOND, WAVES, heart_tiara, rose),
    Sitter(CLUBS, queen, GREEN, AMBER, BROWN, RAVEN, CURLS, club_tiara, daisy),
    Sitter(DIAMONDS, queen, BLUE, AMBER, FAIR, COPPER, SLEEK, diamond_tiara, mirror),
)
JACKS = (
    Sitter(SPADES, jack, NAVY, SILVER, TAN, RAVEN, CROP, helmet, halberd),
    Sitter(HEARTS, jack, RED, AMBER, FAIR, CHESTNUT, BOB, beret, lance),
    Sitter(CLUBS, jack, GREEN, AMBER, FAIR, COPPER, CROP, hunting_cap, oak_staff),
    Sitter(DIAMONDS, jack, BLUE, RED, TAN, BLOND, BOB, page_cap, horn),
)
COURT = {
    (rank, sitter.suit): sitter
    for rank, sitters in (("J", JACKS), ("Q", QUEENS), ("K", KINGS))
    for sitter in sitters
}
