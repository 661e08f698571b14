"""The skies, water, buildings and plants that the table pictures share."""

import math
import random
from contextlib import contextmanager

from sketch import Sketch, darker, lighter, mix

WIDTH, HEIGHT, CORNER, HORIZON = 300, 380, 24, 248
NIGHT, CREAM, LAMP = "#14101c", "#fff6e2", "#ffdf85"


def lit(colour):
    """The fill of a floodlit wall."""
    return lighter(colour, 0.22), darker(colour, 0.14)


class Scenery(Sketch):
    """One table card. The game writes over the sky's top and over the dark foot."""

    def __init__(self, seed):
        super().__init__(WIDTH, HEIGHT)
        self.random = random.Random(seed)

    def between(self, low, high):
        return low + (high - low) * self.random.random()

    def sky(self, *colours, stars=0):
        self.path(f"M0 {HORIZON + 1}V{CORNER}a{CORNER} {CORNER} 0 0 1 {CORNER}-{CORNER}H{WIDTH - CORNER}"
                  f"a{CORNER} {CORNER} 0 0 1 {CORNER} {CORNER}V{HORIZON + 1}Z", colours)
        for _ in range(stars):
            self.circle(self.between(8, WIDTH - 8), self.between(56, 160), self.between(0.5, 1.3), CREAM,
                        opacity=self.between(0.35, 0.95))

    def ground(self, fill):
        """Stops short of the corners, where it would show as a fringe around `dusk`."""
        self.rect(0, HORIZON, WIDTH, HEIGHT - CORNER - HORIZON, fill)

    def dusk(self, colour):
        """Finishes the card with a dark, rounded foot, so that the stake reads over it."""
        shade = mix(colour, NIGHT, 0.76)
        self.path(f"M0 {HORIZON + 6}H{WIDTH}V{HEIGHT - CORNER}a{CORNER} {CORNER} 0 0 1-{CORNER} {CORNER}H{CORNER}"
                  f"a{CORNER} {CORNER} 0 0 1-{CORNER}-{CORNER}Z",
                  ((shade, 0), (shade, 0.8), (shade, 0.96), shade, shade, mix(shade, NIGHT, 0.5)))

    @contextmanager
    def waterfront(self, colour):
        """Stands the enclosed shapes on the shore, mirrored in water of this colour."""
        self.ground(lighter(colour, 0.3))
        with self.group(id="shore"):
            yield
        self.repeat("shore", transform=f"matrix(1 0 0 -.5 0 {HORIZON * 1.5:g})")
        self.ground(((colour, 0.55), (colour, 0.85), colour, colour))
        for _ in range(26):
            self.rect(self.between(2, WIDTH - 30), HORIZON + self.between(2, 30), self.between(8, 28), 1.2, CREAM,
                      rx=0.6, opacity=self.between(0.12, 0.4))

    def sun(self, x, y, radius, colour=LAMP):
        self.glow(x, y, min(radius * 3.2, x, WIDTH - x), colour, 0.9)
        self.circle(x, y, radius, (CREAM, colour))

    def crescent(self, x, y):
        self.glow(x, y, 32, CREAM, 0.3)
        self.path(f"M{x + 2} {y - 13}a13 13 0 1 0 10 19a11 11 0 0 1-10-19Z", CREAM)

    def clouds(self, colour, *places):
        for x, y, scale in places:
            with self.at(x, y, scale):
                self.path("M-30 0a6 6 0 0 1 3-11a9 9 0 0 1 13-4a13 13 0 0 1 24 0a9 9 0 0 1 13 5a5 5 0 0 1 7 10Z",
                          ((colour, 0.85), (colour, 0.3)))

    def birds(self, x, y, colour):
        for dx, dy in (0, 0), (16, -9), (25, 5):
            self.line(f"M{x + dx} {y + dy}q3-3 6 1q3-4 6-1", colour, 1.3)

    def firework(self, x, y, radius, colour):
        self.glow(x, y, radius * 1.3, colour, 0.45)
        for ray in range(14):
            with self.at(x, y, radius / (20 + ray % 2 * 6), ray * 360 / 14):
                self.path("M0-4L1.1-15H-1.1Z", colour)
                self.circle(0, -19, 1.2, CREAM)

    def searchlight(self, x, turn):
        with self.at(x, HORIZON - 6, turn=turn):
            self.path("M-2 0L-17-190H17L2 0Z", ((CREAM, 0), (CREAM, 0.35)))

    def windows(self, x, y, width, height, share=0.55, opacity=1):
        """A grid of small windows, about `share` of them lit."""
        columns = int((width - 2) // 5)
        left = x + (width - columns * 5 + 2.5) / 2
        panes = "".join(f"M{left + 5 * column:.1f} {y + 7 * row:.0f}h2.5v3.5h-2.5z"
                        for row in range(int(height // 7)) for column in range(columns)
                        if self.random.random() < share)
        if panes:
            self.path(panes, LAMP, opacity=opacity)

    def tower(self, x, top, width, colour, share=0.5, opacity=1):
        self.rect(x, top, width, HORIZON - top, lit(colour))
        self.rect(x + width * 0.72, top, width * 0.28, HORIZON - top, NIGHT, opacity=0.16)
        self.windows(x, top + 4, width, HORIZON - top - 4, share, opacity)

    def skyline(self, colour, lowest, tallest, opacity=0.45, left=0, right=WIDTH):
        """A row of nameless blocks, for depth."""
        count = round((right - left) / 19)
        width = (right - left) / count
        for block in range(count):
            x, top = left + block * width, HORIZON - self.between(lowest, tallest)
            self.rect(x + 5, top - 4, width - 10, 5, colour)
            self.rect(x, top, min(width + 0.5, WIDTH - x), HORIZON - top, colour)
            self.windows(x, top + 4, width, HORIZON - top - 4, 0.35, opacity)

    def arch(self, x, base, width, height, fill):
        radius = width / 2
        self.path(f"M{x - radius:.1f} {base:.1f}v{radius - height:.1f}a{radius:.1f} {radius:.1f} 0 0 1 {width:.1f} 0"
                  f"V{base:.1f}Z", fill)

    def arcade(self, left, right, base, count, height, fill=LAMP):
        step = (right - left) / count
        for index in range(count):
            self.arch(left + step * (index + 0.5), base, step * 0.58, height, fill)

    def dome(self, x, base, radius, colour):
        with self.at(x, base, radius / 20):
            self.path("M-1-19L0-32 1-19Z", LAMP)
            self.path("M-20 0C-20-28 20-28 20 0Z", lit(colour))
            self.path("M0-21C10-21 20-14 20 0H10Q10-16 0-21Z", NIGHT, opacity=0.18)

    def quay(self, colour):
        self.rect(0, HORIZON - 5, WIDTH, 5, colour)

    def trees(self, colour, *places):
        for x in places:
            for dx, height, radius in (0, 21, 11), (-8, 12, 9), (8, 12, 9):
                self.circle(x + dx, HORIZON - height, radius, lit(colour))

    def palm(self, x, base, scale, turn, colour):
        with self.at(x, base, scale, turn):
            self.path("M-3 0Q3-30-1.5-60H1.5Q8-30 3 0Z", colour)
            with self.at(0, -60), self.mirrored():
                self.path("M0 0Q5-20 21-17Q9-11 0 0Q20-16 30 1Q15-5 0 0Q21-2 21 18Q12 6 0 0Z", colour)

    def sailboat(self, x, y, scale=1):
        with self.at(x, y, scale):
            self.path("M1-6V-36Q14-22 15-6ZM-1-6V-30L-13-6Z", (CREAM, "#e8c8b0"))
            self.path("M-16-4H17L11 2H-11Z", "#8f1226")

    def wheel(self, x, y, radius, colour):
        self.line(f"M{x - 14} {HORIZON - 2}L{x} {y} {x + 14} {HORIZON - 2}", colour, 2.2)
        self.circle(x, y, radius, "none", stroke=colour, stroke_width=2)
        self.circle(x, y, radius - 4, "none", stroke=colour, stroke_width=0.7)
        for spoke in range(18):
            angle = spoke * math.tau / 18
            tip = x + radius * math.cos(angle), y + radius * math.sin(angle)
            self.line(f"M{x} {y}L{tip[0]:.1f} {tip[1]:.1f}", colour, 0.6)
            self.ellipse(*tip, 3.4, 2.4, CREAM)
        self.circle(x, y, 3.5, darker(colour))
