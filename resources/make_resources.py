#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

"""Draws the program's pictures and writes them next to this script.

  icon.ico              the program icon: a 32 x 32 and a 16 x 16 image, 16 colours each
  icon-16.png           the same two images as PNG
  icon-32.png
  icon-48.png ...       the icon drawn to match at 48, 64, 128 and 256 pixels, true colour
  icon-256.png
  splash.bmp            the splash window's bitmap, 265 x 129, 256 colours
  about.bmp             the About window's bitmap, 85 x 120, true colour

The motif throughout is the calculator itself: a navy body, a cyan display reading "0." and a
keypad of light keys with a red "=" key. Everything is drawn here, with the standard library
only, and the output is the same on every run:

  python3 resources/make_resources.py
"""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The 16 colours of the small icon images, in the order of the classic 16-colour palette.
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, NAVY, SILVER, GREY, RED, BLUE, AQUA, WHITE = 0, 4, 7, 8, 9, 12, 14, 15


# ----------------------------------------------------------------------------------------------
# File formats


def png_bytes(width, height, rows, alpha):
    """rows: lists of (r, g, b, a) tuples of 0..255."""
    channels = 4 if alpha else 3
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for pixel in row:
            raw.extend(pixel[:channels])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def bmp_info_header(width, height, bits, image_size, colours_used):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 2835, 2835,
                       colours_used, 0)


def bmp8_bytes(width, height, indices, palette):
    """An uncompressed 256-colour BMP; indices is a list of rows of palette indices."""
    stride = (width + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(indices):
        pixels.extend(row)
        pixels.extend(b"\0" * (stride - width))
    colours = bytearray()
    for r, g, b in palette + [(0, 0, 0)] * (256 - len(palette)):
        colours.extend((b, g, r, 0))
    offset = 14 + 40 + len(colours)
    return (b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) +
            bmp_info_header(width, height, 8, len(pixels), 256) + bytes(colours) + bytes(pixels))


def bmp24_bytes(width, height, rows):
    stride = (width * 3 + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(rows):
        for r, g, b, _ in row:
            pixels.extend((b, g, r))
        pixels.extend(b"\0" * (stride - width * 3))
    offset = 14 + 40
    return (b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) +
            bmp_info_header(width, height, 24, len(pixels), 0) + bytes(pixels))


