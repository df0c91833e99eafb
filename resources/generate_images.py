#!/usr/bin/env python3
"""Draws the program's simple artwork into resources/images/ (standard library only).

Run it after adding a drawing; the PNG files are committed. Each image is made
here from plain shapes, so the artwork is our own.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "images")


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), each 0..255."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(bytes(pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def app_icon(x, y, size=128):
    """A blue rounded square holding a white padlock."""
    c = size / 2
    r = 18
    # Rounded square mask.
    dx = max(abs(x + 0.5 - c) - (c - 4 - r), 0)
    dy = max(abs(y + 0.5 - c) - (c - 4 - r), 0)
    if dx * dx + dy * dy > r * r:
        return (0, 0, 0, 0)
    t = y / size
    bg = (int(30 + 40 * t), int(90 + 50 * t), int(170 + 40 * t), 255)
    # Padlock body and shackle.
    if 38 <= x < 90 and 60 <= y < 100:
        return (245, 245, 245, 255)
    dist = math.hypot(x + 0.5 - c, y + 0.5 - 60)
    if 14 <= dist <= 22 and y < 62:
        return (245, 245, 245, 255)
    return bg


def splash(x, y, width=480, height=300):
    """A dark blue gradient with a white padlock and a light band below it."""
    t = (x + y) / (width + height)
    bg = (int(16 + 30 * t), int(40 + 60 * t), int(90 + 90 * t), 255)
    cx, top = width / 2, 70
    # Padlock body and shackle.
    if cx - 44 <= x < cx + 44 and top + 50 <= y < top + 120:
        if math.hypot(x + 0.5 - cx, y + 0.5 - (top + 78)) <= 9 or (cx - 3 <= x < cx + 3 and top + 78 <= y < top + 102):
            return bg
        return (245, 245, 245, 255)
    dist = math.hypot(x + 0.5 - cx, y + 0.5 - (top + 52))
    if 26 <= dist <= 38 and y < top + 52:
        return (245, 245, 245, 255)
    if top + 150 <= y < top + 156 and 100 <= x < width - 100:
        return (200, 220, 245, 255)
    return bg


def vault_watermark_shape(px, py, size=291):
    """True where the watermark's vault door covers the point (px, py)."""
    c = size / 2
    # Door: a rounded square outline.
    half, r, stroke = 115, 28, 10
    dx = max(abs(px - c) - (half - r), 0)
    dy = max(abs(py - c) - (half - r), 0)
    d = math.hypot(dx, dy)
    if r - stroke <= d <= r and (dx > 0 or dy > 0 or abs(px - c) > half - stroke or abs(py - c) > half - stroke):
        return True
    # Hinges on the left only, so the mirrored image differs.
    if 14 <= px < 36 and (66 <= py < 100 or 191 <= py < 225):
        return True
    # Dial: a ring, a hub and four spokes.
    dist = math.hypot(px - c, py - c)
    if 53 <= dist <= 62 or dist <= 16:
        return True
    if dist < 62:
        # Distance to the two diagonals through the centre.
        if abs((px - c) - (py - c)) / math.sqrt(2) <= 4 or abs((px - c) + (py - c)) / math.sqrt(2) <= 4:
            return True
    return False


def vault_watermark(x, y):
    """A light grey vault door with a dial, drawn with 4x4 samples per pixel for smooth edges."""
    hits = 0
    for sy in range(4):
        for sx in range(4):
            if vault_watermark_shape(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4):
                hits += 1
    if hits == 0:
        return (0, 0, 0, 0)
    return (205, 210, 220, hits * 255 // 16)


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "vnox_app-icon.png"), 128, 128, app_icon)
    write_png(os.path.join(OUT, "vnox_splash.png"), 480, 300, splash)
    write_png(os.path.join(OUT, "vennox_watermark_vault.png"), 291, 291, vault_watermark)


if __name__ == "__main__":
    main()
