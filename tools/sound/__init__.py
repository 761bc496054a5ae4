# SPDX-License-Identifier: GPL-3.0-or-later
"""Generators of Lorvanta's sounds: spoken words, letter names, effects, music."""
