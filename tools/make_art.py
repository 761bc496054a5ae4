#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes Lorvanta's own artwork under data/art/: the menu picture, the cover and the icon.

The menu picture is also made at two and three times its size (menu@2x.jpg,
menu@3x.jpg), so that the name and the collage stay sharp on a scaled screen.

    /usr/bin/python3 tools/make_art.py [--words data/Words_s.txt] [--out data/art]

The menu picture and the cover show emoji of words of the master list, taken
from the words' picture recipes, so the artwork shows what the games show.
"""

import argparse
import math
import sys
from pathlib import Path

from PIL import ImageFont

from pictures.canvas import FONTS, SCALE, Canvas, write_if_changed
from pictures.compose import icon
from pictures.recipes import RECIPES
from pictures.signs import lighter
from sound import wordlist

ROOT = Path(__file__).resolve().parent.parent
MENU_SIZE, COVER_SIZE = (929, 687), (928, 686)
ICON_SIZES = (16, 24, 32, 48, 64, 128)
MENU_SCALES = (2, 3)
NAME = "Lorvanta"
MOTTO = "¡Aprende español jugando!"
WHITE = (255, 255, 255)
LETTER_COLOURS = [(229, 57, 53), (251, 140, 0), (253, 190, 0), (67, 160, 71),
                  (30, 136, 229), (142, 36, 170), (216, 27, 96), (0, 151, 167)]

# The menu's buttons (left, top, width, height): nothing that matters may lie under them.
MENU_BUTTONS = [(24, 16, 201, 40), (24, 80, 201, 40), (24, 152, 201, 40), (24, 224, 201, 40),
                (704, 16, 201, 40), (704, 80, 201, 40), (704, 152, 201, 40),
                (24, 616, 105, 40), (152, 616, 105, 40), (280, 616, 105, 40)]

# The words whose emoji make the menu's collage, each with its place, size and tilt.
MENU_COLLAGE = [
    ("zoo1", "el elefante", 300, 262, 84, -6), ("fruta1", "la manzana", 405, 268, 70, 8),
    ("transporte", "el avión", 530, 262, 80, -10), ("cuartoninos", "el osito", 630, 266, 76, 6),
    ("mascotas", "el perro", 80, 372, 100, 4), ("comida", "la pizza", 200, 368, 92, -8),
    ("musicagrupo", "la guitarra", 330, 376, 104, 10), ("fruta1", "la sandía", 462, 372, 96, -4),
    ("transporte", "el coche", 592, 380, 100, 0), ("zoo1", "el león", 722, 370, 100, 6),
    ("ocio2", "la cometa", 852, 362, 100, -10),
    ("tentempies", "el helado", 140, 486, 100, 8), ("deportes1", "el baloncesto", 268, 484, 104, -6),
    ("ropa2", "las zapatillas", 400, 488, 100, 10), ("zoo2", "el pingüino", 532, 484, 100, -4),
    ("flores", "el girasol", 662, 490, 104, 6), ("tiempo", "el arco iris", 792, 486, 104, -8),
    ("zoo1", "la jirafa", 480, 600, 100, -6), ("tentempies", "las palomitas", 610, 604, 90, 8),
    ("transporte", "la bicicleta", 740, 604, 100, -4), ("ocio2", "los dados", 868, 604, 90, 10),
]

# The cover: two emoji in each quarter, so that each of the four pieces is a picture of its own.
COVER_CORNERS = [
    ("zoo1", "el león", 110, 100, 130, -10), ("fruta1", "la fresa", 330, 70, 80, 12),
    ("transporte", "el avión", 820, 100, 130, 10), ("cuartoninos", "el globo", 600, 70, 80, -8),
    ("mascotas", "el gato", 110, 590, 130, 8), ("comida", "la pizza", 330, 620, 80, -12),
    ("musicagrupo", "la guitarra", 820, 590, 130, -10), ("tentempies", "el helado", 600, 620, 80, 10),
]


def main() -> int:
    options = parse_options()
    words = {(topic.stem, word) for topic in wordlist.load(options.words) for word in topic.words}
    unknown = [f"{stem}: {word}" for stem, word, *_ in MENU_COLLAGE + COVER_CORNERS
               if (stem, word) not in words]
    if unknown:
        sys.exit("not in the word list:\n  " + "\n  ".join(unknown))

    out = options.out
    menu_picture = menu()
    written = write_if_changed(out / "menu.jpg", menu_picture.jpeg())
    for scale in MENU_SCALES:
        written += write_if_changed(out / f"menu@{scale}x.jpg", menu_picture.jpeg(scale))
    written += write_if_changed(out / "cover.jpg", cover().jpeg())
    mark, small_mark = icon_mark(), small_icon_mark()
    written += write_if_changed(out / "icon.png", mark.png())
    for size in ICON_SIZES:
        picture = small_mark if size <= SMALL_ICON else mark
        written += write_if_changed(out / f"icon-{size}.png", picture.png(size=(size, size)))
    print(f"artwork: {written} written, {3 + len(MENU_SCALES) + len(ICON_SIZES) - written} unchanged")
    return 0


def symbol_of(stem, word) -> str:
    """The emoji that a word's picture is built round: the first one its recipe places."""
    return next(piece.symbol for piece in RECIPES[stem][word] if hasattr(piece, "symbol"))


