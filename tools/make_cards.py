#!/usr/bin/env python3
"""Draws the card faces, the card backs and the card glow into assets/Images."""

from pathlib import Path

from cards import backs, faces
from cards.marks import RANKS, Suit

IMAGES = Path(__file__).resolve().parent.parent / "assets" / "Images"


def save(name, picture):
    target = IMAGES / f"{name}.svg"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(picture, encoding="utf-8")


def main():
    deck = [(rank, suit) for suit in Suit for rank in RANKS]
    for number, design in enumerate(faces.DESIGNS):
        for index, (rank, suit) in enumerate(deck):
            save(f"cards/{number}/{index}", design(rank, suit))
    for number, design in enumerate(backs.DESIGNS):
        save(f"CardsBack/{number}", design())
    save("CardsBack/Card-Glow", backs.glow())


if __name__ == "__main__":
    main()
