# SPDX-License-Identifier: GPL-3.0-or-later
"""Drawn things and places that no emoji shows: a box and a ball for positions,
rooms, shop fronts, furniture and a few household things.

Emoji go on top of them where they can (the food in a fridge, the car in a garage).
"""

import math

from .canvas import Canvas
from .compose import WHITE, Piece, icon, pointer
from .signs import INK, SHADE, arrow_head, darker, lighter

CARDBOARD = (214, 160, 100)
WOOD = (176, 120, 72)
WALL = (246, 236, 214)
FLOOR = (200, 150, 100)
GLOW = (255, 214, 0)


def drawn(paint, relief=False) -> Piece:
    """A piece that is nothing but drawing: paint(pen) on one layer; in relief,
    shaded to sit among the emoji (see canvas.rounded)."""
    def draw(canvas: Canvas):
        with canvas.pen(relief=relief) as pen:
            paint(pen)
    return draw


def floor_shadow(pen, centre, rx, ry=6):
    pen.ellipse(centre, rx, ry, fill=SHADE)


# ---- a box and a ball: where things are ----

def cube(pen, left, bottom, size, open_top=False, colour=CARDBOARD):
    """A box seen a little from above and from the right: front, top and side."""
    depth = size * 0.35
    top = bottom - size
    front = [(left, top), (left + size, top), (left + size, bottom), (left, bottom)]
    lid = [(left, top), (left + depth, top - depth * 0.6), (left + size + depth, top - depth * 0.6),
           (left + size, top)]
    side = [(left + size, top), (left + size + depth, top - depth * 0.6),
            (left + size + depth, bottom - depth * 0.6), (left + size, bottom)]
    floor_shadow(pen, (left + size / 2 + depth / 2, bottom), size * 0.7)
    pen.polygon(side, fill=darker(colour, 0.2), outline=darker(colour, 0.45), width=1.5)
    pen.polygon(lid, fill=darker(colour, 0.55) if open_top else lighter(colour, 0.25),
                outline=darker(colour, 0.45), width=1.5)
    pen.polygon(front, fill=colour, outline=darker(colour, 0.45), width=1.5)


def front_of_cube(pen, left, bottom, size, colour=CARDBOARD):
    """Only the front of the box, to draw again over a ball that sits inside it."""
    top = bottom - size
    pen.polygon([(left, top), (left + size, top), (left + size, bottom), (left, bottom)],
                fill=colour, outline=darker(colour, 0.45), width=1.5)


BALL = "⚽"


def ball(x, y, size=46) -> Piece:
    return icon(BALL, x=x, y=y, size=size)


def box(left=80, bottom=160, size=80, open_top=False, colour=CARDBOARD) -> Piece:
    return drawn(lambda pen: cube(pen, left, bottom, size, open_top, colour))


GLASS = (150, 205, 240)


def glass_box(left, bottom, size) -> list[Piece]:
    """An open box of glass with a ball lying in it, wholly inside and seen through the front."""
    def back(pen):
        cube(pen, left, bottom, size, open_top=True, colour=GLASS)

    def front(canvas: Canvas):
        with canvas.pen(opacity=0.45) as pen:
            front_of_cube(pen, left, bottom, size, colour=GLASS)
        with canvas.pen() as pen:
            top = bottom - size
            pen.polygon([(left, top), (left + size, top), (left + size, bottom), (left, bottom)],
                        outline=darker(GLASS, 0.4), width=2.5)
            pen.line([(left + 10, top + 10), (left + 22, top + 10)], WHITE, 3)
    return [drawn(back), ball(left + size / 2, bottom - 26, 44), front]


def circling_arrow() -> Piece:
    """A dashed path all round the box, with an arrowhead: the ball goes round it."""
    def paint(pen):
        centre, rx, ry = (133, 118), 100, 52
        for start in range(0, 330, 24):
            pen.arc(centre, rx, ry, start, start + 14, (30, 120, 220), 4)
        angle = math.radians(330)
        tail = (centre[0] + rx * math.cos(angle - 0.2), centre[1] + ry * math.sin(angle - 0.2))
        tip = (centre[0] + rx * math.cos(angle + 0.15), centre[1] + ry * math.sin(angle + 0.15))
        arrow_head(pen, tail, tip, (30, 120, 220), head=16, head_width=18)
    return drawn(paint)


