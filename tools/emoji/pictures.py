"""The pictures of the emoji and of their moving parts, each 128 square about the origin."""

import math

from sketch import Sketch, darker, lighter

INK, WHITE, CREAM, MOUTH = "#2b1d16", "#ffffff", "#fff6e2", "#6e1420"
GOLD = ("#ffeaa0", "#ffd25a", "#f2a81d")
RED = ("#ff8a80", "#f0414b", "#c01f35")
BLUE = ("#c4efff", "#6fd0ff", "#2a8fe0")
VIOLET = ("#d59bff", "#9b4df0", "#7231c6")
GREEN = ("#8fe06a", "#3fa846")
SNOW = (WHITE, "#eaf6ff", "#b5d9f5")
FLAT = {"stroke": "none"}

PICTURES = []


def picture(function):
    PICTURES.append(function)
    return function


def draw(function):
    sketch = Sketch(128, 128)
    with sketch.at(64, 64), sketch.group(stroke=INK, stroke_width=4):
        function(sketch)
    return sketch


def polar(radius, degrees):
    angle = math.radians(degrees)
    return f"{radius * math.sin(angle):.1f} {-radius * math.cos(angle):.1f}"


def spikes(*radii):
    return "M" + "L".join(polar(r, 360 * i / len(radii)) for i, r in enumerate(radii)) + "Z"


def blob(inner, *reaches):
    """A splash with one rounded lobe for each reach."""
    step = 360 / len(reaches)
    outline = f"M{polar(inner, 0)}"
    for i, reach in enumerate(reaches):
        start = i * step
        outline += (f"C{polar(inner, start + step * .4)} {polar(reach, start + step * .1)} "
                    f"{polar(reach, start + step * .5)}C{polar(reach, start + step * .9)} "
                    f"{polar(inner, start + step * .6)} {polar(inner, start + step)}")
    return outline + "Z"


def shine(s, d, width=5):
    s.line(d, WHITE, width, stroke_opacity=0.7)


def ball(s, radius, fill):
    s.circle(0, 0, radius, fill)
    with s.at(0, 0, radius / 55):
        shine(s, "M-44-14A46 46 0 0 1-16-44")
        s.line("M46 12A48 48 0 0 1 0 48", INK, 5, stroke_opacity=0.14)


def cheeks(s, y=10):
    with s.mirrored():
        s.ellipse(35, y, 9, 6, "#ff5a5f", fill_opacity=0.45, **FLAT)


# Faces


@picture
def laugh(s):
    ball(s, 55, GOLD)
    with s.mirrored():
        s.line("M31-25L13-16 32-10", INK, 6)
    s.path("M-34 4Q0 10 34 4C32 54-32 54-34 4Z", MOUTH)
    s.path("M-30 8Q0 13 30 8L28 16Q0 21-28 16Z", WHITE, **FLAT)
    s.path("M-17 33Q0 20 17 33Q0 46-17 33Z", "#ff6b6b", **FLAT)


@picture
def sad(s):
    ball(s, 55, GOLD)
    with s.mirrored():
        s.path("M15-4H31L34 40Q27 47 19 49Z", BLUE, **FLAT)
        s.line("M12-6Q23-14 35-4", INK, 6)
        s.line("M12-30Q22-21 34-21", INK, 4)
    s.path("M-14 32C-17 2 17 2 14 32Q0 27-14 32Z", MOUTH)


@picture
def smug(s):
    ball(s, 55, GOLD)
    with s.mirrored():
        s.line("M19-16V-7", INK, 10)
    s.path("M-22 22Q6 26 28 14C26 42-10 46-22 22Z", WHITE)


@picture
def shades(s):
    with s.mirrored():
        s.path("M0-10Q28-20 56-14L53-5C52 26 8 26 6-1H0Z", ("#54486b", "#14101c"))
    for x in -38, 20:
        shine(s, f"M{x} 5L{x + 9}-8M{x + 11} 5L{x + 15}-1", 3.5)


