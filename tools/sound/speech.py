# SPDX-License-Identifier: GPL-3.0-or-later
"""Spoken Spanish: every word of the word list and the names of the letters."""

import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from . import run

# Castilian Spanish ("es", the z and soft c said as in Spain) in espeak-ng's
# own voice. Of the voices tried it is the cleanest: the Klatt variants put
# full-scale clicks into some words ("la naranja"), the female variants add
# breath noise and an echo that outlasts the word. 130 words a minute is calm
# enough for a beginner without stretching the vowels (about a second for
# "el ordenador").
VOICE = "es"
WORDS_PER_MINUTE = 130
# Below espeak-ng's full amplitude, so that no word clips before it is
# normalised (the loudest words reach 0.95 at 80).
AMPLITUDE = "70"
# Silence is what stays under 0.1 % of full scale (-60 dB): low enough that
# the soft start of an "f" or "s" is kept.
SILENCE = ["silence", "1", "0.005", "0.1%"]
# Trimming the end means trimming the start of the reversed sound.
TRIM = [*SILENCE, "reverse", *SILENCE, "reverse"]
PEAK_DB = "-1"
# The trim cuts where the voice starts and stops, often mid-wave: a short
# half-sine fade brings the start to zero, and 50 ms of silence either side
# keeps a player's own start and stop clear of the word, so nothing clicks.
# The synthesiser stops many words on a vowel at nearly full voice, so the end
# is released over 40 ms, its level falling with the square of the time left
# (two linear fades): half way through it the voice is 12 dB down, so no word
# ends near its full level, while its soft start is heard as the vowel dying
# away rather than as a cut.
EDGES = ["fade", "h", "0.008",
         "fade", "t", "0", "-0", "0.04", "fade", "t", "0", "-0", "0.04",
         "pad", "0.05", "0.05"]

# Words the synthesiser would say as written in English or with a silent h,
# respelled as a Spaniard says them.
RESPELLED = {
    "el hockey": "el jóquei",
    "el hámster": "el jámster",
}

LETTER_NAMES = [
    "a", "be", "ce", "de", "e", "efe", "ge", "hache", "i", "jota", "ka", "ele",
    "eme", "ene", "o", "pe", "cu", "erre", "ese", "te", "u", "uve",
    "uve doble", "equis", "i griega", "zeta",
]


def espeak(text: str, target: Path, pitch: int = 50, words_per_minute: int = WORDS_PER_MINUTE) -> None:
    """Writes `text` as espeak-ng says it, untrimmed; it must not clip."""
    subprocess.run(["espeak-ng", "-v", VOICE, "-s", str(words_per_minute), "-p", str(pitch),
                    "-a", AMPLITUDE, "-w", str(target), text], check=True)
    check_not_clipped(target, text)


def speak(text: str, target: Path) -> bool:
    """Writes `text` spoken, trimmed and normalised to `target`; True if it changed."""
    with tempfile.TemporaryDirectory() as scratch:
        raw = Path(scratch, "raw.wav")
        trimmed = Path(scratch, "trimmed.wav")
        fresh = Path(scratch, "fresh.wav")
        espeak(RESPELLED.get(text, text), raw)
        run.sox(raw, *run.WAV_OUT, trimmed, *TRIM, "gain", "-n", PEAK_DB)
        # A second pass: the fade needs the trimmed length, which sox only
        # knows once the trim has run.
        run.sox(trimmed, fresh, *EDGES)
        return run.replace_if_changed(fresh, target)


def check_not_clipped(raw: Path, text: str) -> None:
    if max(map(abs, run.read_samples(raw)), default=0) >= 32767:
        raise RuntimeError(f"espeak-ng clips {text!r}: lower AMPLITUDE")


def speak_all(jobs: list[tuple[str, Path]]) -> int:
    """Speaks every (text, target) pair on two cores; returns how many files changed."""
    with ThreadPoolExecutor(max_workers=2) as pool:
        return sum(pool.map(lambda job: speak(*job), jobs))


def word_jobs(topics, sounds: Path) -> list[tuple[str, Path]]:
    return [(word, sounds / topic.stem / f"{topic.stem}{n}.wav")
            for topic in topics for n, word in enumerate(topic.words)]


def letter_jobs(sounds: Path) -> list[tuple[str, Path]]:
    return [(name, sounds / "Alphabet" / f"Alphabet{ord('A') + i}.wav")
            for i, name in enumerate(LETTER_NAMES)]
