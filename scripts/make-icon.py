#!/usr/bin/env python3
"""Draws Velmora's icon (a recorder's disk platter seen as a camera lens, with a red record light)
and writes app/res/Velmora.ico (48, 32 and 16 pixels, 24 bits) and the PNG files for the desktop.
Standard library only, so that the artwork can be redrawn on any machine."""
import math
import os
import struct
import sys
import zlib

SS = 4  # supersampling factor for smooth edges


def shade(px, py, size):
    """Colour (r, g, b, a) of the point (px, py) in a size x size icon, coordinates in pixels."""
    s = size
    cx, cy = s * 0.5, s * 0.5
    # Rounded square background.
    m = s * 0.04
    r = s * 0.18
    x0, y0, x1, y1 = m, m, s - m, s - m
    qx = min(max(px, x0 + r), x1 - r)
    qy = min(max(py, y0 + r), y1 - r)
    if (px < x0 or px > x1 or py < y0 or py > y1) or math.hypot(px - qx, py - qy) > r:
        return (0, 0, 0, 0)
    t = (py - y0) / (y1 - y0)
    col = (int(34 + 10 * t), int(64 - 20 * t), int(104 - 30 * t), 255)
    d = math.hypot(px - cx, py - cy)
    R = s * 0.36
    if d <= R:
        if d > R * 0.86:
            col = (200, 206, 214, 255)  # platter rim
        elif d > R * 0.55:
            # Platter surface with faint tracks.
            k = 0.5 + 0.5 * math.cos(d / s * 90.0)
            v = int(150 + 30 * k)
            col = (v - 20, v - 5, v + 20, 255)
        elif d > R * 0.30:
            col = (22, 28, 40, 255)  # lens barrel
        else:
            col = (40, 110, 170, 255)  # lens glass
            if math.hypot(px - (cx - R * 0.1), py - (cy - R * 0.1)) < R * 0.1:
                col = (235, 245, 255, 255)  # highlight
    # Record light, top right.
    if math.hypot(px - s * 0.80, py - s * 0.20) < s * 0.09:
        col = (230, 40, 40, 255)
    return col


def render(size):
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(SS):
                for sx in range(SS):
                    c = shade(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS, size)
                    a = c[3]
                    acc[0] += c[0] * a
                    acc[1] += c[1] * a
                    acc[2] += c[2] * a
                    acc[3] += a
            n = SS * SS
            a = acc[3] / n
            if acc[3]:
                row.append((round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(a)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def png_bytes(pixels):
    size = len(pixels)
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico_image(pixels):
    """One 24-bit icon image: BITMAPINFOHEADER, bottom-up BGR rows, then the 1-bit AND mask."""
    size = len(pixels)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 24, 0, 0, 0, 0, 0, 0)
    xor = b""
    for row in reversed(pixels):
        line = b""
        for r, g, b, a in row:
            # Blend the edge pixels onto white; the mask hides the outside.
            f = a / 255
            line += bytes((round(b * f + 255 * (1 - f)), round(g * f + 255 * (1 - f)), round(r * f + 255 * (1 - f))))
        line += b"\x00" * ((4 - len(line) % 4) % 4)
        xor += line
    mask = b""
    for row in reversed(pixels):
        bits = 0
        line = bytearray()
        for i, p in enumerate(row):
            bits = (bits << 1) | (1 if p[3] < 128 else 0)
            if i % 8 == 7:
                line.append(bits)
                bits = 0
        if len(row) % 8:
            line.append(bits << (8 - len(row) % 8))
        line += b"\x00" * ((4 - len(line) % 4) % 4)
        mask += bytes(line)
    return header + xor + mask


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "res")
    os.makedirs(root, exist_ok=True)
    sizes = [48, 32, 16]
    images = {s: render(s) for s in sizes}
    blobs = [ico_image(images[s]) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for s, blob in zip(sizes, blobs):
        out += struct.pack("<BBBBHHII", s, s, 0, 0, 1, 24, len(blob), offset)
        offset += len(blob)
    out += b"".join(blobs)
    with open(os.path.join(root, "Velmora.ico"), "wb") as f:
        f.write(out)
    for s in [256, 128, 48, 32, 16]:
        pixels = images[s] if s in images else render(s)
        with open(os.path.join(root, f"velmora-{s}.png"), "wb") as f:
            f.write(png_bytes(pixels))
    return 0


if __name__ == "__main__":
    sys.exit(main())
