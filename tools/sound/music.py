# SPDX-License-Identifier: GPL-3.0-or-later
"""The menu music: "Debajo un botón", a traditional Spanish children's song.

The melody climbs the scale and each line ends on three repeated notes
("…bo-tón, ton, ton"):

    De-ba-jo un bo-tón, ton, ton,        do re mi fa | sol sol sol
    que en-con-tró Mar-tín, tín, tín,    la si do la | sol sol sol
    ha-bí-a un ra-tón, ton, ton,         fa sol la fa | mi mi mi
    ¡ay, qué chi-qui-tín, tín, tín!      re mi fa re | do do do

in 2/4, four quavers then quaver, quaver, crotchet. It is played twice in
C major, first on a flute, then on the flute and a xylophone with
castanets, over an oom-pah of bass and Spanish guitar, and ends on a held
chord. The MIDI file is rendered through fluidsynth with the FluidR3 General
MIDI sound font.
"""

import subprocess
import tempfile
from pathlib import Path

from . import midi, run

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
BEATS_PER_MINUTE = 138
# The menu starts the piece again every 16 050 ms: it must be over by then.
LONGEST_SECONDS = 15.8
# Under the words and effects: it plays in the background of the menu.
LOUDNESS_DB = -16.0
SILENCE = ["silence", "1", "0.01", "-70d"]

# MIDI key numbers: C4 = 60.
C, D, E, F, G, A, B = 72, 74, 76, 77, 79, 81, 83
HIGH_C = 84
LINES = [
    [C, D, E, F, G, G, G],
    [A, B, HIGH_C, A, G, G, G],
    [F, G, A, F, E, E, E],
    [D, E, F, D, C, C, C],
]
# Lengths in beats (crotchets) of the seven notes of a line: two bars of 2/4.
LINE_RHYTHM = [0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1.0]
BEATS_PER_BAR = 2

# One chord a bar: (bass root, bass note on the second beat, guitar chord).
CHORD_C = (36, 43, [60, 64, 67])
CHORD_F = (41, 36, [60, 65, 69])
CHORD_G7 = (43, 38, [59, 62, 65, 67])
BARS = [CHORD_C, CHORD_C, CHORD_F, CHORD_C, CHORD_F, CHORD_C, CHORD_G7, CHORD_C]

# General MIDI programs (counted from 0) and channels; channel 9 is drums.
FLUTE, XYLOPHONE, NYLON_GUITAR, ACOUSTIC_BASS = 73, 13, 24, 32
MELODY, SECOND_MELODY, GUITAR, BASS, DRUMS = 0, 1, 2, 3, 9
CASTANETS = 85
REVERB_SEND = 91


def melody(track: midi.Track, start: float, channel: int, legato: float) -> None:
    """Plays the four lines from `start`, each note held for `legato` of its length."""
    beat = start
    for line in LINES:
        for key, length in zip(line, LINE_RHYTHM):
            accent = 100 if (beat - start) % BEATS_PER_BAR == 0 else 88
            track.note(beat, length * legato, channel, key, accent)
            beat += length


def accompaniment(bass: midi.Track, guitar: midi.Track, start: float) -> None:
    """Oom-pah: bass on the beats, a guitar chord on every off-beat."""
    for bar, (root, second, chord) in enumerate(BARS):
        beat = start + bar * BEATS_PER_BAR
        bass.note(beat, 0.9, BASS, root, 96)
        bass.note(beat + 1, 0.9, BASS, second, 84)
        for offbeat in (beat + 0.5, beat + 1.5):
            for key in chord:
                guitar.note(offbeat, 0.45, GUITAR, key, 62)


def castanets(drums: midi.Track, start: float, end: float) -> None:
    """Two light clicks after every beat."""
    beat = start
    while beat < end:
        drums.note(beat + 0.5, 0.25, DRUMS, CASTANETS, 70)
        drums.note(beat + 0.75, 0.25, DRUMS, CASTANETS, 50)
        beat += 1


def arrangement() -> bytes:
    tracks = {name: midi.Track(name) for name in
              ("set-up", "melody", "second melody", "guitar", "bass", "drums")}
    setup = tracks["set-up"]
    setup.tempo(0, BEATS_PER_MINUTE)
    for channel, program in ((MELODY, FLUTE), (SECOND_MELODY, XYLOPHONE),
                             (GUITAR, NYLON_GUITAR), (BASS, ACOUSTIC_BASS)):
        setup.program(0, channel, program)
    for channel in (MELODY, SECOND_MELODY, GUITAR, BASS, DRUMS):
        setup.control(0, channel, REVERB_SEND, 30)  # a little room, not a hall

    verse = sum(LINE_RHYTHM) * len(LINES)
    melody(tracks["melody"], 0, MELODY, legato=0.9)
    melody(tracks["melody"], verse, MELODY, legato=0.9)
    melody(tracks["second melody"], verse, SECOND_MELODY, legato=0.95)
    castanets(tracks["drums"], verse, 2 * verse)
    for start in (0, verse):
        accompaniment(tracks["bass"], tracks["guitar"], start)
    ending(tracks, 2 * verse)
    return midi.song(list(tracks.values()), end_beat=2 * verse + 3)


def ending(tracks: dict[str, midi.Track], beat: float) -> None:
    """A last C major chord, held while it dies away."""
    root, _, chord = CHORD_C
    tracks["bass"].note(beat, 2, BASS, root, 100)
    for key in chord:
        tracks["guitar"].note(beat, 2, GUITAR, key, 72)
    tracks["second melody"].note(beat, 2, SECOND_MELODY, HIGH_C, 100)


def render(midi_file: Path, target: Path) -> None:
    """Renders through fluidsynth, then makes it mono 22 050 Hz like every other sound."""
    with tempfile.TemporaryDirectory() as scratch:
        stereo = Path(scratch, "stereo.wav")
        # No chorus: its stereo sweep partly cancels itself in the mono mix.
        subprocess.run(["fluidsynth", "-q", "-n", "-i", "-g", "0.5", "-r", "44100",
                        "-o", "synth.chorus.active=0",
                        "-F", str(stereo), "-T", "wav", "-O", "s16",
                        str(SOUND_FONT), str(midi_file)],
                       check=True, stdin=subprocess.DEVNULL)
        trimmed = Path(scratch, "trimmed.wav")
        # fluidsynth renders on past the last sound: cut the silence at the end.
        run.sox(stereo, *run.WAV_OUT, trimmed, "reverse", *SILENCE, "reverse")
        seconds = run.duration(trimmed)
        if seconds > LONGEST_SECONDS:
            raise RuntimeError(f"the music lasts {seconds:.2f} s, longer than {LONGEST_SECONDS} s")
        run.level(trimmed, target, LOUDNESS_DB)


def write(target: Path) -> bool:
    with tempfile.TemporaryDirectory() as scratch:
        song = Path(scratch, "music_s.mid")
        song.write_bytes(arrangement())
        fresh = Path(scratch, "fresh.wav")
        render(song, fresh)
        return run.replace_if_changed(fresh, target)
