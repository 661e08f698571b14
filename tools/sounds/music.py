"""Twelve slow, swung bars for electric piano, upright bass, vibraphone and brushes."""

from .synth import electric_piano, mix, room, swish, upright_bass, vibraphone

BEAT_S = 60 / 80
BEATS_IN_BAR = 4

# The piano's chord, the bass's notes, and the tune as note@beat. The last bar leads to the first.
BARS = (
    ("A3 C4 E4 G4", "F2 C3 E2", "A4@0.5 C5@1 E5@1.5"),
    ("F3 A3 C4 E4", "D2 A2 F#2", "D5@1 C5@2 A4@2.5"),
    ("F3 A3 Bb3 D4", "G2 D2 B1", "Bb4@0.5 D5@1 F5@1.5 A5@2.5"),
    ("E3 A3 Bb3 D4", "C2 G2 Bb2", "G5@0 E5@1.5"),
    ("G3 A3 C4 E4", "A2 E2 Eb2", "C5@0.5 E5@1 G5@1.5 E5@3"),
    ("F#3 A3 C4 Eb4", "D2 A2 F#2", "F#5@0 Eb5@1.5 D5@2 C5@3"),
    ("F3 A3 Bb3 D4", "G2 D2 A2", "Bb4@0 D5@1.5"),
    ("F3 G3 Bb3 Db4", "Bb2 F2 G2", "F5@0.5 Db5@1.5 C5@2 Bb4@3"),
    ("G3 A3 C4 E4", "A2 E2 C2", "C5@0 E5@2.5"),
    ("F#3 A3 C4 E4", "D2 F#2 A2", "D5@0 A4@1.5 C5@2.5"),
    ("F3 A3 Bb3 D4", "G2 D2 Db2", "Bb4@0 A4@1.5 F4@2 A4@3"),
    ("E3 A3 Bb3 D4", "C2 G2 E2", "G4@0"),
)

# (beat, length in beats, gain). The piano's two rhythms alternate.
PIANO_RHYTHMS = (((0, 2.4, 0.15), (2.5, 1.4, 0.1)), ((0, 1.4, 0.13), (1.5, 2.4, 0.12)))
BASS_RHYTHM = ((0, 2.05, 0.42), (2, 1.55, 0.36), (3.5, 0.4, 0.27))


def onset_s(bar, beat):
    """Off-beats fall late, which is the swing."""
    return (bar * BEATS_IN_BAR + beat + (0.15 if beat % 1 else 0)) * BEAT_S


def piano(bar, chord):
    for beat, length, gain in PIANO_RHYTHMS[bar % 2]:
        for finger, note in enumerate(chord.split()):
            yield onset_s(bar, beat) + finger * 0.014, gain, electric_piano(note, length * BEAT_S)


def bass(bar, notes):
    for note, (beat, length, gain) in zip(notes.split(), BASS_RHYTHM):
        yield onset_s(bar, beat), gain, upright_bass(note, length * BEAT_S)


def melody(bar, tune):
    notes = [(note, float(beat)) for note, beat in (word.split("@") for word in tune.split())]
    ends = [beat for _, beat in notes[1:]] + [BEATS_IN_BAR]
    for (note, beat), end in zip(notes, ends):
        ring_s = onset_s(bar, end) - onset_s(bar, beat) + 0.15
        yield onset_s(bar, beat), 0.33 if beat % 1 else 0.29, vibraphone(note, ring_s)


def brushes(bar):
    for beat in range(BEATS_IN_BAR):
        seed = bar * BEATS_IN_BAR + beat
        yield onset_s(bar, beat), 0.03, swish(0.7, 2400, 3600, 0.25, seed)
        if beat % 2:
            yield onset_s(bar, beat), 0.075, swish(0.16, 3800, 3000, 0.006, seed)
            yield onset_s(bar, beat + 0.5), 0.035, swish(0.1, 5600, 5200, 0.005, seed)


def lounge_loop():
    parts = []
    for bar, (chord, bass_notes, tune) in enumerate(BARS):
        parts += [*piano(bar, chord), *bass(bar, bass_notes), *melody(bar, tune), *brushes(bar)]
    return room(mix(onset_s(len(BARS), 0), parts, loop=True), 0.4, loop=True)
