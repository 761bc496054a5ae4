# SPDX-License-Identifier: GPL-3.0-or-later
"""What no emoji shows, drawn: numerals, colours, shapes, directions, flags,
calendar leaves and clocks.

Each function returns a piece (a function that draws on a Canvas), so that
drawn things and emoji mix freely in a recipe.
"""

import math
import random
import zlib

from .canvas import Canvas
from .compose import MIDDLE, WHITE, Piece, arrow_outline, icon

INK = (40, 40, 48)
SHADE = (0, 0, 0, 40)
SIGN_BLUE = (22, 94, 196)
SIGN_RED = (214, 40, 40)

# A bright colour for every numeral, in turn.
NUMERAL_COLOURS = [(229, 57, 53), (30, 136, 229), (67, 160, 71), (251, 140, 0), (142, 36, 170),
                   (0, 151, 167), (216, 27, 96), (109, 76, 65), (57, 73, 171)]


def darker(colour, amount=0.35):
    return tuple(round(c * (1 - amount)) for c in colour[:3])


def lighter(colour, amount=0.45):
    return tuple(round(c + (255 - c) * amount) for c in colour[:3])


def seeded(*keys) -> random.Random:
    """A random source that depends only on its keys, so every run draws the same."""
    return random.Random(zlib.crc32(repr(keys).encode()))


# ---- numerals, colours, shapes ----

def numeral(text: str, index: int) -> Piece:
    colour = NUMERAL_COLOURS[index % len(NUMERAL_COLOURS)]
    size = {1: 165, 2: 150, 3: 118}[len(text)]

    def draw(canvas: Canvas):
        with canvas.pen() as pen:
            pen.text((MIDDLE[0] + 4, MIDDLE[1] + 5), text, size, SHADE)
            pen.text(MIDDLE, text, size, colour, stroke=4, stroke_fill=WHITE)
    return draw


def splash(colour, name: str) -> Piece:
    """A splash of paint: a round blob with ragged edges and a few drops around it."""
    rand = seeded("splash", name)
    outline = []
    for step in range(72):
        angle = 2 * math.pi * step / 72
        radius = 58 * (1 + 0.08 * math.sin(5 * angle + 1) + 0.05 * math.sin(9 * angle))
        if step % 9 == rand.randrange(9):
            radius *= 1.22          # a short finger of paint
        outline.append((MIDDLE[0] + radius * math.cos(angle) * 1.2,
                        MIDDLE[1] + radius * math.sin(angle)))
    drops = [(rand.uniform(0, 2 * math.pi), rand.uniform(82, 100), rand.uniform(4, 9))
             for _ in range(6)]

    def draw(canvas: Canvas):
        with canvas.pen() as pen:
            pen.polygon([(x + 3, y + 4) for x, y in outline], fill=SHADE)
            pen.polygon(outline, fill=colour, outline=darker(colour, 0.25), width=2)
            for angle, distance, radius in drops:
                centre = (MIDDLE[0] + distance * math.cos(angle) * 1.2,
                          MIDDLE[1] + distance * math.sin(angle) * 0.85)
                pen.ellipse(centre, radius, radius, fill=colour)
            pen.ellipse((MIDDLE[0] - 25, MIDDLE[1] - 22), 16, 9, fill=lighter(colour, 0.3) + (150,))
    return draw


def shape(kind: str, colour) -> Piece:
    points = SHAPES[kind]()

    def draw(canvas: Canvas):
        with canvas.pen() as pen:
            pen.polygon([(x + 3, y + 4) for x, y in points], fill=SHADE)
            pen.polygon(points, fill=colour, outline=darker(colour), width=3)
    return draw


def regular(corners, radius, turn=0.0, centre=MIDDLE, squash=1.0):
    return [(centre[0] + radius * math.cos(turn + 2 * math.pi * i / corners),
             centre[1] + radius * squash * math.sin(turn + 2 * math.pi * i / corners))
            for i in range(corners)]