def ico_bytes(images):
    """images: (size, rows of VGA16 indices or None for transparent), largest first."""
    entries = bytearray()
    bodies = bytearray()
    offset = 6 + 16 * len(images)
    for size, pixels in images:
        xor_stride = (size * 4 + 31) // 32 * 4
        and_stride = (size + 31) // 32 * 4
        xor = bytearray()
        mask = bytearray()
        for row in reversed(pixels):
            packed = bytearray(xor_stride)
            bits = bytearray(and_stride)
            for x, index in enumerate(row):
                if index is None:
                    bits[x // 8] |= 0x80 >> (x % 8)
                    index = 0
                packed[x // 2] |= index << (4 if x % 2 == 0 else 0)
            xor.extend(packed)
            mask.extend(bits)
        colours = bytearray()
        for r, g, b in VGA16:
            colours.extend((b, g, r, 0))
        body = (bmp_info_header(size, size * 2, 4, len(xor) + len(mask), 16) + bytes(colours) +
                bytes(xor) + bytes(mask))
        entries.extend(struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(body), offset))
        bodies.extend(body)
        offset += len(body)
    return struct.pack("<HHH", 0, 1, len(images)) + bytes(entries) + bytes(bodies)


# ----------------------------------------------------------------------------------------------
# Drawing


class Canvas:
    """Straight-alpha RGBA pixels of floats 0..1, with anti-aliased shape fills."""

    def __init__(self, width, height, colour=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = [[tuple(c / 255 for c in colour)] * width for _ in range(height)]

    def blend(self, x, y, colour, coverage):
        if coverage <= 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        r, g, b, a = colour
        a *= coverage
        dr, dg, db, da = self.pixels[y][x]
        out_a = a + da * (1 - a)
        if out_a <= 0:
            return
        mix = lambda s, d: (s * a + d * da * (1 - a)) / out_a
        self.pixels[y][x] = (mix(r, dr), mix(g, dg), mix(b, db), out_a)

    def fill(self, inside, box, paint, samples=4):
        """Fills the points where inside(x, y) holds, within box (x0, y0, x1, y1) in pixels;
        paint(x, y) gives the colour at a pixel's centre as 0..255 RGBA."""
        x0, y0, x1, y1 = box
        step = 1 / samples
        offsets = [(i + 0.5) * step for i in range(samples)]
        for y in range(max(0, int(y0)), min(self.height, int(y1) + 1)):
            for x in range(max(0, int(x0)), min(self.width, int(x1) + 1)):
                hits = sum(1 for oy in offsets for ox in offsets if inside(x + ox, y + oy))
                if hits:
                    colour = tuple(c / 255 for c in paint(x + 0.5, y + 0.5))
                    self.blend(x, y, colour, hits / (samples * samples))

    def rows(self):
        return [[tuple(int(round(c * 255)) for c in pixel) for pixel in row] for row in self.pixels]


def rounded_rect(x0, y0, x1, y1, radius):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside, (x0, y0, x1, y1)


def flat(colour):
    colour = tuple(colour) + ((255,) if len(colour) == 3 else ())
    return lambda x, y: colour


def vertical(top_colour, bottom_colour, y0, y1):
    def paint(x, y):
        t = min(max((y - y0) / max(y1 - y0, 1e-9), 0), 1)
        return tuple(a + (b - a) * t for a, b in zip(top_colour, bottom_colour)) + (255,)
    return paint


def shape(canvas, rect, paint):
    inside, box = rect
    canvas.fill(inside, box, paint)


# Seven-segment digits for the display: segments a (top), b, c (right), d (bottom), e, f (left),
# g (middle).
SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "8": "abcdefg"}


def draw_digit(canvas, digit, left, top, width, height, thick, colour):
    w, h, t = width, height, thick
    half = top + h / 2
    bars = {
        "a": (left, top, left + w, top + t),
        "g": (left, half - t / 2, left + w, half + t / 2),
        "d": (left, top + h - t, left + w, top + h),
        "f": (left, top, left + t, half + t / 2),
        "e": (left, half - t / 2, left + t, top + h),
        "b": (left + w - t, top, left + w, half + t / 2),
        "c": (left + w - t, half - t / 2, left + w, top + h),
    }
    for segment in SEGMENTS[digit]:
        shape(canvas, rounded_rect(*bars[segment], t * 0.3), flat(colour))


def draw_calculator(canvas, left, top, unit):
    """The icon's calculator, drawn anti-aliased: `unit` pixels per pixel of the 32 x 32 icon,
    with the icon's top-left corner at (left, top)."""
    u = unit
    X = lambda v: left + v * u
    Y = lambda v: top + v * u
    outline = max(0.6 * u, 1.0)
    # Body: black rim, navy face darkening downwards, a blue light along the top and left.
    shape(canvas, rounded_rect(X(5), Y(1), X(27), Y(31), 2.2 * u), flat((0, 0, 0)))
    shape(canvas, rounded_rect(X(5) + outline, Y(1) + outline, X(27) - outline, Y(31) - outline,
                               2.2 * u - outline),
          vertical((30, 40, 170), (0, 0, 96), Y(1), Y(31)))
    shape(canvas, rounded_rect(X(5) + outline, Y(1) + outline, X(6.2), Y(30) - outline, 0.6 * u),
          flat((70, 90, 230, 200)))
    shape(canvas, rounded_rect(X(5) + outline, Y(1) + outline, X(27) - outline, Y(2.2), 0.6 * u),
          flat((70, 90, 230, 200)))
    # Display: a sunken cyan strip reading "0.".
    shape(canvas, rounded_rect(X(8), Y(4), X(24), Y(11), 0.5 * u), flat((96, 96, 110)))
    shape(canvas, rounded_rect(X(8.5), Y(4.5), X(24), Y(11), 0.4 * u), flat((250, 250, 250)))
    shape(canvas, rounded_rect(X(8.5), Y(4.5), X(23.5), Y(10.5), 0.35 * u),
          vertical((150, 255, 255), (40, 220, 225), Y(4.5), Y(10.5)))
    draw_digit(canvas, "0", X(18.3), Y(5.3), 2.4 * u, 4.4 * u, 0.55 * u, (10, 30, 40, 255))
    shape(canvas, rounded_rect(X(21.6), Y(9.0), X(22.4), Y(9.8), 0.35 * u), flat((10, 30, 40)))
    # Keypad: four rows of four keys with a shadow below and to the right; "=" is red.
    for row in range(4):
        for column in range(4):
            kx, ky = 8 + 4 * column, 13 + 4 * row
            equals = row == 3 and column == 3
            shape(canvas, rounded_rect(X(kx + 0.4), Y(ky + 0.4), X(kx + 4), Y(ky + 4), 0.6 * u),
                  flat((0, 0, 40, 200)))
            face = ((255, 80, 70), (190, 0, 0)) if equals else ((250, 250, 250), (170, 170, 178))
            shape(canvas, rounded_rect(X(kx), Y(ky), X(kx + 3.2), Y(ky + 3.2), 0.55 * u),
                  vertical(face[0], face[1], Y(ky), Y(ky + 3.2)))


# ----------------------------------------------------------------------------------------------
# The small icon images, pixel by pixel in the 16 colours


def pixel_art(size, rects):
    """rects: (colour index, x0, y0, x1, y1) with inclusive corners, painted in order;
    None marks transparent pixels."""
    grid = [[None] * size for _ in range(size)]
    for index, x0, y0, x1, y1 in rects:
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                grid[y][x] = index
    return grid


def cut_corners(grid, x0, y0, x1, y1):
    for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
        grid[y][x] = None


def icon32():
    rects = [
        (BLACK, 5, 1, 26, 30),          # rim
        (NAVY, 6, 2, 25, 29),           # body
        (BLUE, 6, 2, 25, 2),            # light along the top
        (BLUE, 6, 2, 6, 29),            # and the left
        (GREY, 8, 4, 23, 4), (GREY, 8, 4, 8, 10),     # display, sunken
        (WHITE, 8, 10, 23, 10), (WHITE, 23, 4, 23, 10),
        (AQUA, 9, 5, 22, 9),
        (BLACK, 18, 5, 20, 5), (BLACK, 18, 9, 20, 9),  # "0."
        (BLACK, 18, 5, 18, 9), (BLACK, 20, 5, 20, 9),
        (BLACK, 22, 9, 22, 9),
    ]
    for row in range(4):
        for column in range(4):
            kx, ky = 8 + 4 * column, 13 + 4 * row
            face = RED if (row, column) == (3, 3) else SILVER
            rects += [(BLACK, kx + 1, ky + 1, kx + 3, ky + 3), (face, kx, ky, kx + 2, ky + 2),
                      (WHITE if face == SILVER else face, kx, ky, kx, ky)]
    grid = pixel_art(32, rects)
    cut_corners(grid, 5, 1, 26, 30)
    return grid


def icon16():
    rects = [
        (BLACK, 2, 0, 13, 15),
        (NAVY, 3, 1, 12, 14),
        (BLUE, 3, 1, 12, 1), (BLUE, 3, 1, 3, 14),
        (GREY, 4, 2, 11, 2), (GREY, 4, 2, 4, 4),
        (WHITE, 4, 4, 11, 4), (WHITE, 11, 2, 11, 4),
        (AQUA, 5, 3, 10, 3),
        (BLACK, 9, 3, 9, 3),
    ]
    for row in range(3):
        for column in range(3):
            kx, ky = 4 + 3 * column, 6 + 3 * row
            face = RED if (row, column) == (2, 2) else SILVER
            rects.append((face, kx, ky, kx + 1, ky + 1))
    grid = pixel_art(16, rects)
    cut_corners(grid, 2, 0, 13, 15)
    return grid


def rgba_rows(grid):
    return [[(0, 0, 0, 0) if index is None else VGA16[index] + (255,) for index in row]
            for row in grid]


# ----------------------------------------------------------------------------------------------
# Text for the splash: a 5 x 7 pixel font of the few letters it needs


GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    " ": ["00000"] * 7,
}


