#!/usr/bin/env python3
"""Synthesises the sound effects and the music into assets/sounds, as 16-bit mono WAV."""

import struct
import wave
from pathlib import Path

from sounds.effects import EFFECTS
from sounds.music import lounge_loop
from sounds.synth import RATE, faded, normalised

SOUNDS = Path(__file__).resolve().parent.parent / "assets" / "sounds"
MUSIC_PEAK_DB = -12


def save(name, samples, peak_db):
    values = [round(sample * 32767) for sample in normalised(samples, peak_db)]
    with wave.open(str(SOUNDS / f"{name}.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(values)}h", *values))


def main():
    SOUNDS.mkdir(parents=True, exist_ok=True)
    for name, (effect, peak_db) in EFFECTS.items():
        save(name, faded(effect()), peak_db)
    save("BgMusic", lounge_loop(), MUSIC_PEAK_DB)


if __name__ == "__main__":
    main()
