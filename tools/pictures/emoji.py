# SPDX-License-Identifier: GPL-3.0-or-later
"""The Fluent Emoji 3D images that `npm install` (in tools/) puts beside the tools.

The package names each image by its code points in lower-case hex joined by "-"
("1f34e.webp" is the apple). Some images keep the variation selector FE0F in
their names and some drop it, so a symbol is looked up both ways.
"""

from functools import lru_cache
from pathlib import Path

from PIL import Image

ASSETS = (Path(__file__).resolve().parent.parent
          / "node_modules" / "@lobehub" / "fluent-emoji-3d" / "assets")
VS16 = "fe0f"


class MissingEmoji(LookupError):
    pass


def file_of(symbol: str) -> Path:
    points = [f"{ord(c):x}" for c in symbol]
    bare = [p for p in points if p != VS16]
    for name in ("-".join(points), "-".join(bare), "-".join([bare[0], VS16, *bare[1:]])):
        path = ASSETS / f"{name}.webp"
        if path.exists():
            return path
    if not ASSETS.is_dir():
        raise MissingEmoji(f"{ASSETS} is missing: run `npm ci` in tools/")
    raise MissingEmoji(f"no image for {symbol!r} ({'-'.join(points)})")


@lru_cache(maxsize=None)
def load(symbol: str) -> Image.Image:
    """The emoji as RGBA, cropped to what it shows, so that sizes mean visible sizes."""
    with Image.open(file_of(symbol)) as image:
        rgba = image.convert("RGBA")
    return rgba.crop(rgba.getchannel("A").getbbox())
