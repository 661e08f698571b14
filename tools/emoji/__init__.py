"""The emoji: their pictures and their animations."""