def collage(canvas, places):
    for stem, word, x, y, size, tilt in places:
        icon(symbol_of(stem, word), x=x, y=y, size=size, angle=tilt)(canvas)


def clear_of_buttons(places, margin=6):
    """Stops the run if an emoji of the collage would lie under one of the menu's buttons."""
    for stem, word, x, y, size, _ in places:
        half = size / 2 + margin
        for left, top, width, height in MENU_BUTTONS:
            if x + half > left and x - half < left + width and y + half > top and y - half < top + height:
                sys.exit(f"{word} ({stem}) at {x}, {y} lies under a button of the menu")


def menu() -> Canvas:
    """White, with soft bubbles of colour, the name above and a collage below, all
    round the menu's buttons."""
    clear_of_buttons(MENU_COLLAGE)
    canvas = Canvas(MENU_SIZE, paper=WHITE)
    with canvas.pen() as pen:
        for (x, y, radius), colour in zip(
                [(465, 110, 260), (150, 470, 190), (780, 470, 210), (470, 560, 200), (470, 330, 170)],
                LETTER_COLOURS[3:] + LETTER_COLOURS):
            pen.ellipse((x, y), radius * 1.3, radius, fill=lighter(colour, 0.88))
    with canvas.pen() as pen:
        colourful_word(pen, NAME, (465, 88), 116)
        pen.text((465, 180), MOTTO, 34, (70, 70, 90))
    collage(canvas, MENU_COLLAGE)
    return canvas


def cover() -> Canvas:
    """A bold title on a burst of sunshine, cut by the opening into four pictures."""
    canvas = Canvas(COVER_SIZE, paper=(255, 208, 60))
    centre = (COVER_SIZE[0] / 2, COVER_SIZE[1] / 2)
    with canvas.pen() as pen:
        sunburst(pen, centre, 24, (255, 176, 30))
        pen.ellipse(centre, 330, 210, fill=(255, 250, 235, 235))
    collage(canvas, COVER_CORNERS)
    with canvas.pen() as pen:
        colourful_word(pen, NAME, (464, 272), 150, stroke=7)
        pen.text((464, 420), MOTTO, 46, (200, 40, 60), stroke=4, stroke_fill=WHITE)
    return canvas


def icon_mark() -> Canvas:
    """The icon: a white speech bubble saying "ñ" on a warm rounded square."""
    canvas = Canvas((256, 256), paper=WHITE)
    canvas.image.putalpha(0)
    with canvas.pen(clip=(8, 8, 248, 248, 52)) as pen:
        top, bottom = (255, 160, 40), (250, 100, 20)
        for y in range(8, 248, 4):
            mix = (y - 8) / 240
            pen.box(8, y, 248, y + 4.5, fill=tuple(round(a + (b - a) * mix) for a, b in zip(top, bottom)))
    with canvas.pen() as pen:
        pen.ellipse((128, 118), 96, 80, fill=WHITE)
        pen.polygon([(70, 170), (58, 226), (118, 186)], fill=WHITE)
        pen.text((128, 108), "ñ", 150, (214, 40, 60))
    return canvas


# At this size and below, the bubble's ñ blurs into a smudge: the icon is then
# only a heavy white letter filling the square, its tilde drawn thick.
SMALL_ICON = 24


def small_icon_mark() -> Canvas:
    """The icon for a title bar or a task list: a bold white ñ on the warm square."""
    canvas = Canvas((256, 256), paper=WHITE)
    canvas.image.putalpha(0)
    with canvas.pen() as pen:
        pen.box(0, 0, 256, 256, fill=(240, 100, 20), radius=48)
        pen.text((128, 158), "n", 230, WHITE, font="sans")
        wave = [(62 + i * 4, 52 - 18 * math.sin((i * 4) / 132 * 2 * math.pi)) for i in range(34)]
        pen.line(wave, WHITE, 30)
    return canvas


def colourful_word(pen, text, centre, size, stroke=6):
    """A word in big friendly letters, each letter its own colour, outlined in white."""
    face = ImageFont.truetype(FONTS["comic"], round(size * SCALE))
    width = face.getlength(text) / SCALE
    left = centre[0] - width / 2
    for index, letter in enumerate(text):
        start = face.getlength(text[:index]) / SCALE
        middle = left + start + face.getlength(letter) / SCALE / 2
        colour = LETTER_COLOURS[index % len(LETTER_COLOURS)]
        pen.text((middle + 4, centre[1] + 6), letter, size, (0, 0, 0, 45))
        pen.text((middle, centre[1]), letter, size, colour, stroke=stroke, stroke_fill=WHITE)


def sunburst(pen, centre, rays, colour):
    """Every other ray of a burst from centre, to lay over a plain colour."""
    reach = 900
    for ray in range(0, rays, 2):
        a0 = 2 * math.pi * ray / rays
        a1 = 2 * math.pi * (ray + 1) / rays
        pen.polygon([centre, (centre[0] + reach * math.cos(a0), centre[1] + reach * math.sin(a0)),
                     (centre[0] + reach * math.cos(a1), centre[1] + reach * math.sin(a1))],
                    fill=colour)


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--words", type=Path, default=ROOT / "data" / "Words_s.txt")
    parser.add_argument("--out", type=Path, default=ROOT / "data" / "art")
    return parser.parse_args()


if __name__ == "__main__":
    sys.exit(main())
