#!/usr/bin/env python3
"""Draws the program icon and writes it as baseconverter.ico (one 32 x 32 image in 16 colours,
the Windows resource 101) and as hicolor/NxN/apps/baseconverter.png in the sizes of the Linux
desktop's icon theme (the same picture; the tree is laid out as it is installed).

The picture: the pale yellow of the main window inside a black frame, with "10" above "16" as
the two bases the window starts with. It is drawn on a grid of 16 cells, a glyph pixel per cell,
and scaled to each size. Run it again after changing the drawing; the outputs are committed.
"""
import math
import os
import struct
import zlib

ICO_SIZE = 32
PNG_SIZES = [16, 32, 48, 64, 128, 256]

# A 16-colour palette of our own; entries past the four used are black.
PALETTE = [(0, 0, 0), (255, 255, 198), (0, 0, 128), (128, 0, 0)] + [(0, 0, 0)] * 12
BLACK, PALE_YELLOW, NAVY, DARK_RED = range(4)

# 5 x 7 glyphs of the digits used.
GLYPHS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
}


def draw(size):
    pixels = [[PALE_YELLOW] * size for _ in range(size)]
    frame = max(1, size // 32)
    for i in range(size):
        for k in range(frame):
            pixels[k][i] = pixels[size - 1 - k][i] = pixels[i][k] = pixels[i][size - 1 - k] = BLACK

    cell = size / 16

    def edge(cells):
        # Halves round down, so that the 16-pixel icon keeps its glyphs off the frame.
        return math.ceil(cells * cell - 0.5)

    def text(digits, left, top, colour):
        for n, digit in enumerate(digits):
            for row, bits in enumerate(GLYPHS[digit]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        x = left + n * 6 + col
                        y = top + row
                        for py in range(edge(y), edge(y + 1)):
                            for px in range(edge(x), edge(x + 1)):
                                pixels[py][px] = colour

    text("10", 2.5, 1, NAVY)
    text("16", 2.5, 8.5, DARK_RED)
    return pixels


def ico(pixels):
    SIZE = len(pixels)
    xor_rows = []
    for row in reversed(pixels):  # bottom-up
        packed = bytes((row[i] << 4) | row[i + 1] for i in range(0, SIZE, 2))
        xor_rows.append(packed)
    xor = b"".join(xor_rows)
    and_mask = bytes(SIZE * SIZE // 8)  # every pixel opaque
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, len(xor) + len(and_mask),
                         0, 0, 16, 0)
    image = header + palette + xor + and_mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def png(pixels):
    size = len(pixels)
    raw = b"".join(b"\x00" + b"".join(bytes(PALETTE[p]) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    ihdr = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)  # 8-bit RGB
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "baseconverter.ico"), "wb") as out:
        out.write(ico(draw(ICO_SIZE)))
    for size in PNG_SIZES:
        folder = os.path.join(here, "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "baseconverter.png"), "wb") as out:
            out.write(png(draw(size)))


if __name__ == "__main__":
    main()