@picture
def cool(s):
    smug(s)
    with s.at(0, -11):
        shades(s)


@picture
def angry(s):
    ball(s, 55, ("#ff6a55", "#f0414b", "#f58a2a"))
    with s.mirrored():
        s.path("M10-5L34-15C39 10 12 12 10-5Z", WHITE)
        s.circle(21, -3, 4.5, INK, **FLAT)
        s.line("M7-6L38-20", INK, 8)
    s.rect(-24, 19, 48, 19, WHITE, rx=9)
    s.line("M-11 20V37M0 20V37M11 20V37", INK, 2.5)


@picture
def asleep(s):
    ball(s, 55, GOLD)
    cheeks(s, 18)
    with s.mirrored():
        s.line("M11 2Q22 13 34 2", INK, 5)
    s.ellipse(0, 31, 8, 10, MOUTH)
    s.path("M-50-22C-44-66 34-74 52-30L56-2C48-12 44-18 40-26Z", VIOLET)
    s.path("M-54-20Q-4-44 44-26L46-15Q-4-32-52-9Z", CREAM)
    s.circle(53, 3, 8, CREAM)


@picture
def snore(s):
    for colour, width in (INK, 30), (BLUE[0], 17):
        s.line("M-30-34H30L-30 34H30", colour, width)


@picture
def pucker(s):
    ball(s, 55, GOLD)
    cheeks(s)
    s.line("M-20-18V-8", INK, 10)
    s.line("M11-10Q21-21 33-10", INK, 6)
    s.line("M-2 12C18 10 18 22 4 24C18 26 18 38-2 36", MOUTH, 5.5)


@picture
def heart(s):
    s.path("M0 50C-88-6-40-78 0-28C40-78 88-6 0 50Z", RED, stroke_width=6)
    shine(s, "M-39-16Q-37-32-22-32", 7)


@picture
def kiss(s):
    with s.at(-4, -2, 0.96):
        pucker(s)
    with s.at(39, 35, 0.42, 15):
        heart(s)


@picture
def lips(s):
    s.path("M-56 0C-34-12-22-44 0-24C22-44 34-12 56 0C34 46-34 46-56 0Z", RED)
    s.path("M-44 0Q-16-10 0-4Q16-10 44 0Q0 16-44 0Z", MOUTH, **FLAT)
    shine(s, "M-20 19Q-10 24 2 24")


# Things to give


@picture
def thumb(s):
    s.path("M-30-4C-14-14-10-30-8-48C-6-62 16-58 16-38Q16-26 11-16H42C57-16 57 2 46 3C57 6 55 20 44 20"
           "C53 25 49 36 39 36C46 42 41 52 30 52H0Q-16 52-30 44Z", GOLD)
    s.line("M46 3H28M44 20H27M39 36H25", "#b56d0b", 3.5)
    shine(s, "M-1-46Q-2-24-16-9")
    s.rect(-54, -10, 27, 62, BLUE[1:], rx=7)
    s.circle(-40, 39, 4, CREAM, **FLAT)


@picture
def rose(s):
    for colour, width in (INK, 13), (GREEN[1], 6):
        s.line("M0 0Q5 30-2 56", colour, width)
    s.path("M3 40Q10 14 38 18Q32 44 3 40ZM0 32Q-10 10-34 14Q-26 38 0 32Z", GREEN)
    s.path("M-22-46Q-14-60 0-56Q16-61 23-46L14-20H-14Z", darker(RED[2], 0.1))
    s.line("M-9-46Q0-52 9-46Q4-39-3-43", RED[0], 3)
    s.path("M32-46C38-10 22 8 0 8C-22 0-8-40 32-46Z", RED[1:])
    s.path("M-32-46C-38-10-22 8 0 8Q10 8 16 3C16-22-4-42-32-46Z", RED)
    shine(s, "M-25-34Q-26-16-18-7", 4)


