#!/usr/bin/env python3
"""Draws the picture of each table card: the home parlour, then the cities in rising glamour."""

import math

from scenery import CREAM, HORIZON, LAMP, NIGHT, WIDTH, Scenery, lit
from sketch import darker, lighter, mix

GOLD, RED = "#ffd25a", "#d6283b"


def home(s):
    s.sky("#3b1c22", "#7c3f32", "#a8623c")
    for x in range(26, 280, 30):
        s.rect(x, 0, 8, 200, ((CREAM, 0), (CREAM, 0.08)))
    s.rect(0, 196, WIDTH, 53, ("#6b4226", "#3b2417"))
    s.rect(0, 193, WIDTH, 5, "#8c5a34")
    s.ground("#4a2a1c")

    s.arch(72, 182, 84, 108, "#f0dfbd")
    s.arch(72, 177, 74, 98, ("#1b2260", "#4c66b8"))
    s.crescent(88, 108)
    s.path("M35 177V160Q55 146 76 162Q94 152 109 158V177Z", "#1c2a58")
    for x, y in (58, 98), (52, 120), (63, 142), (86, 140):
        s.circle(x, y, 1.2, CREAM)
    s.line("M72 79V177M35 130H109", "#f0dfbd", 3)
    with s.mirrored(72):
        s.path("M20 72H52Q50 120 32 146Q40 168 38 192H20Z", lit("#b8283c"))
        s.line("M30 76Q31 120 26 142M41 76Q40 112 30 138", "#7c1428", 1.5)
        s.line("M21 146H32", GOLD, 3.5)
    s.line("M15 71H129", "#d99a2b", 4)

    s.rect(180, 152, 102, 96, lit("#b9603e"))
    for row in range(8):
        joints = "".join(f"M{x} {159 + row * 11}v11" for x in range(190 + row % 2 * 9, 280, 18))
        s.line(f"M181 {159 + row * 11}H281{joints}", "#7c3a2a", 1)
    s.arch(231, 248, 62, 74, ("#1e0e10", "#5a1e12"))
    s.glow(231, 218, 64, "#ffa030", 0.8)
    with s.at(233, 238):
        for scale, colours in (1, ("#ff5a2f", "#ffa52a")), (0.58, (GOLD, CREAM)):
            with s.at(0, 0, scale):
                s.path("M-14 0Q-27-14-15-32Q-14-22-9-22Q-11-38 3-50Q2-36 10-27Q14-30 14-36Q28-14 14 0Z", colours)
        s.line("M-18 4L18-2M-18-2L18 4", "#4a2414", 6)
    s.rect(173, 145, 116, 9, lit("#8c5a34"), rx=3)
    s.rect(207, 78, 48, 52, lit("#e0a030"), rx=4)
    s.rect(213, 84, 36, 40, CREAM, rx=2)
    s.heart(231, 105, 26, lit(RED))
    with s.mirrored(231):
        s.glow(188, 120, 20, LAMP)
        s.rect(185, 126, 6, 19, CREAM, rx=1)
        s.path("M188 114Q194 124 188 125Q182 124 188 114Z", GOLD)

    s.glow(152, 140, 62, LAMP, 0.6)
    s.line("M152 140V230", "#3b2417", 3)
    s.path("M141 112H163L172 142H132Z", (CREAM, "#ffc65a"))
    s.path("M110 250H140L146 320H104Z", "#2b1a12")
    s.ellipse(125, 243, 108, 31, "#3b2417")
    s.ellipse(125, 236, 108, 31, lit("#8c5a34"))
    s.ellipse(125, 235, 97, 25, ("#27996a", "#0f5a3e"))
    for turn in -28, 0, 28:
        with s.at(122, 246, turn=turn):
            s.rect(-14, -52, 28, 40, CREAM, rx=3.5, stroke="#b99c70")
            s.heart(0, -32, 15, RED)
    for coin in range(4):
        s.ellipse(186, 238 - coin * 3.5, 10, 4, GOLD, stroke="#b56d0b")
    s.ellipse(62, 237, 16, 4.5, "#f0dfbd")
    s.line("M53 223c-10-2-9 10 1 8", CREAM, 2.4)
    s.path("M51 219H73C73 242 51 242 51 219Z", CREAM)
    s.ellipse(62, 219, 11, 2.6, "#8c4a22", stroke=CREAM)
    s.line("M61 212q-4-4 0-8t0-8", CREAM, 1.5, opacity=0.6)
    s.dusk("#6b3220")