def jump_arc(start, end) -> Piece:
    """A dotted curve from where the ball was to where it is."""
    def paint(pen):
        for step in range(1, 9):
            t = step / 9
            x = start[0] + (end[0] - start[0]) * t
            y = start[1] + (end[1] - start[1]) * t - 60 * math.sin(math.pi * t)
            pen.ellipse((x, y), 2.5, 2.5, fill=(30, 120, 220))
    return drawn(paint)


# Every position has a box of its own colour, so that no two cards look alike
# even where the ball sits in much the same place.
RED_BOX, GREEN_BOX, BLUE_BOX = (220, 90, 80), (110, 180, 100), (110, 150, 220)

POSITIONS = {
    "encima": lambda: [box(), ball(120, 57)],
    "debajo": lambda: [ball(123, 141, 40), drawn(lambda pen: cube(pen, 85, 120, 70, colour=BLUE_BOX))],
    "delante": lambda: [box(70, 130, 80, colour=GREEN_BOX), ball(112, 145, 54)],
    # On the floor behind the box, a third of it hidden, peeping out at the side
    # away from where "al lado" puts it.
    "detras": lambda: [ball(92, 120), box(100, 162, 86, colour=RED_BOX)],
    "al lado": lambda: [box(50, 160, 80), ball(185, 137)],
    "dentro": lambda: glass_box(72, 160, 96),
    "fuera": lambda: [box(40, 160, 80, open_top=True), jump_arc((105, 70), (195, 130)),
                      ball(205, 137)],
    "entre": lambda: [box(14, 160, 64), ball(125, 138), box(156, 160, 64)],
    "alrededor": lambda: [box(90, 150, 70), circling_arrow(), ball(46, 112, 36)],
}


def position(name: str) -> list[Piece]:
    return POSITIONS[name]()


# ---- rooms of a house ----

ROOM = {"back": (50, 28, 200, 128)}


def room_surfaces():
    left, top, right, bottom = ROOM["back"]
    return {
        "ceiling": [(0, 0), (250, 0), (right, top), (left, top)],
        "floor": [(0, 180), (250, 180), (right, bottom), (left, bottom)],
        "left": [(0, 0), (left, top), (left, bottom), (0, 180)],
        "right": [(250, 0), (right, top), (right, bottom), (250, 180)],
        "back": [(left, top), (right, top), (right, bottom), (left, bottom)],
    }


def room(wall=WALL, floor=FLOOR, glow=None, glow_colour=GLOW) -> Piece:
    """An empty room seen from its door: ceiling, three walls and a wooden floor.

    glow lights up one surface ("ceiling", "floor", or "walls") in glow_colour.
    """
    colours = {"ceiling": lighter(wall, 0.6), "floor": floor, "left": darker(wall, 0.06),
               "right": darker(wall, 0.1), "back": wall}

    def paint(pen):
        for name, corners in room_surfaces().items():
            pen.polygon(corners, fill=colours[name], outline=darker(wall, 0.25), width=1.5)
        left, top, right, bottom = ROOM["back"]
        for x in range(-40, 300, 28):  # floor boards
            pen.line([(x, 180), (left + (x + 40) * (right - left) / 340, bottom)],
                     darker(floor, 0.15), 1)

    def light_up(pen):
        for name in {"walls": ["left", "back", "right"]}.get(glow, [glow]):
            pen.polygon(room_surfaces()[name], fill=glow_colour)

    def draw(canvas: Canvas):
        with canvas.pen() as pen:
            paint(pen)
        if glow:
            with canvas.pen(opacity=0.6) as pen:
                light_up(pen)
    return draw


def room_with(glow_part: str, colour, tip, tail, *things: Piece) -> list[Piece]:
    """A room with one of its surfaces lit up in a colour of its own, and an arrow to it."""
    return [room(glow=glow_part, glow_colour=colour), window_on_back(), *things, pointer(tip, tail)]


