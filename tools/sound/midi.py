# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes Standard MIDI Files (format 1) with nothing but the standard library."""

import struct

TICKS_PER_BEAT = 480


def variable_length(value: int) -> bytes:
    """A MIDI variable-length quantity: seven bits a byte, high bit set on all but the last."""
    groups = [value & 0x7F]
    value >>= 7
    while value:
        groups.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(groups))


class Track:
    """Events at absolute times in beats; written in time order."""

    def __init__(self, name: str):
        self.events: list[tuple[int, int, bytes]] = []
        self.meta(0, 0x03, name.encode("ascii"))

    def add(self, beat: float, data: bytes, order: int = 1) -> None:
        # At the same tick a note-off (order 0) comes before a note-on, so
        # that a repeated note is not cut by the end of the one before it.
        self.events.append((round(beat * TICKS_PER_BEAT), order, data))

    def meta(self, beat: float, kind: int, data: bytes) -> None:
        self.add(beat, bytes([0xFF, kind]) + variable_length(len(data)) + data)

    def tempo(self, beat: float, beats_per_minute: float) -> None:
        self.meta(beat, 0x51, round(60_000_000 / beats_per_minute).to_bytes(3, "big"))

    def program(self, beat: float, channel: int, program: int) -> None:
        self.add(beat, bytes([0xC0 | channel, program]))

    def control(self, beat: float, channel: int, controller: int, value: int) -> None:
        self.add(beat, bytes([0xB0 | channel, controller, value]))

    def note(self, beat: float, length: float, channel: int, key: int, velocity: int) -> None:
        self.add(beat, bytes([0x90 | channel, key, velocity]))
        self.add(beat + length, bytes([0x80 | channel, key, 0]), order=0)

    def chunk(self, end_beat: float) -> bytes:
        last = max(tick for tick, _, _ in self.events) / TICKS_PER_BEAT
        self.meta(max(end_beat, last), 0x2F, b"")
        body = bytearray()
        now = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += variable_length(tick - now) + data
            now = tick
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def song(tracks: list[Track], end_beat: float) -> bytes:
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_BEAT)
    return header + b"".join(track.chunk(end_beat) for track in tracks)
