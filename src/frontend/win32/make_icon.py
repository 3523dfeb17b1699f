#!/usr/bin/env python3
"""Draws Tolvik's application icon (a small table whose header row is green, the cells
holding a few text strokes) and writes it as a Windows .ico with the sizes Explorer, the
taskbar and the title bar ask for. Standard library only, so anyone can regenerate it:

    python3 src/frontend/win32/make_icon.py src/frontend/win32/tolvik.ico
"""
import struct
import sys
import zlib

SIZES = (16, 20, 24, 32, 40, 48, 64, 256)

PAPER = (255, 255, 255, 255)
FRAME = (38, 70, 48, 255)
GRID = (92, 128, 100, 255)
HEADER = (62, 140, 84, 255)
FIRST_COLUMN = (206, 232, 210, 255)
INK = (96, 96, 96, 255)
SHADOW = (0, 0, 0, 60)


def draw(size):
    """Returns size*size RGBA tuples, row 0 at the top."""
    px = [[(0, 0, 0, 0)] * size for _ in range(size)]

    def rect(x0, y0, x1, y1, color):
        for y in range(max(0, y0), min(size, y1)):
            row = px[y]
            for x in range(max(0, x0), min(size, x1)):
                row[x] = color

    unit = size / 16.0
    line = max(1, round(unit * 0.75))
    left, top = round(unit * 1), round(unit * 2)
    right, bottom = size - round(unit * 1.5), size - round(unit * 2.5)
    if size >= 32:
        rect(left + line, top + line, right + line, bottom + line, SHADOW)
    rect(left, top, right, bottom, PAPER)

    cols, rows = 3, 4
    xs = [left + round((right - left - line) * i / cols) for i in range(cols + 1)]
    ys = [top + round((bottom - top - line) * i / rows) for i in range(rows + 1)]
    rect(left, top, right, ys[1], HEADER)
    rect(left, ys[1], xs[1], bottom, FIRST_COLUMN)

    # A few strokes standing for the cell texts, only where there is room for them.
    if size >= 24:
        stroke = max(1, round(unit * 0.6))
        for r in range(1, rows):
            for c in range(cols):
                cx0, cx1 = xs[c] + line, xs[c + 1]
                cy0, cy1 = ys[r] + line, ys[r + 1]
                pad = max(1, (cx1 - cx0) // 5)
                length = (cx1 - cx0 - 2 * pad) * (3 + (r + c) % 3) // 5
                ymid = (cy0 + cy1 - stroke) // 2
                rect(cx0 + pad, ymid, cx0 + pad + length, ymid + stroke, INK)

    for x in xs[1:-1]:
        rect(x, ys[1], x + line, bottom, GRID)
    for y in ys[2:-1]:
        rect(left, y, right, y + line, GRID)
    rect(left, ys[1], right, ys[1] + line, FRAME)
    for x0, y0, x1, y1 in ((left, top, right, top + line), (left, bottom - line, right, bottom),
                           (left, top, left + line, bottom), (right - line, top, right, bottom)):
        rect(x0, y0, x1, y1, FRAME)
    return px


def dib(px):
    """32-bit BGRA device-independent bitmap as stored inside an .ico (with its AND mask)."""
    size = len(px)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = []
    for row in reversed(px):
        rows.append(b"".join(struct.pack("BBBB", b, g, r, a) for r, g, b, a in row))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytes(mask_stride * size)  # transparency comes from the alpha channel
    return header + b"".join(rows) + mask


def png(px):
    size = len(px)
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in px)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    ihdr = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def ico(sizes):
    images = [png(draw(s)) if s >= 256 else dib(draw(s)) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for s, data in zip(sizes, images):
        dim = 0 if s >= 256 else s
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_icon.py OUT.ico")
    with open(sys.argv[1], "wb") as f:
        f.write(ico(SIZES))