def amsterdam(s):
    s.sky("#1f5a94", "#4f9ccb", "#b5dbe0", "#ffe9b8")
    s.clouds(CREAM, (60, 100, 1.1), (160, 84, 0.7))
    stepped = "M-18 0v-7h5v-8h5v-8h4v-5h8v5h4v8h5v8h5v7Z"
    bell = "M-18 0Q-9-5-9-18Q0-32 9-18Q9-5 18 0Z"
    pointed = "M-18 0L-4-22v-5h8v5L18 0Z"
    houses = (("#b8483a", 164, stepped), ("#35506e", 146, bell), ("#e0a040", 160, pointed),
              ("#7a3a3a", 142, stepped), ("#2f7a68", 166, bell))
    with s.waterfront("#27688c"):
        s.skyline("#94b8c4", 20, 44, 0)
        with s.at(240, 146):
            s.path("M-13 0H13L26 102H-26Z", lit("#7a5240"))
            s.path("M5 0H13L26 102H10Z", NIGHT, opacity=0.2)
            s.path("M-16 3C-16-22 16-22 16 3Z", "#3c3444")
            s.line("M-30 64H30M-30 57H30" + "".join(f"M{x} 57v7" for x in range(-30, 31, 6)), CREAM, 1.4)
            s.arch(0, 48, 8, 13, LAMP)
            s.arch(0, 97, 12, 22, LAMP)
            for sail in range(4):
                with s.at(0, -3, turn=38 + 90 * sail):
                    s.rect(0, -58, 13, 45, CREAM)
                    s.line("M6.5-58v45" + "".join(f"M0 {y}h13" for y in range(-58, -12, 9)), "#a87c58", 0.8)
                    s.line("M0 0V-60", "#4a2c20", 2.4)
            s.circle(0, -3, 4, RED)
        for index, (colour, eaves, gable) in enumerate(houses):
            with s.at(21 + index * 38, eaves):
                s.path(gable, lighter(colour, 0.22), stroke=CREAM, stroke_width=1.6)
                s.rect(-18.5, 0, 37, HORIZON - eaves, lit(colour))
                s.circle(0, -10, 3.4, LAMP)
                for y in range(6, HORIZON - eaves - 30, 18):
                    for x in -14, -3.5, 7:
                        s.rect(x, y, 7, 12, LAMP if s.random.random() < 0.6 else "#39496b", stroke=CREAM)
                s.arcade(-17, 17, HORIZON - eaves - 5, 3, 15, darker(colour, 0.6))
        s.trees("#3f8f4f", 200, 282)
        s.quay("#5a4038")
    s.sailboat(120, 259, 0.8)
    s.dusk("#27688c")


def cairo(s):
    s.sky("#6b2a4a", "#c8553c", "#f5a040", "#ffe08a")
    s.sun(224, 116, 26)
    s.birds(44, 104, "#6b2a3a")
    s.ground("#a85a2c")
    s.path("M0 214Q60 196 140 216T300 206V249H0Z", "#eaa550")
    for x, height in (238, 76), (56, 70), (146, 136):
        with s.at(x, 232, height / 100):
            s.path("M0-100L-78 0H30Z", ("#d07c3c", "#9a4c2c"))
            s.path("M0-100L28 0H78Z", ("#ffe29a", "#f0a848"))
            s.line("".join(f"M{-0.77 * y:.1f} {y - 100}h{1.54 * y:.1f}" for y in range(20, 100, 9)), "#7a3820", 0.7,
                   opacity=0.35)
            s.path("M0-100L-10-87H10Z", GOLD)
    s.path("M0 228Q70 216 150 232T300 224V260H0Z", ("#f0b058", "#c87434"))
    s.path("M0 250Q90 258 170 244T300 246V300H0Z", ("#a8542a", "#7a3a24"))
    for x, y, scale in (178, 246, 1), (226, 241, 0.85):
        with s.at(x, y, scale):
            s.path("M-16-17Q-16-25-10-27Q-5-38 1-28Q6-25 9-22Q13-22 13-30Q13-36 18-35L24-32V-29H18Q18-15 7-14"
                   "L9 0H6L3-13 1 0H-2V-14H-9L-8 0H-11L-13-10-15 0H-18Z", "#4a2020")
            s.path("M-10-28Q-5-37 1-28V-19H-10Z", RED)
    s.palm(28, 264, 0.85, 2, "#43242a")
    s.palm(44, 266, 0.6, 16, "#43242a")
    s.dusk("#8a4020")


