"""The sound effects. The tuneful ones are in F major, the key of the music under them."""

from .synth import chime, electric_piano, mix, room, struck, sung_ah, swish, thump, vibraphone


def run(notes, start_s, step_s, gain, instrument=chime, ring_s=0.8):
    """Parts that play the notes one after another."""
    return [
        (start_s + i * step_s, gain, instrument(note, ring_s))
        for i, note in enumerate(notes.split())
    ]


def chord(notes, start_s, gain, ring_s):
    return run(notes, start_s, 0.012, gain, electric_piano, ring_s)


def button_click():
    return mix(0.07, [(0, 1, thump(0.07, 820, 480)), (0, 0.15, swish(0.015, 2600, 2000, 0.002))])


def wheel_tick():
    peg = struck(1150, 0.04, ((1, 1, 0.007), (2.3, 0.4, 0.004), (0.45, 0.5, 0.009)), 0.001)
    return mix(0.04, [(0, 1, peg), (0, 0.2, swish(0.01, 3200, 2600, 0.001))])


def coin_collect():
    return mix(0.36, run("C6", 0, 0, 0.7, ring_s=0.2) + run("F6 C7", 0.06, 0.004, 0.5, ring_s=0.3))


def card_spread():
    """Shorter than the tenth of a second at which it repeats."""
    return mix(0.085, [(0, 1, swish(0.08, 1700, 3400, 0.014)), (0.03, 0.2, thump(0.04, 320, 210))])


def card_swap():
    slide, pat = swish(0.17, 1100, 2900, 0.08, seed=1), swish(0.05, 1500, 900, 0.003, seed=2)
    return mix(0.22, [(0, 0.8, slide), (0.12, 0.7, pat), (0.12, 0.4, thump(0.08, 260, 160))])


def blast():
    boom = [(0, 0.8, thump(0.55, 190, 58)), (0, 1, swish(0.6, 950, 130, 0.006, seed=3))]
    return room(mix(0.85, boom + [(0.04, 0.12, swish(0.65, 4200, 2400, 0.05, seed=4))]), 0.35)


def notification():
    return room(mix(0.65, run("A5 D6", 0, 0.11, 1, ring_s=0.5)), 0.25)


def round_complete():
    tune = run("C5 F5 A5", 0, 0.12, 0.8, ring_s=0.9)
    return room(mix(1.3, tune + chord("F3 C4 E4 A4", 0.24, 0.2, 0.9)), 0.35)


def game_completed():
    tune = run("F5 A5 D6", 0, 0.13, 0.7) + run("E5 G5 C6", 0.42, 0.13, 0.7)
    close = run("F5 A5 C6 F6", 0.9, 0.035, 0.45, ring_s=1.4)
    harmony = chord("Bb3 D4 F4", 0, 0.24, 0.48) + chord("C4 E4 G4", 0.42, 0.24, 0.52)
    return room(mix(2.4, tune + close + harmony + chord("F3 C4 F4 A4", 0.9, 0.26, 1.3)), 0.4)


def level_up():
    climb = run("F4 A4 C5 F5 A5 C6", 0, 0.065, 0.6, ring_s=0.5)
    top = run("F6 C6 A6", 0.42, 0.05, 0.5, ring_s=1.0)
    return room(mix(1.6, climb + top + chord("F4 A4 C5", 0.42, 0.25, 1.0)), 0.4)


def city_unlock():
    latch = [(0, 0.5, wheel_tick()), (0.09, 0.7, thump(0.1, 520, 260))]
    reveal = run("Bb4 D5 F5 A5 C6", 0.22, 0.07, 0.42, vibraphone, 0.85)
    return room(mix(1.5, latch + reveal), 0.4)


def queen_laugh():
    # Start and length in seconds, pitch and gain of each "ha".
    syllables = (
        (0.00, 0.17, 500, 0.8), (0.21, 0.12, 640, 1.0), (0.37, 0.12, 590, 0.95),
        (0.53, 0.12, 535, 0.85), (0.69, 0.12, 480, 0.75), (0.86, 0.38, 450, 0.75),
    )
    parts = chord("D3 F3 Ab3", 0, 0.09, 1.3)
    for seed, (start_s, length_s, pitch_hz, gain) in enumerate(syllables):
        parts.append((start_s, gain * 0.3, swish(0.12, 1500, 1150, 0.025, seed)))
        parts.append((start_s + 0.035, gain, sung_ah(length_s, pitch_hz, pitch_hz * 0.8)))
    return room(mix(1.6, parts), 0.45)


def shoot_the_moon():
    launch = [(0, 0.6, swish(1.0, 280, 3800, 0.75, seed=5)), (0.8, 0.5, thump(0.4, 170, 87))]
    climb = run("F4 G4 A4 C5 D5 F5 G5 A5 C6 D6", 0.1, 0.07, 0.3, ring_s=0.4)
    stars = run("F6 A6 C6 G6 D6 C7 A6", 0.8, 0.11, 0.3, ring_s=0.9)
    return room(mix(2.5, launch + climb + stars + chord("F3 C4 G4 A4 E5", 0.8, 0.2, 1.5)), 0.5)


# With the peak level of each in dBFS: the more often one is heard, the quieter it is.
EFFECTS = {
    "ButtonClick": (button_click, -12),
    "CoinCollect": (coin_collect, -13),
    "Blast": (blast, -6),
    "CardSpread": (card_spread, -14),
    "CardSwap": (card_swap, -11),
    "GameCompleted": (game_completed, -6),
    "Notification": (notification, -11),
    "RoundComplete": (round_complete, -8),
    "LevelUp": (level_up, -7),
    "CityUnlock": (city_unlock, -8),
    "QueenLaugh": (queen_laugh, -8),
    "ShootTheMoon": (shoot_the_moon, -6),
    "WheelTick": (wheel_tick, -14),
}