def star_points(centre=MIDDLE, outer=78, inner=32):
    return [(centre[0] + (outer if i % 2 == 0 else inner) * math.cos(-math.pi / 2 + math.pi * i / 5),
             centre[1] + 6 + (outer if i % 2 == 0 else inner) * math.sin(-math.pi / 2 + math.pi * i / 5))
            for i in range(10)]


def heart_points(centre=MIDDLE, size=4.6):
    points = []
    for step in range(100):
        t = 2 * math.pi * step / 100
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        points.append((centre[0] + x * size, centre[1] - 8 - y * size))
    return points


SHAPES = {
    "circle": lambda: regular(90, 70),
    "square": lambda: [(60, 25), (190, 25), (190, 155), (60, 155)],
    "triangle": lambda: regular(3, 84, turn=-math.pi / 2, centre=(125, 105)),
    "rectangle": lambda: [(25, 45), (225, 45), (225, 135), (25, 135)],
    "star": star_points,
    "heart": heart_points,
    "oval": lambda: regular(90, 100, squash=0.6),
    "rhombus": lambda: [(125, 8), (180, 90), (125, 172), (70, 90)],
    "hexagon": lambda: regular(6, 78),
}


# ---- directions ----

def arrow_head(pen, tail, tip, colour, head=34, head_width=52):
    outline = arrow_outline(tail, tip, shaft=0.1, head=head, head_width=head_width)
    pen.polygon(outline, fill=colour)


def road_sign(symbol_draw) -> Piece:
    """A round blue sign, as the roads show what way to go, with a white symbol on it."""
    def draw(canvas: Canvas):
        with canvas.pen() as pen:
            pen.ellipse((128, 94), 80, 80, fill=SHADE)
            pen.ellipse(MIDDLE, 80, 80, fill=WHITE)
            pen.ellipse(MIDDLE, 74, 74, fill=SIGN_BLUE)
            symbol_draw(pen)
    return draw


def turn(direction: int) -> Piece:
    """Turn left (-1) or right (+1): a white arrow that goes up and bends to that side."""
    def symbol(pen):
        x, radius = MIDDLE[0] - 14 * direction, 30
        centre = (x + radius * direction, 92)
        bend = [(centre[0] - radius * direction * math.cos(math.radians(a)),
                 centre[1] - radius * math.sin(math.radians(a))) for a in range(0, 91, 10)]
        pen.line([(x, 148), *bend], WHITE, 20)
        end = bend[-1]
        arrow_head(pen, (end[0] - 2 * direction, end[1]), (end[0] + 40 * direction, end[1]), WHITE)
    return road_sign(symbol)


def straight_on() -> Piece:
    def symbol(pen):
        pen.line([(125, 150), (125, 75)], WHITE, 22)
        arrow_head(pen, (125, 80), (125, 35), WHITE, head=40, head_width=60)
    return road_sign(symbol)


def roundabout() -> Piece:
    """Three white arrows chasing each other round, as on the sign before a roundabout."""
    def symbol(pen):
        for start in (0, 120, 240):
            pen.arc(MIDDLE, 42, 42, start + 200, start + 290, WHITE, 14)
            angle = math.radians(start + 290)
            tail = (125 + 42 * math.cos(angle - 0.3), 90 + 42 * math.sin(angle - 0.3))
            tip = (125 + 42 * math.cos(angle + 0.45), 90 + 42 * math.sin(angle + 0.45))
            arrow_head(pen, tail, tip, WHITE, head=24, head_width=34)
    return road_sign(symbol)


def crossroads() -> Piece:
    """The warning triangle of a crossroads: a red-edged triangle with a black cross in it."""
    def draw(canvas: Canvas):
        corners = [(125, 12), (222, 168), (28, 168)]
        inner = [(125, 42), (196, 155), (54, 155)]
        with canvas.pen() as pen:
            pen.polygon([(x + 3, y + 4) for x, y in corners], fill=SHADE)
            pen.polygon(corners, fill=SIGN_RED, outline=SIGN_RED, width=8)
            pen.polygon(inner, fill=WHITE, outline=WHITE, width=4)
            pen.line([(125, 66), (125, 150)], INK, 13)
            pen.line([(90, 112), (160, 112)], INK, 13)
    return draw


