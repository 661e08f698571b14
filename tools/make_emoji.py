#!/usr/bin/env python3
"""Draws the pictures of the emoji and writes the packaged list that animates them."""

import json

from emoji.animations import EMOJI
from emoji.pictures import PICTURES, draw
from sketch import IMAGES


def entry(emoji):
    """One emoji as JSON, with a line for each layer."""
    facts = json.dumps({name: value for name, value in emoji.items() if name != "layers"})
    layers = ",\n".join(f"    {json.dumps(layer)}" for layer in emoji["layers"])
    return f'  {facts[:-1]}, "layers": [\n{layers}\n  ]}}'


def main():
    for picture in PICTURES:
        draw(picture).save(f"emoji/{picture.__name__}.svg")
    entries = ",\n".join(map(entry, EMOJI))
    file = IMAGES.parent / "content" / "emoji.json"
    file.write_text(f'{{"EmojiInUse": [\n{entries}\n]}}\n', encoding="utf-8")


if __name__ == "__main__":
    main()
