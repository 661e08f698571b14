#!/usr/bin/env python3
"""Draws the round portraits of the player's avatars and of the bots.

Saved games and profiles store a portrait's index, so the two lists may only grow at the end.
Heads are drawn about the origin, 54 wide and 64 tall, with the eyes on y = 2.
"""

import math
from dataclasses import dataclass
from typing import Callable

from sketch import Sketch, darker, lighter, mix

INK, CREAM, WHITE, GOLD, RED = "#2b1d16", "#fff6e2", "#ffffff", "#ffc53d", "#d6283b"
FAIR, PEACH, OLIVE, TAN, BROWN, DEEP = "#ffdfc6", "#f9c9a0", "#e5b07e", "#cf9160", "#ad7048", "#8a5537"
BLACK, CHESTNUT, GINGER, BLOND, SILVER = "#352a3d", "#6b3d22", "#dd6228", "#f6c85a", "#e2e0e8"
FLAT = {"stroke": "none"}


def soft(colour):
    return lighter(colour, 0.16), colour, darker(colour, 0.14)


# Hair. Each style is the mass behind the head and the fringe before it.


def curls(rx, ry, centre_y, count, start=0, sweep=360):
    """A scalloped outline that runs clockwise along part of an ellipse."""
    angles = [math.radians(start + sweep * i / count) for i in range(count + 1)]
    points = [f"{rx * math.cos(a):.1f} {centre_y + ry * math.sin(a):.1f}" for a in angles]
    radius = max(rx, ry) * math.radians(sweep) / count * 0.58
    return "M" + f"A{radius:.1f} {radius:.1f} 0 0 1 ".join(points)


