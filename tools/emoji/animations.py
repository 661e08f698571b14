"""The packaged emoji: prices, layers and key poses, in the format of docs/content.md."""

import math


def rounded(values):
    return {name: round(v, 2) + 0 if isinstance(v, float) else v for name, v in values.items()}


def key(at, **pose):
    return rounded({"at": at, **pose})


def layer(picture, size, *keys, **options):
    sprite = picture if "/" in picture else f"Images/emoji/{picture}"
    return {"picture": sprite, "size": size, **rounded(options), "keys": list(keys)}


def emoji(name, preview, layers, *, coins=0, gems=0, seconds=3.2, flight=0, spin=0, above=0, own=False):
    facts = {"emojiID": name.lower().replace(" ", "_"), "emojiName": name,
             "emojiPreviewImage": f"Images/emoji/{preview}", "ForSelfOnly": own,
             "IsOneStepEmoji": not flight, "Price": gems or coins, "currencyIsGem": gems > 0,
             "EmojiDuration": seconds}
    if flight:
        facts |= {"DurationOfTwoStep": flight, "DistanceFromPlayer": {"x": 0, "y": above},
                  "flightSpin": spin}
    return {**facts, "layers": layers}


def moving(wait, seconds, becomes, *keys):
    return {"durationToReach": seconds, "waitBeforeMoving": round(wait, 2),
            "ChangedImageAfterReachingTarget": f"Images/emoji/{becomes}" if becomes else "",
            "arrivalKeys": list(keys)}


def swing(start, beat, count, there, back):
    """Keys that go to and fro between two poses."""
    return [key(start + beat * (i + 1), **(back if i % 2 else there)) for i in range(count)]


def burst(pictures, count, size, *, delay=0.01, reach=1.4, fall=0.5, seconds=0.8, spin=0, arc=(0, 360)):
    """Small things that fly out of the centre, sink and fade."""
    layers = []
    for i in range(count):
        degrees = arc[0] + (arc[1] - arc[0]) * (i + 0.5) / count
        distance = reach * (1, 0.7, 0.88)[i % 3]
        x, y = distance * math.sin(math.radians(degrees)), distance * math.cos(math.radians(degrees))
        turn = spin * (1 if i % 2 else -1)
        layers.append(layer(
            pictures[i % len(pictures)], size, key(0, scale=0.3, rotation=degrees),
            key(seconds * 0.4, x=x, y=y, scale=1, rotation=degrees + turn * 0.4, ease="out"),
            key(seconds, x=x * 1.15, y=y - fall, rotation=degrees + turn, opacity=0, ease="in"),
            delay=delay))
    return layers


def twinkles(delay, *places):
    return [layer("twinkle", 0.65, key(0, x=x, y=y, scale=0), key(0.3, scale=1, rotation=45),
                  key(0.7, scale=0, rotation=90), delay=delay + 0.2 * i, repeat=2)
            for i, (x, y) in enumerate(places)]


def tears(x, y, far_x, far_y, turn, delays):
    return [layer("tear", 0.48, key(0, x=side * x, y=y, scale=0.3, rotation=-side * turn),
                  key(0.25, x=side * (x + far_x) * 0.6, y=y + 0.2, scale=1, ease="out"),
                  key(0.6, x=side * far_x, y=far_y, rotation=-side * 20, opacity=0, ease="in"),
                  delay=delay, repeat=4)
            for side in (-1, 1) for delay in delays]


def squashed(picture):
    """A thrown thing, which flattens and is gone as it lands."""
    return layer(picture, 1.3, key(0), key(0.06, stretch=1.5), key(0.08, opacity=0))


def splat(picture, size, slide):
    return layer(picture, size, key(0, scale=0.3), key(0.2, scale=1, ease="back"), key(0.6),
                 key(2.4, y=-slide, stretch=0.92), delay=0.04)


POP_IN = key(0, scale=0), key(0.3, scale=1, ease="back")
CONFETTI = [f"confetti_{colour}" for colour in ("gold", "red", "blue", "violet")]

