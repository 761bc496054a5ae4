# SPDX-License-Identifier: GPL-3.0-or-later
"""The effect sounds, synthesised with sox.

An effect is a handful of notes: each note is a few partials under one
envelope, written to a scratch file, and the notes are mixed at their start
times. Every effect is then brought to the same loudness.
"""

import tempfile
from dataclasses import dataclass
from pathlib import Path

from . import run, speech

# Equal-tempered pitches, in Hz.
C3, G3 = 130.81, 196.00
C4, G4 = 261.63, 392.00
C5, E5, G5, B5, C6 = 523.25, 659.26, 783.99, 987.77, 1046.50

# Timbres as (multiple of the pitch, weight) of sine partials.
BELL = ((1, 1.0), (2, 0.5), (3, 0.15), (4.2, 0.12), (5.4, 0.05))
SOFT = ((1, 1.0), (2, 0.3), (3, 0.1))
BRASS = ((1, 1.0), (2, 0.8), (3, 0.6), (4, 0.4), (5, 0.25), (6, 0.15), (7, 0.08))
PURE = ((1, 1.0),)

# The loudest 50 ms of every effect land here, a little under the spoken
# words (about -11 dB once normalised to their peak): an effect answers a
# word, it should not drown it.
LOUDNESS_DB = -12.0


@dataclass(frozen=True)
class Note:
    start: float                  # seconds from the start of the effect
    length: float                 # seconds
    pitch: float                  # Hz
    glide_to: float | None = None  # Hz at the end of the note, for a bend
    timbre: tuple = SOFT
    attack: float = 0.005         # seconds
    release: float | None = None  # seconds of fade-out; None: the whole note decays
    shape: str = "l"              # sox fade shape: l decays like a struck bell
    volume: float = 1.0
    noise: bool = False           # white noise instead of the partials of `pitch`


def synth_args(note: Note) -> list[str]:
    if note.noise:
        return ["whitenoise"]
    args = []
    for multiple, _ in note.timbre:
        freq = f"{note.pitch * multiple:.2f}"
        if note.glide_to:
            freq += f"-{note.glide_to * multiple:.2f}"
        args += ["sine", freq]
    return args


def write_note(note: Note, path: Path) -> None:
    timbre = PURE if note.noise else note.timbre
    weights = ",".join(f"{i + 1}v{w}" for i, (_, w) in enumerate(timbre))
    release = note.release if note.release is not None else note.length - note.attack
    run.sox("-n", *run.WAV_OUT, path,
            "synth", str(note.length), *synth_args(note), "remix", weights,
            "fade", note.shape, str(note.attack), str(note.length), str(release),
            "vol", str(note.volume), "pad", str(note.start))


def render(notes: list[Note], target: Path, *finish: str) -> bool:
    """Mixes the notes, runs `finish` on the mix, levels it; True if `target` changed."""
    with tempfile.TemporaryDirectory() as scratch:
        parts = []
        for i, note in enumerate(notes):
            parts.append(Path(scratch, f"note{i}.wav"))
            write_note(note, parts[-1])
        mixed = Path(scratch, "mixed.wav")
        run.sox(*(["-m"] if len(parts) > 1 else []), *parts, *run.WAV_OUT, mixed, *finish)
        fresh = Path(scratch, "fresh.wav")
        run.level(mixed, fresh, LOUDNESS_DB)
        return run.replace_if_changed(fresh, target)


def ring_out(length: float, fade: float) -> list[str]:
    """Cuts a long decay at `length` seconds, fading out over the last `fade`."""
    return ["trim", "0", str(length), "fade", "t", "0", str(length), str(fade)]


def dingdong() -> tuple[list[Note], list[str]]:
    """Right answer: a bright two-note chime, high then a third lower."""
    return [Note(0.0, 2.5, B5, timbre=BELL),
            Note(0.3, 2.5, G5, timbre=BELL)], \
        ["reverb", "20", *ring_out(1.5, 0.4)]


def error() -> tuple[list[Note], list[str]]:
    """Wrong answer: a short low buzz, two close pitches beating, with the edge filtered off."""
    return [Note(0.0, 0.4, 98.0, timbre=BRASS, attack=0.01, release=0.08, shape="t"),
            Note(0.0, 0.4, 103.8, timbre=BRASS, attack=0.01, release=0.08, shape="t")], \
        ["lowpass", "1200"]


