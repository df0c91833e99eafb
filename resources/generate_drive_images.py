#!/usr/bin/env python3
"""Draws the drive dialogs' artwork into resources/images/ (standard library only).

The eject picture: a grey flash drive below the white eject sign on a blue
rounded square, built from plain shapes, so the artwork is our own. Run it after
changing the drawing and commit the PNG; resources/drives.qrc lists it.
"""
import os

from generate_images import write_png

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "images")
SAMPLES = 4  # per axis, for smooth edges


def eject_shape(x, y, size=128):
    """Colour of the point (x, y) of the eject picture, or None outside it."""
    c = size / 2
    r = 18
    dx = max(abs(x - c) - (c - 4 - r), 0)
    dy = max(abs(y - c) - (c - 4 - r), 0)
    if dx * dx + dy * dy > r * r:
        return None
    white = (245, 245, 245, 255)
    # The eject sign: a triangle pointing up and a bar below it.
    if 22 <= y <= 52 and abs(x - c) <= (y - 22) * 1.1:
        return white
    if 58 <= y <= 66 and abs(x - c) <= 33:
        return white
    # The flash drive: a body with its plug.
    if 76 <= y <= 112 and abs(x - c) <= 22:
        return (170, 176, 186, 255)
    if 70 <= y < 76 and abs(x - c) <= 12:
        return (210, 214, 220, 255)
    t = y / size
    return (int(30 + 40 * t), int(90 + 50 * t), int(170 + 40 * t), 255)


def eject(x, y):
    """Averages SAMPLES x SAMPLES points of the pixel for smooth edges."""
    total = [0, 0, 0, 0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            colour = eject_shape(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
            if colour is None:
                continue
            for i in range(3):
                total[i] += colour[i] * colour[3]
            total[3] += colour[3]
    n = SAMPLES * SAMPLES
    if total[3] == 0:
        return (0, 0, 0, 0)
    return tuple(int(total[i] / total[3]) for i in range(3)) + (int(total[3] / n),)


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "eject.png"), 128, 128, eject)


if __name__ == "__main__":
    main()