EMOJI = [
    emoji("Well played", "thumb", flight=0.55, layers=[
        layer("thumb", 1.8, key(0), key(0.2, rotation=22, scale=0.9, y=-0.1),
              key(0.45, rotation=-14, scale=1.2, y=0.15, ease="back"), key(0.9, rotation=0, scale=1, y=0),
              repeat=2),
        *twinkles(0.35, (-0.8, 0.7), (0.85, 0.6), (0.9, -0.6))]),
    emoji("Laugh", "laugh", flight=0.55, seconds=3.4, layers=[
        layer("laugh", 1.8, key(0),
              *swing(0, 0.15, 15, dict(rotation=-13, y=0.12, stretch=0.96), dict(rotation=9, y=0, stretch=1.06)),
              key(2.5, rotation=0, y=0, stretch=1)),
        *tears(0.5, 0.2, 1.35, -0.3, 100, (0.1, 0.4))]),
    emoji("Cool", "cool", own=True, layers=[
        layer("smug", 1.8, *POP_IN, key(0.85), key(0.95, stretch=1.08), key(1.15, stretch=1),
              *swing(1.15, 0.25, 6, dict(y=-0.08), dict(y=0))),
        layer("shades", 1.8, key(0, y=1.5, opacity=0, rotation=-20),
              key(0.5, y=0.15, opacity=1, rotation=0, ease="in"), key(0.8),
              *swing(0.8, 0.25, 6, dict(y=0.05), dict(y=0.15)), delay=0.35),
        *twinkles(1, (0.62, 0.35), (-0.8, 0.75))]),
    emoji("Sob", "sad", own=True, layers=[
        layer("sad", 1.8, *POP_IN, *swing(0.3, 0.2, 12, dict(y=0.08, stretch=0.95), dict(y=-0.04, stretch=1.05))),
        *tears(0.4, 0.05, 1.4, -0.8, 110, (0.3, 0.5, 0.7))]),
    emoji("Tomato", "tomato", coins=10, flight=0.55, spin=720, layers=[
        squashed("tomato"), splat("tomato_splat", 2.2, 0.25), *burst(["juice"], 8, 0.34, delay=0.05)]),
    emoji("Egg", "egg", coins=10, flight=0.6, spin=-720, layers=[
        squashed("egg"), splat("egg_white", 2, 0.15),
        layer("yolk", 0.85, key(0, scale=0.2), key(0.2, scale=1, ease="back"),
              *swing(0.2, 0.1, 4, dict(stretch=1.15), dict(stretch=0.92)), key(2.4, y=-0.5, stretch=0.88),
              delay=0.06),
        *burst(["shell"], 4, 0.55, delay=0.05, fall=1.2, seconds=1, spin=260, arc=(-110, 110))]),
    emoji("Sleepy", "asleep", coins=15, flight=0.8, seconds=4, layers=[
        layer("asleep", 1.8, key(0), key(0.8, rotation=-14, scale=1.07), key(1.5, rotation=0, scale=1), repeat=2),
        *(layer("snore", 0.6, key(0, x=0.3, y=-0.2, scale=0.2), key(0.7, x=0.95, y=0.35, scale=0.9, rotation=-14),
                key(1.35, x=1.15, y=1, scale=1.2, rotation=12, opacity=0), delay=0.1 + 0.45 * i, repeat=2)
          for i in range(3))]),
    emoji("Furious", "angry", coins=15, flight=0.45, layers=[
        *(layer("smoke", 0.75, key(0, x=side * 0.6, y=0.2, scale=0.2),
                key(0.3, x=side * 1.1, y=0.5, scale=1, ease="out"), key(0.55, y=0.85, scale=1.2, opacity=0),
                delay=delay, repeat=3) for side in (-1, 1) for delay in (0.5, 0.78)),
        layer("angry", 1.8, key(0), key(0.35, scale=0.88, stretch=1.1), key(0.5, scale=1.15, stretch=1, ease="back"),
              *swing(0.5, 0.06, 26, dict(x=0.05, rotation=3), dict(x=-0.05, rotation=-3)),
              key(2.4, x=0, rotation=0, scale=1))]),
    emoji("Kiss", "kiss", coins=20, seconds=3.6, layers=[
        layer("pucker", 1.7, *POP_IN, *swing(0.3, 0.15, 8, dict(rotation=10, scale=1.1), dict(rotation=0, scale=1)),
              key(2), key(2.3, scale=0, ease="in")),
        layer("heart", 1.7, key(0, scale=0.1), key(0.3, scale=0.6, ease="back"), delay=0.4,
              moving=moving(0.45, 0.8, "lips", key(0, rotation=-14), key(0.12, scale=1.25), key(0.4, scale=1))),
        *(layer("heart", 0.6, key(0, scale=0), key(0.3, scale=1, ease="back"), delay=0.6 + 0.18 * i,
                moving=moving(0.65 + 0.18 * i, 0.8, None, key(0), key(0.4, x=x, y=y, rotation=x * 20, ease="out"),
                              *swing(0.4, 0.2, 6, dict(scale=1.3), dict(scale=1))))
          for i, (x, y) in enumerate(((-0.9, 0.55), (0.9, 0.65), (0.8, -0.65))))]),
    emoji("Snowballs", "snowball", coins=30, layers=[
        layer("snowball", 1.5, key(0, scale=0), key(0.2, scale=0.6, ease="back"),
              key(0.75, rotation=540, ease="linear"), delay=0.3 * i,
              moving=moving(0.25 + 0.3 * i, 0.5, "snow_splat", key(0, x=x, y=y, rotation=50 * i),
                            key(0.08, scale=1.25, ease="out"), key(0.25, scale=1), key(1.8, y=y - 0.25)))
        for i, (x, y) in enumerate(((-0.35, 0.3), (0.4, 0.15), (-0.05, -0.3)))]),
    emoji("Rose", "rose", coins=50, flight=0.8, spin=360, seconds=3.8, layers=[
        layer("Images/effects/glow", 3, key(0, scale=0), key(0.5, scale=1), key(2.5, opacity=0.3), delay=0.01),
        layer("rose", 2, key(0, scale=0.8), key(0.35, scale=1.1, ease="back"),
              *swing(0.35, 0.55, 4, dict(rotation=12), dict(rotation=-8))),
        *burst(["petal"], 7, 0.34, delay=0.25, reach=1.2, fall=1, seconds=2.2, spin=220, arc=(-120, 120))]),
    emoji("Bomb", "bomb", gems=1, flight=0.6, spin=360, seconds=3.4, layers=[
        layer("bomb", 1.6, key(0), *swing(0, 0.13, 6, dict(scale=1.15, rotation=7), dict(scale=1, rotation=-7)),
              key(1, scale=1.4), key(1.02, opacity=0)),
        *burst(["smoke"], 7, 1.1, delay=1.1, reach=1, fall=-0.4, seconds=1.6, spin=40),
        layer("blast", 3, key(0, scale=0.3), key(0.15, scale=1, ease="back"), key(0.4, rotation=10),
              key(0.7, scale=1.15, opacity=0), delay=1),
        *burst(["twinkle"], 6, 0.5, delay=1, reach=1.9, spin=180)]),
    emoji("Party", "popper", gems=2, flight=0.6, seconds=3.6, layers=[
        layer("popper", 1.7, key(0), key(0.25, scale=0.85, stretch=1.2, rotation=-25),
              key(0.4, scale=1.15, stretch=0.95, rotation=-40, y=-0.25, ease="back"),
              key(1, scale=1, stretch=1, rotation=0, y=0), repeat=2),
        *burst(CONFETTI, 11, 0.32, delay=0.3, reach=1.5, fall=1.6, seconds=1.6, spin=540, arc=(-95, 95)),
        *burst(CONFETTI[::-1], 10, 0.32, delay=1.3, reach=1.6, fall=1.6, seconds=1.6, spin=540, arc=(-95, 95))]),
    emoji("Fireworks", "rocket", gems=2, seconds=3.6, layers=[
        layer("rocket", 2.2, key(0, scale=0, rotation=-45), key(0.2, scale=0.55, ease="back"),
              *swing(0.2, 0.08, 9, dict(rotation=-38), dict(rotation=-52)), delay=0.4 * i,
              moving=moving(0.35 + 0.4 * i, 0.6, "firework", key(0, x=x, y=y),
                            key(0.5, scale=1.3, rotation=15, ease="out"),
                            key(1.3, y=y - 0.3, scale=1.4, opacity=0, ease="in")))
        for i, (x, y) in enumerate(((-0.45, 0.1), (0.5, 0.2), (-0.1, -0.35), (0, 0.1)))]),
    emoji("Crown", "crown", gems=3, own=True, seconds=4, layers=[
        layer("Images/effects/rays", 3.6, key(0, y=0.6, scale=0), key(0.4, scale=1, rotation=15, ease="linear"),
              key(3.4, rotation=130, ease="linear"), delay=0.55),
        layer("crown", 1.7, key(0, y=2.2, opacity=0), key(0.5, y=0.7, opacity=1, ease="in"),
              key(0.62, stretch=1.2, y=0.6), key(0.9, stretch=1, y=0.8, ease="back"),
              *swing(0.9, 0.6, 4, dict(rotation=7), dict(rotation=-7))),
        *twinkles(0.7, (-0.7, 1.2), (0.75, 1.3), (0, 1.5), (0.9, 0.3))]),
]
