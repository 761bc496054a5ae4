# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the master word list the way the program does.

A field ends at a comma or a line break; blanks and tabs in front of it are
skipped; a field that opens with a double quote runs to the next double quote
and may hold commas. Eleven fields make a topic: title, stem, nine words.
"""

from dataclasses import dataclass
from pathlib import Path
import re

WORDS_PER_TOPIC = 9
FIELDS_PER_TOPIC = 2 + WORDS_PER_TOPIC
STEM = re.compile(r"[a-z0-9_-]+")  # it names folders and files on every system


@dataclass(frozen=True)
class Topic:
    title: str
    stem: str
    words: tuple[str, ...]


class WordListError(ValueError):
    pass


def decode(raw: bytes) -> str:
    """UTF-8 when the file is valid UTF-8 (teachers save it so today), else Windows-1252."""
    try:
        return raw.decode("utf-8-sig")
    except UnicodeDecodeError:
        return raw.decode("cp1252")


def read_fields(text: str) -> list[tuple[str, int]]:
    """Every field with the number of the line it starts on."""
    fields = []
    pos, line = 0, 1
    while pos < len(text):
        pos = skip_blanks(text, pos)
        if text.startswith('"', pos):
            field, pos = read_quoted(text, pos, line)
        else:
            field, pos = read_plain(text, pos)
        fields.append((field, line))
        line += field.count("\n")
        pos, line = skip_separator(text, pos, line)
    return fields


def skip_blanks(text: str, pos: int) -> int:
    while pos < len(text) and text[pos] in " \t":
        pos += 1
    return pos


def read_quoted(text: str, pos: int, line: int) -> tuple[str, int]:
    close = text.find('"', pos + 1)
    if close < 0:
        raise WordListError(f"line {line}: a quote is never closed")
    return text[pos + 1:close], end_of_field(text, close + 1)


def read_plain(text: str, pos: int) -> tuple[str, int]:
    end = end_of_field(text, pos)
    return text[pos:end].rstrip(" \t"), end


def end_of_field(text: str, pos: int) -> int:
    while pos < len(text) and text[pos] not in ",\r\n":
        pos += 1
    return pos


def skip_separator(text: str, pos: int, line: int) -> tuple[int, int]:
    """Steps over the comma or line break (CR LF, LF or CR) after a field."""
    if text.startswith(",", pos):
        return pos + 1, line
    if text.startswith("\r\n", pos):
        return pos + 2, line + 1
    if pos < len(text):
        return pos + 1, line + 1
    return pos, line


def parse(text: str) -> list[Topic]:
    fields = read_fields(text)
    if len(fields) % FIELDS_PER_TOPIC:
        raise WordListError(
            f"{len(fields)} fields do not make whole topics of {FIELDS_PER_TOPIC}")
    topics = []
    for first in range(0, len(fields), FIELDS_PER_TOPIC):
        record = fields[first:first + FIELDS_PER_TOPIC]
        for value, line in record:
            if not value.strip():
                raise WordListError(f"line {line}: empty field")
        title, stem, *words = (value for value, _ in record)
        topics.append(Topic(title, stem, tuple(w.replace("\u2019", "'") for w in words)))
    check_stems(topics)
    return topics


def check_stems(topics: list[Topic]) -> None:
    seen = set()
    for topic in topics:
        stem = topic.stem
        if not STEM.fullmatch(stem):
            raise WordListError(f"stem {stem!r} of {topic.title!r} is not lower-case ASCII")
        if stem in seen:
            raise WordListError(f"stem {stem!r} is used twice")
        seen.add(stem)


def load(path: Path) -> list[Topic]:
    return parse(decode(path.read_bytes()))
