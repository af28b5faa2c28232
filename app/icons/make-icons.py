#!/usr/bin/env python3
"""Draws the program icon and writes it as baseconverter.ico (one 32 x 32 image in 16 colours,
the Windows resource 101) and baseconverter.png (the same picture, for the Linux desktop).

The picture: the pale yellow of the main window inside a black frame, with "10" above "16" as
the two bases the window starts with. Run it again after changing the drawing; the outputs are
committed.
"""
import os
import struct
import zlib

SIZE = 32

# A 16-colour palette of our own; entries past the four used are black.
PALETTE = [(0, 0, 0), (255, 255, 198), (0, 0, 128), (128, 0, 0)] + [(0, 0, 0)] * 12
BLACK, PALE_YELLOW, NAVY, DARK_RED = range(4)

# 5 x 7 glyphs of the digits used.
GLYPHS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
}


def draw():
    pixels = [[PALE_YELLOW] * SIZE for _ in range(SIZE)]
    for i in range(SIZE):
        pixels[0][i] = pixels[SIZE - 1][i] = pixels[i][0] = pixels[i][SIZE - 1] = BLACK

    def text(digits, left, top, colour):
        for n, digit in enumerate(digits):
            for row, bits in enumerate(GLYPHS[digit]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        for dy in range(2):
                            for dx in range(2):
                                x = left + n * 12 + col * 2 + dx
                                pixels[top + row * 2 + dy][x] = colour

    text("10", 5, 2, NAVY)
    text("16", 5, 17, DARK_RED)
    return pixels


def ico(pixels):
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
    raw = b"".join(b"\x00" + b"".join(bytes(PALETTE[p]) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    ihdr = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)  # 8-bit RGB
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    pixels = draw()
    with open(os.path.join(here, "baseconverter.ico"), "wb") as out:
        out.write(ico(pixels))
    with open(os.path.join(here, "baseconverter.png"), "wb") as out:
        out.write(png(pixels))


if __name__ == "__main__":
    main()