# Each point of the compass: its angle, its colour, and what lies that way
# seen from Spain (the cold north, the midday sun in the south, the sun rising
# in the east and setting in the west), so that no two look alike.
COMPASS = {
    "norte": (-90, (30, 110, 220), "❄️"),
    "sur": (90, (230, 120, 20), "☀️"),
    "este": (0, (235, 170, 0), "🌅"),
    "oeste": (180, (150, 60, 180), "🌇"),
}


def compass(point: str) -> list[Piece]:
    """A compass rose without letters (they would give the word away): the arm of
    the point meant long and coloured over a coloured quarter, and beside it a
    picture of what lies that way."""
    meant_degrees, colour, sign = COMPASS[point]
    centre, radius = (92, 90), 74

    def draw(canvas: Canvas):
        with canvas.pen() as pen:
            pen.ellipse((centre[0] + 3, centre[1] + 4), radius, radius, fill=SHADE)
            pen.ellipse(centre, radius, radius, fill=(240, 236, 225), outline=(180, 170, 150), width=3)
            wedge = [centre] + [(centre[0] + (radius - 2) * math.cos(math.radians(a)),
                                 centre[1] + (radius - 2) * math.sin(math.radians(a)))
                                for a in range(meant_degrees - 45, meant_degrees + 46, 5)]
            pen.polygon(wedge, fill=lighter(colour, 0.55))
            for degrees, _, _ in COMPASS.values():
                meant = degrees == meant_degrees
                angle = math.radians(degrees)
                length = radius - 4 if meant else 36
                tip = (centre[0] + length * math.cos(angle), centre[1] + length * math.sin(angle))
                width = 15 if meant else 9
                side = (math.cos(angle + math.pi / 2) * width, math.sin(angle + math.pi / 2) * width)
                pen.polygon([(centre[0] + side[0], centre[1] + side[1]), tip,
                             (centre[0] - side[0], centre[1] - side[1])],
                            fill=colour if meant else (150, 150, 160))
            pen.ellipse(centre, 9, 9, fill=INK)
    return [draw, icon(sign, x=205, y=90, size=72)]


# ---- flags ----

FLAG_BOX = (44, 24, 226, 145)
SPAIN_RED, SPAIN_YELLOW = (198, 11, 30), (255, 196, 0)


def flag(bands, vertical=False, weights=None, pattern=None, emblem=None) -> Piece:
    """A flag on a pole: bands of colour (weighted, if not equal), a pattern drawn over
    them, and an emblem made of emoji (Mexico's eagle on its cactus), each one
    (symbol, size, how far below the middle)."""
    left, top, right, bottom = FLAG_BOX
    weights = weights or [1] * len(bands)
    edges = [sum(weights[:i]) / sum(weights) for i in range(len(bands) + 1)]

    def draw(canvas: Canvas):
        with canvas.pen() as pen:
            pen.box(left + 4, top + 5, right + 4, bottom + 5, fill=SHADE, radius=4)
            pen.line([(36, 22), (36, 172)], (150, 150, 160), 6)
            pen.ellipse((36, 18), 7, 7, fill=(230, 180, 40))
            for colour, start, end in zip(bands, edges, edges[1:]):
                if vertical:
                    pen.box(left + start * (right - left), top,
                            left + end * (right - left) + 0.5, bottom, fill=colour)
                else:
                    pen.box(left, top + start * (bottom - top),
                            right, top + end * (bottom - top) + 0.5, fill=colour)
            if pattern:
                pattern(pen, FLAG_BOX)
            pen.box(left, top, right, bottom, outline=(0, 0, 0, 50), width=1)
        for symbol, size, below in emblem or []:
            icon(symbol, x=(left + right) / 2, y=(top + bottom) / 2 + below, size=size,
                 shadow=False)(canvas)
    return draw