@picture
def petal(s):
    s.path("M0 44C-56 10-36-50 0-34C36-50 56 10 0 44Z", RED, stroke_width=7)


@picture
def crown(s):
    s.path("M-42 32L-52-22-24 0 0-38 24 0 52-22 42 32Z", GOLD)
    for x, y in (-51, -26), (0, -42), (51, -26):
        s.circle(x, y, 8, GOLD)
    s.rect(-46, 28, 92, 17, GOLD[1:], rx=7)
    s.path("M0-6L11 8 0 22-11 8Z", RED, stroke_width=3)
    with s.mirrored():
        s.circle(28, 16, 5, VIOLET, stroke_width=3)
    shine(s, "M-36 35H-12", 3.5)


@picture
def popper(s):
    s.path("M-52 52L-22-26 26 22Z", GOLD)
    s.path("M-42 26L-36 11-11 36-26 42ZM-31-2L-26-15 15 26 2 31Z", VIOLET, **FLAT)
    s.path("M-52 52L-22-26 26 22Z", "none")
    with s.at(2, -2, turn=45):
        s.ellipse(0, 0, 34, 11, "#5b23a8")
    for d, colour in (("M-2-8C8-24-10-34 2-52", RED[1]), ("M8 2C24-8 34 10 52-2", BLUE[1]),
                      ("M4-4C12-24 32-16 38-40", GREEN[0])):
        s.line(d, INK, 11)
        s.line(d, colour, 5.5)
    for x, y, fill in (21, -48, GOLD), (50, -22, VIOLET), (-22, -46, BLUE), (46, 22, RED):
        s.circle(x, y, 6, fill, stroke_width=3)


def confetti(name, fill):
    def scrap(s):
        s.path("M-44-22Q0-44 44-22V22Q0 0-44 22Z", fill, **FLAT)

    scrap.__name__ = name
    picture(scrap)


for _name, _fill in ("gold", GOLD), ("red", RED), ("blue", BLUE), ("violet", VIOLET):
    confetti(f"confetti_{_name}", _fill)


# Things to throw


@picture
def tomato(s):
    s.path("M0-36C62-56 78 52 0 52C-78 52-62-56 0-36Z", RED)
    shine(s, "M-41 4Q-42-16-28-24")
    s.line("M42 16Q36 40 8 44", INK, 5, stroke_opacity=0.14)
    s.path("M0-42L24-48 17-35 32-24 11-25 2-11-8-25-30-22-17-35-24-48Z", GREEN)
    s.path("M-4-36Q-5-50 2-58L10-54Q4-47 5-36Z", GREEN[1])


@picture
def tomato_splat(s):
    s.path(blob(31, 58, 46, 60, 44, 56, 61, 45, 55, 48), RED, stroke="#8f1226")
    s.path(blob(17, 27, 24, 29, 23, 27), lighter(RED[0], 0.1), **FLAT)
    for turn in 10, 75, 150, 215, 290:
        with s.at(0, 0, turn=turn):
            s.ellipse(0, -14, 3, 5, GOLD[0], **FLAT)
    with s.at(22, -24, 0.5, 30):
        s.path(spikes(34, 11, 30, 11, 34, 11, 28, 11, 32, 11), GREEN, stroke_width=6)


@picture
def juice(s):
    s.path("M0-50C50 10 36 50 0 50S-50 10 0-50Z", RED, stroke="#8f1226", stroke_width=8)


@picture
def tear(s):
    s.path("M0-50C50 10 36 50 0 50S-50 10 0-50Z", BLUE, stroke="#1b5f9e", stroke_width=8)
    shine(s, "M-16 12Q-20 28-8 34", 9)


@picture
def egg(s):
    s.path("M0-54C44-54 70 54 0 54S-44-54 0-54Z", (WHITE, CREAM, "#e8c995"))
    shine(s, "M-28-4Q-24-30-10-41")
    for x, y, radius in (16, 20, 3), (25, 4, 2), (4, 34, 2), (22, 32, 2):
        s.circle(x, y, radius, "#c79a5c", **FLAT)