def puff(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 0 1 {2 * radius} 0a{radius} {radius} 0 0 1 {-2 * radius} 0Z"


PARTED = "M-28 2C-34-26-16-36 0-36S34-26 28 2C22-10 8-12 0-24C-8-12-22-10-28 2Z"
SWEPT = "M-28 4C-35-26-16-37 1-37S35-26 28 4C25-8 17-12 13-22C4-12-14-14-22-8Q-26-4-28 4Z"
FRINGE = "M-29 8C-35-26-17-36 0-36S35-26 29 8L23-12Q14-11 10-12L8-18 5-12Q-10-10-23-12Z"
CLOSE = "M-27 0C-32-26-16-36 0-36S32-26 27 0L22-8Q23-19 15-20H-15Q-23-19-22-8Z"
HAIR = {
    "none": ("", ""),
    "close": ("", CLOSE),
    "quiff": ("", "M-27 1Q-35-22-23-28C-20-44 6-38 20-44Q26-37 23-30Q34-23 27 1L21-17C8-11-8-21-19-18Z"),
    "spiky": ("", "M-27 1L-34-18-28-19-31-31-20-30-16-41-6-35 3-45 10-35 22-39 22-29 33-26 29-18 27 1"
                  " 21-15 14-12 11-19 1-12-2-19-13-12-15-18-22-12Z"),
    "curly": ("", curls(28, 29, -7, 8, 168, 204) + "Q20-6 21-15Q13-11 9-19Q1-12-5-19Q-14-11-20-16Q-20-6-27-1Z"),
    "afro": (curls(38, 34, -7, 15), "M-28-3C-30-42 30-42 28-3C22-26-22-26-28-3Z"),
    "long": ("M-29-14C-42 6-30 16-39 28Q-40 44-22 43H22Q40 44 39 28C30 16 42 6 29-14Z", SWEPT),
    "bob": ("M-30-14Q-43 24-26 29H26Q43 24 30-14Z", FRINGE),
    "bun": (puff(0, -37, 11), PARTED),
    "puffs": (puff(-27, -26, 14) + puff(27, -26, 14), PARTED),
    "braids": ("".join(puff(s * x, y, r) for s in (-1, 1) for x, y, r in ((29, 15, 7), (31, 26, 6), (32, 36, 5))),
               PARTED),
    "waves": (curls(33, 31, -1, 11), SWEPT),
    "tufts": ("", "M-21-24Q-32-21-31-13Q-34-5-26 2Q-20-10-21-24ZM21-24Q32-21 31-13Q34-5 26 2Q20-10 21-24Z"),
}


# Eyes and mouths.


def open_eye(s, x):
    s.ellipse(x, 2, 5.2, 5.8, WHITE, **FLAT)
    s.ellipse(x * 0.96, 2.3, 3.6, 4.4, INK, **FLAT)
    s.circle(x * 0.96 + 1.2, 0.4, 1.4, WHITE, **FLAT)
    s.line(f"M{x - 5.3} 1Q{x - 4} -4 {x} -4T{x + 5.3} 1", INK, 1.6)


def shut_eye(s, x):
    s.line(f"M{x - 5} 4Q{x} -3 {x + 5} 4", INK, 2.6)


BRIGHT, WINK, MERRY = (open_eye, open_eye), (open_eye, shut_eye), (shut_eye, shut_eye)


def smile(s):
    s.line("M-8 18Q0 26 8 18", INK, 2.3)


def smirk(s):
    s.line("M-6 21Q4 24 10 17", INK, 2.3)


def grin(s):
    s.path("M-11 17Q0 19 11 17C8 28-8 28-11 17Z", WHITE, stroke_width=1.6)


def laugh(s):
    s.path("M-10 16H10C9 31-9 31-10 16Z", "#7a1424", stroke_width=1.6)
    s.path("M-8.6 16.8H8.6L7.6 20H-7.6Z", WHITE, **FLAT)
    s.ellipse(0, 24.3, 4.5, 2.2, "#ff7a80", **FLAT)


def lips(s):
    s.path("M-9 18Q-3 16 0 18Q3 16 9 18C5 28-5 28-9 18Z", RED, **FLAT)
    s.path("M-6.5 19.3Q0 20.6 6.5 19.3Q0 25-6.5 19.3Z", WHITE, **FLAT)


# Accessories. Those that take a colour return the function that draws them.


def lashes(s):
    with s.mirrored():
        s.line("M15.5-1L19-3", INK, 1.8)


def freckles(s):
    with s.mirrored():
        for x, y in (13, 12), (17, 10.5), (19, 14):
            s.circle(x, y, 1, "#b8622e", **FLAT)


def earrings(s):
    with s.mirrored():
        s.circle(29, 16, 5, "none", stroke=GOLD, stroke_width=2.6)


def bindi(s):
    s.circle(0, -8, 2, RED, **FLAT)


def monocle(s):
    s.circle(11, 2, 8.5, WHITE, fill_opacity=0.12, stroke="#d99410", stroke_width=2.4)
    s.line("M19 6Q28 22 22 38", "#d99410", 1.4)


def glasses(colour, corner=9):
    def draw(s):
        with s.mirrored():
            s.rect(3, -6, 18, 16, WHITE, rx=corner, fill_opacity=0.08, stroke=colour, stroke_width=2.4)
            s.line("M0-1L3 0M21 0L27-2", colour, 2.4)
    return draw


def sunglasses(s):
    s.line("M-27-3H27", INK, 3)
    for x in -22, 2:
        s.path(f"M{x}-5h20c1 20-21 20-20 0Z", ("#241a2b", "#7a3fc0"))
        s.line(f"M{x + 5} 3l4-5", WHITE, 1.8, opacity=0.7)


def moustache(colour):
    return lambda s: s.path("M0 13C7 7 12 18 20 11C19 22 5 22 0 17C-5 22-19 22-20 11C-12 18-7 7 0 13Z",
                            soft(colour), stroke_width=1.4)


def flower(colour):
    def draw(s):
        for petal in range(5):
            with s.at(22, -23, turn=72 * petal):
                s.ellipse(0, -6.5, 5, 6, colour, stroke_width=1.3)
        s.circle(22, -23, 3.6, GOLD, stroke_width=1.3)
    return draw


def headphones(colour):
    def draw(s):
        for paint, width in (INK, 8), (colour, 4.5):
            s.line("M-31 0C-36-50 36-50 31 0", paint, width)
        with s.mirrored():
            s.rect(26, -9, 12, 25, soft(colour), rx=6)
    return draw


def beanie(colour):
    def draw(s):
        s.circle(0, -43, 6, CREAM)
        s.path("M-28-18C-28-48 28-48 28-18Z", soft(colour))
        s.path("M-30-22Q0-32 30-22V-10Q0-20-30-10Z", lighter(colour))
        s.line("".join(f"M{x} {-24 + x * x / 180:.1f}v6" for x in range(-24, 25, 8)), darker(colour), 1.5)
    return draw


def cap(colour):
    def draw(s):
        s.path("M-29-13C-30-48 30-48 29-13Z", soft(colour))
        s.path("M-29-13Q2-27 29-18Q42-14 41-8Q10-19-29-13Z", darker(colour))
        s.heart(0, -29, 10, CREAM)
    return draw


def beret(colour):
    def draw(s):
        s.line("M-4-39l-1-6", INK, 4)
        s.path("M-27-14C-50-22-22-42 2-41S38-26 25-21Q0-27-27-14Z", soft(colour))
    return draw


def brimmed_hat(colour, band):
    def draw(s):
        s.path("M-24-20L-20-40Q-12-47 0-41Q12-47 20-40L24-20Z", soft(colour))
        s.path("M-22.5-28Q0-23 22.5-28L24-18H-24Z", band)
        s.path("M-42-24Q0-15 42-24C40-7-40-7-42-24Z", soft(colour))
    return draw


def captains_cap(s):
    s.path("M-26-20L-34-31Q0-54 34-31L26-20Z", (WHITE, "#d5dcec"))
    s.path("M-27-23H27L29-14Q0-4-29-14Z", "#22335c")
    s.line("M-24-19H24", GOLD, 2.2)
    s.circle(0, -32, 5, GOLD, stroke_width=1.4)


def turban(colour):
    def draw(s):
        s.path("M-28 3C-44-24-22-45 0-45S44-24 28 3Q20-13 0-19Q-20-13-28 3Z", soft(colour))
        s.line("M0-19Q14-32 25-33M-32-11Q-14-27 13-42M-31-24Q-18-35-3-43M9-25Q24-21 32-11", darker(colour, 0.4), 1.7)
    return draw


def headscarf(colour):
    def draw(s):
        s.path("M0-39C38-39 37 6 31 24Q36 40 0 48Q-36 40-31 24C-37 6-38-39 0-39Z"
               "M0-22Q-24-17-24 4C-24 22-11 31 0 31S24 22 24 4Q24-17 0-22Z", soft(colour), fill_rule="evenodd")
        s.line("M27 22Q14 41-14 39M-24-19Q-2-38 21-23", lighter(colour, 0.5), 1.8)
    return draw


# What is worn at the neck, in the same coordinates as the head.


def crew_neck(s):
    s.path("M-11 32Q0 44 11 32L16 34Q0 53-16 34Z", CREAM, stroke_width=1.5)


def collar(s):
    with s.mirrored():
        s.path("M0 40L11 30 18 35 10 47Z", WHITE, stroke_width=1.5)


def bow_tie(s):
    s.path("M-14 33L0 38 14 33 6 54H-6Z", WHITE, stroke_width=1.5)
    s.path("M0 42L12 36V48L-12 36V48Z", RED, stroke_width=1.5)
    s.circle(0, 42, 3, RED, stroke_width=1.5)


def beads(colour):
    def draw(s):
        for x in range(-15, 16, 5):
            s.circle(x, 45 - x * x / 22, 2.8, colour, stroke_width=0.9)
    return draw


def neckerchief(colour):
    return lambda s: s.path("M-18 30Q0 40 18 30Q18 44 0 52Q-18 44-18 30Z", soft(colour))


@dataclass(frozen=True)
class Person:
    skin: str
    hair: str
    hair_colour: str
    eyes: tuple = BRIGHT
    mouth: Callable = smile
    extras: tuple = ()
    beard_length: int = 0

    def behind(self, s):
        if mass := HAIR[self.hair][0]:
            s.path(mass, soft(darker(self.hair_colour, 0.08)))

    def head(self, s):
        shade = mix(self.skin, "#8f3a26", 0.28)
        with s.mirrored():
            s.ellipse(27, 5, 5.5, 7, self.skin)
            s.line("M29.5 3v4", shade, 2)
        s.path("M-27-4C-27-41 27-41 27-4C29 20 15 32 0 32S-29 20-27-4Z",
               (lighter(self.skin, 0.15), self.skin, mix(self.skin, shade, 0.35)))
        with s.mirrored():
            s.ellipse(17, 13, 5.5, 3.6, "#ff5a5f", opacity=0.3, **FLAT)
            s.line("M6.5-8.5Q11-11.5 16-8.5", darker(self.hair_colour, 0.3), 2.4)
        if self.beard_length:
            self._beard(s)
        for eye, x in zip(self.eyes, (-11, 11)):
            eye(s, x)
        s.line("M-3.5 11Q0 14.5 3.5 11", darker(shade, 0.2), 2)
        self.mouth(s)
        if fringe := HAIR[self.hair][1]:
            s.path(fringe, soft(self.hair_colour))
            s.line("M-19-22Q-16-27-9-29", WHITE, 2.4, opacity=0.3)
        for extra in self.extras:
            extra(s)

    def _beard(self, s):
        chin = 32 + self.beard_length
        s.path(f"M-27 3Q-23 17-12 15Q0 12 12 15Q23 17 27 3C31 26 14 {chin} 0 {chin}S-31 26-27 3Z",
               soft(self.hair_colour))
        s.ellipse(0, 21.5, 11, 6, self.skin, **FLAT)

    def neck(self, s):
        s.path("M-10 24V34Q0 47 10 34V24Z", mix(self.skin, "#8f3a26", 0.2))


@dataclass(frozen=True)
class Animal:
    head: Callable

    def behind(self, s):
        """An animal's ears are part of its head."""

    def neck(self, s):
        """An animal's head sits straight on its shoulders."""


def bead_eyes(s, spread, y):
    for x in -spread, spread:
        s.ellipse(x, y, 4.2, 5, INK, **FLAT)
        s.circle(x + 1.3, y - 1.8, 1.6, WHITE, **FLAT)


def snout(s, y, colour=INK):
    s.line(f"M-9 {y + 7}Q-4 {y + 13} 0 {y + 6}Q4 {y + 13} 9 {y + 7}M0 {y}v6", INK, 2)
    s.path(f"M-5 {y - 2}Q0 {y - 5} 5 {y - 2}Q4 {y + 3} 0 {y + 3}T-5 {y - 2}Z", colour, stroke_width=1.4)


def fox(s):
    with s.mirrored():
        s.path("M7-24Q18-39 31-41Q37-26 29-8Z", ("#5a2a18", "#f07a28", "#f07a28"))
        s.path("M16-22L27-32Q30-24 27-15Z", CREAM, **FLAT)
    s.path("M-39 12Q-31 2-30-8C-24-35 24-35 30-8Q31 2 39 12Q22 32 0 34Q-22 32-39 12Z", soft("#f58630"))
    s.path("M-37 12Q-14-2 0 19Q14-2 37 12Q22 31 0 33Q-22 31-37 12Z", CREAM, **FLAT)
    bead_eyes(s, 13, 0)
    with s.mirrored():
        s.line("M10-10Q14-12 18-10", CREAM, 2.6)
    snout(s, 17)


def cat(s):
    with s.mirrored():
        s.path("M8-24L29-39Q36-24 31-6Z", soft("#9095ad"))
        s.path("M17-23L27-31Q30-23 28-15Z", "#ffb0b8", **FLAT)
    s.ellipse(0, 3, 35, 30, soft("#a3a8bf"))
    s.line("M0-25v11M-8-24l1 7M8-24l-1 7", "#63678a", 3.4)
    s.ellipse(0, 19, 15, 11, CREAM, **FLAT)
    with s.mirrored():
        s.ellipse(14, 0, 7.5, 7.5, "#c4ec6a", stroke_width=1.6)
        s.line("M20 14L41 10M20 19L40 22", INK, 1.4)
    bead_eyes(s, 13.5, 0)
    snout(s, 13, "#ff8590")


def panda(s):
    with s.mirrored():
        s.circle(25, -24, 12, soft(BLACK))
    s.ellipse(0, 2, 35, 32, (WHITE, WHITE, "#e0dbe6"))
    with s.mirrored():
        with s.at(14, 1, turn=-25):
            s.ellipse(0, 0, 9, 11.5, BLACK, **FLAT)
        s.circle(13, 0, 5.6, WHITE, **FLAT)
        s.ellipse(23, 17, 5, 3.4, "#ffb0b8", **FLAT)
    bead_eyes(s, 12.6, 0)
    snout(s, 14)


def owl(s):
    s.path("M-32-36Q-22-28-14-30Q0-34 14-30Q22-28 32-36Q35-26 31-18C46 22 20 36 0 36S-46 22-31-18Q-35-26-32-36Z",
           soft("#a06a3c"))
    s.path("M0-12C-16-32-40-8-28 12Q-18 24 0 17Q18 24 28 12C40-8 16-32 0-12Z", "#f6e2bb", **FLAT)
    with s.mirrored():
        s.circle(14, 0, 10, GOLD)
        s.line("M4 27l3 3 3-3M16 24l3 3 3-4", "#f6e2bb", 1.8)
    with s.at(0, 0, 1.35):
        bead_eyes(s, 10, 0)
    s.path("M0 5Q10 9 0 21Q-10 9 0 5Z", "#f58630", stroke_width=1.6)


def badge(backdrop, clothes, neckwear, sitter):
    s = Sketch(128, 128)
    s.circle(64, 64, 61, (lighter(backdrop, 0.3), darker(backdrop, 0.22)))
    s.glow(64, 58, 56, CREAM, 0.6)
    with s.group(stroke=INK, stroke_width=1.9):
        with s.at(64, 61, 1.1):
            sitter.behind(s)
        s.path("M24 110Q32 99 52 96H76Q96 99 104 110A61 61 0 0 1 24 110Z", soft(clothes))
        with s.at(64, 61, 1.1):
            sitter.neck(s)
            neckwear(s)
            sitter.head(s)
    s.circle(64, 64, 61.5, "none", stroke=darker(backdrop, 0.6), stroke_width=4.6)
    s.circle(64, 64, 60.6, "none", stroke=lighter(backdrop, 0.65), stroke_width=2.4)
    return s


SKY, TEAL, LEAF, SUN = "#4aaef0", "#2cbfb0", "#6cc45a", "#ffc640"
CORAL, ROSE, VIOLET, NAVY = "#ff8558", "#f877a8", "#a56cf0", "#2d4680"

# Backdrop, clothes, neckwear and sitter.
AVATARS = [
    (SKY, RED, crew_neck, Person(PEACH, "quiff", CHESTNUT, mouth=grin)),
    (SUN, TEAL, beads(CREAM), Person(BROWN, "afro", BLACK, mouth=lips, extras=(lashes, earrings))),
    (TEAL, "#f2a81d", collar, Person(FAIR, "braids", GINGER, mouth=laugh, extras=(lashes, freckles))),
    (CORAL, NAVY, crew_neck, Person(DEEP, "close", BLACK, mouth=grin, extras=(headphones(TEAL),))),
    (ROSE, NAVY, collar, Person(PEACH, "bob", BLACK, WINK, extras=(lashes,))),
    (LEAF, "#8f3a26", collar, Person(FAIR, "close", GINGER, extras=(beanie("#2a7fd0"),), beard_length=10)),
    (SUN, VIOLET, crew_neck, Person(OLIVE, "none", BLACK, extras=(lashes, headscarf("#8a4be0")))),
    (VIOLET, "#17724d", bow_tie, Person(TAN, "curly", CHESTNUT, mouth=smirk, extras=(glasses(INK, 4),))),
    (SKY, ROSE, beads(GOLD), Person(FAIR, "long", BLOND, mouth=lips, extras=(lashes, flower("#ff5a5f")))),
    (ROSE, BLACK, crew_neck, Person(OLIVE, "spiky", "#3a86e0", mouth=smirk, extras=(sunglasses,))),
    (LEAF, CORAL, beads(WHITE), Person(BROWN, "waves", SILVER, mouth=lips, extras=(glasses(RED),))),
    (CORAL, "#3d7a52", bow_tie, Person(PEACH, "tufts", SILVER, MERRY, extras=(moustache(WHITE),))),
    (TEAL, NAVY, neckerchief(LEAF), Animal(fox)),
    (VIOLET, BLACK, bow_tie, Animal(cat)),
    (LEAF, BLACK, neckerchief(RED), Animal(panda)),
    ("#4a62c8", "#7a4c28", bow_tie, Animal(owl)),
]

BOTS = [
    (ROSE, "#7a44c8", beads(WHITE), Person(FAIR, "bun", SILVER, MERRY, extras=(glasses("#b56d0b"),))),
    (SKY, NAVY, collar, Person(PEACH, "close", SILVER, extras=(moustache(WHITE), captains_cap), beard_length=9)),
    (TEAL, RED, beads(GOLD), Person(TAN, "long", BLACK, mouth=lips, extras=(lashes, bindi, earrings))),
    (SUN, "#5b23a8", bow_tie,
     Person(DEEP, "close", BLACK, mouth=grin, extras=(brimmed_hat("#4a4058", RED),), beard_length=3)),
    (VIOLET, CREAM, neckerchief(RED), Person(FAIR, "waves", CHESTNUT, WINK, lips, (lashes, beret(RED)))),
    (LEAF, SUN, crew_neck, Person(OLIVE, "close", BLACK, mouth=laugh, extras=(cap("#2a7fd0"),))),
    (CORAL, TEAL, collar, Person(BROWN, "puffs", BLACK, mouth=laugh, extras=(lashes, glasses(GOLD)))),
    ("#4a72d8", CREAM, collar, Person(TAN, "none", BLACK, mouth=grin, extras=(turban("#f59a23"),), beard_length=11)),
    (CORAL, "#2a7fd0", neckerchief(RED),
     Person(PEACH, "braids", BLOND, mouth=grin, extras=(lashes, freckles, brimmed_hat("#b9793e", CHESTNUT)))),
    ("#2f9e6c", BLACK, bow_tie, Person(FAIR, "tufts", CHESTNUT, mouth=smirk, extras=(moustache(CHESTNUT), monocle))),
]


def main():
    for folder, portraits in ("avatars", AVATARS), ("bots", BOTS):
        for index, portrait in enumerate(portraits):
            badge(*portrait).save(f"{folder}/{index}.svg")


if __name__ == "__main__":
    main()