def hanging_lamp() -> Piece:
    def paint(pen):
        pen.line([(125, 2), (125, 40)], (90, 90, 100), 2.5)
        pen.polygon([(105, 56), (145, 56), (134, 38), (116, 38)], fill=(240, 120, 60))
        pen.ellipse((125, 58), 7, 5, fill=(255, 235, 140))
    return drawn(paint)


def window_on_back() -> Piece:
    def paint(pen):
        pen.box(100, 45, 150, 90, fill=(170, 215, 250), outline=WHITE, width=4)
        pen.line([(125, 45), (125, 90)], WHITE, 3)
        pen.line([(100, 67), (150, 67)], WHITE, 3)
    return drawn(paint)


def stairs() -> Piece:
    """A flight of stairs going up to the right, with a banister."""
    def paint(pen):
        steps, run, rise, left, bottom = 6, 26, 22, 40, 168
        for i in range(steps):
            x0, y0 = left + i * run, bottom - (i + 1) * rise
            pen.polygon([(x0, y0), (x0 + run + 14, y0 - 8), (250, y0 - 8), (250, y0), ],
                        fill=lighter(WOOD, 0.35))
            pen.box(x0, y0, 250, y0 + rise, fill=WOOD if i % 2 else darker(WOOD, 0.08),
                    outline=darker(WOOD, 0.35), width=1.5)
        pen.line([(left - 5, bottom - 60), (left + steps * run, bottom - steps * rise - 60)],
                 darker(WOOD, 0.4), 6)
        for i in range(0, steps + 1, 2):
            x = left + i * run
            pen.line([(x, bottom - i * rise - 60), (x, bottom - i * rise)], darker(WOOD, 0.4), 3)
    return drawn(paint)


# ---- shop fronts ----

def shopfront(goods, awning, sign=None) -> list[Piece]:
    """A little shop: a striped awning, a window with its goods, a door, and a sign
    above that shows what it sells (the first of the goods, unless another sign is given)."""
    def paint(pen):
        pen.box(22, 52, 228, 172, fill=(250, 240, 225), outline=(200, 185, 160), width=2)
        pen.box(58, 2, 192, 48, fill=WHITE, outline=awning, width=3, radius=6)
        stripes = 8
        width = 206 / stripes
        for i in range(stripes):
            x = 22 + i * width
            colour = awning if i % 2 == 0 else WHITE
            pen.polygon([(x, 56), (x + width, 56), (x + width, 76), (x, 76)], fill=colour)
            pen.ellipse((x + width / 2, 76), width / 2, 7, fill=colour)
        pen.box(36, 92, 150, 160, fill=(200, 230, 250), outline=darker(awning, 0.2), width=4)
        pen.box(165, 92, 212, 172, fill=darker(awning, 0.15), radius=3)
        pen.ellipse((203, 134), 3, 3, fill=(250, 210, 80))
        floor_shadow(pen, (125, 173), 110, 4)
    window = [icon(symbol, x=x, y=132, size=38) for symbol, x in zip(goods, (58, 93, 128))]
    return [drawn(paint), *window, sign or icon(goods[0], x=125, y=25, size=38, shadow=False)]


# ---- furniture and household things ----

def table(pen, left=45, right=205, top=100, legs_to=165, colour=WOOD):
    floor_shadow(pen, ((left + right) / 2, legs_to), (right - left) / 2)
    for x in (left + 10, right - 18):
        pen.box(x, top, x + 8, legs_to, fill=darker(colour, 0.25))
    pen.polygon([(left + 12, top - 18), (right - 12, top - 18), (right, top), (left, top)],
                fill=lighter(colour, 0.2))
    pen.box(left, top, right, top + 9, fill=colour)


