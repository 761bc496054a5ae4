# SPDX-License-Identifier: GPL-3.0-or-later
"""Contact sheets: a topic's nine pictures in a grid with their words beneath, to look at."""

from PIL import Image, ImageDraw, ImageFont

from .canvas import FONTS

COLUMNS, LABEL, MARGIN = 3, 26, 8


def contact_sheet(title, pictures, words) -> Image.Image:
    width, height = pictures[0].size
    rows = (len(pictures) + COLUMNS - 1) // COLUMNS
    sheet = Image.new("RGB", (COLUMNS * (width + MARGIN) + MARGIN,
                              LABEL + rows * (height + LABEL + MARGIN) + MARGIN), (90, 90, 100))
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(FONTS["sans"], 16)
    draw.text((MARGIN, 4), title, fill="white", font=font)
    for index, (picture, word) in enumerate(zip(pictures, words)):
        x = MARGIN + (index % COLUMNS) * (width + MARGIN)
        y = LABEL + (index // COLUMNS) * (height + LABEL + MARGIN)
        sheet.paste(picture, (x, y))
        draw.text((x + width / 2, y + height + 3), f"{index}: {word}", fill="white", font=font,
                  anchor="mt")
    return sheet
