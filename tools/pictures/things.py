"""Drawn things the emoji do not show as a learner in Spain knows them: a chimney
with its smoke, a necklace, a drum kit's cymbals, a daisy, a barrel.

Each is a paint(pen) function for `scenes.drawn`, in the pixels of the picture.
"""

import math

from .compose import WHITE
from .signs import INK, darker, lighter
from .scenes import floor_shadow

TERRACOTTA = (200, 95, 60)
BRICK = (170, 70, 50)


def chimney(pen):
    """A brick chimney on a tiled roof, smoke curling out of it."""
    pen.polygon([(0, 180), (0, 120), (250, 60), (250, 180)], fill=TERRACOTTA)
    for i in range(1, 8):
        y = 120 - i * 8.5
        pen.line([(0, 120 + i * 9), (250, 60 + i * 9)], darker(TERRACOTTA, 0.2), 2)
    for x in range(10, 250, 22):
        top = 120 - x * 60 / 250
        pen.line([(x, top), (x, 180)], darker(TERRACOTTA, 0.15), 1.5)
    left, right, top = 110, 160, 42
    base = 120 - right * 60 / 250 + 8
    pen.box(left, top, right, base + 10, fill=BRICK)
    for row, y in enumerate(range(top + 8, int(base + 10), 10)):
        pen.line([(left, y), (right, y)], lighter(BRICK, 0.35), 1.5)
        for x in range(left + (12 if row % 2 else 0), right, 24):
            pen.line([(x, y - 10), (x, y)], lighter(BRICK, 0.35), 1.5)
    pen.box(left - 6, top - 8, right + 6, top + 4, fill=darker(BRICK, 0.25), radius=2)
    for i, (dx, r) in enumerate(((0, 12), (12, 15), (28, 18), (50, 20))):
        pen.ellipse((135 + dx, top - 20 - i * 13), r, r * 0.8, fill=(190, 190, 200, 220))

SKIN, HAIR, SHIRT = (245, 195, 150), (120, 80, 50), (70, 140, 220)
GREYED = (215, 212, 206)


def neck(pen):
    """Head and shoulders, greyed, with the neck between them in colour and ringed."""
    grey_dark = darker(GREYED, 0.12)
    pen.ellipse((125, 175), 100, 45, fill=GREYED)                       # the shoulders
    pen.box(104, 84, 146, 140, fill=SKIN, radius=8)                     # the neck
    pen.ellipse((125, 138), 26, 8, fill=darker(SKIN, 0.15))
    pen.ellipse((125, 58), 46, 52, fill=GREYED)                         # the head
    pen.ellipse((125, 30), 48, 30, fill=grey_dark)                      # its hair
    for x in (108, 142):
        pen.ellipse((x, 62), 5, 6, fill=darker(GREYED, 0.4))
    pen.arc((125, 82), 14, 8, 20, 160, darker(GREYED, 0.4), 3)
    pen.ellipse((125, 112), 40, 24, outline=(255, 140, 0), width=4)


def rose(pen):
    """An open rose seen from the front, its petals curling round, on a thorny stem."""
    red, green = (205, 30, 50), (60, 140, 60)
    pen.line([(125, 90), (118, 175)], green, 7)
    for y, side in ((128, 1), (150, -1)):
        pen.polygon([(121, y), (121 + side * 10, y - 4), (121, y - 6)], fill=darker(green, 0.2))
    pen.ellipse((95, 140), 22, 10, fill=green)
    pen.ellipse((150, 118), 22, 10, fill=green)
    pen.ellipse((125, 62), 52, 48, fill=red)
    for radius, start in ((44, 200), (34, 20), (25, 230), (16, 60), (8, 250)):
        pen.arc((125 + (radius % 7) - 3, 62), radius, radius * 0.9, start, start + 250,
                darker(red, 0.35), 4)


def daisy(pen):
    """A daisy: many thin white petals round a yellow heart."""
    centre = (125, 74)
    pen.line([(125, 100), (125, 176)], (70, 150, 60), 6)
    pen.ellipse((104, 150), 20, 8, fill=(70, 150, 60))
    for i in range(22):
        a = 2 * math.pi * i / 22
        tip = (centre[0] + 64 * math.cos(a), centre[1] + 56 * math.sin(a))
        pen.line([centre, tip], (200, 200, 205), 13)
        pen.line([centre, tip], WHITE, 10)
    pen.ellipse(centre, 22, 21, fill=(250, 190, 20), outline=(230, 150, 10), width=2)


def necklace(pen):
    """A string of pearls hanging in a loop, a blue stone at the bottom."""
    for i in range(27):
        a = math.pi * (0.05 + 0.9 * i / 26)
        x, y = 125 + 92 * math.cos(a), 20 + 118 * math.sin(a)
        pen.ellipse((x + 1, y + 2), 8, 8, fill=(0, 0, 0, 40))
        pen.ellipse((x, y), 8, 8, fill=(248, 244, 236), outline=(200, 195, 185), width=1)
        pen.ellipse((x - 2.5, y - 2.5), 2.5, 2.5, fill=WHITE)
    pen.polygon([(125, 142), (140, 158), (125, 178), (110, 158)], fill=(40, 110, 220),
                outline=(20, 70, 160), width=2)


def cymbals(pen):
    """The two cymbals of a drum kit on their stands."""
    gold = (230, 185, 60)
    for x, y in ((38, 52), (212, 40)):
        pen.line([(x, y), (x, 168)], (120, 120, 130), 4)
        pen.line([(x - 16, 168), (x, 150), (x + 16, 168)], (120, 120, 130), 3)
        pen.ellipse((x, y), 34, 8, fill=gold, outline=darker(gold, 0.3), width=2)
        pen.ellipse((x, y - 3), 5, 3, fill=darker(gold, 0.3))


def coffee_beans(pen):
    for x, y, turn in ((178, 142, 20), (210, 150, -30), (196, 120, 60)):
        a = math.radians(turn)
        pen.ellipse((x, y), 12, 12, fill=(100, 60, 30))
        pen.line([(x - 9 * math.sin(a), y - 9 * math.cos(a)),
                  (x + 9 * math.sin(a), y + 9 * math.cos(a))], (60, 35, 15), 3)


def hoop(pen):
    """A basketball hoop: backboard, ring and net."""
    pen.line([(200, 60), (200, 176)], (120, 120, 130), 8)
    pen.box(130, 10, 240, 80, fill=WHITE, outline=(120, 120, 130), width=4, radius=4)
    pen.box(165, 38, 205, 70, outline=(220, 60, 40), width=3)
    for i in range(6):
        x = 150 + i * 12
        pen.line([(x, 80), (160 + i * 8, 120)], (230, 230, 235), 2.5)
    pen.line([(156, 100), (204, 100)], (230, 230, 235), 2)
    pen.ellipse((185, 80), 36, 8, outline=(230, 90, 30), width=5)


def pool_lanes(pen):
    """A swimming pool with lane ropes."""
    water = (60, 160, 230)
    pen.box(0, 60, 250, 180, fill=water)
    for y in (90, 130, 170):
        for x in range(0, 260, 12):
            pen.ellipse((x, y), 5, 4, fill=(230, 60, 60) if (x // 12) % 2 else WHITE)