def text_width(text, scale):
    return len(text) * 6 * scale - scale


def draw_text(canvas, text, left, top, scale, colour, shadow=None):
    for offset, paint in (((1, 1), shadow), ((0, 0), colour)):
        if paint is None:
            continue
        for i, char in enumerate(text):
            for row, bits in enumerate(GLYPHS[char]):
                for column, bit in enumerate(bits):
                    if bit == "1":
                        x = left + (i * 6 + column) * scale + offset[0]
                        y = top + row * scale + offset[1]
                        for dy in range(scale):
                            for dx in range(scale):
                                canvas.blend(x + dx, y + dy, tuple(c / 255 for c in paint) + (1,), 1)


# ----------------------------------------------------------------------------------------------
# 256 colours: median cut


def median_cut(colours, count):
    """colours: {rgb: pixel count}. Returns up to `count` palette colours."""
    boxes = [list(colours.items())]
    while len(boxes) < count:
        best = None
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            spans = [max(c[0][k] for c in box) - min(c[0][k] for c in box) for k in range(3)]
            score = max(spans) * sum(n for _, n in box)
            if best is None or score > best[0]:
                best = (score, i, spans.index(max(spans)))
        if best is None or best[0] == 0:
            break
        _, i, channel = best
        box = sorted(boxes.pop(i), key=lambda c: c[0][channel])
        total = sum(n for _, n in box)
        running = 0
        for split, (_, n) in enumerate(box):
            running += n
            if running >= total / 2:
                break
        split = min(max(split + 1, 1), len(box) - 1)
        boxes += [box[:split], box[split:]]
    palette = []
    for box in boxes:
        total = sum(n for _, n in box)
        palette.append(tuple(int(round(sum(c[k] * n for c, n in box) / total)) for k in range(3)))
    return palette


