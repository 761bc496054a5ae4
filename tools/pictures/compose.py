# SPDX-License-Identifier: GPL-3.0-or-later
"""The pieces a word picture is made of, and the usual ways of putting them together.

A piece is a function that draws on a Canvas; a recipe is a list of pieces,
drawn in order. Positions and sizes are in the pixels of the 250 x 180 picture.
"""

from typing import Callable

from PIL import Image, ImageChops, ImageFilter, ImageOps

from . import emoji
from .canvas import PAPER, SCALE, Canvas, Pen

Piece = Callable[[Canvas], None]
Recipe = list[Piece]

MIDDLE = (125, 90)
FULL = 150             # one emoji alone fills the picture this far
RING = (255, 140, 0)   # the ring that marks the one that is meant
POINTER = (232, 49, 47)
WHITE = (255, 255, 255)


def sprite(symbol, size, angle=0, flip=False, crop=None, stretch=(1, 1), fade=0.0,
           hue=0, tint=None, repaint=None) -> Image.Image:
    """The emoji at canvas scale, its larger side `size` pixels of the final picture.

    crop keeps a part (left, top, right, bottom as fractions), stretch widens or
    heightens it, fade greys it towards the paper (0 none, 1 gone), hue turns its
    colours round the colour wheel by that many degrees, tint colours all of it
    in one colour's shades, and repaint (which, colour[, within]) colours only some
    of it (see `repainted`); a list of them repaints several parts.
    """
    image = emoji.load(symbol)
    if hue:
        image = hue_turned(image, hue)
    if tint:
        image = tinted(image, tint)
    for change in ([repaint] if isinstance(repaint, tuple) else repaint or []):
        image = repainted(image, *change)
    if crop:
        left, top, right, bottom = crop
        image = image.crop((round(left * image.width), round(top * image.height),
                            round(right * image.width), round(bottom * image.height)))
        image = image.crop(image.getchannel("A").getbbox())
    if flip:
        image = ImageOps.mirror(image)
    if angle:
        image = image.rotate(angle, resample=Image.BICUBIC, expand=True)
        image = image.crop(image.getchannel("A").getbbox())
    width, height = image.width * stretch[0], image.height * stretch[1]
    factor = size * SCALE / max(width, height)
    image = image.resize((max(1, round(width * factor)), max(1, round(height * factor))),
                         Image.LANCZOS)
    return faded(image, fade) if fade else image


def hue_turned(image: Image.Image, degrees: float) -> Image.Image:
    h, s, v = image.convert("RGB").convert("HSV").split()
    h = h.point(lambda value: (value + round(degrees * 256 / 360)) % 256)
    out = Image.merge("HSV", (h, s, v)).convert("RGBA")
    out.putalpha(image.getchannel("A"))
    return out