def tablecloth(pen):
    table(pen, top=98)
    cloth = [(45, 78), (205, 78), (216, 100), (220, 130), (30, 130), (34, 100)]
    pen.polygon(cloth, fill=(235, 60, 60))
    for x in range(40, 215, 16):
        pen.line([(x, 80), (x - 4 + (x - 125) * 0.06, 128)], WHITE, 4)
    for y in (88, 104, 120):
        pen.line([(34, y), (216, y)], WHITE + (170,), 4)


def wardrobe(pen):
    floor_shadow(pen, (125, 172), 62)
    pen.box(68, 14, 182, 170, fill=WOOD, outline=darker(WOOD, 0.4), width=2, radius=4)
    pen.box(62, 8, 188, 20, fill=darker(WOOD, 0.15), radius=3)
    pen.box(76, 26, 122, 160, fill=lighter(WOOD, 0.12), outline=darker(WOOD, 0.3), width=2)
    pen.box(128, 26, 174, 160, fill=lighter(WOOD, 0.12), outline=darker(WOOD, 0.3), width=2)
    for x in (116, 134):
        pen.box(x - 2, 82, x + 2, 104, fill=(230, 190, 80), radius=2)


def shelves(pen):
    floor_shadow(pen, (125, 172), 80)
    pen.box(40, 14, 210, 170, fill=darker(WOOD, 0.25), radius=3)
    pen.box(48, 20, 202, 164, fill=lighter(WOOD, 0.45))
    for y in (62, 112, 162):
        pen.box(44, y, 206, y + 7, fill=WOOD)


def desk(pen):
    floor_shadow(pen, (125, 168), 88)
    pen.box(38, 92, 212, 102, fill=WOOD, radius=2)
    pen.box(44, 102, 54, 168, fill=darker(WOOD, 0.25))
    pen.box(150, 102, 206, 168, fill=darker(WOOD, 0.1), outline=darker(WOOD, 0.35), width=2)
    for y in (122, 148):
        pen.line([(150, y), (206, y)], darker(WOOD, 0.35), 2)
        pen.box(172, y - 12, 184, y - 8, fill=(230, 190, 80), radius=2)


def crib(pen):
    blue = (120, 170, 230)
    floor_shadow(pen, (125, 170), 92)
    pen.box(40, 104, 210, 150, fill=(250, 250, 255))
    for x in range(48, 210, 16):
        pen.line([(x, 70), (x, 150)], blue, 5)
    pen.box(34, 62, 216, 72, fill=blue, radius=4)
    pen.box(34, 148, 216, 158, fill=blue, radius=4)
    for x in (34, 210):
        pen.box(x, 58, x + 6, 170, fill=darker(blue, 0.2), radius=2)


def fence(pen):
    white = (250, 250, 250)
    pen.box(0, 150, 250, 180, fill=(120, 190, 90))
    for y in (78, 128):
        pen.box(10, y, 240, y + 10, fill=darker(white, 0.08), outline=(170, 160, 150), width=1)
    for x in range(14, 236, 26):
        pen.polygon([(x, 58), (x + 9, 44), (x + 18, 58), (x + 18, 160), (x, 160)],
                    fill=white, outline=(170, 160, 150), width=1.5)


def pool(pen):
    water = (70, 170, 230)
    pen.box(20, 40, 230, 165, fill=(235, 235, 240), radius=10)
    pen.box(32, 52, 218, 153, fill=water, radius=6)
    for y in (70, 95, 120, 140):
        for x in range(45, 210, 34):
            pen.arc((x + (y % 2) * 14, y), 10, 4, 200, 340, lighter(water, 0.5), 2)
    for x in (188, 204):
        pen.line([(x, 30), (x, 80)], (180, 180, 190), 4)
    for y in (58, 72):
        pen.line([(188, y), (204, y)], (180, 180, 190), 3)


def garage(pen):
    brick, roof = (230, 140, 100), (200, 70, 60)
    floor_shadow(pen, (125, 170), 100)
    pen.polygon([(14, 62), (125, 12), (236, 62)], fill=roof)
    pen.box(28, 60, 222, 168, fill=brick)
    pen.box(52, 78, 198, 168, fill=(60, 60, 70))
    pen.box(52, 78, 198, 104, fill=(200, 205, 215))
    for y in (84, 92, 100):
        pen.line([(52, y), (198, y)], (160, 165, 180), 2)


