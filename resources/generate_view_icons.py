#!/usr/bin/env python3
"""Draws the item icons of the vault pane and the drag images into resources/images/ (standard library only).

Each icon is a 32 x 32 RGBA image built from plain shapes (rectangles, circles,
a cloud), so the artwork is our own. Run it after changing a drawing and commit
the PNG files; resources/views.qrc lists them.
"""
import os

from generate_images import write_png

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "images")
SIZE = 32
SAMPLES = 4  # per axis, for smooth edges

CLEAR = (0, 0, 0, 0)
OUTLINE = (70, 70, 70, 255)
FOLDER = (240, 196, 70, 255)
FOLDER_DARK = (205, 155, 40, 255)
FOLDER_LIGHT = (252, 222, 120, 255)
PAPER = (250, 250, 250, 255)
PAPER_FOLD = (210, 210, 210, 255)
SAFE = (90, 100, 120, 255)
SAFE_LIGHT = (150, 160, 180, 255)
DIAL = (230, 230, 235, 255)
CLOUD = (70, 150, 230, 255)
CLOUD_EDGE = (40, 100, 180, 255)
ERROR = (215, 40, 40, 255)
WHITE = (255, 255, 255, 255)


def render(shade, size=SIZE):
    """shade(x, y) -> colour at a point (floats in pixel units); averaged over sub-samples."""
    pixels = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    r, g, b, a = shade(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha == 0:
                row.append(CLEAR)
            else:
                row.append(tuple(int(round(c / acc[3])) for c in acc[:3]) + (int(round(alpha)),))
        pixels.append(row)
    return pixels


def in_rect(x, y, x0, y0, x1, y1):
    return x0 <= x < x1 and y0 <= y < y1


def in_circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_cloud(x, y, ox, oy, scale):
    """A cloud of three circles on a flat base, its box about 24 x 14 units at scale 1."""
    def s(v):
        return v * scale
    return (in_circle(x, y, ox + s(7), oy + s(9), s(5)) or in_circle(x, y, ox + s(13), oy + s(6), s(6))
            or in_circle(x, y, ox + s(19), oy + s(9), s(5)) or in_rect(x, y, ox + s(7), oy + s(9), ox + s(19),
                                                                        oy + s(14)))


def cloud_colour(x, y, ox, oy, scale):
    if not in_cloud(x, y, ox, oy, scale):
        return None
    # A darker rim: points near the outside of the shape.
    d = 0.9
    for dx, dy in ((d, 0), (-d, 0), (0, d), (0, -d)):
        if not in_cloud(x + dx, y + dy, ox, oy, scale):
            return CLOUD_EDGE
    return CLOUD


def folder(x, y, open_=False):
    # Tab, back and front; the open folder's front is a lighter, slanted flap.
    if in_rect(x, y, 3, 6, 13, 10) or in_rect(x, y, 3, 9, 29, 26):
        edge = not (in_rect(x, y, 4, 7, 12, 10) or in_rect(x, y, 4, 10, 28, 25))
        back = FOLDER_DARK if edge else FOLDER
    else:
        back = None
    if open_:
        # Front flap: a parallelogram leaning to the right.
        shift = (26 - y) * 0.35
        if 14 <= y < 26 and 3 + shift <= x < 26 + shift and x < 31:
            edge = y < 15 or y >= 25 or x < 4 + shift or x >= 25 + shift
            return FOLDER_DARK if edge else FOLDER_LIGHT
    return back or CLEAR


def page(x, y):
    # A sheet with its top right corner folded.
    if not in_rect(x, y, 7, 3, 25, 29):
        return None
    if x - 18 > y - 3:  # the cut corner
        return None
    if in_rect(x, y, 18, 3, 25, 10) and x - 18 >= y - 4:
        return PAPER_FOLD
    edge = not in_rect(x, y, 8, 4, 24, 28) or x - 18 > y - 4.5
    return OUTLINE if edge else PAPER


def file_icon(x, y):
    c = page(x, y)
    if c is None:
        return CLEAR
    if c == PAPER and 10 <= x < 22 and any(abs(y - line) < 0.6 for line in (14, 18, 22)):
        return PAPER_FOLD
    return c


def safe(x, y):
    # A strongbox: body, door line, dial and handle.
    if not in_rect(x, y, 3, 4, 29, 27):
        return CLEAR if not (in_rect(x, y, 6, 27, 10, 29) or in_rect(x, y, 22, 27, 26, 29)) else OUTLINE
    if not in_rect(x, y, 4, 5, 28, 26):
        return OUTLINE
    if in_circle(x, y, 15, 15.5, 5.5):
        if in_circle(x, y, 15, 15.5, 1.5) or (abs(x - 15) < 0.6 and y < 15.5):
            return OUTLINE
        return DIAL
    if in_rect(x, y, 23, 11, 25, 20):
        return SAFE_LIGHT
    if in_rect(x, y, 6, 7, 27, 8) or in_rect(x, y, 6, 23, 27, 24):
        return SAFE_LIGHT
    return SAFE


def vault(x, y):
    return safe(x, y)


def vault_error(x, y):
    # The strongbox with a red badge holding a white cross.
    if in_circle(x, y, 23, 23, 8):
        if in_circle(x, y, 23, 23, 6.5):
            if abs((x - 23) - (y - 23)) < 1.2 and abs(x - 23) < 3.6 or \
                    abs((x - 23) + (y - 23)) < 1.2 and abs(x - 23) < 3.6:
                return WHITE
            return ERROR
        return WHITE
    return safe(x, y)


def cloud_vault(x, y):
    c = cloud_colour(x, y, 4, 1, 1.0)
    if c:
        return c
    if in_rect(x, y, 8, 16, 24, 30):
        if not in_rect(x, y, 9, 17, 23, 29):
            return OUTLINE
        if in_circle(x, y, 16, 23, 3):
            return DIAL
        return SAFE
    return CLEAR


def cloud_folder(x, y):
    c = cloud_colour(x, y, 12, 14, 0.75)
    if c:
        return c
    return folder(x, y)


def cloud_file(x, y):
    c = cloud_colour(x, y, 12, 15, 0.75)
    if c:
        return c
    return file_icon(x, y)


def scaled(shade, factor, dx=0.0, dy=0.0):
    """The drawing on the 32-unit grid, shrunk by factor and moved by (dx, dy) pixels."""
    return lambda x, y: shade((x - dx) / factor, (y - dy) / factor)


def drag_file(x, y):
    # One sheet filling the 24 x 24 drag image.
    return scaled(file_icon, 0.75)(x, y)


def drag_files(x, y):
    # Two sheets, the front one lower left of the back one.
    front = scaled(file_icon, 0.62, -1.5, 4.5)(x, y)
    if front != CLEAR:
        return front
    return scaled(file_icon, 0.62, 6, -1)(x, y)


ICONS = {
    "vnox_vault.png": vault,
    "vault_error.png": vault_error,
    "closedfolder.png": lambda x, y: folder(x, y, False),
    "openfolder.png": lambda x, y: folder(x, y, True),
    "file.png": file_icon,
    "cloudvault.png": cloud_vault,
    "cloudfolder.png": cloud_folder,
    "cloudfile.png": cloud_file,
}


# The drag images, 24 x 24.
DRAG_ICONS = {
    "file_24.png": drag_file,
    "files_24.png": drag_files,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, shade in ICONS.items():
        pixels = render(shade)
        write_png(os.path.join(OUT, name), SIZE, SIZE, lambda x, y: pixels[y][x])
    for name, shade in DRAG_ICONS.items():
        pixels = render(shade, 24)
        write_png(os.path.join(OUT, name), 24, 24, lambda x, y: pixels[y][x])


if __name__ == "__main__":
    main()
