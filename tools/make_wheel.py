#!/usr/bin/env python3
"""Draws the parts of the lucky wheel that do not turn, into assets/Images/wheel/."""

from sketch import Sketch

INK = "#2b1d16"
GOLD = ("#fff3bd", "#ffd25a", "#f2a81d", "#b56d0b")
RUBY = ("#ff6b6b", "#d6283b", "#8f1226")
# The view lights the lamps, and must agree on these two.
LAMPS = 24
LAMP_RADIUS = 293


def hoop(sketch, inner, outer, fill, **style):
    def circle(r):
        return f"M{-r} 0A{r} {r} 0 1 0 {r} 0A{r} {r} 0 1 0 {-r} 0Z"

    sketch.path(circle(inner) + circle(outer), fill, fill_rule="evenodd", **style)


def hub(sketch):
    sketch.circle(0, 6, 72, "#000000", opacity=0.25)
    for ray in range(16):
        with sketch.at(0, 0, turn=ray * 22.5):
            sketch.circle(0, -56, 12, "#f2a81d", stroke=INK, stroke_width=3)
    sketch.circle(0, 0, 58, GOLD, stroke=INK, stroke_width=3)
    sketch.circle(0, 0, 46, ("#fffaf0", "#f0dfbd"), stroke="#b56d0b", stroke_width=3)
    sketch.heart(0, 3, 68, INK)
    sketch.heart(0, 3, 60, RUBY)
    with sketch.at(-13, -12, turn=-35):
        sketch.ellipse(0, 0, 7, 4, "#ffffff", opacity=0.7)


def ring():
    sketch = Sketch(640, 640)
    with sketch.at(320, 320):
        for depth in range(4, 20, 4):
            hoop(sketch, 270 - depth, 272, "#000000", opacity=0.07)
        sketch.path("M-262-40A265 265 0 0 1 205-168Q-60-170-262-40Z", "#ffffff", opacity=0.09)
        hoop(sketch, 268, 319, INK)
        hoop(sketch, 271, 316, GOLD)
        hoop(sketch, 278, 308, ("#a81830", "#5e0c1c"), stroke=INK, stroke_width=2)
        for lamp_index in range(LAMPS):
            with sketch.at(0, 0, turn=lamp_index * 360 / LAMPS):
                sketch.circle(0, -LAMP_RADIUS, 9, GOLD[1:], stroke=INK, stroke_width=2)
        hub(sketch)
    sketch.save("wheel/ring.svg")


def lamp():
    sketch = Sketch(60, 60)
    sketch.glow(30, 30, 30, "#ffe487", strength=1)
    sketch.circle(30, 30, 10, sketch.gradient("#ffffff", "#ffffff", "#ffe487", radial=True))
    sketch.save("wheel/lamp.svg")


def pointer():
    sketch = Sketch(80, 104)
    drop = "M40 98L13 54A32 32 0 1 1 67 54Z"
    with sketch.at(2, 4):
        sketch.path(drop, "#000000", opacity=0.3)
    sketch.path(drop, GOLD, stroke=INK, stroke_width=4)
    sketch.circle(40, 36, 19, RUBY, stroke=INK, stroke_width=3)
    sketch.ellipse(34, 28, 7, 4, "#ffffff", opacity=0.7)
    sketch.save("wheel/pointer.svg")


if __name__ == "__main__":
    ring()
    lamp()
    pointer()
