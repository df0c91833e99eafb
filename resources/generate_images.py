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


def png_bytes(width, height, pixel):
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
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")


def write_png(path, width, height, pixel):
    with open(path, "wb") as f:
        f.write(png_bytes(width, height, pixel))


def write_icns(path, size, pixel):
    """A folder icon file holding one PNG image of size x size (128 -> "ic07")."""
    kinds = {128: b"ic07", 256: b"ic08", 512: b"ic09"}
    png = png_bytes(size, size, pixel)
    entry = kinds[size] + struct.pack(">I", 8 + len(png)) + png
    with open(path, "wb") as f:
        f.write(b"icns" + struct.pack(">I", 8 + len(entry)) + entry)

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


def icon_documents():
    """A folder with a sheet standing in it: the user's documents."""
    return folder(2, 6, 28, 27)[:1] + document(9, 3, 23, 22) + [(box(3, 12, 27, 26), FOLDER)]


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
    "documents.png": icon_documents,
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


def about_art(x, y, width=300, height=380):
    """White, with the splash's padlock in blue above the area the About texts cover."""
    cx, top = width / 2, 60
    blue = (40, 80, 150, 255)
    if cx - 50 <= x < cx + 50 and top + 56 <= y < top + 136:
        if math.hypot(x + 0.5 - cx, y + 0.5 - (top + 88)) <= 10 or (cx - 3 <= x < cx + 3 and top + 88 <= y < top + 114):
            return (255, 255, 255, 255)
        return blue
    dist = math.hypot(x + 0.5 - cx, y + 0.5 - (top + 58))
    if 30 <= dist <= 43 and y < top + 58:
        return blue
    if top + 170 <= y < top + 174 and 60 <= x < width - 60:
        return (200, 215, 235, 255)
    return (255, 255, 255, 255)


def vault_folder_icon(x, y, size=128):
    """A steel-grey safe with a round dial and a handle, for the vault folder."""
    c = size / 2
    r = 14
    dx = max(abs(x + 0.5 - c) - (c - 10 - r), 0)
    dy = max(abs(y + 0.5 - c) - (c - 10 - r), 0)
    if dx * dx + dy * dy > r * r:
        return (0, 0, 0, 0)
    if dx * dx + dy * dy > (r - 5) * (r - 5):
        return (60, 66, 78, 255)
    t = y / size
    body = (int(150 - 40 * t), int(158 - 40 * t), int(170 - 40 * t), 255)
    dist = math.hypot(x + 0.5 - c, y + 0.5 - c)
    if dist <= 10:
        return (230, 190, 70, 255)
    if 26 <= dist <= 32:
        return (60, 66, 78, 255)
    if 10 < dist < 26 and (abs(x + 0.5 - c) < 3 or abs(y + 0.5 - c) < 3):
        return (90, 96, 108, 255)
    if 96 <= x < 104 and 44 <= y < 84:
        return (60, 66, 78, 255)
    return body


# ---- First-run pages and the password dialogs ----------------------------