def rio_de_janeiro(s):
    s.sky("#0f6a86", "#26a8b4", "#9fe0c8", "#fff0b0")
    s.sun(182, 150, 20)
    s.clouds(CREAM, (240, 96, 1), (40, 132, 0.8))
    with s.waterfront("#0c8794"):
        s.path("M0 190Q30 160 70 190T150 192T230 200T300 190V248H0Z", "#6cbfae")
        s.path("M160 248Q170 196 192 198Q206 200 214 214C226 110 270 122 290 216L300 226V248Z", lit("#3a857c"))
        s.path("M250 141Q276 148 290 216L300 226V248H262Q270 180 250 141Z", NIGHT, opacity=0.18)
        s.path("M0 216Q44 200 68 150Q76 132 92 134Q106 138 112 176Q124 216 176 248H0Z", lit("#238550"))
        s.path("M92 134Q106 138 112 176Q124 216 176 248H104Q88 190 92 134Z", NIGHT, opacity=0.2)
        s.glow(86, 96, 38, CREAM, 0.5)
        with s.at(86, 137):
            s.path("M-6-8L-5-38-12-40-26-44V-47L-3-49H3L26-47V-44L12-40 5-38 6-8Z", (CREAM, "#cfe0d8"))
            s.ellipse(0, -53, 3.8, 5, CREAM)
            s.line("M-3-45L3-30V-10M-2-32V-10", "#9ab8b4", 0.9)
            s.rect(-8, -8, 16, 9, "#8aa8a0")
        s.line("M190 198Q226 180 246 143", "#1c4a50", 0.7)
        s.rect(214, 180, 10, 8, RED, rx=2)
        s.rect(216, 182, 6, 2.5, CREAM)
        paints = "#ffd25a", "#ff8558", "#fff6e2", "#f877a8", "#6fd0ff"
        for row in range(4):
            for x in range(52 - row * 16, 84 + row * 10, 12):
                y = 192 + row * 11 + s.between(-2, 2)
                s.rect(x, y, 10, 10, lit(paints[int(s.between(0, len(paints)))]))
                s.rect(x - 1, y - 1, 12, 2, "#a8442c")
                s.rect(x + 3, y + 3, 3, 4, "#3a3450")
        for x in range(120, 220, 17):
            s.tower(x, s.between(212, 228), 14, "#a8c4cc")
        s.trees("#1c7448", 20, 62, 104)
        s.quay("#ffe2a0")
    s.sailboat(172, 260, 0.8)
    s.palm(272, 274, 1, -6, "#0c3a3c")
    s.dusk("#0c8794")


def rome(s):
    s.sky("#55306e", "#b8587a", "#f59a6a", "#ffdca0")
    s.sun(56, 100, 17)
    s.clouds("#ffd0b0", (150, 92, 1), (28, 134, 0.7))
    s.birds(236, 78, "#55305a")
    s.ground("#4a4430")
    s.skyline("#c87c7c", 34, 62, 0.3)
    s.rect(218, 148, 48, 60, "#b87078")
    s.dome(242, 148, 25, "#a86480")
    s.rect(238, 114, 8, 10, "#b87078")
    s.arcade(220, 264, 164, 6, 11, "#f5b884")
    s.path("M42 248V136Q100 116 160 121L166 138 178 142 184 158Q226 160 254 170V248Z", ("#ffdca0", "#d08a50"))
    s.path("M214 162Q238 165 254 170V248H214ZM42 136L58 131V248H42Z", "#7a3a3a", opacity=0.22)
    for tier, base in enumerate((244, 215, 186)):
        bow = 3 + tier * 4
        for bay in range(11):
            angle = (bay - 5) * 0.235
            x, y = 148 + 106 * math.sin(angle), base + 4 - bow * (math.cos(angle) - 0.3) * 1.4
            s.arch(x, y, 15 * math.cos(angle), 20, ("#5a2630", "#a8482c", "#ffb84a"))
            if tier == 2 and bay < 6:
                s.rect(x - 2.5, y - 42, 5 * math.cos(angle), 8, "#7a3a34")
    s.line("M43 224Q148 217 253 224M43 195Q148 180 253 195M43 165Q110 148 181 154", "#a86440", 2.2)
    for x, height in (14, 76), (30, 56), (288, 60):
        s.path(f"M{x - 6} 250Q{x - 12} {250 - height / 2} {x} {250 - height}Q{x + 12} {250 - height / 2} {x + 6} 250Z",
               lit("#24503c"))
    s.line("M266 250Q270 220 266 196M268 214L256 196M268 212L280 196", "#3b2420", 3)
    s.path("M238 198Q236 186 250 185Q266 172 282 185Q298 186 295 198Z", lit("#2c5c3c"))
    s.path("M0 246Q150 240 300 246V290H0Z", ("#5c7038", "#3a3c2c"))
    s.dusk("#6a3448")