def tinted(image: Image.Image, colour) -> Image.Image:
    """The image in shades of one colour: its shadows darker, its lights paler."""
    grey = ImageOps.grayscale(image.convert("RGB"))
    grey = ImageOps.autocontrast(grey, cutoff=1)
    out = ImageOps.colorize(grey, black=tuple(c // 3 for c in colour), mid=colour,
                            white=tuple((c + 255 * 2) // 3 for c in colour)).convert("RGBA")
    out.putalpha(image.getchannel("A"))
    return out


def picked(image: Image.Image, which, within=(0, 0, 1, 1)) -> Image.Image:
    """A mask of the colours `which` of an image, inside the box `within` (fractions).

    which is "darks" (the blacks and dark greys), "lights" (the whites and pale
    greys) or a range of hues in degrees (lowest, highest; past 360 goes round to
    red again) of colours that are not grey.
    """
    h, s, v = image.convert("RGB").convert("HSV").split()
    if which == "darks":
        pick = [sat < 70 and val < 110 for sat, val in zip(s.getdata(), v.getdata())]
    elif which == "lights":
        pick = [sat < 60 and val > 150 for sat, val in zip(s.getdata(), v.getdata())]
    else:
        low, high = (round(d * 256 / 360) for d in which)
        pick = [sat > 60 and (low <= hue <= high or low <= hue + 256 <= high)
                for hue, sat in zip(h.getdata(), s.getdata())]
    mask = Image.new("L", image.size)
    mask.putdata([255 if p else 0 for p in pick])
    mask = mask.filter(ImageFilter.ModeFilter(5))   # no specks where shading crosses the line
    box = Image.new("L", image.size, 0)
    box.paste(255, tuple(round(f * side) for f, side in zip(within, image.size * 2)))
    return ImageChops.multiply(mask, box)


def repainted(image: Image.Image, which, colour, within=(0, 0, 1, 1)) -> Image.Image:
    """The image with some of its colours (see `picked`) changed for another, shading kept."""
    v = image.convert("RGB").convert("HSV").getchannel(2)
    mask = picked(image, which, within)
    lightness = v.point(lambda x: min(255, 60 + x))
    painted = Image.merge("RGB", [lightness.point(lambda x, c=c: x * c // 255) for c in colour])
    out = image.copy()
    out.paste(painted.convert("RGBA"), (0, 0), mask)
    out.putalpha(image.getchannel("A"))
    return out


def faded(image: Image.Image, amount: float) -> Image.Image:
    grey = ImageOps.grayscale(image.convert("RGB")).convert("RGB")
    paper = Image.new("RGB", image.size, PAPER)
    out = Image.blend(grey, paper, amount).convert("RGBA")
    out.putalpha(image.getchannel("A"))
    return out


def icon(symbol, x=MIDDLE[0], y=MIDDLE[1], size=FULL, bottom=None, shadow=True, **look) -> Piece:
    """One emoji with its middle at (x, y), or standing on the line `bottom`."""
    def draw(canvas: Canvas):
        image = sprite(symbol, size, **look)
        centre_y = bottom - image.height / SCALE / 2 if bottom is not None else y
        canvas.place(image, (x, centre_y), shadow=shadow)
    draw.symbol = symbol   # so that the artwork can borrow a word's emoji
    return draw


def one(symbol, size=FULL, **look) -> Recipe:
    return [icon(symbol, size=size, **look)]


def row(*symbols, size=None, y=MIDDLE[1]) -> Recipe:
    """Emoji side by side, evenly spread across the picture."""
    count = len(symbols)
    size = size or min(FULL, 230 / count)
    gap = min(240 / count, size * 1.1)
    first = MIDDLE[0] - gap * (count - 1) / 2
    return [icon(symbol, x=first + gap * i, y=y, size=size) for i, symbol in enumerate(symbols)]


def duo(main, extra, size=140, extra_size=80, extra_at=(190, 118), **look) -> Recipe:
    """A main emoji with a smaller one that says what it is about (a job by its tool)."""
    return [icon(main, x=100, size=size, **look),
            icon(extra, x=extra_at[0], y=extra_at[1], size=extra_size)]


def contrast(first, second, mark, sizes=(130, 60), xs=(85, 185), bottom=162,
             looks=({}, {})) -> Recipe:
    """Two things side by side on one floor; the one meant (0 or 1) is ringed, the other greyed."""
    return (option(first, mark == 0, xs[0], bottom=bottom, size=sizes[0], **looks[0])
            + option(second, mark == 1, xs[1], bottom=bottom, size=sizes[1], **looks[1]))


def stacked(symbol, mark, widths=(200, 80), ys=(58, 128), left=22, looks=({}, {})) -> Recipe:
    """The same thing twice, one above the other, long and short; the one meant is ringed."""
    pieces = []
    for index, (width, y, look) in enumerate(zip(widths, ys, looks)):
        pieces += option(symbol, index == mark, left + width / 2, y=y, size=width, **look)
    return pieces


def option(symbol, meant, x, y=None, bottom=None, size=FULL, **look) -> Recipe:
    """One of the things compared: ringed when it is the one meant, greyed when not."""
    y = MIDDLE[1] if y is None and bottom is None else y
    pieces = [icon(symbol, x=x, y=y, bottom=bottom, size=size, fade=0 if meant else 0.55, **look)]
    if meant:
        pieces.append(ring_around(symbol, x, y, bottom, size, look))
    return pieces


def ring_around(symbol, x, y, bottom, size, look) -> Piece:
    def draw(canvas: Canvas):
        image = sprite(symbol, size, **look)
        width, height = image.width / SCALE, image.height / SCALE
        centre_y = bottom - height / 2 if bottom is not None else y
        with canvas.pen() as pen:
            pen.ellipse((x, centre_y), width / 2 + 9, height / 2 + 9, outline=RING, width=4)
    return draw


def highlighted(symbol, part, x=MIDDLE[0], y=MIDDLE[1], size=FULL, ring=True, **look) -> Recipe:
    """An emoji greyed but for one part of it (an ellipse: centre x, y and radii), in
    colour and ringed: the roof of a house, the head of a person."""
    (px, py, rx, ry) = part

    def draw(canvas: Canvas):
        grey = sprite(symbol, size, fade=0.5, **look)
        canvas.place(grey, (x, y))
        coloured = sprite(symbol, size, **look)
        mask = Image.new("L", coloured.size, 0)
        left, top = x - coloured.width / SCALE / 2, y - coloured.height / SCALE / 2
        Pen(mask).ellipse((px - left, py - top), rx, ry, fill=255)
        coloured.putalpha(ImageChops.multiply(coloured.getchannel("A"), mask))
        canvas.place(coloured, (x, y), shadow=False)
        if ring:
            with canvas.pen() as pen:
                pen.ellipse((px, py), rx + 6, ry + 6, outline=RING, width=4)
    return [draw]


def coloured_only(symbol, which, within=(0, 0, 1, 1), x=MIDDLE[0], y=MIDDLE[1], size=FULL) -> Piece:
    """An emoji greyed but for the colours `which` inside `within` (see `picked`):
    the red roof of a house, exactly, without the wall or chimney beside it."""
    def draw(canvas: Canvas):
        canvas.place(sprite(symbol, size, fade=0.5), (x, y))
        image = emoji.load(symbol)
        mask = picked(image, which, within).filter(ImageFilter.MaxFilter(3))
        coloured = image.copy()
        coloured.putalpha(ImageChops.multiply(image.getchannel("A"), mask))
        canvas.place(scaled_like(coloured, image, size), (x, y), shadow=False)
    return draw


def scaled_like(image, original, size):
    factor = size * SCALE / max(original.size)
    return image.resize((round(original.width * factor), round(original.height * factor)),
                        Image.LANCZOS)


def pointer(tip, tail, colour=POINTER) -> Piece:
    """A bold arrow from tail to tip, outlined in white so it shows on any colour."""
    def draw(canvas: Canvas):
        with canvas.pen() as pen:
            outline = arrow_outline(tail, tip, shaft=7, head=22, head_width=24)
            pen.line([*outline, outline[0]], WHITE, 4)
            pen.polygon(outline, fill=colour)
    return draw


def arrow_outline(tail, tip, shaft, head, head_width):
    """The corners of an arrow from tail to tip: a shaft and a triangular head."""
    (x0, y0), (x1, y1) = tail, tip
    length = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
    ux, uy = (x1 - x0) / length, (y1 - y0) / length   # along the arrow
    nx, ny = -uy, ux                                   # across it
    neck = (x1 - ux * head, y1 - uy * head)

    def at(base, across):
        return base[0] + nx * across, base[1] + ny * across
    return [at(tail, shaft / 2), at(neck, shaft / 2), at(neck, head_width / 2), tip,
            at(neck, -head_width / 2), at(neck, -shaft / 2), at(tail, -shaft / 2)]


def pointing(symbol, tip, tail, size=FULL, x=MIDDLE[0], y=MIDDLE[1], ring=None, **look) -> Recipe:
    """An emoji with an arrow to the part of it that is meant (the roof of a house);
    ring (rx, ry) also circles that part."""
    pieces = [icon(symbol, x=x, y=y, size=size, **look)]
    if ring:
        pieces.append(ring_at(tip, *ring))
    return pieces + [pointer(tip, tail)]


def ring_at(centre, rx, ry) -> Piece:
    def draw(canvas: Canvas):
        with canvas.pen() as pen:
            pen.ellipse(centre, rx, ry, outline=RING, width=3.5)
    return draw
