"""Instruments, filters and mixing. A sound is a list of samples at RATE."""

import random
from functools import cache
from math import cos, exp, pi, sin, tau

RATE = 22050

# Partials above this are left out, as they would fold back as false notes.
HIGHEST_HZ = RATE * 0.45


def hertz(note):
    """The pitch of a note written as "A4", "Bb3" or "F#5"."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#") - note.count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


def frames(seconds):
    return round(seconds * RATE)


def times(seconds):
    return [frame / RATE for frame in range(frames(seconds))]


def ramp(progress):
    """Eases from 0 to 1, and stays there."""
    return 1.0 if progress >= 1 else 0.5 - 0.5 * cos(pi * progress)


def shaped(sound, attack_s, release_s):
    """Starts and ends a sound on exact silence, so that it cannot click."""
    rise, fall, last = attack_s * RATE, release_s * RATE, len(sound) - 1
    return [value * ramp(i / rise) * ramp((last - i) / fall) for i, value in enumerate(sound)]


def faded(sound):
    return shaped(sound, 0.001, len(sound) / RATE / 5)


def normalised(sound, peak_db=0):
    gain = 10 ** (peak_db / 20) / max(map(abs, sound))
    return [value * gain for value in sound]


def mix(seconds, parts, loop=False):
    """Sums (start in seconds, gain, sound) parts. In a loop, what overruns the end wraps round."""
    track = [0.0] * frames(seconds)
    for start_s, gain, sound in parts:
        start = frames(start_s)
        audible = sound if loop else sound[: len(track) - start]
        for frame, value in enumerate(audible, start):
            track[frame % len(track)] += gain * value
    return track


def band_pass(sound, from_hz, to_hz, sharpness):
    """A resonant filter whose centre glides over the length of the sound."""
    result, x1, x2, y1, y2 = [], 0, 0, 0, 0
    for i, x in enumerate(sound):
        angle = tau * from_hz * (to_hz / from_hz) ** (i / len(sound)) / RATE
        width = sin(angle) / (2 * sharpness)
        y = (width * (x - x2) + 2 * cos(angle) * y1 - (1 - width) * y2) / (1 + width)
        x1, x2, y1, y2 = x, x1, y, y1
        result.append(y)
    return result


def room(sound, wet, loop=False):
    """Adds the echo of a small, soft-furnished room. A loop opens with the echo of its end."""
    lead_in = sound[-frames(4):] if loop else []
    source = lead_in + sound
    echo = [0.0] * len(source)
    for delay in (743, 887, 1013, 1171, 1307):
        memory, dulled = [0.0] * delay, 0.0
        for i, value in enumerate(source):
            late = memory[i % delay]
            dulled += 0.6 * (late - dulled)
            memory[i % delay] = value + 0.72 * dulled
            echo[i] += late / 5
    for delay in (277, 113, 41):
        memory = [0.0] * delay
        for i, value in enumerate(echo):
            late = memory[i % delay]
            memory[i % delay] = value + 0.6 * late
            echo[i] = late - 0.6 * memory[i % delay]
    return [dry + wet * late for dry, late in zip(sound, echo[len(lead_in):])]


def swish(seconds, from_hz, to_hz, attack_s, seed=0):
    """Filtered noise that swells and dies away: paper, brushes, breath and rumble."""
    dice = random.Random(seed)
    noise = [dice.random() - 0.5 for _ in range(frames(seconds))]
    for _ in range(2):
        noise = band_pass(noise, from_hz, to_hz, 0.8)
    dying = [value * exp(-3 * t / seconds) for value, t in zip(noise, times(seconds))]
    return normalised(shaped(dying, attack_s, seconds / 3))


def struck(pitch_hz, seconds, partials, attack_s=0.003):
    """A ringing object. Each partial is (multiple of the pitch, gain, decay time in seconds)."""
    partials = [partial for partial in partials if partial[0] * pitch_hz < HIGHEST_HZ]
    sound = [
        sum(gain * exp(-t / decay) * sin(tau * pitch_hz * n * t) for n, gain, decay in partials)
        for t in times(seconds)
    ]
    return shaped(sound, attack_s, min(seconds / 3, 0.15))


def thump(seconds, from_hz, to_hz):
    """A drum-like tone that drops in pitch."""
    sound, phase = [], 0.0
    for t in times(seconds):
        phase += tau * (to_hz + (from_hz - to_hz) * exp(-6 * t / seconds)) / RATE
        sound.append((sin(phase) + 0.3 * sin(2 * phase)) * exp(-5 * t / seconds))
    return shaped(sound, 0.003, seconds / 4)


@cache
def chime(note, seconds=0.8):
    decay = seconds / 4
    return struck(hertz(note), seconds, ((1, 1, decay), (2, 0.2, decay / 2), (4.2, 0.07, 0.04)))


@cache
def vibraphone(note, seconds):
    bar = struck(hertz(note), seconds, ((1, 1, 1.1), (4, 0.16, 0.22), (10, 0.02, 0.04)), 0.005)
    return [value * (0.85 + 0.15 * cos(tau * 4.6 * t)) for value, t in zip(bar, times(seconds))]


@cache
def upright_bass(note, seconds):
    # Strong overtones carry the line on a phone's speaker, which has no bass.
    partials = ((1, 1, 0.7), (2, 0.6, 0.45), (3, 0.32, 0.3), (4, 0.15, 0.18), (5, 0.07, 0.1))
    return struck(hertz(note), seconds, partials, 0.01)


@cache
def electric_piano(note, seconds):
    speed = tau * hertz(note)
    sound = [
        sin(speed * t + (0.45 + 1.1 * exp(-t / 0.3)) * sin(speed * t)) * exp(-t / 1.3)
        for t in times(seconds)
    ]
    return shaped(sound, 0.006, 0.18)


def sung_ah(seconds, from_hz, to_hz):
    """A woman's voice on the vowel "ah", gliding between two pitches with a quiver."""
    formants = ((900, 130, 1), (1400, 160, 0.65), (2900, 260, 0.2))
    sound, phase = [], 0.0
    for t in times(seconds):
        pitch = from_hz * (to_hz / from_hz) ** (t / seconds) * (1 + 0.025 * sin(tau * 7 * t))
        phase += tau * pitch / RATE
        value = 0.3 * sin(phase)
        for n in range(1, int(4500 / pitch)):
            weight = sum(gain / (1 + ((n * pitch - at) / wide) ** 2) for at, wide, gain in formants)
            value += weight * sin(n * phase) / n**0.5
        sound.append(value)
    return normalised(shaped(sound, 0.02, seconds * 0.7))