def istanbul(s):
    s.sky("#173a5e", "#2a7490", "#8fb8a8", "#ffd090", stars=22)
    s.crescent(196, 84)
    stone, lead = "#f0c898", "#5a7ca8"
    with s.waterfront("#1a5878"):
        s.skyline("#6c8c98", 24, 54)
        s.glow(150, 186, 100, LAMP, 0.45)
        with s.mirrored(150):
            for x, top in (30, 116), (72, 78):
                s.rect(x - 4, top + 26, 8, HORIZON - top - 26, lit(stone))
                s.rect(x + 1, top + 26, 3, HORIZON - top - 26, NIGHT, opacity=0.15)
                s.path(f"M{x - 5} {top + 27}L{x} {top}L{x + 5} {top + 27}Z", darker(lead))
                for y in range(top + 42, top + 90, 22):
                    s.glow(x, y, 12, LAMP)
                    s.path(f"M{x - 7} {y}h14v3l-3 4h-8l-3-4Z", CREAM)
        for radius, spread, base in (36, 0, 152), (21, 36, 180), (25, 0, 186), (14, 62, 204):
            for x in sorted({150 - spread, 150 + spread}):
                s.dome(x, base, radius, lead)
                s.rect(x - radius - 2, base, 2 * radius + 4, HORIZON - base, lit(darker(stone, 0.1)))
                s.arcade(x - radius, x + radius, base + 12, radius // 4, 8, "#8a5040")
        for x in range(56, 250, 21):
            s.dome(x - 0.5, 219, 8, lead)
        s.rect(44, 219, 212, 29, lit(stone))
        s.arcade(46, 254, 243, 13, 18, ("#8a4030", "#ffb84a"))
        s.rect(134, 204, 32, 44, lit(lighter(stone)))
        s.arch(150, 244, 20, 33, ("#8a4030", LAMP))
        s.trees("#1f5c50", 20, 280)
        s.quay("#4a4050")
    s.sailboat(228, 261, 0.7)
    s.dusk("#1a5878")


def san_francisco(s):
    s.sky("#3a4a8c", "#8a84c0", "#f5b8b0", "#ffe6c0")
    s.sun(156, 158, 22, "#ffd8a0")
    s.clouds("#ffe6e0", (190, 92, 1), (262, 118, 0.7))
    paint = "#e0442c"
    with s.waterfront("#3c5c94"):
        s.path("M0 176Q40 160 90 200T200 206T300 186V248H0Z", "#b49cc0")
        s.skyline("#8c84b4", 18, 52, left=108, right=222)
        s.path("M178 248L190 168 202 248Z", lit("#d8d0e8"))
        s.clouds(CREAM, (44, 240, 1.3), (130, 246, 1), (256, 240, 1.3))
        # Each cable is a quadratic curve: its two ends and its control point.
        for points in ((1, 186), (46, 160), (76, 84)), ((76, 84), (160, 268), (238, 128)), \
                      ((238, 128), (264, 184), (299, 204)):
            (x0, y0), (x1, y1), (x2, y2) = points
            s.line(f"M{x0} {y0}Q{x1} {y1} {x2} {y2}", paint, 2.2)
            count = (x2 - x0) // 7
            for t in (step / count for step in range(1, count)):
                x, y = ((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in zip(*points))
                s.line(f"M{x:.1f} {y:.1f}V{210 + x / 30:.1f}", paint, 0.7)
        for x, scale in (76, 1), (238, 0.73):
            with s.at(x, HORIZON, scale):
                for y in -162, -132, -100, -68:
                    s.rect(-11, y, 22, 9, darker(paint, 0.15))
                with s.mirrored():
                    s.line("M-10-30L10-10", darker(paint), 2.5)
                    s.path("M8 0V-168H13V-132H14.5V-68H16V0Z", lit(paint))
                s.rect(-20, -8, 40, 8, "#8a6c78")
        s.path("M0 208L300 218V224L0 217Z", darker(paint, 0.25))
        for x in range(8, WIDTH, 15):
            s.circle(x, 207 + x / 30, 1.3, LAMP)
    s.sailboat(160, 260, 0.8)
    s.dusk("#3c5c94")


def sydney(s):
    s.sky("#123c8c", "#2a80d8", "#7fd0f5", "#e0f6f5")
    s.sun(52, 100, 15)
    s.clouds("#ffffff", (150, 92, 0.9), (96, 128, 0.6))
    with s.waterfront("#1462b0"):
        s.skyline("#8cbce0", 44, 96, left=190)
        s.line("M264 104V82", "#5c84b4", 1.6)
        s.rect(261.5, 116, 5, 110, "#5c84b4")
        s.path("M255 102H273L270 118H258Z", lit("#e8b848"))
        steel = "#3c5c88"
        s.line("M14 212Q90 76 166 212M14 182Q90 80 166 182", steel, 3)
        for step in range(1, 14):
            t = step / 14
            s.line(f"M{14 + 152 * t:.1f} 206V{182 - 204 * t * (1 - t):.1f}"
                   f"L{14 + 152 * (t + 1 / 14):.1f} {212 - 272 * (t + 1 / 14) * (13 / 14 - t):.1f}", steel, 1)
        s.rect(0, 204, 190, 4, steel)
        for x in 4, 162:
            s.rect(x, 174, 15, 74, lit("#c0b098"))
        for x, scale, facing in (196, 1.12, 1), (164, 0.88, 1), (134, 0.62, 1), (230, 0.68, -1), (252, 0.44, -1):
            with s.at(x, 230, scale), s.group(transform=f"scale({facing} 1)"):
                s.path("M-52-86Q-30-44-44 0H0Z", ("#23385c", "#ffb84a"))
                s.path("M-56-90Q14-76 38 0H-14Q-22-54-56-90Z", ("#ffffff", "#f0e2c8"), stroke="#9cacc8")
                s.path("M-56-90Q14-76 38 0H16Q0-62-56-90Z", "#8ca4d0", opacity=0.35)
        s.path("M84 229H286L296 248H70Z", lit("#c88a5c"))
        s.line("M92 237H280", LAMP, 2.4, stroke_dasharray="7 6")
    s.sailboat(42, 260)
    s.dusk("#1462b0")


def london(s):
    s.sky("#1c2448", "#3c4c84", "#8c88b0", "#e8c0a8", stars=26)
    s.clouds("#b8b4d4", (150, 100, 0.9), (258, 90, 0.7))
    stone, slate = "#dca858", "#39405e"
    with s.waterfront("#2c3c6c"):
        s.skyline("#6c6c98", 36, 70)
        s.wheel(226, 156, 58, "#a8dcff")
        s.path("M96 196L104 182H182L190 196Z", slate)
        s.rect(0, 194, 196, 54, lit(darker(stone, 0.15)))
        for x in range(3, 196, 12):
            s.path(f"M{x - 2} 230V190l2-8 2 8V230Z", stone)
        for base in 210, 226:
            s.arcade(3, 195, base, 16, 11)
        s.glow(72, 136, 52, LAMP, 0.5)
        with s.at(72, 0):
            s.rect(-15, 150, 30, 98, lit(stone))
            s.line("M-8 160V240M0 160V240M8 160V240", darker(stone, 0.4), 2, stroke_dasharray="15 6")
            s.path("M-17 118L-8 100H8L17 118ZM-9 92L-2 76 0 64 2 76 9 92Z", slate, stroke=stone, stroke_width=0.8)
            s.rect(-8, 91, 16, 10, stone)
            s.arcade(-8, 8, 100, 3, 7)
            s.path("M-19 154V108l3 9H16l3-9V154Z", lit(stone))
            s.rect(10, 117, 5, 131, NIGHT, opacity=0.12)
            s.circle(0, 136, 13.5, CREAM, stroke=slate, stroke_width=2)
            s.circle(0, 136, 10.5, "none", stroke=stone, stroke_width=1.4)
            s.line("M-5 132L0 136 7 129", slate, 1.8)
        s.path("M0 230H300V248" + "h-5q-25-22-50 0h-5" * 5 + "Z", lit("#2f6c5c"))
        s.line("M1 230H299", "#8cc4a4", 1.6)
        with s.at(196, 228):
            s.rect(0, -30, 50, 28, lit("#e02434"), rx=5)
            for y in -26, -15:
                for x in range(4, 46, 9):
                    s.rect(x, y, 6.5, 6, LAMP, rx=1)
            for x in 11, 39:
                s.circle(x, -2, 3, "#b8b4d4", stroke=NIGHT, stroke_width=2.6)
    s.dusk("#2c3c6c")


def venice(s):
    s.sky("#4a2468", "#a83c78", "#f5806c", "#ffd08c", stars=10)
    s.sun(132, 150, 21)
    s.clouds("#ffb8a8", (138, 98, 0.8), (256, 100, 0.9))
    marble = "#f5dcc0"
    with s.waterfront("#2a6c80"):
        s.skyline("#c46c80", 34, 58)
        for x, base, radius in (268, 178, 17), (216, 160, 32):
            s.rect(x - 4, base - radius - 10, 8, 13, marble)
            s.dome(x, base - radius - 10, 6, "#b8c4d0")
            s.dome(x, base, radius, "#c8d0d8")
            s.rect(x - radius - 1, base, radius * 2 + 2, HORIZON - base, lit(marble))
            s.arcade(x - radius, x + radius, base + 20, radius // 5, 14, "#9a5868")
        s.rect(172, 190, 120, 58, lit("#e8bc9c"))
        s.path("M190 202L216 184 242 202Z", marble, stroke="#b88478")
        s.arcade(174, 290, 240, 7, 24, ("#9a4850", LAMP))
        s.rect(50, 134, 28, 114, lit("#b84434"))
        s.line("M57 142V230M64 142V230M71 142V230", "#7c2830", 1.8)
        s.rect(47, 118, 34, 18, marble)
        s.arcade(49, 79, 133, 4, 12, "#6c2c44")
        s.rect(51, 105, 26, 13, "#c85840")
        s.path("M50 105L64 70 78 105Z", lit("#4ca88c"), stroke=marble)
        s.circle(64, 68, 2.4, GOLD)
        s.rect(0, 192, 164, 56, lit("#f5b09c"))
        s.path("M0 193" + "l4.1-7 4.1 7" * 20 + "Z", marble)
        s.arcade(4, 160, 208, 12, 10, "#9a4858")
        s.rect(0, 212, 164, 36, marble)
        s.arcade(2, 162, 225, 20, 10, "#9a4858")
        s.arcade(2, 162, 244, 10, 16, ("#9a4850", "#ffc060"))
        s.quay("#8a5460")
    for x, top in (268, 222), (282, 230):
        s.line(f"M{x} {top}V274", CREAM, 4.5)
        s.line(f"M{x} {top}V274", RED, 4.5, stroke_dasharray="5 5", stroke_linecap="butt")
        s.circle(x, top - 2, 3.4, GOLD)
    with s.at(146, 265):
        s.rect(-10, -18, 28, 13, RED, rx=5)
        s.path("M-62-22Q-46-6 0-8Q42-8 56-28L63-26Q56 2 0 2Q-52 2-62-22Z", "#1e1428", stroke=GOLD, stroke_width=0.8)
        s.line("M-38-10L-35-24-31-9M-24-34L-54 3", "#1e1428", 2.6)
        s.rect(-39, -37, 9, 15, "#ffffff", rx=3)
        s.line("M-38-33h7M-38-29h7M-38-25h7", "#22335c", 1.6)
        s.circle(-34.5, -41, 3.8, "#cf9160")
        s.path("M-42-43h4v-4h7v4h4v1.6h-15Z", "#1e1428")
    s.dusk("#2a6c80")


def blossom(s, x, y):
    for _ in range(9):
        with s.at(x + s.between(-13, 13), y + s.between(-9, 9), s.between(0.7, 1.1), s.between(0, 72)):
            pink = mix("#ff8cb8", "#ffe6f0", s.random.random())
            for petal in range(5):
                angle = petal * math.tau / 5
                s.circle(3.2 * math.cos(angle), 3.2 * math.sin(angle), 2.5, pink)
            s.circle(0, 0, 1.3, "#d6386c")


def tokyo(s):
    s.sky("#2a1a58", "#74389a", "#e86ca8", "#ffc4c0", stars=20)
    s.sun(176, 128, 34, "#ff9c9c")
    with s.waterfront("#48287c"):
        s.path("M10 230Q96 186 130 122H160Q196 186 290 230Z", ("#6c5cb4", "#a86cb8"))
        s.path("M130 122H160Q171 141 184 157L168 150 163 164 150 151 139 166 131 151 119 160 120 149 108 155Z",
               ("#ffffff", "#f0d4f0"))
        s.skyline("#6c4498", 26, 56, 0.7)
        for x, top, neon in (100, 200, "#5cf0ff"), (126, 214, "#ff6cc0"), (152, 196, GOLD), (178, 208, "#5cf0ff"):
            s.tower(x, top, 22, "#34246c")
            s.rect(x, top - 2, 22, 3, neon)
        with s.at(246, HORIZON):
            s.glow(0, -70, 54, "#ff9c50", 0.5)
            s.line("M0-140V-174", CREAM, 2)
            s.path("M-30 0Q-7-50-2.5-146H2.5Q7-50 30 0H19Q0-38-19 0Z", lit("#f5482c"))
            s.line("M-15-28L10-44-7-58M15-28L-10-44 7-58M-5-78L4-92-3-106M5-78L-4-92 3-106", "#ffd0a0", 1)
            for y, half in (-72, 13), (-118, 7):
                s.rect(-half, y, 2 * half, 9, CREAM, rx=2)
                s.rect(2 - half, y + 3, 2 * half - 4, 2.5, "#74389a")
        with s.at(54, HORIZON):
            s.line("M0-120V-152", GOLD, 2)
            s.line("M-4-134h8M-3-139h6M-2-144h4", GOLD, 1.6)
            for storey in range(5):
                half, y = 23 - storey * 2.5, -storey * 24
                s.rect(-half, y - 22, 2 * half, 22, lit(RED))
                s.arcade(2 - half, half - 2, y - 8, 3, 9)
                s.path(f"M{-half - 17} {y - 26}Q{-half} {y - 23} -8 {y - 32}H8Q{half} {y - 23} {half + 17} {y - 26}"
                       f"Q{half + 12} {y - 18} {half} {y - 19}H{-half}Q{-half - 12} {y - 18} {-half - 17} {y - 26}Z",
                       "#241a40")
        s.trees("#f58cb8", 18, 92, 206, 282)
        s.quay("#241a40")
    s.line("M2 66Q30 84 76 80M30 78L40 94", "#2b1424", 2.6)
    for x, y in (22, 76), (46, 84), (78, 79):
        blossom(s, x, y)
    s.dusk("#48287c")


def new_york(s):
    s.sky("#0a1030", "#16306c", "#2f6ca8", "#8cc8d8", stars=50)
    s.sun(110, 104, 15, "#dcecff")
    s.searchlight(150, -8)
    s.searchlight(222, 12)
    with s.waterfront("#143c6c"):
        s.skyline("#3c6c9c", 44, 104, left=70)
        s.skyline("#3c6c9c", 14, 34, right=70)
        s.glow(178, 108, 44, LAMP, 0.4)
        s.line("M178 100V64", CREAM, 1.6)
        s.path("M173 104L176 82H180L183 104Z", LAMP)
        for top, width, colour in (100, 18, "#e0b878"), (114, 28, "#7c7c9c"), (178, 42, "#585c84"):
            s.tower(178 - width / 2, top, width, colour, 0.75)
        s.path("M239 108L242 78 245 108Z", CREAM)
        for tier in range(4):
            s.arch(242, 146, 9 + tier * 5.6, 46 - tier * 10, (CREAM, "#5c7cac", "#5c7cac"))
        s.tower(229, 142, 26, "#4c5c8c", 0.7)
        for x, top, width in (94, 186, 24), (120, 154, 28), (142, 204, 26), (200, 168, 25), (220, 206, 30), \
                             (256, 180, 22), (276, 156, 24):
            s.tower(x, top, width, mix("#141c48", "#38386c", s.random.random()))
        s.quay("#101838")
        with s.at(54, HORIZON):
            copper = "#6cd0b0"
            s.path("M-34 0V-12H-20L-14-46H-17V-51H17V-46H14L20-12H34V0Z", lit("#c0a484"))
            s.arcade(-12, 12, -28, 3, 13, "#5c4850")
            s.glow(-16, -152, 26, GOLD, 0.9)
            s.path("M-13-51Q-9-80-11-106L-18-138-13-139-4-114H5Q13-112 12-98Q10-76 14-51Z", lit(copper))
            s.path("M-5-121L-13-126-5-125-8-134-2-128 1-138 4-128 10-134 7-125 15-126 7-121Z", copper)
            s.ellipse(1, -119, 5.2, 6.6, lighter(copper))
            s.line("M8-109Q2-94-9-88M8-94Q2-78-8-72M-3-70L-5-54M5-76V-54", darker(copper, 0.35), 1.2)
            s.path("M10-108L20-105 16-88 7-91Z", darker(copper, 0.18))
            s.path("M-21-144H-11L-14-137H-18Z", copper)
            s.path("M-16-160Q-7-146-16-144Q-23-146-16-160Z", (CREAM, "#ffb030"))
    s.dusk("#143c6c")


def paris(s):
    s.sky("#1c1040", "#48207c", "#a04890", "#f5a088", stars=44)
    s.firework(60, 108, 30, "#ff8cc0")
    s.firework(244, 98, 24, GOLD)
    s.firework(212, 140, 14, "#d59bff")
    with s.waterfront("#42246c"):
        s.skyline("#8c508c", 24, 44)
        s.rect(242, 172, 32, 40, "#c898b4")
        for x, base, radius in (238, 186, 8), (278, 186, 8), (258, 172, 16):
            s.dome(x, base, radius, "#f0d0dc")
        s.glow(150, 170, 96, "#ffb850", 0.55)
        with s.mirrored(150):
            for x, eaves in (0, 192), (31, 200), (62, 210):
                s.rect(x + 20, eaves - 17, 4, 8, "#a85c50")
                s.path(f"M{x} {eaves}l4-12h22l4 12Z", "#38305c")
                s.arcade(x + 4, x + 26, eaves - 2, 3, 6)
                s.rect(x, eaves, 30, HORIZON - eaves, lit("#c89c94"))
                for base in range(eaves + 12, HORIZON, 13):
                    s.arcade(x + 2, x + 28, base, 4, 8)
                    s.rect(x, base, 30, 1.2, "#58385c")
        with s.at(150, HORIZON):
            s.glow(0, -176, 20, CREAM, 0.9)
            s.line("M0-170V-186", LAMP, 1.6)
            s.path("M-54 0Q-10-66-3-168H3Q10-66 54 0H32C24-40-24-40-32 0ZM-13-46H13L6-78H-6Z",
                   ("#ffeca0", "#ffc040", "#e08820"), fill_rule="evenodd")
            with s.mirrored():
                s.line("M-4-152L4-140-6-128 7-115-10-102 11-90M-15-78L-10-68-21-60-14-48"
                       "M-29-38L-24-28-41-20-32-9-49-2M-22-36L-36-29-29-18-45-11-34-2", "#a05414", 1)
            for y, half, height in (-46, 32, 8), (-86, 19, 6), (-170, 6, 6):
                s.rect(-half, y, 2 * half, height, "#b5651b", rx=1.5)
                s.line(f"M{3 - half} {y + height / 2}H{half - 2}", CREAM, 1.8, stroke_dasharray="0.1 3")
        s.trees("#3c3060", 84, 216)
        s.quay("#2c1c48")
    s.dusk("#42246c")


def dubai(s):
    s.sky("#120c20", "#34183c", "#94482c", "#ffc850", stars=60)
    s.searchlight(128, -17)
    s.searchlight(140, 19)
    s.firework(50, 100, 27, GOLD)
    s.firework(212, 90, 21, "#ffb070")
    s.crescent(264, 84)
    with s.waterfront("#6c4420"):
        s.glow(134, 168, 80, GOLD, 0.55)
        s.skyline("#a86834", 34, 78, 0.7)
        for x, top in (20, 164), (48, 148), (172, 162):
            s.path(f"M{x} {top + 1}l22-20v20Z", GOLD)
            s.tower(x, top, 22, "#48284c", 0.65)
        s.tower(76, 186, 24, "#382048", 0.65)
        s.line("M134 100V62", CREAM, 1.5)
        for offset, top in (-22, 214), (21, 198), (-16, 178), (15, 160), (-10, 142), (9, 124), (-4, 108), (3, 96), \
                           (0, 84):
            width = 7 if offset else 4
            colour = "#d8983c" if offset > 0 else "#ffe29a"
            s.arch(134 + offset, HORIZON, width, HORIZON - top, (CREAM, colour, darker(colour, 0.3)))
            s.rect(134 + offset - width / 2, top + 7, width, 1.6, "#7c4424")
        s.line("M134 104V240", "#7c4424", 4, stroke_dasharray="1 5", stroke_linecap="butt", opacity=0.6)
        with s.at(226, HORIZON):
            s.path("M0-108C46-86 60-42 46 0H0Z", ("#ffffff", "#b8d8ff", "#9b6df0"))
            s.path("M0-108C24-80 28-40 20 0H0Z", lit("#2c4c9c"))
            s.line("M1-80H33M1-58H46M1-36H50M1-16H49", CREAM, 1.8)
            s.line("M0-2V-130M0-108C46-86 60-42 47-2", CREAM, 3)
            s.line("M19-95H38M-11-88H0", GOLD, 3)
        s.quay("#2c1828")
        for x, scale in (24, 0.5), (92, 0.42), (186, 0.46), (208, 0.56):
            s.palm(x, HORIZON - 2, scale, 0, "#1c1020")
    with s.at(84, 262):
        s.path("M-30-7H34L24 2H-28ZM-22-7L-17-14H8L18-7ZM-12-14L-9-19H1L6-14Z", CREAM)
        s.line("M-15-10H8M-22-3H20", "#48284c", 1.6)
    s.dusk("#7c4c18")


TABLES = [home, amsterdam, cairo, rio_de_janeiro, rome, istanbul, san_francisco, sydney, london, venice, tokyo,
          new_york, paris, dubai]


def main():
    for index, draw in enumerate(TABLES):
        scenery = Scenery(seed=index)
        draw(scenery)
        scenery.save(f"cities/{index}.svg")


if __name__ == "__main__":
    main()
