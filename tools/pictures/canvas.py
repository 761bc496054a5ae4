# SPDX-License-Identifier: GPL-3.0-or-later
"""A picture in the making: drawn four times larger than it will be, for smooth edges.

Everything that draws on a canvas speaks in the final picture's pixels (a word
picture is 250 x 180); the canvas scales up on the way in and down at the end.
"""

from contextlib import contextmanager
from io import BytesIO
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SCALE = 4
WORD_PICTURE = (250, 180)
PAPER = (255, 252, 244)      # the plain light background of every picture
JPEG_QUALITY = 85
SHADOW = (60, 50, 40)
FONTS = {
    "comic": "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
    "sans": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
}


def scaled(value: float) -> int:
    return round(value * SCALE)


class Pen:
    """Draws shapes in final-picture pixels on a transparent layer of the canvas."""

    def __init__(self, layer: Image.Image):
        self.draw = ImageDraw.Draw(layer)

    def polygon(self, points, fill=None, outline=None, width=0):
        self.draw.polygon([(scaled(x), scaled(y)) for x, y in points], fill=fill)
        if outline and width:
            self.line([*points, points[0]], outline, width)

    def line(self, points, fill, width):
        self.draw.line([(scaled(x), scaled(y)) for x, y in points], fill=fill,
                       width=scaled(width), joint="curve")
        for x, y in points:  # round caps, so that thick lines end softly
            self.ellipse((x, y), width / 2, width / 2, fill)

    def ellipse(self, centre, rx, ry, fill=None, outline=None, width=0):
        x, y = centre
        self.draw.ellipse([scaled(x - rx), scaled(y - ry), scaled(x + rx), scaled(y + ry)],
                          fill=fill, outline=outline, width=scaled(width))

    def box(self, left, top, right, bottom, fill=None, outline=None, width=0, radius=0):
        self.draw.rounded_rectangle([scaled(left), scaled(top), scaled(right), scaled(bottom)],
                                    radius=scaled(radius), fill=fill, outline=outline,
                                    width=scaled(width))

    def arc(self, centre, rx, ry, start, end, fill, width):
        x, y = centre
        self.draw.arc([scaled(x - rx), scaled(y - ry), scaled(x + rx), scaled(y + ry)],
                      start, end, fill=fill, width=scaled(width))

    def text(self, centre, text, size, fill, font="comic", stroke=0, stroke_fill=None):
        face = ImageFont.truetype(FONTS[font], scaled(size))
        self.draw.text((scaled(centre[0]), scaled(centre[1])), text, font=face, fill=fill,
                       anchor="mm", stroke_width=scaled(stroke), stroke_fill=stroke_fill)


class Canvas:
    def __init__(self, size=WORD_PICTURE, paper=PAPER):
        self.size = size
        self.paper = paper
        self.image = Image.new("RGBA", (size[0] * SCALE, size[1] * SCALE), paper + (255,))

    @contextmanager
    def pen(self, opacity: float = 1.0, clip=None, relief=False):
        """A pen on a fresh layer; the layer is laid on the picture when the pen is done.

        clip (left, top, right, bottom, corner radius) keeps only what falls inside it;
        relief shades what was drawn as if it were softly rounded (see `rounded`).
        """
        layer = Image.new("RGBA", self.image.size, (0, 0, 0, 0))
        yield Pen(layer)
        if relief:
            layer = rounded(layer)
        alpha = layer.getchannel("A")
        if opacity < 1:
            alpha = alpha.point(lambda a: round(a * opacity))
        if clip:
            mask = Image.new("L", layer.size, 0)
            Pen(mask).box(*clip[:4], fill=255, radius=clip[4])
            alpha = ImageChops.multiply(alpha, mask)
        layer.putalpha(alpha)
        self.image.alpha_composite(layer)

    def place(self, sprite: Image.Image, centre, shadow=True):
        """Lays a sprite (already at canvas scale) with its middle at centre."""
        left = scaled(centre[0]) - sprite.width // 2
        top = scaled(centre[1]) - sprite.height // 2
        if shadow:
            self._shadow(sprite, left, top)
        self._lay(sprite, left, top)

    def _shadow(self, sprite, left, top):
        """A soft shadow a little below the sprite: the one touch of depth every picture shares."""
        margin = 4 * SCALE
        mask = Image.new("L", (sprite.width + 2 * margin, sprite.height + 2 * margin), 0)
        mask.paste(sprite.getchannel("A").point(lambda a: a * 45 // 255), (margin, margin))
        mask = mask.filter(ImageFilter.GaussianBlur(2.5 * SCALE))
        shadow = Image.new("RGBA", mask.size, SHADOW + (0,))
        shadow.putalpha(mask)
        self._lay(shadow, left - margin, top - margin + 3 * SCALE)

    def _lay(self, sprite, left, top):
        """Composites the part of a sprite that falls inside the picture."""
        width, height = self.image.size
        visible = (max(0, -left), max(0, -top),
                   min(sprite.width, width - left), min(sprite.height, height - top))
        if visible[0] < visible[2] and visible[1] < visible[3]:
            self.image.alpha_composite(sprite.crop(visible), (max(0, left), max(0, top)))

    def finished(self, scale: int = 1) -> Image.Image:
        """The picture at its own size, or `scale` times it (up to the drawing's own SCALE)."""
        size = (self.size[0] * scale, self.size[1] * scale)
        return self.image.resize(size, Image.LANCZOS).convert("RGB")

    def jpeg(self, scale: int = 1) -> bytes:
        out = BytesIO()
        self.finished(scale).save(out, "JPEG", quality=JPEG_QUALITY, optimize=True)
        return out.getvalue()

    def png(self, size=None) -> bytes:
        """The picture as PNG, transparency kept, at its own size or another (an icon's)."""
        out = BytesIO()
        self.image.resize(size or self.size, Image.LANCZOS).save(out, "PNG", optimize=True)
        return out.getvalue()


def rounded(layer: Image.Image, depth: float = 5) -> Image.Image:
    """The layer shaded like the emoji beside it: lit from the top left, its edges
    turning away from the light, as if every shape on it were a soft cushion.

    The shape's own outline, blurred `depth` pixels deep, serves as its height;
    the slope of that height towards the light brightens or darkens the colour.
    """
    alpha = layer.getchannel("A")
    height = alpha.filter(ImageFilter.GaussianBlur(depth * SCALE))
    step = max(1, round(depth * SCALE / 3))
    towards_light = ImageChops.offset(height, -step, -step)
    away = ImageChops.offset(height, step, step)
    light = ImageChops.subtract(towards_light, away, scale=0.4, offset=128)
    shaded = ImageChops.soft_light(layer.convert("RGB"), Image.merge("RGB", (light,) * 3))
    shaded = shaded.convert("RGBA")
    shaded.putalpha(alpha)
    return shaded


def write_if_changed(path: Path, data: bytes) -> bool:
    """Writes only what differs, so that running the tools again leaves files untouched."""
    if path.exists() and path.read_bytes() == data:
        return False
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
    return True
