"""Generators of Lorvanta's sounds: spoken words, letter names, effects, music."""