@picture
def egg_white(s):
    s.path(blob(42, 56, 50, 60, 49, 58, 52), (WHITE, WHITE, "#f0dfbd"), stroke="#b89a66")


@picture
def yolk(s):
    s.circle(0, 0, 52, ("#ffd25a", "#f7931a"), stroke="#b56d0b", stroke_width=7)
    shine(s, "M-32-10Q-28-28-10-33", 11)


@picture
def shell(s):
    s.path("M-46-14L-26-30-14-8 4-32 18-8 34-28 46-12C46 58-46 58-46-14Z", (CREAM, "#e8c995"),
           stroke_width=8)


@picture
def snowball(s):
    s.path(blob(49, 52, 53, 51, 54, 52, 51, 53), SNOW, stroke="#3c6e9e")
    for turn in 0, 60, 120:
        with s.at(0, 0, turn=turn):
            s.line("M0-29V29M-8-25L0-17 8-25M-8 25L0 17 8 25", BLUE[1], 4.5)


@picture
def snow_splat(s):
    s.path(blob(30, 54, 44, 58, 46, 52, 59, 43, 55), SNOW, stroke="#7fb2de")
    s.line("M-16-6Q-10-18 4-16M-4 16Q10 16 16 4", "#b5d9f5", 4)


@picture
def bomb(s):
    for colour, width in (INK, 10), ("#e8c995", 4.5):
        s.line("M20-24Q30-50 44-42", colour, width)
    with s.at(-6, 12):
        with s.at(0, 0, turn=35):
            s.rect(-12, -54, 24, 18, ("#b9b2c9", "#6f6684"), rx=4)
        ball(s, 44, ("#7a7096", "#40375a", "#241a2b"))
    with s.at(46, -44, 0.27):
        blast(s)


@picture
def blast(s):
    outline = spikes(60, 34, 52, 32, 61, 36, 48, 33, 59, 31, 53, 35, 60, 33, 50, 35, 57, 32)
    s.path(outline, ("#ff9a2e", "#f0414b"), stroke="#8f1226")
    with s.at(0, 0, 0.68, 20):
        s.path(outline, GOLD[1], **FLAT)
    with s.at(0, 0, 0.36):
        s.path(outline, WHITE, **FLAT)


@picture
def smoke(s):
    s.path("M-34 30C-66 26-60-16-34-14C-34-48 14-54 22-24C58-36 70 22 36 28C26 48-22 50-34 30Z",
           (WHITE, "#c9c2d6"), stroke="#8b82a0", stroke_width=5)


@picture
def rocket(s):
    with s.at(2, -2, turn=45):
        s.path("M-11 36Q-16 56 0 72Q16 56 11 36Z", ("#ffeaa0", "#f7931a"), stroke="#c0451f")
        with s.mirrored():
            s.path("M16 4Q38 18 34 44L13 32Z", RED)
        s.path("M0-68C28-44 26 4 15 38H-15C-26 4-28-44 0-68Z", (WHITE, "#f0dfbd"))
        s.path("M0-68Q14-56 19-36H-19Q-14-56 0-68Z", RED)
        s.circle(0, -12, 10, BLUE)


@picture
def firework(s):
    with s.group(**FLAT):
        s.glow(0, 0, 50, GOLD[1], 0.9)
    for i in range(12):
        colour = (GOLD[1], RED[0], BLUE[1], VIOLET[0])[i % 4]
        with s.at(0, 0, turn=i * 30):
            s.path("M0-14L4.5-46Q0-54-4.5-46Z", colour, **FLAT)
            s.circle(0, -58, 3, CREAM, **FLAT)
            s.circle(9, -35, 2, WHITE, **FLAT)


@picture
def twinkle(s):
    s.path("M0-58Q7-7 58 0Q7 7 0 58Q-7 7-58 0Q-7-7 0-58Z", (WHITE, GOLD[1]), **FLAT)
