#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the board pictures of the picture-word games under data/Pictures/.

    /usr/bin/python3 tools/make_board_pictures.py [--out data/Pictures]

"blue.jpg" and "red.jpg": the tiles of a square or card won by player A or B;
"question_mark.jpg": the hidden picture of the guessing game;
"santa fe stucco.bmp": the back of a card and the empty square.
The tiles and the question mark are drawn again at twice the size, as
"<name>@2x.jpg", for screens that show the program at a larger scale; the
stucco is a fine noise that loses nothing when it is enlarged.
The same run always gives the same bytes (the stucco's noise has a fixed seed).
"""

import argparse
import io
import random
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

ROOT = Path(__file__).resolve().parent.parent
SIZE = (250, 180)
PLAYER_COLOURS = {"blue.jpg": (0x00, 0x00, 0xFF), "red.jpg": (0xFF, 0x00, 0x00)}
FONT = Path("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf")
# Full chroma (4:4:4) keeps the tiles' pure colours pure along the edges.
JPEG = {"quality": 92, "subsampling": 0, "optimize": False}


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", type=Path, default=ROOT / "data" / "Pictures")
    out = parser.parse_args().out
    out.mkdir(parents=True, exist_ok=True)
    for scale, mark in ((1, ""), (2, "@2x")):
        for name, colour in PLAYER_COLOURS.items():
            save(tile(colour, scale), out / name.replace(".jpg", mark + ".jpg"), "JPEG", **JPEG)
        save(question_mark(scale), out / f"question_mark{mark}.jpg", "JPEG", **JPEG)
    save(stucco(), out / "santa fe stucco.bmp", "BMP")


def save(image: Image.Image, path: Path, kind: str, **options) -> None:
    """Writes the picture unless the file already holds the same bytes."""
    encoded = io.BytesIO()
    image.save(encoded, kind, **options)
    if not path.exists() or path.read_bytes() != encoded.getvalue():
        path.write_bytes(encoded.getvalue())
        print(f"wrote {path.name}")


def shade(colour: tuple[int, int, int], amount: float) -> tuple[int, ...]:
    """Towards white for a positive amount, towards black for a negative one."""
    target = 255 if amount > 0 else 0
    return tuple(round(c + (target - c) * abs(amount)) for c in colour)


def scaled(scale: int) -> tuple[int, int]:
    """The pictures' size at `scale` times their own."""
    return SIZE[0] * scale, SIZE[1] * scale


def tile(colour: tuple[int, int, int], scale: int) -> Image.Image:
    """A flat tile of the player's colour with a soft bevel: lit from the top left."""
    size = scaled(scale)
    image = Image.new("RGB", size, colour)
    draw = ImageDraw.Draw(image)
    width, height = size
    bevel = 10 * scale
    draw.polygon([(0, 0), (width, 0), (width - bevel, bevel), (bevel, bevel),
                  (bevel, height - bevel), (0, height)], fill=shade(colour, 0.35))
    draw.polygon([(width, height), (0, height), (bevel, height - bevel),
                  (width - bevel, height - bevel), (width - bevel, bevel), (width, 0)],
                 fill=shade(colour, -0.35))
    # A faint sheen across the upper face, as on a glazed tile.
    sheen = Image.new("L", size, 0)
    ImageDraw.Draw(sheen).ellipse((-60 * scale, -150 * scale, width + 60 * scale, height // 2), fill=40)
    sheen = sheen.filter(ImageFilter.GaussianBlur(18 * scale))
    face = Image.new("L", size, 0)
    ImageDraw.Draw(face).rectangle((bevel, bevel, width - bevel - 1, height - bevel - 1), fill=255)
    sheen = ImageChops.multiply(sheen, face)
    return Image.composite(Image.new("RGB", size, "white"), image, sheen)


def question_mark(scale: int) -> Image.Image:
    """A big, round, friendly question mark on a warm card."""
    size = scaled(scale)
    image = Image.new("RGB", size, (255, 246, 214))
    width, height = size
    glyph = "?"
    font = ImageFont.truetype(str(FONT), 170 * scale)
    left, top, right, bottom = font.getbbox(glyph)
    x = (width - (right - left)) // 2 - left
    y = (height - (bottom - top)) // 2 - top
    shadow = Image.new("L", size, 0)
    ImageDraw.Draw(shadow).text((x + 6 * scale, y + 6 * scale), glyph, font=font, fill=110)
    shadow = shadow.filter(ImageFilter.GaussianBlur(5 * scale))
    image = Image.composite(Image.new("RGB", size, (150, 110, 40)), image, shadow)
    draw = ImageDraw.Draw(image)
    draw.text((x, y), glyph, font=font, fill=(255, 140, 26),
              stroke_width=5 * scale, stroke_fill=(214, 90, 0))
    edge = 3 * scale
    draw.rounded_rectangle((edge, edge, width - 1 - edge, height - 1 - edge), radius=18 * scale,
                           outline=(255, 196, 92), width=5 * scale)
    return image


def stucco() -> Image.Image:
    """Plain warm plaster: soft blotches of several sizes, a fine grain, lit from the top left."""
    rng = random.Random(1998)
    # Made with a margin that is cut off again, so that the emboss leaves no
    # dark rim along the edges.
    margin = 4
    big = (SIZE[0] + 2 * margin, SIZE[1] + 2 * margin)
    height_map = Image.new("L", big, 128)
    for cells, weight in ((6, 0.45), (18, 0.3), (60, 0.15), (250, 0.1)):
        layer = noise(rng, cells, big).resize(big, Image.BICUBIC)
        height_map = Image.blend(height_map, layer, weight)
    relief = height_map.filter(ImageFilter.EMBOSS)  # grey 128 where flat
    crop = (margin, margin, margin + SIZE[0], margin + SIZE[1])
    height_map, relief = height_map.crop(crop), relief.crop(crop)
    base = Image.new("RGB", SIZE, (224, 186, 150))
    textured = ImageChops.overlay(base, Image.merge("RGB", [relief] * 3))
    blotches = Image.merge("RGB", [height_map] * 3)
    return Image.blend(textured, ImageChops.soft_light(textured, blotches), 0.5)


def noise(rng: random.Random, columns: int, size: tuple[int, int]) -> Image.Image:
    """A grid of random greys, `columns` wide, in the proportions of `size`."""
    rows = max(2, round(columns * size[1] / size[0]))
    image = Image.new("L", (columns, rows))
    image.putdata([rng.randint(0, 255) for _ in range(columns * rows)])
    return image


if __name__ == "__main__":
    main()