def st_george_cross(pen, box):
    left, top, right, bottom = box
    pen.box(left, top, right, bottom, fill=WHITE)
    mid_x, mid_y = (left + right) / 2, (top + bottom) / 2
    pen.box(mid_x - 11, top, mid_x + 11, bottom, fill=(206, 17, 36))
    pen.box(left, mid_y - 11, right, mid_y + 11, fill=(206, 17, 36))


def stars_and_stripes(pen, box):
    left, top, right, bottom = box
    stripe = (bottom - top) / 13
    for i in range(13):
        pen.box(left, top + i * stripe, right, top + (i + 1) * stripe + 0.5,
                fill=(178, 34, 52) if i % 2 == 0 else WHITE)
    canton_right, canton_bottom = left + (right - left) * 0.42, top + stripe * 7
    pen.box(left, top, canton_right, canton_bottom, fill=(60, 59, 110))
    for row in range(5):
        for col in range(6):
            x = left + 7 + col * (canton_right - left - 12) / 5.5 + (row % 2) * 3
            y = top + 6 + row * (canton_bottom - top - 12) / 4
            pen.ellipse((x, y), 2.2, 2.2, fill=WHITE)


def union_jack(pen, box):
    left, top, right, bottom = box
    blue, red = (1, 33, 105), (200, 16, 46)
    pen.box(left, top, right, bottom, fill=blue)
    for colour, width in ((WHITE, 20), (red, 6)):
        diagonal_band(pen, box, width, colour, rising=False)
        diagonal_band(pen, box, width, colour, rising=True)
    mid_x, mid_y = (left + right) / 2, (top + bottom) / 2
    pen.box(mid_x - 16, top, mid_x + 16, bottom, fill=WHITE)
    pen.box(left, mid_y - 16, right, mid_y + 16, fill=WHITE)
    pen.box(mid_x - 9, top, mid_x + 9, bottom, fill=red)
    pen.box(left, mid_y - 9, right, mid_y + 9, fill=red)


def diagonal_band(pen, box, width, colour, rising):
    """A band from corner to corner that ends square at the flag's edges."""
    left, top, right, bottom = box
    slope = math.atan2(bottom - top, right - left)
    across, down = width / 2 / math.sin(slope), width / 2 / math.cos(slope)
    band = [(left, top), (left + across, top), (right, bottom - down), (right, bottom),
            (right - across, bottom), (left, top + down)]
    if rising:
        band = [(x, top + bottom - y) for x, y in band]
    pen.polygon(band, fill=colour)


def red_disc(pen, box):
    left, top, right, bottom = box
    pen.box(left, top, right, bottom, fill=WHITE)
    pen.ellipse(((left + right) / 2, (top + bottom) / 2), 34, 34, fill=(188, 0, 45))


FLAGS = {
    "España": dict(bands=[SPAIN_RED, SPAIN_YELLOW, SPAIN_RED], weights=[1, 2, 1]),
    "Francia": dict(bands=[(0, 85, 164), WHITE, (239, 65, 53)], vertical=True),
    "Italia": dict(bands=[(0, 146, 70), WHITE, (206, 43, 55)], vertical=True),
    "Alemania": dict(bands=[(20, 20, 20), (221, 0, 0), (255, 206, 0)]),
    "Inglaterra": dict(bands=[WHITE], pattern=st_george_cross),
    "Estados Unidos": dict(bands=[WHITE], pattern=stars_and_stripes),
    "México": dict(bands=[(0, 104, 71), WHITE, (206, 17, 38)], vertical=True, emblem=[("🌵", 48, 18), ("🦅", 56, -10)]),
    "Argentina": dict(bands=[(116, 172, 223), WHITE, (116, 172, 223)], emblem=[("🌞", 36, 0)]),
    "Japón": dict(bands=[WHITE], pattern=red_disc),
    "Reino Unido": dict(bands=[WHITE], pattern=union_jack),
}


def country(name: str) -> Piece:
    return flag(**FLAGS[name])


# ---- time ----