def to_256_colours(rows):
    counts = {}
    for row in rows:
        for r, g, b, _ in row:
            counts[(r, g, b)] = counts.get((r, g, b), 0) + 1
    palette = sorted(counts) if len(counts) <= 256 else sorted(set(median_cut(counts, 256)))
    nearest = {}

    def index_of(rgb):
        if rgb not in nearest:
            nearest[rgb] = min(range(len(palette)),
                               key=lambda i: sum((a - b) ** 2 for a, b in zip(rgb, palette[i])))
        return nearest[rgb]

    return palette, [[index_of(pixel[:3]) for pixel in row] for row in rows]


# ----------------------------------------------------------------------------------------------
# The pictures


def splash():
    width, height = 265, 129
    canvas = Canvas(width, height)
    canvas.fill(lambda x, y: True, (0, 0, width - 1, height - 1),
                vertical((10, 20, 80), (40, 90, 180), 0, height), samples=1)
    # A soft band of light behind the calculator.
    shape(canvas, rounded_rect(12, 8, 100, 121, 12), flat((255, 255, 255, 28)))
    draw_calculator(canvas, 8, 12, 3.0)
    right = 110
    draw_text(canvas, "QUIVOLEX", right, 24, 3, (255, 255, 255), shadow=(0, 0, 40))
    draw_text(canvas, "CALCULATOR", right, 58, 2, (120, 240, 255), shadow=(0, 0, 40))
    shape(canvas, rounded_rect(right, 82, right + text_width("QUIVOLEX", 3), 84, 1),
          flat((255, 255, 255, 150)))
    draw_text(canvas, "VERSION 1.3", right, 94, 1, (220, 225, 240))
    return canvas.rows()


def about():
    width, height = 85, 120
    canvas = Canvas(width, height, (0, 0, 0, 255))

    def glow(x, y):
        distance = (((x - 42) / 60) ** 2 + ((y - 45) / 70) ** 2) ** 0.5
        t = max(0.0, 1 - distance)
        return (int(20 + 50 * t), int(30 + 80 * t), int(60 + 140 * t), 255)

    canvas.fill(lambda x, y: True, (0, 0, width - 1, height - 1), glow, samples=1)
    # Calculator at 2.5 pixels a unit: its body spans units 5 to 27 across and 1 to 31 down.
    unit = 2.5
    left = (width - 22 * unit) / 2 - 5 * unit
    draw_calculator(canvas, left, 4, unit)
    # Its reflection on a dark, glossy floor, fading out.
    floor_top = int(4 + 31 * unit) + 2
    mirror = Canvas(width, height)
    draw_calculator(mirror, left, 4, unit)
    source_bottom = int(4 + 31 * unit)
    for y in range(floor_top, height):
        source = source_bottom - (y - floor_top)
        if source < 0:
            break
        fade = max(0.0, 0.35 * (1 - (y - floor_top) / (height - floor_top)))
        for x in range(width):
            r, g, b, a = mirror.pixels[source][x]
            canvas.blend(x, y, (r, g, b, 1), a * fade)
    return canvas.rows()


def main():
    def write(name, data):
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)

    small = {32: icon32(), 16: icon16()}
    write("icon.ico", ico_bytes([(32, small[32]), (16, small[16])]))
    for size, grid in small.items():
        write(f"icon-{size}.png", png_bytes(size, size, rgba_rows(grid), alpha=True))
    for size in (48, 64, 128, 256):
        canvas = Canvas(size, size)
        draw_calculator(canvas, 0, 0, size / 32)
        write(f"icon-{size}.png", png_bytes(size, size, canvas.rows(), alpha=True))

    palette, indices = to_256_colours(splash())
    write("splash.bmp", bmp8_bytes(265, 129, indices, palette))
    write("about.bmp", bmp24_bytes(85, 120, about()))


if __name__ == "__main__":
    main()
