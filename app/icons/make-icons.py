#!/usr/bin/env python3
"""Draws the program icon and writes it as baseconverter.ico (the Windows resource 101: the
sizes Explorer, the taskbar and the title bar ask for at every display scale, 16 to 48 pixels as
32-bit images and 256 as PNG, as Windows keeps that size) and as hicolor/NxN/apps/baseconverter.png
in the sizes of the Linux desktop's icon theme (the same picture; the tree is laid out as it is
installed).

The picture: the pale yellow of the main window inside a black frame, with "10" above "16" as
the two bases the window starts with. It is drawn on a grid of 16 cells, a glyph pixel per cell,
and scaled to each size. Run it again after changing the drawing; the outputs are committed.
"""
import math
import os
import struct
import zlib

ICO_SIZES = [16, 24, 32, 48, 256]
PNG_SIZES = [16, 32, 48, 64, 128, 256]

# The colours of the picture.
PALETTE = [(0, 0, 0), (255, 255, 198), (0, 0, 128), (128, 0, 0)]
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


def dib(pixels):
    """An icon image as Windows stores it below 256 pixels: a bitmap header of twice the height
    (colour image and mask), the colours as 32-bit BGRA rows from the bottom up, and a mask of
    1-bit rows padded to 32 bits, all clear: every pixel is opaque."""
    size = len(pixels)
    colours = b"".join(bytes((b, g, r, 255)) for row in reversed(pixels)
                       for r, g, b in (PALETTE[p] for p in row))
    mask = bytes((size + 31) // 32 * 4 * size)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(colours) + len(mask),
                         0, 0, 0, 0)
    return header + colours + mask


def ico(images):
    """An .ico file of (size, data) images: the directory, then the images in its order. A size
    of 256 is written 0 in the directory's byte."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries, data = b"", b""
    for size, image in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image),
                               offset + len(data))
        data += image
    return directory + entries + data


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
    images = [(size, png(draw(size)) if size == 256 else dib(draw(size))) for size in ICO_SIZES]
    with open(os.path.join(here, "baseconverter.ico"), "wb") as out:
        out.write(ico(images))
    for size in PNG_SIZES:
        folder = os.path.join(here, "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "baseconverter.png"), "wb") as out:
            out.write(png(draw(size)))


if __name__ == "__main__":
    main()
