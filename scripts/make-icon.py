#!/usr/bin/env python3
"""Draws Velmora's icon (a recorder's disk platter seen as a camera lens, with a red record light)
and writes app/res/Velmora.ico (48, 32 and 16 pixels, 24 bits), the PNG files for the desktop (16 to 256
pixels) and velmora.svg, the same drawing as vector shapes.
Standard library only, so that the artwork can be redrawn on any machine."""
import math
import os
import struct
import sys
import zlib

SS = 4  # supersampling factor for smooth edges


# The drawing, in fractions of the icon's size; the pixels and the vector shapes both follow it.
MARGIN = 0.04  # the tile's distance from the edge
CORNER = 0.18  # the tile's corner radius
PLATTER = 0.36  # the platter's radius
RIM = 0.86  # the rim's inner edge, of the platter's radius
SURFACE = 0.55  # the surface's inner edge (the lens barrel's edge), of the platter's radius
GLASS = 0.30  # the lens glass, of the platter's radius
HIGHLIGHT = 0.1  # the highlight's offset up and left and its radius, of the platter's radius
LIGHT_X, LIGHT_Y, LIGHT_R = 0.80, 0.20, 0.09  # the record light
RIM_COLOUR = (200, 206, 214)
BARREL_COLOUR = (22, 28, 40)
GLASS_COLOUR = (40, 110, 170)
HIGHLIGHT_COLOUR = (235, 245, 255)
LIGHT_COLOUR = (230, 40, 40)


def tile_colour(t):
    """The tile's colour at t, 0 at its top edge to 1 at its bottom edge."""
    return (34 + 10 * t, 64 - 20 * t, 104 - 30 * t)


def track_colour(d):
    """The platter surface's colour at the distance d from the centre, in fractions of the icon's size."""
    k = 0.5 + 0.5 * math.cos(d * 90.0)
    v = 150 + 30 * k
    return (v - 20, v - 5, v + 20)


def shade(px, py, size):
    """Colour (r, g, b, a) of the point (px, py) in a size x size icon, coordinates in pixels."""
    s = size
    cx, cy = s * 0.5, s * 0.5
    # Rounded square background.
    m = s * MARGIN
    r = s * CORNER
    x0, y0, x1, y1 = m, m, s - m, s - m
    qx = min(max(px, x0 + r), x1 - r)
    qy = min(max(py, y0 + r), y1 - r)
    if (px < x0 or px > x1 or py < y0 or py > y1) or math.hypot(px - qx, py - qy) > r:
        return (0, 0, 0, 0)
    col = tuple(int(c) for c in tile_colour((py - y0) / (y1 - y0))) + (255,)
    d = math.hypot(px - cx, py - cy)
    R = s * PLATTER
    if d <= R:
        if d > R * RIM:
            col = RIM_COLOUR + (255,)
        elif d > R * SURFACE:
            # Platter surface with faint tracks.
            col = tuple(int(c) for c in track_colour(d / s)) + (255,)
        elif d > R * GLASS:
            col = BARREL_COLOUR + (255,)
        else:
            col = GLASS_COLOUR + (255,)
            if math.hypot(px - (cx - R * HIGHLIGHT), py - (cy - R * HIGHLIGHT)) < R * HIGHLIGHT:
                col = HIGHLIGHT_COLOUR + (255,)
    # Record light, top right.
    if math.hypot(px - s * LIGHT_X, py - s * LIGHT_Y) < s * LIGHT_R:
        col = LIGHT_COLOUR + (255,)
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


def hex_colour(rgb):
    return "#%02x%02x%02x" % tuple(round(c) for c in rgb)


def svg_text(size=256):
    """The drawing of shade() as vector shapes: a rounded tile with its gradient, the platter with its rim,
    tracks, barrel, glass and highlight, and the record light on top."""
    s = size
    c = s * 0.5
    m = s * MARGIN
    R = s * PLATTER

    def num(v):
        return ("%.3f" % v).rstrip("0").rstrip(".")

    def circle(x, y, r, fill):
        return f'  <circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="{fill}"/>\n'

    # The tracks as a radial gradient over the surface's ring, finely enough sampled to follow the waves.
    stops = ""
    inner, outer = R * SURFACE, R * RIM
    for i in range(49):
        d = inner + (outer - inner) * i / 48
        stops += f'      <stop offset="{num(d / outer)}" stop-color="{hex_colour(track_colour(d / s))}"/>\n'
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" viewBox="0 0 {s} {s}">\n'
        "  <title>Velmora</title>\n"
        "  <defs>\n"
        f'    <linearGradient id="tile" gradientUnits="userSpaceOnUse" x1="0" y1="{num(m)}" x2="0" y2="{num(s - m)}">\n'
        f'      <stop offset="0" stop-color="{hex_colour(tile_colour(0))}"/>\n'
        f'      <stop offset="1" stop-color="{hex_colour(tile_colour(1))}"/>\n'
        "    </linearGradient>\n"
        f'    <radialGradient id="tracks" gradientUnits="userSpaceOnUse" cx="{num(c)}" cy="{num(c)}" r="{num(outer)}">\n'
        + stops +
        "    </radialGradient>\n"
        "  </defs>\n"
        f'  <rect x="{num(m)}" y="{num(m)}" width="{num(s - 2 * m)}" height="{num(s - 2 * m)}" '
        f'rx="{num(s * CORNER)}" fill="url(#tile)"/>\n'
        + circle(c, c, R, hex_colour(RIM_COLOUR))
        + circle(c, c, outer, "url(#tracks)")
        + circle(c, c, inner, hex_colour(BARREL_COLOUR))
        + circle(c, c, R * GLASS, hex_colour(GLASS_COLOUR))
        + circle(c - R * HIGHLIGHT, c - R * HIGHLIGHT, R * HIGHLIGHT, hex_colour(HIGHLIGHT_COLOUR))
        + circle(s * LIGHT_X, s * LIGHT_Y, s * LIGHT_R, hex_colour(LIGHT_COLOUR))
        + "</svg>\n")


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
    # The sizes of the desktop's hicolor icon theme, from menus (16) to launchers and switchers (256).
    for s in [256, 128, 64, 48, 32, 24, 16]:
        pixels = images[s] if s in images else render(s)
        with open(os.path.join(root, f"velmora-{s}.png"), "wb") as f:
            f.write(png_bytes(pixels))
    with open(os.path.join(root, "velmora.svg"), "w", encoding="utf-8") as f:
        f.write(svg_text())
    return 0


if __name__ == "__main__":
    sys.exit(main())
