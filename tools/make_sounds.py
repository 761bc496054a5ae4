#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes every sound of Lorvanta under data/Sounds/ from the master word list.

    python3 tools/make_sounds.py [--words data/Words_s.txt] [--out data/Sounds]

Spoken words, letter names, effects and the menu music. The same inputs give
the same bytes: files that come out unchanged are left untouched, and the
recordings of topics no longer in the word list are removed.
"""

import argparse
import sys
from pathlib import Path

from sound import effects, music, speech, wordlist

ROOT = Path(__file__).resolve().parent.parent
LETTERS_FOLDER = "Alphabet"


def main() -> int:
    options = parse_options()
    topics = wordlist.load(options.words)
    if any(topic.stem == LETTERS_FOLDER.lower() for topic in topics):
        sys.exit(f"the stem {LETTERS_FOLDER.lower()!r} would share the letters' folder")
    sounds = options.out
    sounds.mkdir(parents=True, exist_ok=True)

    word_jobs = speech.word_jobs(topics, sounds)
    report("recordings", speech.speak_all(word_jobs), len(word_jobs))
    remove_stale(sounds, {target for _, target in word_jobs})
    letter_jobs = speech.letter_jobs(sounds)
    report("letter names", speech.speak_all(letter_jobs), len(letter_jobs))
    report("effects", effects.write_all(sounds), len(effects.FILES))
    report("music", int(music.write(sounds / "music_s.wav")), 1)
    return 0


def parse_options() -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--words", type=Path, default=ROOT / "data" / "Words_s.txt",
                        help="the master word list (default: %(default)s)")
    parser.add_argument("--out", type=Path, default=ROOT / "data" / "Sounds",
                        help="the sounds folder to fill (default: %(default)s)")
    return parser.parse_args()


def remove_stale(sounds: Path, recordings: set[Path]) -> None:
    """Deletes the recordings (and emptied topic folders) that no word asks for any more."""
    for folder in sorted(p for p in sounds.iterdir() if p.is_dir() and p.name != LETTERS_FOLDER):
        for wav in sorted(folder.glob("*.wav")):
            if wav not in recordings:
                print(f"removing {wav.relative_to(sounds)}")
                wav.unlink()
        if not any(folder.iterdir()):
            folder.rmdir()


def report(what: str, changed: int, total: int) -> None:
    print(f"{what}: {total} made, {changed} changed")


if __name__ == "__main__":
    sys.exit(main())
