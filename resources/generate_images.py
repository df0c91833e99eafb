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

# --- The main window's artwork: 32 x 32 action icons, the tool bar's logo and
# the backgrounds of the tool bar, the status bar and the pane headers. Each
# icon is a few shapes, sampled 4 x 4 per pixel for smooth edges.


def shaded(shapes, size=32, samples=4):
    """shapes: list of (test(x, y) -> bool, (r, g, b, a)), later ones on top."""

    def pixel(px, py):
        acc = [0.0, 0.0, 0.0, 0.0]
        for sy in range(samples):
            for sx in range(samples):
                x = px + (sx + 0.5) / samples
                y = py + (sy + 0.5) / samples
                for test, colour in reversed(shapes):
                    if test(x, y):
                        a = colour[3] / 255.0
                        for i in range(3):
                            acc[i] += colour[i] * a
                        acc[3] += a
                        break
        n = samples * samples
        alpha = acc[3] / n
        if alpha == 0:
            return (0, 0, 0, 0)
        return tuple(int(round(acc[i] / acc[3])) for i in range(3)) + (int(round(alpha * 255)),)

    return pixel


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def polygon(points):
    """Even-odd fill of a closed polygon."""

    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit

    return inside


def stroke(x0, y0, x1, y1, width):
    """A straight band of the given width between two points."""
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= (width / 2) ** 2

    return inside


def union(*tests):
    return lambda x, y: any(t(x, y) for t in tests)


def minus(test, hole):
    return lambda x, y: test(x, y) and not hole(x, y)


OUTLINE = (70, 80, 95, 255)
PAPER = (250, 250, 250, 255)
GREEN = (40, 160, 70, 255)
BLUE = (40, 110, 200, 255)
FOLDER = (235, 185, 60, 255)
FOLDER_DARK = (190, 140, 30, 255)
WHITE = (255, 255, 255, 255)


def document(x0, y0, x1, y1):
    """A sheet with a folded corner: outline and paper."""
    fold = 7
    outer = polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)])
    inner = polygon([(x0 + 1.5, y0 + 1.5), (x1 - fold - 0.6, y0 + 1.5), (x1 - 1.5, y0 + fold + 0.6),
                     (x1 - 1.5, y1 - 1.5), (x0 + 1.5, y1 - 1.5)])
    return [(outer, OUTLINE), (inner, PAPER), (polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)]),
                                                (200, 205, 215, 255))]


def folder(x0, y0, x1, y1):
    tab = union(box(x0, y0, x0 + 11, y0 + 4), box(x0, y0 + 3, x1, y1))
    return [(tab, FOLDER_DARK), (box(x0 + 1, y0 + 6, x1 - 1, y1 - 1), FOLDER)]


def plus(cx, cy):
    return [(disc(cx, cy, 7.5), WHITE), (disc(cx, cy, 6.5), GREEN),
            (union(box(cx - 4, cy - 1.2, cx + 4, cy + 1.2), box(cx - 1.2, cy - 4, cx + 1.2, cy + 4)), WHITE)]


def round_button(arrow):
    return [(disc(16, 16, 14), (30, 85, 165, 255)), (disc(16, 16, 12.5), BLUE), (polygon(arrow), WHITE)]


def icon_file_add():
    return document(5, 2, 24, 29) + plus(23, 23)


def icon_folder_add():
    return folder(2, 6, 28, 26) + plus(23, 23)


def icon_copy():
    return document(3, 2, 20, 24) + document(11, 8, 28, 30)


def icon_cut():
    blade = (120, 130, 145, 255)
    handle = (200, 40, 40, 255)
    return [(stroke(9, 3, 21, 21, 3), blade), (stroke(23, 3, 11, 21, 3), blade),
            (ring(9, 24, 2.5, 5), handle), (ring(23, 24, 2.5, 5), handle), (disc(16, 13, 1.5), OUTLINE)]


def icon_paste():
    board = (150, 100, 55, 255)
    return [(box(5, 5, 27, 30), board), (box(8, 9, 24, 27), PAPER),
            (box(11, 2, 21, 8), (110, 115, 125, 255)), (box(11, 13, 21, 14.5), (150, 150, 150, 255)),
            (box(11, 17, 21, 18.5), (150, 150, 150, 255)), (box(11, 21, 18, 22.5), (150, 150, 150, 255))]


def icon_move():
    arrow = polygon([(12, 14), (21, 14), (21, 9), (30, 17.5), (21, 26), (21, 21), (12, 21)])
    return folder(1, 6, 24, 27) + [(arrow, BLUE)]


def icon_back():
    return round_button([(7, 16), (16, 7), (16, 12), (25, 12), (25, 20), (16, 20), (16, 25)])


def icon_forward():
    return round_button([(25, 16), (16, 7), (16, 12), (7, 12), (7, 20), (16, 20), (16, 25)])


