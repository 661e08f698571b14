"""The synthesiser, and the effects and music played on it."""
