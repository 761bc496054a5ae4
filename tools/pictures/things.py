"""Drawn things the emoji do not show as a learner in Spain knows them: a chimney
with its smoke, a necklace, a drum kit's cymbals, a daisy, a barrel.

Each is a paint(pen) function for `scenes.drawn`, in the pixels of the picture.
"""

import math

from .compose import WHITE, icon
from .signs import darker, lighter
from .scenes import drawn, floor_shadow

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
    pen.ellipse((125, 62), 44, 48, fill=GREYED)                         # the head
    pen.ellipse((125, 36), 46, 26, fill=grey_dark)                      # its hair
    for x in (108, 142):
        pen.ellipse((x, 66), 5, 6, fill=darker(GREYED, 0.4))
    pen.arc((125, 84), 14, 8, 20, 160, darker(GREYED, 0.4), 3)
    pen.ellipse((125, 112), 40, 24, outline=(255, 140, 0), width=4)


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
        x, y = 125 + 92 * math.cos(a), 14 + 110 * math.sin(a)
        pen.ellipse((x + 1, y + 2), 8, 8, fill=(0, 0, 0, 40))
        pen.ellipse((x, y), 8, 8, fill=(248, 244, 236), outline=(200, 195, 185), width=1)
        pen.ellipse((x - 2.5, y - 2.5), 2.5, 2.5, fill=WHITE)
    pen.polygon([(125, 128), (140, 144), (125, 164), (110, 144)], fill=(40, 110, 220),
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


def pool_water(pen):
    """A swimming pool's water, seen from its edge."""
    pen.box(0, 60, 250, 180, fill=(60, 160, 230))


def lane_ropes(pen):
    """The floats of the lane ropes across the pool, drawn over whoever swims in it."""
    for y in (76, 152):
        for x in range(0, 260, 12):
            pen.ellipse((x, y), 5, 4, fill=(230, 60, 60) if (x // 12) % 2 else WHITE)


# ---- food and drink ----

LEMON = (250, 215, 40)


def lemon_slice(pen):
    centre, radius = (196, 128), 34
    pen.ellipse((centre[0] + 2, centre[1] + 4), radius, radius, fill=(0, 0, 0, 40))
    pen.ellipse(centre, radius, radius, fill=LEMON)
    pen.ellipse(centre, radius - 5, radius - 5, fill=(255, 250, 215))
    for i in range(8):
        a0, a1 = 2 * math.pi * i / 8 + 0.08, 2 * math.pi * (i + 1) / 8 - 0.08
        pen.polygon([(centre[0] + 3 * math.cos((a0 + a1) / 2), centre[1] + 3 * math.sin((a0 + a1) / 2)),
                     (centre[0] + 26 * math.cos(a0), centre[1] + 26 * math.sin(a0)),
                     (centre[0] + 26 * math.cos(a1), centre[1] + 26 * math.sin(a1))],
                    fill=(252, 225, 80))


def pumpkin(pen):
    """A plain round pumpkin with its ribs and stalk: a vegetable, not a lantern."""
    orange = (240, 135, 30)
    floor_shadow(pen, (125, 166), 90, 8)
    for dx, rx, shade in ((-52, 44, 0.12), (52, 44, 0.12), (-26, 44, 0.0), (26, 44, 0.0), (0, 40, 0.05)):
        pen.ellipse((125 + dx, 104), rx, 62, fill=darker(orange, shade),
                    outline=darker(orange, 0.25), width=2)
    pen.polygon([(118, 48), (132, 48), (140, 18), (128, 16)], fill=(90, 120, 50))
    pen.ellipse((150, 40), 18, 8, fill=(80, 150, 60))


def sweet_potato_half(pen):
    """A sweet potato cut across: purple-red skin round orange flesh."""
    centre = (192, 128)
    pen.ellipse((centre[0] + 2, centre[1] + 4), 40, 30, fill=(0, 0, 0, 40))
    pen.ellipse(centre, 40, 30, fill=(150, 50, 80))
    pen.ellipse(centre, 34, 25, fill=(250, 140, 40))
    pen.ellipse((centre[0] - 8, centre[1] - 6), 12, 7, fill=(255, 175, 90))


def grill_marks(pen):
    for x in (95, 120, 145, 170):
        pen.line([(x - 8, 70), (x - 22, 112)], (110, 60, 25, 200), 4)


def chocolate_and_churros(pen):
    """A red mug of thick hot chocolate running over its rim, and ridged, sugared
    churros on the plate beside it."""
    mug, choc, dough = (205, 55, 50), (95, 50, 28), (220, 155, 75)
    pen.ellipse((125, 152), 108, 20, fill=(232, 232, 238))
    pen.arc((148, 100), 22, 26, 270, 90, mug, 11)
    pen.box(50, 58, 150, 150, fill=mug, radius=16)
    pen.ellipse((100, 60), 50, 12, fill=choc)
    pen.line([(72, 62), (72, 84)], choc, 9)                # a drip running down the front
    pen.ellipse((72, 86), 6, 7, fill=choc)
    for i, (y, bend) in enumerate(((148, 0), (132, 6), (116, -4))):
        start, end = (152 + i * 4, y + 8), (236 - i * 6, y - 34)
        middle = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2 + bend)
        pen.line([start, middle, end], darker(dough, 0.25), 16)
        pen.line([start, middle, end], dough, 11)
        for k in range(1, 9):                             # the ridges and the sugar
            t = k / 9
            x = start[0] + (end[0] - start[0]) * t
            yy = start[1] + (end[1] - start[1]) * t + bend * math.sin(math.pi * t)
            pen.line([(x - 2, yy - 5), (x + 2, yy + 5)], darker(dough, 0.3), 1.5)
            pen.ellipse((x + 3, yy - 2), 1.3, 1.3, fill=WHITE)


def bocadillo(pen):
    """A bocadillo: a crusty barra cut along and filled with ham, cheese and lettuce."""
    crust, crumb = (205, 140, 60), (245, 215, 160)
    floor_shadow(pen, (125, 150), 110, 8)
    pen.box(16, 98, 234, 146, fill=crust, radius=24)
    pen.box(22, 84, 228, 100, fill=(110, 180, 60), radius=8)          # lettuce
    pen.box(18, 78, 232, 92, fill=(240, 150, 160), radius=8)           # ham
    pen.box(24, 72, 226, 82, fill=(250, 210, 70), radius=5)            # cheese
    pen.polygon([(16, 76), (30, 40), (220, 40), (234, 76)], fill=crust)
    pen.box(16, 38, 234, 78, fill=crust, radius=22)
    for x in range(50, 220, 40):
        pen.line([(x, 56), (x + 22, 46)], crumb, 5)


def barrel(pen):
    """A wooden barrel of staves bound by iron hoops, bulging in the middle."""
    wood, iron = (170, 110, 60), (80, 80, 90)
    top, bottom, middle, end_half, belly_half = 22, 166, 94, 50, 68

    def half_width(y):
        t = (y - middle) / (bottom - middle)
        return belly_half - (belly_half - end_half) * t * t

    ys = range(top, bottom + 1, 4)
    floor_shadow(pen, (125, bottom), 62, 8)
    pen.polygon([(125 - half_width(y), y) for y in ys] + [(125 + half_width(y), y) for y in reversed(ys)],
                fill=wood)
    for k in (-0.66, -0.33, 0, 0.33, 0.66):
        pen.line([(125 + k * half_width(y), y) for y in ys], darker(wood, 0.3), 2)
    for y in (44, 144):
        pen.line([(125 - half_width(y), y), (125 + half_width(y), y)], iron, 7)
    pen.ellipse((125, top), end_half, 9, fill=lighter(wood, 0.25), outline=darker(wood, 0.4), width=2)


def paella_pan(pen):
    """A wide paella pan of saffron rice with its two handles."""
    iron, rice = (60, 60, 70), (245, 195, 60)
    floor_shadow(pen, (125, 150), 110, 8)
    for x in (24, 226):
        pen.ellipse((x, 96), 11, 8, outline=iron, width=5)
    pen.ellipse((125, 96), 100, 60, fill=iron)
    pen.ellipse((125, 94), 90, 52, fill=rice)
    for i in range(140):   # grains of rice, spread by a fixed rule
        a, r = i * 2.4, 82 * math.sqrt((i + 0.5) / 140)
        x, y = 125 + r * math.cos(a), 94 + r * 0.55 * math.sin(a)
        pen.ellipse((x, y), 2.4, 1.4, fill=(250, 220, 120))
    for i in range(14):     # peas and red pepper
        a, r = i * 1.9 + 0.5, 74 * math.sqrt((i + 0.5) / 14)
        x, y = 125 + r * math.cos(a), 94 + r * 0.55 * math.sin(a)
        if i % 2:
            pen.ellipse((x, y), 4, 4, fill=(90, 170, 50))
        else:
            pen.line([(x - 7, y), (x + 7, y - 3)], (220, 40, 40), 5)


def paella_toppings() -> list:
    """Prawns, mussels and lemon on top of the rice."""
    return [icon("🦐", x=x, y=y, size=40, angle=angle) for x, y, angle in
            ((80, 80, 20), (160, 76, -30), (120, 118, 60))] + \
           [icon("🦪", x=x, y=y, size=30) for x, y in ((70, 112), (182, 110))] + \
           [icon("🍋", x=125, y=62, size=30)]


def napkin_with_fork(pen):
    """A checked cloth napkin folded in a square, a fork laid on it; blue, unlike the
    red tablecloth of the same table."""
    check, steel = (50, 110, 210), (150, 155, 165)
    corners = [(40, 40), (190, 28), (206, 150), (56, 164)]
    pen.polygon([(x + 3, y + 4) for x, y in corners], fill=(0, 0, 0, 40))
    pen.polygon(corners, fill=WHITE)
    for i in range(1, 10, 2):                         # the checks: red stripes both ways
        a, b = i / 10, (i + 1) / 10
        def at(u, v):
            top = (corners[0][0] + (corners[1][0] - corners[0][0]) * u, corners[0][1] + (corners[1][1] - corners[0][1]) * u)
            bottom = (corners[3][0] + (corners[2][0] - corners[3][0]) * u, corners[3][1] + (corners[2][1] - corners[3][1]) * u)
            return top[0] + (bottom[0] - top[0]) * v, top[1] + (bottom[1] - top[1]) * v
        pen.polygon([at(a, 0), at(b, 0), at(b, 1), at(a, 1)], fill=check + (140,))
        pen.polygon([at(0, a), at(1, a), at(1, b), at(0, b)], fill=check + (140,))
    pen.polygon([(190, 28), (206, 150), (150, 100)], fill=(220, 228, 240))    # a folded corner
    pen.line([(90, 150), (150, 52)], steel, 7)
    for dx in (-9, -3, 3, 9):
        pen.line([(150 + dx * 0.85, 52 + dx * 0.5), (166 + dx * 0.85, 26 + dx * 0.5)], steel, 3)


# ---- faces and small animals ----

def moustache(pen):
    """A thick brown moustache on a greyed face, ringed."""
    brown = (100, 60, 30)
    for side in (-1, 1):
        pen.polygon([(125, 116), (125 + side * 20, 108), (125 + side * 42, 116),
                     (125 + side * 50, 108), (125 + side * 44, 126), (125 + side * 20, 126)],
                    fill=brown)
    pen.ellipse((125, 118), 62, 24, outline=(255, 140, 0), width=4)


def wheel(pen):
    """A hamster's running wheel."""
    steel, stand = (120, 170, 220), (150, 150, 160)
    pen.line([(125, 90), (80, 172)], stand, 6)
    pen.line([(125, 90), (170, 172)], stand, 6)
    pen.ellipse((125, 90), 80, 80, outline=steel, width=6)
    pen.ellipse((125, 90), 70, 70, outline=lighter(steel, 0.4), width=2)
    for i in range(24):
        a = 2 * math.pi * i / 24
        pen.line([(125 + 70 * math.cos(a), 90 + 70 * math.sin(a)),
                  (125 + 80 * math.cos(a), 90 + 80 * math.sin(a))], steel, 2)
    pen.ellipse((125, 90), 6, 6, fill=stand)


# ---- people at work: a face, the clothes of the job, its hat ----

# A worker's bust, like the emoji ones beside it: the face, and under it the
# shoulders as a rounded block whose foot stays inside the picture.
FACE_Y, FACE_SIZE = 74, 92
SHOULDERS = (114, 174, 70, 36)   # top, foot, half the width, how far the shoulders curve down


def person(face, clothes, x=95, hat=None, pattern=None, rise=0, arm_to=None) -> list:
    """A worker from the chest up: shoulders in the clothes of the job (with a
    pattern: "stripes", "camo" or an apron's colour), the face, and a hat drawn on it.

    rise lifts the whole bust (to stand behind a counter); arm_to raises a sleeve
    from the right shoulder to that point (for a hand that holds something up)."""
    top, foot = (v - rise for v in SHOULDERS[:2])
    half, curve = SHOULDERS[2:]
    face_y = FACE_Y - rise

    def across(y):
        """Half the width of the shoulders at height y."""
        below_top = min(y - top, curve)
        return half * math.sqrt(max(0.0, 1 - ((curve - below_top) / curve) ** 2))

    def torso(canvas):
        with canvas.pen(relief=True) as pen:
            if arm_to:
                pen.line([(x + half - 16, top + 24), arm_to], clothes, 22)
            pen.ellipse((x, top + curve), half, curve, fill=clothes)
            pen.box(x - half, top + curve, x + half, foot, fill=clothes, radius=6)
            if pattern == "stripes":
                for y in range(top + 18, foot, 12):
                    pen.line([(x - across(y) + 3, y), (x + across(y) - 3, y)], WHITE, 5)
            elif pattern == "camo":
                for dx, dy, r in ((-40, 34, 14), (10, 24, 12), (40, 48, 14), (-15, 54, 12), (55, 24, 9)):
                    pen.ellipse((x + dx, top + dy), r, r * 0.7, fill=darker(clothes, 0.35))
            elif pattern:
                pen.box(x - 38, top + 14, x + 38, foot, fill=pattern, radius=6)
                pen.line([(x - 34, top + 16), (x - 20, top + 2)], pattern, 5)
                pen.line([(x + 34, top + 16), (x + 20, top + 2)], pattern, 5)
            pen.polygon([(x - 17, top), (x + 17, top), (x, top + 22)], fill=SKIN)
    pieces = [torso, icon(face, x=x, y=face_y, size=FACE_SIZE, shadow=False)]
    if hat:
        pieces.append(HATS[hat](x, face_y))
    return pieces


def nurse_cap(x, face_y):
    def paint(pen):
        y = face_y - 58
        pen.polygon([(x - 30, y + 22), (x + 30, y + 22), (x + 24, y), (x - 24, y)], fill=WHITE,
                    outline=(190, 190, 200), width=2)
        pen.box(x - 4, y + 3, x + 4, y + 19, fill=(220, 30, 40))
        pen.box(x - 8, y + 7, x + 8, y + 15, fill=(220, 30, 40))
    return drawn(paint)


def sailor_cap(x, face_y):
    def paint(pen):
        y = face_y - 50
        pen.ellipse((x, y), 40, 12, fill=WHITE, outline=(190, 190, 200), width=2)
        pen.box(x - 34, y, x + 34, y + 14, fill=WHITE, outline=(190, 190, 200), width=2, radius=4)
        pen.box(x - 34, y + 8, x + 34, y + 15, fill=(30, 40, 90))
    return drawn(paint)


def helmet(x, face_y):
    return icon("🪖", x=x + 2, y=face_y - 44, size=88, shadow=False, crop=(0, 0, 1, 0.72))


def peaked_cap(x, face_y):
    """A postman's cap: a dark crown with a yellow band and a black peak."""
    def paint(pen):
        y = face_y - 44
        pen.ellipse((x, y - 6), 44, 16, fill=(30, 60, 140))
        pen.box(x - 40, y - 6, x + 40, y + 10, fill=(30, 60, 140), radius=4)
        pen.box(x - 40, y + 2, x + 40, y + 9, fill=(250, 200, 20))
        pen.ellipse((x + 8, y + 12), 40, 7, fill=(25, 25, 30))
    return drawn(paint, relief=True)


HATS = {"nurse": nurse_cap, "sailor": sailor_cap, "helmet": helmet, "postman": peaked_cap}


def mail_bag(x):
    """A postman's bag on a strap across the chest, letters showing at its mouth."""
    def paint(pen):
        top, foot = SHOULDERS[:2]
        pen.line([(x - 52, top + 10), (x + 44, foot - 30)], (120, 70, 40), 9)
        for dx, tilt in ((34, -8), (50, 6)):
            pen.polygon([(x + dx - 12, 118 - tilt), (x + dx + 12, 118 + tilt), (x + dx + 12, 140), (x + dx - 12, 140)],
                        fill=WHITE, outline=(180, 180, 190), width=1.5)
        pen.box(x + 20, 128, x + 82, 174, fill=(150, 90, 50), radius=8)
        pen.box(x + 20, 128, x + 82, 146, fill=(250, 200, 20), radius=8)
    return drawn(paint, relief=True)


def tray(pen):
    """A round waiter's tray held high."""
    pen.ellipse((190, 72), 50, 10, fill=(170, 175, 185), outline=(120, 125, 135), width=2)


def counter(pen):
    """A shop counter with a till on it."""
    wood = (176, 120, 72)
    pen.box(0, 128, 250, 180, fill=wood)
    pen.box(0, 122, 250, 132, fill=darker(wood, 0.25))
    pen.box(150, 78, 220, 122, fill=(90, 95, 105), radius=6)
    pen.box(158, 84, 212, 100, fill=(150, 220, 160), radius=3)
    for i in range(3):
        for j in range(4):
            pen.box(160 + j * 13, 104 + i * 5, 168 + j * 13, 107 + i * 5, fill=(200, 200, 210))


def bookshelves(pen):
    """A library's wall of full shelves."""
    wood = (150, 100, 60)
    pen.box(0, 0, 250, 180, fill=darker(wood, 0.2))
    colours = [(200, 60, 60), (60, 120, 200), (70, 160, 90), (230, 180, 40), (140, 80, 170)]
    for row, y in enumerate((8, 62, 116)):
        x = 4
        i = row * 2
        while x < 246:
            w = 9 + (i * 7) % 8
            pen.box(x, y + 4 + (i % 3) * 3, x + w, y + 50, fill=colours[i % 5])
            x += w + 1
            i += 1
        pen.box(0, y + 50, 250, y + 56, fill=wood)


# ---- doing things at home and at play ----

def dust_pile(pen):
    for dx, dy, r in ((0, 0, 14), (-12, 4, 9), (12, 4, 10), (4, -8, 8)):
        pen.ellipse((205 + dx, 164 + dy), r, r * 0.6, fill=(170, 160, 150))
    for dx, dy in ((-20, -6), (22, -10), (-4, -18)):
        pen.ellipse((205 + dx, 164 + dy), 2.5, 2.5, fill=(120, 110, 100))


def rubbish_bag(pen):
    black = (50, 50, 58)
    pen.ellipse((138, 128), 26, 30, fill=black)
    pen.polygon([(130, 100), (146, 100), (150, 88), (126, 88)], fill=black)
    pen.ellipse((132, 120), 6, 10, fill=(90, 90, 100))


def wheelie_bin(pen):
    green = (50, 130, 70)
    floor_shadow(pen, (208, 172), 36, 5)
    pen.polygon([(176, 70), (240, 70), (234, 166), (182, 166)], fill=green,
                outline=darker(green, 0.3), width=2)
    pen.box(170, 58, 246, 72, fill=darker(green, 0.2), radius=4)
    pen.ellipse((186, 166), 8, 8, fill=(40, 40, 45))


def motion_lines(pen, start, direction=1, colour=(150, 160, 180)):
    x, y = start
    for dy, length in ((-14, 30), (0, 44), (14, 30)):
        pen.line([(x, y + dy), (x + direction * length, y + dy)], colour, 4)


def tap_and_sink(pen):
    """A kitchen mixer tap with water running into a steel sink."""
    steel, dark = (190, 195, 205), (130, 135, 145)
    pen.box(20, 120, 230, 176, fill=(225, 228, 235), radius=6)
    pen.ellipse((125, 138), 86, 22, fill=dark)
    pen.ellipse((125, 140), 78, 17, fill=(160, 165, 175))
    pen.box(150, 60, 166, 124, fill=steel, outline=dark, width=2, radius=4)
    pen.line([(158, 62), (158, 30), (110, 30), (110, 52)], steel, 12)
    pen.line([(158, 62), (158, 30), (110, 30), (110, 52)], dark, 2)
    pen.box(164, 64, 196, 72, fill=steel, outline=dark, width=2, radius=3)
    pen.box(104, 54, 116, 132, fill=(120, 190, 250, 200), radius=5)
    for dx in (-18, 0, 18):
        pen.ellipse((110 + dx, 136), 10, 4, fill=(150, 210, 255))


def motorway(pen):
    """A motorway running away: two carriageways of three lanes, a barrier between,
    and a blue sign over it."""
    grey, line = (110, 115, 125), WHITE
    pen.box(0, 0, 250, 180, fill=(150, 200, 240))
    pen.box(0, 70, 250, 180, fill=(110, 170, 80))
    pen.polygon([(0, 180), (250, 180), (140, 70), (110, 70)], fill=grey)
    pen.polygon([(118, 180), (132, 180), (126, 70), (124, 70)], fill=(200, 200, 210))
    for side in (-1, 1):
        for lane in (1, 2):
            frac = lane / 3
            x_bottom = 125 + side * (12 + frac * 113)
            x_top = 125 + side * (3 + frac * 12)
            for k in range(6):
                t0, t1 = k / 6, k / 6 + 0.06
                pen.line([(x_bottom + (x_top - x_bottom) * t0, 180 - 110 * t0),
                          (x_bottom + (x_top - x_bottom) * t1, 180 - 110 * t1)], line, 3)
    for x in (60, 190):
        pen.line([(x, 30), (x, 100)], (120, 120, 130), 4)
    pen.box(50, 12, 200, 42, fill=(30, 90, 200), outline=WHITE, width=3, radius=3)
    for x in (78, 125, 172):
        pen.polygon([(x - 8, 34), (x + 8, 34), (x, 20)], fill=WHITE)


def fog(pen):
    """Trees and a house half hidden in grey haze."""
    pen.box(0, 0, 250, 180, fill=(200, 205, 210))
    pen.box(0, 130, 250, 180, fill=(160, 175, 160))


def haze(canvas):
    with canvas.pen(opacity=0.5) as pen:
        pen.box(0, 0, 250, 180, fill=(235, 238, 242))
    with canvas.pen(opacity=0.45) as pen:
        for x, y, rx in ((60, 60, 90), (190, 100, 100), (90, 140, 120)):
            pen.ellipse((x, y), rx, 18, fill=(245, 246, 248))


def carnival_mask(pen):
    """A carnival eye mask with feathers."""
    purple, gold = (150, 50, 170), (240, 190, 40)
    for i, (dx, colour) in enumerate(((-30, (230, 60, 120)), (-10, (60, 160, 220)), (12, (250, 180, 0)))):
        pen.line([(125 + dx * 0.3, 70), (125 + dx * 1.8, 12)], colour, 10)
    pen.polygon([(40, 80), (80, 62), (125, 76), (170, 62), (210, 80), (196, 116), (150, 118),
                 (125, 100), (100, 118), (54, 116)], fill=purple, outline=gold, width=4)
    for x in (88, 162):
        pen.ellipse((x, 92), 18, 11, fill=PAPER_LIKE)
    pen.line([(210, 80), (226, 150)], gold, 4)


PAPER_LIKE = (255, 252, 244)


def foam(pen):
    """Thick lather heaped on wet hair."""
    for dx, dy, r in ((-44, 44, 16), (-30, 26, 20), (-8, 16, 22), (16, 14, 22), (38, 24, 20),
                      (50, 42, 15), (2, 34, 18), (-20, 44, 14), (26, 42, 14)):
        pen.ellipse((100 + dx, dy + 4), r, r * 0.8, fill=(246, 248, 252))


def shampoo_bottle(pen):
    """A squeeze bottle of shampoo, not a pump: a flip cap on top, a drop on its label."""
    teal = (40, 165, 185)
    floor_shadow(pen, (200, 172), 34, 5)
    pen.box(172, 56, 228, 82, fill=WHITE, radius=8)        # the flip cap, below: it stands on it
    pen.box(176, 78, 224, 84, fill=(215, 215, 222))
    pen.polygon([(166, 170), (234, 170), (230, 90), (170, 90)], fill=teal)
    pen.box(166, 84, 234, 100, fill=teal, radius=8)
    pen.box(180, 112, 220, 150, fill=(250, 250, 252), radius=6)
    pen.polygon([(200, 118), (208, 134), (200, 142), (192, 134)], fill=(60, 140, 230))


# ---- clothes ----

def garment(pen, colour, body, sleeves, collar=None):
    """A top laid flat: its body and sleeves as outlines, and a collar."""
    edge = darker(colour, 0.3)
    for sleeve in sleeves:
        pen.polygon(sleeve, fill=darker(colour, 0.08), outline=edge, width=2)
    pen.polygon(body, fill=colour, outline=edge, width=2)
    if collar:
        for wing in collar:
            pen.polygon(wing, fill=lighter(colour, 0.5), outline=edge, width=2)


TOP = [(88, 30), (108, 24), (125, 34), (142, 24), (162, 30), (166, 164), (84, 164)]


def shirt(pen):
    """A white shirt with thin blue stripes, a pointed collar and buttons, no tie."""
    colour = (248, 250, 252)
    garment(pen, colour, TOP,
            [[(88, 30), (40, 140), (62, 148), (94, 70)], [(162, 30), (210, 140), (188, 148), (156, 70)]],
            collar=[[(108, 22), (125, 36), (112, 52), (98, 30)], [(142, 22), (125, 36), (138, 52), (152, 30)]])
    for x in range(94, 160, 9):
        pen.line([(x, 56), (x, 160)], (90, 140, 220), 2)
    pen.line([(125, 36), (125, 164)], darker(colour, 0.2), 2)
    for i in range(5):
        pen.ellipse((125, 60 + i * 22), 3.5, 3.5, fill=WHITE, outline=(150, 160, 180), width=1)


def blouse(pen):
    """A blouse: round puffed sleeves, a bow at the neck, frills down the front, a
    waist taken in and a little flared below it."""
    colour = (250, 170, 200)
    edge = darker(colour, 0.25)
    for x in (68, 182):
        pen.ellipse((x, 56), 30, 26, fill=darker(colour, 0.06), outline=edge, width=2)
        pen.box(x - 18, 78, x + 18, 86, fill=lighter(colour, 0.4), radius=4)
    pen.polygon([(86, 30), (110, 24), (125, 36), (140, 24), (164, 30), (156, 118), (170, 164),
                 (80, 164), (94, 118)], fill=colour, outline=edge, width=2)
    pen.line([(95, 118), (155, 118)], darker(colour, 0.15), 4)
    for y in (56, 74, 92):
        for x in range(108, 146, 8):
            pen.arc((x + 4, y), 5, 5, 0, 180, lighter(colour, 0.6), 3)
    bow = (200, 40, 90)
    pen.polygon([(125, 36), (100, 24), (102, 50)], fill=bow)
    pen.polygon([(125, 36), (150, 24), (148, 50)], fill=bow)
    pen.polygon([(121, 38), (112, 62), (118, 64), (125, 42), (132, 64), (138, 62), (129, 38)], fill=bow)
    pen.ellipse((125, 37), 6, 6, fill=darker(bow, 0.2))


def skirt(pen):
    """A pleated skirt with its waistband."""
    colour = (60, 110, 200)
    floor_shadow(pen, (125, 168), 90, 6)
    pen.polygon([(88, 38), (162, 38), (222, 160), (28, 160)], fill=colour,
                outline=darker(colour, 0.3), width=2)
    for k in range(1, 8):
        pen.line([(88 + 74 * k / 8, 46), (28 + 194 * k / 8, 160)], darker(colour, 0.25), 2)
    pen.box(84, 26, 166, 44, fill=darker(colour, 0.2), radius=4)
    pen.box(118, 28, 132, 42, fill=(230, 200, 80), radius=2)


def puddle(pen):
    pen.ellipse((125, 160), 110, 16, fill=(120, 180, 240))
    pen.ellipse((110, 158), 40, 5, fill=(180, 215, 250))


def drips() -> list:
    """Drops running off something wet, and a splash either side."""
    return ([icon("💧", x=x, y=y, size=size) for x, y, size in
             ((70, 70, 20), (100, 50, 16), (150, 44, 18), (185, 74, 20), (60, 120, 16), (195, 122, 18))]
            + [icon("💦", x=30, y=140, size=34), icon("💦", x=220, y=140, size=34, flip=True)])


# ---- flowers and a computer's things ----

def tablet(pen):
    """A tablet lying across, its screen full of app tiles."""
    pen.box(28, 36, 226, 160, fill=(0, 0, 0, 40), radius=14)
    pen.box(22, 28, 220, 152, fill=(40, 42, 50), radius=14)
    pen.box(34, 40, 208, 140, fill=(120, 180, 240), radius=4)
    colours = [(240, 90, 80), (250, 190, 40), (80, 190, 110), (150, 100, 220), (250, 140, 60),
               (60, 160, 230), (240, 100, 170), (90, 200, 200)]
    for i in range(8):
        x, y = 50 + (i % 4) * 40, 56 + (i // 4) * 44
        pen.box(x, y, x + 26, y + 26, fill=colours[i], radius=7)
    pen.ellipse((214, 90), 3, 3, fill=(90, 90, 100))


def memory_stick(pen):
    """A USB memory stick with its cap off beside it."""
    blue, steel = (40, 110, 210), (200, 205, 215)
    floor_shadow(pen, (120, 138), 90, 6)
    pen.box(40, 72, 150, 128, fill=blue, radius=14)
    pen.box(60, 84, 120, 92, fill=lighter(blue, 0.35), radius=3)
    pen.box(146, 80, 200, 120, fill=steel, outline=(150, 155, 165), width=2, radius=2)
    for y in (90, 104):
        pen.box(176, y, 186, y + 8, fill=(90, 95, 105))
    pen.box(150, 138, 214, 166, fill=blue, radius=10)


def crayon_drawing(pen):
    """A sheet of paper with a child's crayon drawing on it: a house under the sun."""
    pen.polygon([(40, 30), (200, 22), (210, 160), (48, 168)], fill=(0, 0, 0, 40))
    pen.polygon([(36, 26), (196, 18), (206, 156), (44, 164)], fill=WHITE, outline=(200, 200, 210), width=2)
    pen.line([(70, 130), (70, 96), (110, 70), (150, 96), (150, 130), (70, 130)], (220, 60, 60), 5)
    pen.line([(100, 130), (100, 108), (116, 108), (116, 130)], (60, 120, 220), 4)
    pen.ellipse((172, 52), 14, 14, outline=(250, 190, 0), width=5)
    for i in range(8):
        a = 2 * math.pi * i / 8
        pen.line([(172 + 20 * math.cos(a), 52 + 20 * math.sin(a)),
                  (172 + 27 * math.cos(a), 52 + 27 * math.sin(a))], (250, 190, 0), 3)
    pen.line([(50, 140), (190, 136)], (70, 170, 70), 5)


def photos(pen):
    """Three printed photographs, fanned out."""
    for dx, dy, tilt, sky in ((-50, 10, -12, (120, 190, 240)), (0, 0, 4, (250, 180, 120)),
                              (50, 12, 14, (150, 210, 160))):
        a = math.radians(tilt)
        def at(x, y):
            return (125 + dx + x * math.cos(a) - y * math.sin(a), 96 + dy + x * math.sin(a) + y * math.cos(a))
        pen.polygon([at(-42, -52), at(42, -52), at(42, 52), at(-42, 52)], fill=WHITE,
                    outline=(190, 190, 200), width=2)
        pen.polygon([at(-34, -44), at(34, -44), at(34, 26), at(-34, 26)], fill=sky)
        pen.polygon([at(-34, 26), at(-10, 0), at(10, 14), at(24, 2), at(34, 14), at(34, 26)],
                    fill=(70, 150, 80))


def blanket(pen):
    """A blanket over a baby in a cot."""
    pen.polygon([(60, 118), (190, 118), (196, 150), (54, 150)], fill=(250, 190, 210),
                outline=(220, 140, 170), width=2)
    pen.line([(62, 124), (188, 124)], WHITE, 4)


def tow_boom(pen):
    """A tow truck's boom and cable, and the amber light on its cab."""
    yellow, steel = (245, 180, 20), (90, 95, 105)
    pen.line([(120, 104), (170, 40)], yellow, 9)
    pen.line([(120, 104), (170, 40)], darker(yellow, 0.3), 2)
    pen.line([(170, 40), (176, 92)], steel, 2.5)
    pen.box(44, 50, 60, 58, fill=(250, 150, 20), radius=3)


def green_beans(pen):
    """A handful of green beans: long, thin, slightly curved pods."""
    green = (80, 160, 60)
    for i, (y, bend, x0) in enumerate(((40, 10, 30), (62, -8, 40), (84, 12, 22), (106, -6, 36),
                                       (128, 9, 28), (150, -5, 44))):
        points = [(x0 + t * 17, y + bend * math.sin(math.pi * t / 10)) for t in range(11)]
        pen.line([(x + 2, yy + 4) for x, yy in points], (0, 0, 0, 40), 14)
        pen.line(points, darker(green, 0.2), 14)
        pen.line(points, green, 10)
        pen.line([(x, yy - 2) for x, yy in points[1:-1]], lighter(green, 0.35), 2.5)


def stage(pen):
    """A stage: red curtains drawn back and a wooden floor (see `spotlights`)."""
    red, gold, wood = (190, 30, 45), (240, 190, 60), (180, 120, 70)
    pen.box(0, 0, 250, 180, fill=(45, 35, 70))
    pen.polygon([(10, 118), (240, 118), (250, 150), (0, 150)], fill=wood)
    for x in range(20, 240, 26):
        pen.line([(x, 118), (x - 8 + (x - 125) * 0.08, 150)], darker(wood, 0.2), 1.5)
    pen.box(0, 150, 250, 180, fill=darker(wood, 0.35))
    for side in (-1, 1):
        edge = 125 + side * 125
        inner = 125 + side * 72
        pen.polygon([(edge, 0), (inner, 0), (inner + side * 10, 70), (edge - side * 10, 150),
                     (edge, 150)], fill=red)
        for k in range(1, 4):
            x = edge - side * k * 14
            pen.line([(x, 6), (x + side * 4, 140)], darker(red, 0.3), 3)
    pen.box(0, 0, 250, 20, fill=red)
    for x in range(4, 250, 10):
        pen.ellipse((x, 22), 4, 4, fill=gold)


def flower_stem(pen):
    """The stem of a flower whose head is placed above it, with two leaves."""
    green = (80, 150, 90)
    pen.line([(125, 100), (125, 176)], green, 7)
    pen.polygon([(125, 150), (96, 132), (104, 146)], fill=green)
    pen.polygon([(125, 136), (156, 120), (148, 134)], fill=green)



# A right foot's sole from above, toes at the top: (across, along) from the middle of the toes.
FOOT = [(-6, 0), (8, 2), (18, 10), (24, 24), (26, 40), (24, 60), (20, 80), (19, 100), (19, 118),
        (16, 132), (8, 140), (-4, 141), (-14, 134), (-18, 120), (-17, 104), (-13, 88), (-14, 72),
        (-20, 56), (-24, 40), (-22, 20), (-16, 6)]


def sandals(pen):
    """A pair of sandals from above: foot-shaped soles (round heel, narrow arch, wide
    toes) with a strap over the toes, one over the instep and a buckled ankle strap."""
    sole, strap, buckle = (215, 170, 115), (150, 70, 40), (240, 200, 80)
    for centre, side, tilt in ((82, -1, -8), (168, 1, 8)):
        a = math.radians(tilt)

        def at(across, along, centre=centre, side=side, a=a):
            x, y = across * side * 1.05, (along - 70) * 1.05
            return centre + x * math.cos(a) - y * math.sin(a), 90 + x * math.sin(a) + y * math.cos(a)
        outline = [at(*p) for p in FOOT]
        pen.polygon([(x, y + 6) for x, y in outline], fill=darker(sole, 0.4))   # its thickness
        pen.polygon(outline, fill=sole)
        for top, bottom in ((26, 40), (72, 84)):
            pen.polygon([at(-27, top), at(29, top), at(27, bottom), at(-25, bottom)], fill=strap)
        pen.line([at(-20, 112), at(-24, 126), at(-12, 146), at(12, 146), at(24, 126), at(20, 112)], strap, 7)
        x, y = at(23, 122)
        pen.box(x - 5, y - 6, x + 5, y + 6, fill=buckle, radius=2)


def spotlights(pen):
    """Two beams of light from above onto the stage, on a layer of their own so that
    the stage shows through them."""
    for x in (86, 164):
        spread = (x - 125) * 0.5
        pen.polygon([(x - 5, 20), (x + 5, 20), (x + spread + 34, 134), (x + spread - 34, 134)],
                    fill=(255, 240, 170, 80))
        pen.ellipse((x + spread, 134), 34, 7, fill=(255, 240, 170, 110))