def blackboard(pen):
    floor_shadow(pen, (125, 168), 100)
    pen.box(18, 22, 232, 150, fill=(150, 100, 60), radius=6)
    pen.box(28, 32, 222, 140, fill=(40, 90, 60))
    chalk = (240, 240, 230)
    pen.text((84, 70), "2+3=5", 30, chalk)
    pen.line([(150, 106), (170, 86), (190, 106), (150, 106)], chalk, 2.5)   # a drawn house
    pen.box(156, 106, 184, 126, outline=chalk, width=2.5)
    pen.line([(40, 118), (70, 110), (100, 120), (125, 112)], chalk, 2.5)
    pen.box(60, 148, 190, 154, fill=(130, 85, 50))
    pen.box(90, 143, 106, 148, fill=WHITE, radius=1)


def eraser(pen):
    """The school eraser of two colours, lying aslant, with crumbs of rubbing."""
    pink, blue = (245, 140, 160), (70, 120, 210)
    corners = [(40, 110), (150, 55), (210, 100), (100, 155)]
    middle = [(95, 82.5), (180, 77.5)]
    floor_shadow(pen, (128, 152), 80, 8)
    pen.polygon([corners[0], middle[0], (155, 128.75), corners[3]], fill=pink,
                outline=darker(pink, 0.3), width=2)
    pen.polygon([middle[0], corners[1], corners[2], (155, 128.75)], fill=blue,
                outline=darker(blue, 0.3), width=2)
    pen.polygon([(40, 110), (100, 155), (100, 165), (40, 120)], fill=darker(pink, 0.15))
    pen.polygon([(100, 155), (210, 100), (210, 110), (100, 165)], fill=darker(blue, 0.2))
    for x, y in ((200, 150), (212, 158), (190, 162), (222, 146)):
        pen.ellipse((x, y), 3, 2, fill=(200, 170, 170))


def passport(pen):
    cover = (120, 20, 40)
    gold = (230, 190, 90)
    floor_shadow(pen, (128, 166), 62)
    pen.box(78, 18, 178, 162, fill=darker(cover, 0.25), radius=8)
    pen.box(72, 14, 172, 158, fill=cover, radius=8)
    pen.ellipse((122, 80), 26, 26, outline=gold, width=3)
    pen.ellipse((122, 80), 12, 26, outline=gold, width=2)
    pen.line([(96, 80), (148, 80)], gold, 2)
    pen.line([(100, 66), (144, 66)], gold, 1.5)
    pen.line([(100, 94), (144, 94)], gold, 1.5)
    pen.box(100, 124, 144, 134, outline=gold, width=2, radius=2)   # the chip
    pen.box(92, 36, 152, 42, fill=gold, radius=2)


def harp(pen):
    """A harp: a pillar, a curved neck on top, a slanting sound box, strings between."""
    gold, box, string = (205, 150, 60), (170, 105, 50), (250, 240, 210)
    floor_shadow(pen, (120, 170), 60)

    def neck_y(x):
        return 38 - 14 * math.sin(math.pi * (x - 70) / 120)

    def box_y(x):
        return 166 - (x - 78) * 120 / 112
    for x in range(86, 186, 9):
        pen.line([(x, neck_y(x)), (x, box_y(x))], string, 1.5)
    pen.line([(78, 166), (190, 46)], box, 14)
    pen.line([(x, neck_y(x)) for x in range(70, 196, 6)], gold, 9)
    pen.line([(70, 36), (70, 168)], gold, 10)
    pen.ellipse((70, 30), 8, 8, fill=gold)
    pen.box(58, 164, 100, 172, fill=darker(gold, 0.2), radius=3)


def triangle_instrument(pen):
    steel, string = (160, 165, 178), (120, 120, 130)
    pen.line([(115, 6), (115, 34)], string, 2)
    pen.line([(66, 126), (115, 34), (170, 140), (80, 140)], steel, 8)   # open at one corner
    pen.line([(200, 50), (150, 118)], (120, 85, 60), 5)                 # the beater
    for radius in (14, 24):
        pen.arc((188, 140), radius, radius, 200, 300, (30, 120, 220), 3)


