"""The drawings that make up a deck of cards."""