def success() -> tuple[list[Note], list[str]]:
    """A person won: a fanfare, quick notes up to a held chord."""
    def brass(start, length, pitch, volume=1.0):
        return Note(start, length, pitch, timbre=BRASS, attack=0.02,
                    release=min(0.4, length / 3), shape="t", volume=volume)
    beat = 0.13
    chord = 6 * beat
    return [brass(0, beat, G4), brass(beat, beat, C5), brass(2 * beat, beat, E5),
            brass(3 * beat, 2 * beat, G5), brass(5 * beat, beat, E5),
            brass(chord, 1.1, C6), brass(chord, 1.1, G5, 0.6),
            brass(chord, 1.1, E5, 0.5), brass(chord, 1.1, C5, 0.5)], \
        ["lowpass", "3500", "pad", "0", "0.3", "reverb", "25"]


def uhu() -> tuple[list[Note], list[str]]:
    """A miss: "uh-oh", two soft notes falling a third, the second sagging."""
    return [Note(0.0, 0.2, E5, timbre=SOFT, attack=0.02, release=0.05, shape="q"),
            Note(0.25, 0.45, C5, glide_to=C5 * 0.97, timbre=SOFT, attack=0.02,
                 release=0.25, shape="q")], []


def complete() -> tuple[list[Note], list[str]]:
    """Nobody won: a struck open fifth, neither major nor minor, dying away."""
    return [Note(0.0, 4.0, pitch, timbre=SOFT, attack=0.02, volume=v)
            for pitch, v in ((C3, 0.6), (G3, 0.7), (C4, 1.0), (G4, 0.7), (C5, 0.5))], \
        ["reverb", "20", *ring_out(1.8, 0.6)]


def click() -> tuple[list[Note], list[str]]:
    """A typing click: the snap of a key (noise and a falling tick) on a soft knock."""
    return [Note(0.0, 0.012, 0, noise=True, attack=0.0005, volume=0.4),
            Note(0.0, 0.02, 2200.0, glide_to=1200.0, timbre=PURE, attack=0.001),
            Note(0.0, 0.04, 180.0, timbre=PURE, attack=0.001, volume=0.6)], []


SYNTHESISED = {
    "dingdong.wav": dingdong, "error.wav": error, "success.wav": success,
    "uhu.wav": uhu, "complete.wav": complete, "click.wav": click,
}


# A Spanish laugh, "¡ja, ja, ja!": short spoken "ja"s, each one lower, at
# about five a second, the last one left to ring.
LAUGH_PITCHES = (99, 90, 81, 72, 63, 54)
LAUGH_SPEED = 300
LAUGH_PULSE = ["trim", "0", "0.12", "fade", "t", "0", "0.12", "0.03"]
LAUGH_GAP = ["pad", "0", "0.07"]


def write_laugh(target: Path) -> bool:
    """The computer won or the player lost: a mocking laugh."""
    with tempfile.TemporaryDirectory() as scratch:
        pulses = []
        for i, pitch in enumerate(LAUGH_PITCHES):
            raw = Path(scratch, f"raw{i}.wav")
            speech.espeak("ja", raw, pitch=pitch, words_per_minute=LAUGH_SPEED)
            pulses.append(Path(scratch, f"ja{i}.wav"))
            last = i == len(LAUGH_PITCHES) - 1
            run.sox(raw, *run.WAV_OUT, pulses[-1], *speech.TRIM,
                    *([] if last else LAUGH_PULSE), *LAUGH_GAP)
        joined = Path(scratch, "joined.wav")
        run.sox(*pulses, *run.WAV_OUT, joined, "reverb", "15")
        fresh = Path(scratch, "fresh.wav")
        run.level(joined, fresh, LOUDNESS_DB)
        return run.replace_if_changed(fresh, target)


def write_blank(target: Path) -> bool:
    """A tenth of a second of silence: playing it stops any other sound."""
    with tempfile.TemporaryDirectory() as scratch:
        fresh = Path(scratch, "fresh.wav")
        run.sox("-n", *run.WAV_OUT, fresh, "trim", "0", "0.1")
        return run.replace_if_changed(fresh, target)


FILES = ["Blank.wav", "laugh.wav", *SYNTHESISED]


def write_all(sounds: Path) -> int:
    """Writes every effect into `sounds`; returns how many files changed."""
    changed = write_blank(sounds / "Blank.wav") + write_laugh(sounds / "laugh.wav")
    for name, design in SYNTHESISED.items():
        notes, finish = design()
        changed += render(notes, sounds / name, *finish)
    return changed