def napkin(pen):
    """A cloth napkin folded into a triangle, with a stitched hem."""
    cloth = (120, 180, 235)
    corners = [(32, 150), (218, 150), (125, 38)]
    floor_shadow(pen, (125, 152), 96)
    pen.polygon(corners, fill=cloth, outline=darker(cloth, 0.3), width=2)
    pen.polygon([(125, 38), (218, 150), (150, 150)], fill=darker(cloth, 0.12))
    hem = [(48, 142), (202, 142), (125, 54), (48, 142)]
    for (x0, y0), (x1, y1) in zip(hem, hem[1:]):
        steps = int(math.hypot(x1 - x0, y1 - y0) // 9)
        for i in range(0, steps, 2):
            a, b = i / steps, (i + 1) / steps
            pen.line([(x0 + (x1 - x0) * a, y0 + (y1 - y0) * a),
                      (x0 + (x1 - x0) * b, y0 + (y1 - y0) * b)], WHITE, 2)


def tie(pen):
    blue, stripe = (40, 80, 170), (230, 190, 60)
    knot = [(110, 20), (140, 20), (134, 44), (116, 44)]
    blade = [(116, 44), (134, 44), (152, 140), (125, 168), (98, 140)]
    floor_shadow(pen, (128, 170), 30)
    pen.polygon(blade, fill=blue, outline=darker(blue, 0.3), width=2)
    for y in range(60, 160, 20):
        pen.line([(100, y + 10), (150, y - 10)], stripe, 4)
    pen.polygon(blade, outline=darker(blue, 0.3), width=2)
    pen.polygon(knot, fill=darker(blue, 0.15), outline=darker(blue, 0.35), width=2)


def steering_wheel(pen, centre=(125, 90), radius=78):
    rim, hub = (50, 50, 60), (90, 90, 100)
    ring = radius * 0.2
    pen.ellipse((centre[0] + 3, centre[1] + 4), radius, radius, outline=SHADE, width=ring)
    pen.ellipse(centre, radius, radius, outline=rim, width=ring)
    for angle in (180, 0, 90):
        a = math.radians(angle)
        pen.line([centre, (centre[0] + radius * 0.92 * math.cos(a),
                           centre[1] + radius * 0.92 * math.sin(a))], hub, radius * 0.18)
    pen.ellipse(centre, radius * 0.3, radius * 0.3, fill=hub)
    pen.ellipse(centre, radius * 0.13, radius * 0.13, fill=(200, 40, 40))


def number_plate(pen):
    """A Spanish number plate: the blue band with the stars and E, four digits, three letters."""
    blue = (0, 60, 160)
    pen.box(16, 56, 238, 126, fill=SHADE, radius=8)
    pen.box(12, 52, 234, 122, fill=WHITE, outline=INK, width=3, radius=8)
    pen.box(14, 54, 48, 120, fill=blue, radius=6)
    pen.box(34, 54, 48, 120, fill=blue)
    for i in range(12):
        a = 2 * math.pi * i / 12
        pen.ellipse((31 + 10 * math.cos(a), 74 + 10 * math.sin(a)), 1.6, 1.6, fill=(255, 210, 0))
    pen.text((31, 104), "E", 18, WHITE, font="sans")
    pen.text((141, 88), "1234 BCD", 31, INK, font="sans")


def headlight_glow(pen, centres):
    """The light of a car's headlamps: soft yellow halos round them."""
    for x, y in centres:
        for radius, alpha in ((30, 60), (20, 90), (11, 160)):
            pen.ellipse((x, y), radius, radius * 0.8, fill=(255, 225, 80, alpha))


def fridge(pen):
    body, inside = (235, 240, 245), (220, 240, 255)
    floor_shadow(pen, (120, 172), 66)
    pen.box(70, 8, 170, 172, fill=body, outline=(170, 180, 190), width=2, radius=8)
    pen.box(78, 16, 162, 164, fill=inside, radius=4)
    for y in (62, 108):
        pen.box(78, y, 162, y + 4, fill=(180, 200, 215))
    pen.line([(78, 50), (162, 50)], (180, 200, 215), 2)
    door = [(170, 10), (214, 26), (214, 160), (170, 172)]
    pen.polygon(door, fill=darker(body, 0.04), outline=(170, 180, 190), width=2)
    pen.box(200, 60, 206, 100, fill=(170, 180, 190), radius=3)


def oven(pen):
    body = (70, 72, 80)
    floor_shadow(pen, (125, 172), 90)
    pen.box(40, 20, 210, 170, fill=(225, 228, 232), outline=(150, 150, 160), width=2, radius=8)
    pen.box(40, 20, 210, 48, fill=(200, 204, 210), radius=8)
    for x in (70, 100, 150, 180):
        pen.ellipse((x, 34), 8, 8, fill=body)
    pen.box(56, 66, 194, 72, fill=(150, 150, 160), radius=3)
    pen.box(58, 82, 192, 158, fill=(40, 30, 30), radius=8)
    pen.box(66, 90, 184, 150, fill=(255, 150, 50, 90), radius=6)


def microwave(pen):
    floor_shadow(pen, (125, 150), 100)
    pen.box(24, 40, 226, 148, fill=(235, 236, 240), outline=(150, 150, 160), width=2, radius=8)
    pen.box(36, 52, 168, 136, fill=(50, 50, 60), radius=6)
    pen.box(44, 60, 160, 128, fill=(255, 220, 120, 80), radius=4)
    pen.box(178, 52, 214, 74, fill=(40, 60, 50), radius=3)
    for row in range(3):
        for col in range(3):
            pen.box(180 + col * 12, 82 + row * 12, 188 + col * 12, 90 + row * 12,
                    fill=(190, 190, 200), radius=2)
    pen.box(184, 122, 208, 132, fill=(90, 180, 90), radius=3)


def stick(start, end, colour=WHITE, width=3) -> Piece:
    """A plain stick: the conductor's baton."""
    return drawn(lambda pen: pen.line([start, end], colour, width))


# ---- at table, in the garden, on the road ----

def plate(pen, centre=(125, 95), rx=100, ry=68):
    """A plain white plate seen a little from above."""
    rim = (120, 160, 220)
    floor_shadow(pen, (centre[0], centre[1] + ry - 4), rx * 0.85, 8)
    pen.ellipse(centre, rx, ry, fill=(250, 250, 252), outline=(200, 205, 215), width=2)
    pen.ellipse(centre, rx - 8, ry - 6, outline=rim, width=3)
    pen.ellipse((centre[0], centre[1] + 4), rx * 0.62, ry * 0.6, fill=(238, 240, 246))


def glass(pen, liquid=(150, 205, 245), level=0.75, cream=None, straw=None, left=88, right=162,
          top=30, bottom=165):
    """A tall glass seen from the side, filled to `level` with a liquid."""
    taper = 8
    outline = [(left, top), (right, top), (right - taper, bottom), (left + taper, bottom)]
    surface = bottom - (bottom - top) * level
    inset = taper * (surface - top) / (bottom - top)
    # One layer does not blend what is drawn on it: the see-through glass goes first,
    # what is in it over that, and the rim and the gleam last.
    floor_shadow(pen, ((left + right) / 2, bottom + 2), (right - left) / 2)
    pen.polygon(outline, fill=(225, 238, 250))
    if straw:
        pen.line([(right - 22, surface + 20), (right + 14, top - 22)], straw, 6)
    pen.polygon([(left + inset + 3, surface), (right - inset - 3, surface),
                 (right - taper - 3, bottom - 4), (left + taper + 3, bottom - 4)], fill=liquid)
    if cream:
        for x in range(int(left + 14), int(right - 8), 16):
            pen.ellipse((x, surface - 4), 12, 9, fill=cream)
    pen.polygon(outline, outline=(150, 175, 200), width=2.5)
    pen.line([(left + 10, top + 10), (left + 16, bottom - 14)], (255, 255, 255), 4)


def table_lamp(pen):
    shade, glow = (250, 190, 70), (255, 235, 140, 90)
    floor_shadow(pen, (125, 168), 48)
    pen.ellipse((125, 100), 80, 60, fill=glow)
    pen.box(95, 158, 155, 168, fill=(110, 90, 80), radius=4)
    pen.line([(125, 160), (125, 90)], (110, 90, 80), 6)
    pen.polygon([(88, 96), (162, 96), (145, 30), (105, 30)], fill=shade,
                outline=darker(shade, 0.25), width=2)


def watering_can(pen):
    """A green watering can pouring to the left."""
    body = (70, 170, 90)
    pen.polygon([(150, 70), (215, 70), (210, 135), (155, 135)], fill=body,
                outline=darker(body, 0.3), width=2)
    pen.polygon([(155, 110), (100, 62), (96, 70), (152, 124)], fill=body)
    pen.polygon([(102, 56), (88, 78), (96, 82), (110, 60)], fill=darker(body, 0.2))
    pen.arc((183, 70), 26, 28, 180, 360, darker(body, 0.25), 7)


def grass(pen):
    """A thick tuft of grass."""
    greens = [(60, 150, 60), (90, 180, 70), (50, 130, 50)]
    floor_shadow(pen, (125, 162), 100, 8)
    for i in range(34):
        x = 30 + i * 5.6
        lean = ((i * 7) % 11 - 5) * 3
        height = 80 + (i * 13) % 50
        pen.polygon([(x - 5, 162), (x + 5, 162), (x + lean, 162 - height)], fill=greens[i % 3])


def hills(pen):
    """Green countryside: two rolling hills and a path."""
    pen.ellipse((70, 190), 150, 90, fill=(120, 190, 80))
    pen.ellipse((210, 200), 130, 100, fill=(90, 165, 70))
    pen.polygon([(140, 180), (170, 180), (150, 120), (146, 120)], fill=(220, 190, 130))


def kitchen_counter(pen):
    wood, top = (225, 225, 230), (150, 150, 160)
    pen.box(56, 104, 196, 150, fill=wood, outline=(170, 170, 180), width=2)
    pen.box(52, 98, 200, 106, fill=top, radius=2)
    for x in (56, 103, 150):
        pen.box(x + 4, 110, x + 42, 146, outline=(180, 180, 190), width=2, radius=2)
        pen.box(x + 18, 114, x + 28, 117, fill=(150, 150, 160), radius=1)


def road(pen):
    """Two lanes of a road, side on, for cars to stand on."""
    pen.box(0, 70, 250, 172, fill=(120, 124, 132))
    for x in range(8, 250, 40):
        pen.box(x, 118, x + 22, 122, fill=(250, 250, 250))


def green_cross(pen, centre=(125, 25), arm=7):
    """The green cross that every chemist's shop in Spain hangs out."""
    x, y = centre
    green = (30, 170, 80)
    pen.box(x - arm, y - 3 * arm, x + arm, y + 3 * arm, fill=green, radius=2)
    pen.box(x - 3 * arm, y - arm, x + 3 * arm, y + arm, fill=green, radius=2)


def euro_badge(pen, centre, radius=15):
    pen.ellipse(centre, radius, radius, fill=(245, 200, 60), outline=(200, 150, 30), width=2)
    pen.text(centre, "€", radius * 1.4, (120, 80, 10), font="sans")


def speed_lines(pen, x, y):
    """Three streaks behind something that runs fast to the left."""
    for offset, length in ((-16, 34), (0, 46), (16, 34)):
        pen.line([(x, y + offset), (x + length, y + offset)], (150, 160, 180), 4)


def jump_marks(pen):
    """The shadow left on the ground by someone in the air, and the streaks of the jump."""
    floor_shadow(pen, (125, 170), 30, 7)
    for x in (105, 125, 145):
        pen.line([(x, 138), (x, 156)], (150, 160, 180), 4)