# A colour for each month's calendar leaf, round the colour wheel, so that the
# months' cards differ at a glance and not only by their numbers.
MONTH_COLOURS = [(40, 110, 220), (0, 160, 190), (40, 170, 110), (120, 190, 40), (240, 110, 170),
                 (245, 190, 0), (250, 140, 0), (230, 70, 40), (150, 90, 50), (200, 100, 30),
                 (120, 80, 180), (200, 30, 60)]


def calendar_leaf(month: int) -> Piece:
    """A leaf of a wall calendar with the month's number on it, in the month's colour."""
    colour = MONTH_COLOURS[month - 1]

    def draw(canvas: Canvas):
        left, top, right, bottom = 58, 22, 192, 168
        with canvas.pen() as pen:
            pen.box(left + 4, top + 5, right + 4, bottom + 5, fill=SHADE, radius=12)
            pen.box(left, top, right, bottom, fill=WHITE, outline=(200, 195, 185), width=2, radius=12)
            pen.box(left, top, right, bottom, fill=lighter(colour, 0.8), outline=(200, 195, 185),
                    width=2, radius=12)
            pen.box(left, top, right, top + 36, fill=colour, radius=12)
            pen.box(left, top + 20, right, top + 36, fill=colour)
            for x in (90, 160):
                pen.box(x - 5, top - 12, x + 5, top + 12, fill=(120, 120, 130), radius=5)
            pen.text((125, 108), str(month), 84 if month < 10 else 72, darker(colour, 0.3))
    return draw


def clock(hours: int, minutes: int = 0, centre=(188, 58), radius=42) -> Piece:
    """A round clock face with its two hands."""
    def draw(canvas: Canvas):
        with canvas.pen() as pen:
            pen.ellipse((centre[0] + 2, centre[1] + 3), radius, radius, fill=SHADE)
            pen.ellipse(centre, radius, radius, fill=WHITE, outline=(60, 110, 190), width=5)
            for tick in range(12):
                angle = math.radians(tick * 30)
                outer = radius - 8
                inner = outer - (7 if tick % 3 == 0 else 3)
                pen.line([(centre[0] + inner * math.sin(angle), centre[1] - inner * math.cos(angle)),
                          (centre[0] + outer * math.sin(angle), centre[1] - outer * math.cos(angle))],
                         INK, 2.5 if tick % 3 == 0 else 1.5)
            hour_angle = math.radians((hours % 12 + minutes / 60) * 30)
            minute_angle = math.radians(minutes * 6)
            for angle, length, width in ((hour_angle, radius * 0.5, 5), (minute_angle, radius * 0.75, 3.5)):
                pen.line([centre, (centre[0] + length * math.sin(angle),
                                   centre[1] - length * math.cos(angle))], INK, width)
            pen.ellipse(centre, 4, 4, fill=SIGN_RED)
    return draw


SKIES = {
    "dawn": [(255, 183, 120), (255, 230, 180)],
    "day": [(110, 180, 245), (190, 225, 255)],
    "evening": [(250, 130, 80), (255, 200, 130)],
    "afternoon": [(120, 185, 240), (255, 225, 165)],
    "night": [(20, 30, 80), (50, 60, 120)],
}


def sky(kind: str, *behind: Piece) -> Piece:
    """A window on the sky at one time of day: its colours, what is in it (the sun,
    the moon), and green hills in front."""
    top_colour, bottom_colour = SKIES[kind]
    window = (18, 12, 232, 168, 14)

    def draw(canvas: Canvas):
        left, top, right, bottom, _ = window
        with canvas.pen(clip=window) as pen:
            steps = 40
            for i in range(steps):
                mix = i / (steps - 1)
                colour = tuple(round(a + (b - a) * mix) for a, b in zip(top_colour, bottom_colour))
                y0 = top + (bottom - top) * i / steps
                pen.box(left, y0, right, y0 + (bottom - top) / steps + 1, fill=colour)
        for piece in behind:
            piece(canvas)
        with canvas.pen(clip=window) as pen:
            hill = (46, 125, 50) if kind != "night" else (20, 60, 40)
            pen.ellipse((70, 175), 110, 38, fill=hill)
            pen.ellipse((200, 180), 90, 36, fill=darker(hill, 0.15))
    return draw