def lerp(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def rounded_inside(x, y, left, top, right, bottom, r):
    """True when the pixel centre lies in the rounded rectangle."""
    px, py = x + 0.5, y + 0.5
    if px < left or px > right or py < top or py > bottom:
        return False
    cx = min(max(px, left + r), right - r)
    cy = min(max(py, top + r), bottom - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def safe_64(x, y, size=64):
    """A grey safe with a round dial."""
    if not rounded_inside(x, y, 4, 6, 60, 58, 6):
        if 12 <= x < 20 and 58 <= y < 62 or 44 <= x < 52 and 58 <= y < 62:
            return (90, 90, 90, 255)
        return (0, 0, 0, 0)
    if not rounded_inside(x, y, 9, 11, 55, 53, 4):
        return (110, 115, 125, 255)
    d = math.hypot(x + 0.5 - 32, y + 0.5 - 32)
    if d <= 11:
        if d >= 9 or (abs(x + 0.5 - 32) < 1.5 and y < 32):
            return (60, 60, 60, 255)
        return (235, 200, 60, 255)
    if 47 <= x < 51 and 26 <= y < 38:
        return (70, 70, 70, 255)
    return lerp((170, 175, 185, 255), (140, 145, 155, 255), y / size)


def grayline(x, y):
    """A thin grey rule, fading at both ends."""
    if y != 3:
        return (0, 0, 0, 0)
    fade = min(x, 641 - x, 40) / 40
    return (190, 190, 190, int(255 * fade))


def balloon(top, bottom):
    def draw(x, y, width=118, height=32):
        if not rounded_inside(x, y, 0.5, 0.5, width - 0.5, height - 0.5, 14):
            return (0, 0, 0, 0)
        if not rounded_inside(x, y, 1.5, 1.5, width - 1.5, height - 1.5, 13):
            return lerp(bottom, (0, 0, 0, 255), 0.25)
        return lerp(top, bottom, y / (height - 1))
    return draw


def folder_lock(x, y):
    """A yellow folder with a small padlock."""
    if 17 <= x < 29 and 20 <= y < 30:
        return (70, 70, 80, 255)
    d = math.hypot(x + 0.5 - 23, y + 0.5 - 20)
    if 3 <= d <= 5 and y < 20:
        return (70, 70, 80, 255)
    if 3 <= x < 14 and 5 <= y < 9:
        return (225, 170, 40, 255)
    if 3 <= x < 29 and 8 <= y < 27:
        return lerp((250, 210, 90, 255), (230, 175, 45, 255), (y - 8) / 19)
    return (0, 0, 0, 0)


def contract(x, y):
    """A sheet with lines of text and a signature stroke."""
    if 6 <= x < 26 and 3 <= y < 29:
        if x in (6, 25) or y in (3, 28):
            return (120, 120, 130, 255)
        if 9 <= x < 23 and y in (8, 11, 14, 17):
            return (150, 160, 175, 255)
        if 12 <= x < 23 and abs(y - (23 + 2 * math.sin((x - 12) / 1.8))) < 1:
            return (30, 80, 170, 255)
        return (250, 250, 250, 255)
    return (0, 0, 0, 0)


def arrow_right_green(x, y):
    """A green disc with a white arrow pointing right."""
    d = math.hypot(x + 0.5 - 16, y + 0.5 - 16)
    if d > 14:
        return (0, 0, 0, 0)
    if (8 <= x < 17 and 13 <= y < 19) or (17 <= x < 24 and abs(y + 0.5 - 16) <= 24 - x - 0.5 and abs(y + 0.5 - 16) <= 7):
        return (255, 255, 255, 255)
    return lerp((90, 200, 70, 255), (30, 140, 30, 255), y / 31)


def arrow_green(x, y):
    """A bold green arrow pointing left, towards the text."""
    cy = 16
    if 14 <= x < 28 and 12 <= y < 20:
        return (40, 160, 40, 255)
    if 3 <= x < 14 and abs(y + 0.5 - cy) <= (x - 3) + 0.5 and abs(y + 0.5 - cy) <= 11:
        return (40, 160, 40, 255)
    return (0, 0, 0, 0)


def help_16(x, y):
    """A blue disc with a white question mark."""
    d = math.hypot(x + 0.5 - 8, y + 0.5 - 8)
    if d > 7.5:
        return (0, 0, 0, 0)
    q = math.hypot(x + 0.5 - 8, y + 0.5 - 6)
    if (1.5 <= q <= 3.2 and (y < 6 or x >= 8)) or (7 <= x < 9 and 8 <= y < 10) or (7 <= x < 9 and 11 <= y < 13):
        return (255, 255, 255, 255)
    return (50, 110, 200, 255)


def keys(x, y, size=128):
    """Two golden keys crossing."""
    def key(px, py, angle):
        c, s = math.cos(angle), math.sin(angle)
        u = (px - 64) * c + (py - 64) * s
        v = -(px - 64) * s + (py - 64) * c
        ring = math.hypot(u + 34, v)
        if 10 <= ring <= 20:
            return True
        if -16 <= u <= 44 and abs(v) <= 4:
            return True
        if (22 <= u <= 28 or 34 <= u <= 40) and 0 <= v <= 14:
            return True
        return False
    px, py = x + 0.5, y + 0.5
    if key(px, py, math.radians(40)):
        return lerp((250, 210, 80, 255), (200, 150, 30, 255), y / size)
    if key(px, py, math.radians(140)):
        return lerp((220, 225, 235, 255), (150, 155, 170, 255), y / size)
    return (0, 0, 0, 0)


def virtual_keyboard(x, y):
    """A small keyboard."""
    if not rounded_inside(x, y, 1, 6, 23, 19, 2):
        return (0, 0, 0, 0)
    if not rounded_inside(x, y, 2, 7, 22, 18, 1.5):
        return (70, 70, 80, 255)
    if y in (9, 10, 12, 13) and x % 3 != 0 and 3 <= x < 21:
        return (250, 250, 250, 255)
    if y in (15, 16) and 6 <= x < 18:
        return (250, 250, 250, 255)
    return (110, 115, 125, 255)


# The strength meter's ten segments: colours at the left edge, the centre and the
# right edge of the middle row; together one gradient from red to green.
GRADIENT = [
    ((0xFF, 0x02, 0x00), (0xFF, 0x0D, 0x01), (0xFF, 0x20, 0x00)),
    ((0xFF, 0x21, 0x00), (0xFF, 0x3D, 0x00), (0xFF, 0x5A, 0x00)),
    ((0xFF, 0x5B, 0x00), (0xFF, 0x7D, 0x00), (0xFF, 0x9D, 0x00)),
    ((0xFF, 0x9F, 0x00), (0xFF, 0xBF, 0x00), (0xFF, 0xD9, 0x00)),
    ((0xFF, 0xDB, 0x00), (0xFF, 0xEF, 0x00), (0xFF, 0xFB, 0x00)),
    ((0xFF, 0xFB, 0x00), (0xF0, 0xFC, 0x00), (0xDC, 0xFA, 0x00)),
    ((0xDA, 0xFA, 0x00), (0xC1, 0xF0, 0x00), (0xA6, 0xE2, 0x00)),
    ((0xA3, 0xE1, 0x00), (0x84, 0xD0, 0x00), (0x67, 0xBF, 0x00)),
    ((0x65, 0xBD, 0x00), (0x47, 0xAA, 0x00), (0x2E, 0x9B, 0x00)),
    ((0x2B, 0x9A, 0x00), (0x15, 0x8B, 0x00), (0x05, 0x82, 0x00)),
]


def segment(colours, width=28, height=17):
    left, centre, right = colours

    def draw(x, y):
        half = (width - 1) / 2
        if x <= half:
            c = lerp(left, centre, x / half)
        else:
            c = lerp(centre, right, (x - half) / half)
        # A little lighter above the middle row, a little darker below it.
        shade = (y - height // 2) / height
        if shade < 0:
            c = lerp(c, (255, 255, 255), -shade * 0.6)
        else:
            c = lerp(c, (0, 0, 0), shade * 0.4)
        return c + (255,)
    return draw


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
    write_icns(os.path.join(OUT, "vnox_vault.icns"), 128, vault_folder_icon)
    main_window_art()
    write_png(os.path.join(OUT, "vnox_app-icon.png"), 128, 128, app_icon)
    write_png(os.path.join(OUT, "vnox_splash.png"), 480, 300, splash)
    write_png(os.path.join(OUT, "vnox_about.png"), 300, 380, about_art)
    write_png(os.path.join(OUT, "vennox_watermark_vault.png"), 291, 291, vault_watermark)
    firstrun_images()


def firstrun_images():
    out = os.path.join(OUT, "firstrun")
    os.makedirs(out, exist_ok=True)
    write_png(os.path.join(out, "safe_into_64.png"), 64, 64, safe_64)
    write_png(os.path.join(out, "grayline.png"), 642, 7, grayline)
    write_png(os.path.join(out, "greenballon2.png"), 118, 32, balloon((110, 200, 70, 255), (40, 140, 30, 255)))
    write_png(os.path.join(out, "grayballon.png"), 118, 32, balloon((190, 190, 195, 255), (130, 130, 140, 255)))
    write_png(os.path.join(out, "folder_lock.png"), 32, 32, folder_lock)
    write_png(os.path.join(out, "contract.png"), 32, 32, contract)
    write_png(os.path.join(out, "arrow_right_green.png"), 32, 32, arrow_right_green)
    write_png(os.path.join(out, "arrow_green.png"), 32, 32, arrow_green)
    write_png(os.path.join(out, "help2_16.png"), 16, 16, help_16)
    write_png(os.path.join(out, "keys.png"), 128, 128, keys)
    write_png(os.path.join(out, "virtualkeyboard-icon.png"), 24, 24, virtual_keyboard)
    for i, colours in enumerate(GRADIENT, 1):
        write_png(os.path.join(out, "gd_%02d.png" % i), 28, 17, segment(colours))


# --- The vault property dialog's 16 x 16 tab and button icons.


def icon_info_16():
    return [(disc(8, 8, 7.5), (30, 85, 165, 255)), (disc(8, 8, 6.5), BLUE),
            (union(disc(8, 4.6, 1.3), box(7, 6.8, 9, 12.5)), WHITE)]


def icon_refresh_16():
    arc = minus(ring(8, 8, 4, 6.5), polygon([(8, 8), (16, 2), (16, 8)]))
    head = polygon([(10.2, 1.5), (15, 5.5), (9.5, 7.5)])
    return [(union(arc, head), GREEN)]


def icon_plus_16():
    return [(disc(8, 8, 7.5), (25, 120, 50, 255)), (disc(8, 8, 6.5), GREEN),
            (union(box(3.5, 7, 12.5, 9), box(7, 3.5, 9, 12.5)), WHITE)]


def icon_minus_16():
    return [(disc(8, 8, 7.5), (150, 30, 30, 255)), (disc(8, 8, 6.5), (200, 50, 50, 255)),
            (box(3.5, 7, 12.5, 9), WHITE)]


def vault_property_icons():
    for name, shapes in (("info_16.png", icon_info_16), ("refresh_16.png", icon_refresh_16),
                         ("plus_16.png", icon_plus_16), ("minus_16.png", icon_minus_16)):
        write_png(os.path.join(OUT, name), 16, 16, shaded(shapes(), size=16))


# --- The password manager: tool icons, the logo line and the sheet of the
# 256 account and group icons (16 x 16 tiles, 16 to a row).


def person(s):
    skin = (245, 205, 160, 255)
    coat = (50, 100, 170, 255)
    return [(disc(12 * s, 9 * s, 6.5 * s), OUTLINE), (disc(12 * s, 9 * s, 5.5 * s), skin),
            (polygon([(2 * s, 29 * s), (4 * s, 19 * s), (12 * s, 16 * s), (20 * s, 19 * s), (22 * s, 29 * s)]),
             coat)]


def minus_badge(cx, cy, s):
    return [(disc(cx, cy, 7.5 * s), WHITE), (disc(cx, cy, 6.5 * s), (200, 50, 50, 255)),
            (box(cx - 4 * s, cy - 1.2 * s, cx + 4 * s, cy + 1.2 * s), WHITE)]


def pencil(s):
    return [(stroke(14 * s, 28 * s, 28 * s, 14 * s, 5 * s), (60, 60, 60, 255)),
            (stroke(15 * s, 27 * s, 27 * s, 15 * s, 3.4 * s), (250, 200, 60, 255)),
            (polygon([(11 * s, 31 * s), (13 * s, 25.5 * s), (16.5 * s, 29 * s)]), (60, 60, 60, 255))]


def scaled_plus(cx, cy, s):
    return [(disc(cx, cy, 7.5 * s), WHITE), (disc(cx, cy, 6.5 * s), GREEN),
            (union(box(cx - 4 * s, cy - 1.2 * s, cx + 4 * s, cy + 1.2 * s),
                   box(cx - 1.2 * s, cy - 4 * s, cx + 1.2 * s, cy + 4 * s)), WHITE)]


def scaled_folder(s):
    return [(union(box(2 * s, 6 * s, 13 * s, 10 * s), box(2 * s, 9 * s, 28 * s, 26 * s)), FOLDER_DARK),
            (box(3 * s, 12 * s, 27 * s, 25 * s), FOLDER)]


def key_shape(s, colour):
    return [(ring(9 * s, 16 * s, 3 * s, 7 * s), colour), (box(15 * s, 14 * s, 29 * s, 18 * s), colour),
            (box(24 * s, 18 * s, 27 * s, 23 * s), colour), (box(19 * s, 18 * s, 22 * s, 21 * s), colour)]


def eye(s, closed):
    outline = union(disc(16 * s, 30 * s, 17 * s), disc(16 * s, 2 * s, 17 * s))
    white = lambda x, y: disc(16 * s, 30 * s, 16 * s)(x, y) and disc(16 * s, 2 * s, 16 * s)(x, y)
    lids = lambda x, y: disc(16 * s, 30 * s, 17.2 * s)(x, y) and disc(16 * s, 2 * s, 17.2 * s)(x, y)
    shapes = [(lids, OUTLINE), (white, WHITE), (disc(16 * s, 16 * s, 5 * s), BLUE),
              (disc(16 * s, 16 * s, 2.2 * s), (20, 20, 30, 255))]
    if closed:
        shapes.append((stroke(5 * s, 27 * s, 27 * s, 5 * s, 3 * s), (200, 50, 50, 255)))
    return shapes


PASSWORD_ICONS = {
    "group_add.png": (32, lambda: scaled_folder(1) + scaled_plus(23, 23, 1)),
    "group_edit.png": (48, lambda: scaled_folder(1.5) + pencil(1.5)),
    "group_remove.png": (48, lambda: scaled_folder(1.5) + minus_badge(34.5, 34.5, 1.5)),
    "user_add.png": (32, lambda: person(1) + scaled_plus(24, 24, 1)),
    "user_edit.png": (32, lambda: person(1) + pencil(1)),
    "user_remove.png": (32, lambda: person(1) + minus_badge(24, 24, 1)),
    "copy_password.png": (48, lambda: document(6, 3, 30, 42) + document(18, 6, 42, 45) +
                          key_shape(1.5, (120, 125, 140, 255))),
    "search.png": (32, lambda: [(ring(13, 13, 7, 10), OUTLINE), (disc(13, 13, 7), (210, 230, 250, 200)),
                                (stroke(20, 20, 29, 29, 5), OUTLINE)]),
    "unhidepwd.png": (48, lambda: eye(1.5, False)),
    "hidepwd.png": (48, lambda: eye(1.5, True)),
}


def logo_line(width=181, height=19):
    """The product's name on one line, white letters on transparency."""
    text = "VENNOX VELTRANE"
    scale, left, top = 2, 2, 2

    def pixel(x, y):
        gy = (y - top) // scale
        gx = (x - left) // scale
        if y >= top and 0 <= gy < 7 and gx >= 0:
            i, col = divmod(gx, 6)
            if i < len(text) and col < 5 and GLYPHS[text[i]][gy][col] == "1":
                return (255, 255, 255, 255)
        return (0, 0, 0, 0)

    return pixel


def hue(h):
    """A saturated colour for h in 0..1."""
    r = abs(h * 6 - 3) - 1
    g = 2 - abs(h * 6 - 2)
    b = 2 - abs(h * 6 - 4)
    return tuple(int(255 * max(0, min(1, c))) for c in (r, g, b))


def icon_sheet(x, y):
    """256 tiles of 16 x 16: tile i has its own colour and one of four marks,
    so that every tile differs from the others."""
    i = (y // 16) * 16 + x // 16
    tx, ty = x % 16, y % 16
    colour = hue((i % 64) / 64.0)
    if tx in (0, 15) or ty in (0, 15):
        return (0, 0, 0, 0)
    if tx in (1, 14) or ty in (1, 14):
        return (60, 60, 70, 255)
    mark = i // 64
    cx, cy = tx - 7.5, ty - 7.5
    inside = [cx * cx + cy * cy <= 9, abs(cx) <= 2 and abs(cy) <= 2, abs(cx) + abs(cy) <= 3, abs(cx) <= 1 or abs(cy) <= 1][mark]
    if inside:
        return (255, 255, 255, 255)
    return colour + (255,)


def password_manager_art():
    for name, (size, shapes) in PASSWORD_ICONS.items():
        write_png(os.path.join(OUT, name), size, size, shaded(shapes()))
    write_png(os.path.join(OUT, "tw_logo.png"), 181, 19, logo_line())
    write_png(os.path.join(OUT, "listicon.png"), 256, 256, icon_sheet)


if __name__ == "__main__":
    main()
    vault_property_icons()
    password_manager_art()
