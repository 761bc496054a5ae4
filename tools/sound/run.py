# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs sox and friends so that the same inputs always give the same bytes."""

import array
import math
import subprocess
import sys
import wave
from itertools import accumulate
from pathlib import Path

RATE = 22050
# 16-bit mono PCM at 22 050 Hz: the format of every sound the program ships.
WAV_OUT = ["-r", str(RATE), "-b", "16", "-e", "signed-integer", "-c", "1"]
# No dither (it adds random noise) and sox's fixed random seed (for its noise
# generators): with both, a run repeats the last one byte for byte.
SOX = ["sox", "-D", "-R", "-V1"]


def sox(*args: str | Path) -> None:
    subprocess.run([*SOX, *map(str, args)], check=True)


def replace_if_changed(fresh: Path, target: Path) -> bool:
    """Moves a new file into place unless the old one has the same bytes.

    Keeping an unchanged file untouched keeps its time stamp, so a build or
    git sees nothing to do after a re-run.
    """
    if target.exists() and target.read_bytes() == fresh.read_bytes():
        fresh.unlink()
        return False
    target.parent.mkdir(parents=True, exist_ok=True)
    fresh.replace(target)
    return True


def levels(path: Path) -> tuple[float, float]:
    """Peak level and the loudness of the loudest 50 ms, both in dB of full scale.

    Measured here rather than by sox's "stats", whose windowed RMS comes out
    below the overall RMS for sounds of under a second.
    """
    samples = read_samples(path)
    peak = max(map(abs, samples), default=0)
    window, hop = RATE // 20, RATE // 100
    sums = list(accumulate((x * x for x in samples), initial=0))
    loudest = max((sums[min(i + window, len(samples))] - sums[i]) / window
                  for i in range(0, max(len(samples) - window, 0) + 1, hop))
    return decibels(peak), decibels(math.sqrt(loudest))


def read_samples(path: Path) -> array.array:
    with wave.open(str(path)) as wav:
        if (wav.getnchannels(), wav.getsampwidth()) != (1, 2):
            raise ValueError(f"{path} is not 16-bit mono")
        samples = array.array("h", wav.readframes(wav.getnframes()))
    if sys.byteorder == "big":
        samples.byteswap()
    return samples


def decibels(sample_value: float) -> float:
    return 20 * math.log10(max(sample_value, 1) / 32768)


def level(source: Path, target: Path, loudness_db: float, ceiling_db: float = -1.0) -> None:
    """Brings the loudest 50 ms of a sound to `loudness_db`, its peak no higher than `ceiling_db`."""
    peak_db, loud_db = levels(source)
    gain = min(loudness_db - loud_db, ceiling_db - peak_db)
    sox(source, *WAV_OUT, target, "gain", f"{gain:.2f}")


def duration(path: Path) -> float:
    done = subprocess.run(["soxi", "-D", str(path)], check=True, capture_output=True, text=True)
    return float(done.stdout)
