"""Rows of (red, green, blue), from the top down, as the bytes of a 24-bit picture file."""

import zlib
from struct import pack


def bottom_up(rows):
    padding = bytes(-3 * len(rows[0]) % 4)
    return b"".join(b"".join(bytes((b, g, r)) for r, g, b in row) + padding for row in rows[::-1])


def with_header(width, height, data):
    return pack("<IiiHHII16x", 40, width, height, 1, 24, 0, len(data)) + data


def bmp(rows):
    image = with_header(len(rows[0]), len(rows), bottom_up(rows))
    return pack("<2sI4xI", b"BM", 14 + len(image), 54) + image


def ico(rows):
    width, height = len(rows[0]), len(rows)
    opaque_mask = bytes((width + 31) // 32 * 4 * height)
    image = with_header(width, 2 * height, bottom_up(rows) + opaque_mask)  # The mask counts too.
    return pack("<2xHHBB2xHHII", 1, 1, width, height, 1, 24, len(image), 22) + image


def png(rows):
    def chunk(kind, data):
        return pack(">I", len(data)) + kind + data + pack(">I", zlib.crc32(kind + data))

    header = pack(">IIBB3x", len(rows[0]), len(rows), 8, 2)
    data = zlib.compress(b"".join(b"\0" + b"".join(map(bytes, row)) for row in rows))
    signature = b"\x89PNG\r\n\x1a\n"
    return signature + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b"")
