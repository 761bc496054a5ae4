#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the word pictures of Lorvanta under data/Pictures/ from the master word list.

    /usr/bin/python3 tools/make_pictures.py [--words data/Words_s.txt] [--out data/Pictures]
                                            [--sheets DIR] [--topics STEM ...]

Every word of the list needs a recipe in tools/pictures/recipes.py: the picture
of word n of the topic with stem s goes to <out>/s/s<n>.jpg (250 x 180 JPEG),
and the same picture at twice the size, for large screens and projectors, to
<out>/s/s<n>@2x.jpg (500 x 360).
The same inputs give the same bytes, and files that come out unchanged are left
untouched. --sheets also writes one contact sheet per topic (the nine pictures
with their words) into DIR, to look at; --topics makes only the topics named.
"""

import argparse
import sys
from pathlib import Path

from pictures.canvas import Canvas, write_if_changed
from pictures.recipes import RECIPES
from pictures.sheets import contact_sheet
from sound import wordlist

ROOT = Path(__file__).resolve().parent.parent
# The name's mark of a picture drawn at twice the size.
DOUBLE_SIZE = "@2x"


def main() -> int:
    options = parse_options()
    topics = wordlist.load(options.words)
    missing = [f"{topic.stem}: {word}" for topic in topics for word in topic.words
               if word not in RECIPES.get(topic.stem, {})]
    if missing:
        sys.exit("no recipe for\n  " + "\n  ".join(missing))

    if options.topics:
        unknown = set(options.topics) - {topic.stem for topic in topics}
        if unknown:
            sys.exit("no such topic: " + ", ".join(sorted(unknown)))
        topics = [topic for topic in topics if topic.stem in options.topics]

    written = 0
    for topic in topics:
        pictures = [paint(RECIPES[topic.stem][word]) for word in topic.words]
        for number, picture in enumerate(pictures):
            for scale, suffix in ((1, ""), (2, DOUBLE_SIZE)):
                path = options.out / topic.stem / f"{topic.stem}{number}{suffix}.jpg"
                written += write_if_changed(path, picture.jpeg(scale))
        if options.sheets:
            sheet = contact_sheet(topic.title, [p.finished() for p in pictures], topic.words)
            options.sheets.mkdir(parents=True, exist_ok=True)
            sheet.save(options.sheets / f"{topic.stem}.png")
    made = 2 * len(topics) * wordlist.WORDS_PER_TOPIC
    print(f"pictures: {made} made at both sizes, {written} written, {made - written} unchanged")
    return 0


def paint(recipe) -> Canvas:
    canvas = Canvas()
    for piece in recipe:
        piece(canvas)
    return canvas


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--words", type=Path, default=ROOT / "data" / "Words_s.txt")
    parser.add_argument("--out", type=Path, default=ROOT / "data" / "Pictures")
    parser.add_argument("--sheets", type=Path, help="also write a contact sheet of each topic here")
    parser.add_argument("--topics", nargs="+", metavar="STEM", help="make only these topics")
    return parser.parse_args()


if __name__ == "__main__":
    sys.exit(main())