def icon_jump():
    roof = polygon([(16, 3), (30, 16), (26, 16), (26, 29), (6, 29), (6, 16), (2, 16)])
    return [(roof, (180, 60, 45, 255)), (box(9, 16, 23, 27), (245, 235, 215, 255)),
            (box(14, 19, 18.5, 27), (120, 80, 45, 255))]


def icon_lock():
    gold = (215, 165, 40, 255)
    return [(minus(ring(16, 14, 6, 9), box(0, 14, 32, 32)), (130, 135, 145, 255)),
            (box(6, 14, 26, 19), (130, 135, 145, 255)),
            (box(5, 14, 27, 30), gold), (disc(16, 20, 2.5), OUTLINE), (box(15, 21, 17, 26), OUTLINE)]


def icon_about():
    return [(disc(16, 16, 14), (30, 85, 165, 255)), (disc(16, 16, 12.5), BLUE), (disc(16, 9.5, 2), WHITE),
            (box(14.3, 13, 17.7, 24), WHITE)]


def icon_help_earth():
    sea = (50, 120, 210, 255)
    land = (70, 170, 80, 255)
    return [(disc(16, 16, 14), (25, 75, 150, 255)), (disc(16, 16, 12.5), sea),
            (polygon([(8, 9), (15, 6), (17, 11), (13, 15), (14, 20), (9, 19), (6, 14)]), land),
            (polygon([(19, 15), (25, 13), (28, 19), (23, 26), (19, 22)]), land)]


def icon_passwordmanager():
    steel = (120, 125, 140, 255)
    return [(ring(10, 16, 3, 7.5), steel), (box(16, 14, 30, 18), steel), (box(24, 18, 27, 23), steel),
            (box(19, 18, 22, 21), steel)]


# A 5 x 7 pixel font, for the logo's letters only.
GLYPHS = {
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    " ": ["00000"] * 7,
}


def logo(width=190, height=38):
    """A small padlock followed by the product's name on two lines, white on transparency."""
    lines = ["VENNOX", "VELTRANE"]
    scale = 2
    left, top, leading = 36, 3, 18
    padlock = [(minus(ring(15, 15, 5, 8), box(0, 15, 40, 40)), (200, 215, 235, 255)),
               (box(7, 15, 23, 31), (235, 240, 250, 255)), (disc(15, 21, 2), (40, 70, 120, 255)),
               (box(14, 22, 16, 27), (40, 70, 120, 255))]
    icon = shaded(padlock)

    def pixel(x, y):
        if x < 32 and 3 <= y < 35:
            return icon(x, y - 3)
        line, gy = divmod(y - top, leading)
        gy //= scale
        gx = (x - left) // scale
        if y >= top and line < len(lines) and gy < 7 and gx >= 0:
            i, col = divmod(gx, 6)
            text = lines[line]
            if i < len(text) and col < 5 and GLYPHS[text[i]][gy][col] == "1":
                return (255, 255, 255, 255)
        return (0, 0, 0, 0)

    return pixel


def gradient(top_colour, bottom_colour, height):
    def pixel(x, y):
        t = y / max(height - 1, 1)
        return tuple(int(round(a + (b - a) * t)) for a, b in zip(top_colour, bottom_colour)) + (255,)

    return pixel


MAIN_WINDOW_ICONS = {
    "file_add.png": icon_file_add,
    "folder_add.png": icon_folder_add,
    "copy.png": icon_copy,
    "cut.png": icon_cut,
    "paste.png": icon_paste,
    "move.png": icon_move,
    "back.png": icon_back,
    "forward.png": icon_forward,
    "jump.png": icon_jump,
    "lock.png": icon_lock,
    "about.png": icon_about,
    "help_earth.png": icon_help_earth,
    "passwordmanager.png": icon_passwordmanager,
}


def main_window_art():
    for name, shapes in MAIN_WINDOW_ICONS.items():
        write_png(os.path.join(OUT, name), 32, 32, shaded(shapes()))
    write_png(os.path.join(OUT, "tw_logo_vennox.png"), 190, 38, logo())
    write_png(os.path.join(OUT, "top_bar.png"), 8, 42, gradient((52, 84, 130), (28, 52, 90), 42))
    write_png(os.path.join(OUT, "footer_bg.png"), 8, 52, gradient((236, 238, 242), (212, 216, 224), 52))
    write_png(os.path.join(OUT, "header_bg.png"), 8, 34, gradient((250, 250, 252), (228, 231, 236), 34))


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
    main_window_art()
    write_png(os.path.join(OUT, "vnox_app-icon.png"), 128, 128, app_icon)
    write_png(os.path.join(OUT, "vnox_splash.png"), 480, 300, splash)
    write_png(os.path.join(OUT, "vennox_watermark_vault.png"), 291, 291, vault_watermark)


if __name__ == "__main__":
    main()
