#!/usr/bin/env python3
"""Draws the program icon "CyclonymIcon": a bright red benzene ring on a transparent ground.

The ring is a hexagon standing on a vertex with three inner lines for the alternating
double bonds, on the edges that the program's own drawing doubles (upper right, lower
right to bottom, and left). The script writes the same drawing four times:

  resources/CyclonymIcon.png  the program's own icon: one 32 by 32 image in 16 colours, a
                              PNG with 4 bits a pixel, the standard 16-colour palette and
                              colour 0 transparent (its alpha 0 in the tRNS chunk)
  resources/cyclonym.svg      the same lines as a scalable picture for the desktop
  resources/cyclonym-32.png   the same lines for the desktop's icon themes, 32 by 32 and
  resources/cyclonym-48.png   48 by 48: red, with the part of each pixel the lines cover
                              as its opacity

All are committed, so the build needs no Python. Run it again after changing the
drawing: python3 scripts/make-icon.py
"""

import math
import os
import struct
import zlib

SIZE = 32
CENTRE = (16.0, 16.0)
RADIUS = 14.0            # centre to vertex
RING_HALF_WIDTH = 1.0    # the hexagon's lines are 2 pixels wide
INNER_SCALE = 0.64       # the inner lines lie on a smaller hexagon about the same centre
INNER_TRIM = 0.12        # and stop short of its corners by this part of an edge at each end
INNER_HALF_WIDTH = 0.9
SAMPLES = 4              # per pixel and axis: a pixel is red when half its samples are

# The 16 colours of the standard palette, as (red, green, blue); 9 is bright red.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
RED = 9
TRANSPARENT = 0  # the colour of a transparent pixel: black, made transparent by tRNS


def vertex(k, scale=1.0):
    """Vertex k of the hexagon, k = 0 at the top, then clockwise on the screen."""
    angle = math.radians(-90 + 60 * k)
    r = RADIUS * scale
    return (CENTRE[0] + r * math.cos(angle), CENTRE[1] + r * math.sin(angle))


def segments():
    """The lines of the drawing as ((x0, y0), (x1, y1), half_width)."""
    lines = [(vertex(k), vertex(k + 1), RING_HALF_WIDTH) for k in range(6)]
    # Edges from the top clockwise: 0 top to upper right, 2 lower right to bottom,
    # 4 lower left to upper left.
    for k in (0, 2, 4):
        a, b = vertex(k, INNER_SCALE), vertex(k + 1, INNER_SCALE)
        da = (b[0] - a[0], b[1] - a[1])
        start = (a[0] + INNER_TRIM * da[0], a[1] + INNER_TRIM * da[1])
        end = (b[0] - INNER_TRIM * da[0], b[1] - INNER_TRIM * da[1])
        lines.append((start, end, INNER_HALF_WIDTH))
    return lines


def distance_to_segment(p, a, b):
    ax, ay = a
    bx, by = b
    px, py = p
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    cx, cy = ax + t * dx, ay + t * dy
    return math.hypot(px - cx, py - cy)


def raster():
    """Rows of booleans, top row first: True where the pixel is red."""
    lines = segments()
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    p = (x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
                    if any(distance_to_segment(p, a, b) <= w for a, b, w in lines):
                        covered += 1
            row.append(2 * covered >= SAMPLES * SAMPLES)
        rows.append(row)
    return rows


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def icon_png(rows):
    """The program's icon: a 16-colour PNG, red where the drawing is, colour 0 elsewhere."""
    raw = bytearray()
    for row in rows:
        raw.append(0)  # filter: none
        for x in range(0, SIZE, 2):
            left = RED if row[x] else TRANSPARENT
            right = RED if row[x + 1] else TRANSPARENT
            raw.append(left << 4 | right)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)  # 4 bits, palette
    palette = b"".join(bytes(colour) for colour in PALETTE)
    alpha = bytes([0])  # colour 0 is transparent; the others are opaque
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
            chunk(b"tRNS", alpha) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def svg():
    def point(p):
        return f"{p[0]:.2f},{p[1]:.2f}"

    hexagon = " ".join(point(vertex(k)) for k in range(6))
    inner = "\n".join(
        f'  <line x1="{a[0]:.2f}" y1="{a[1]:.2f}" x2="{b[0]:.2f}" y2="{b[1]:.2f}" '
        f'stroke-width="{2 * w:g}"/>'
        for a, b, w in segments()[6:]
    )
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<!-- Cyclonym: a benzene ring in bright red. Made by scripts/make-icon.py. -->
<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">
<g fill="none" stroke="#ff0000" stroke-linecap="round" stroke-linejoin="round">
  <polygon points="{hexagon}" stroke-width="{2 * RING_HALF_WIDTH:g}"/>
{inner}
</g>
</svg>
"""


def coverage(size, samples=8):
    """Rows of the part of each pixel, 0 to 1, that the lines cover, for a size by size
    picture of the drawing (which is laid out on a 32 by 32 grid), top row first."""
    lines = segments()
    unit = SIZE / size  # drawing units per pixel
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            covered = 0
            for sy in range(samples):
                for sx in range(samples):
                    p = ((x + (sx + 0.5) / samples) * unit, (y + (sy + 0.5) / samples) * unit)
                    if any(distance_to_segment(p, a, b) <= w for a, b, w in lines):
                        covered += 1
            row.append(covered / (samples * samples))
        rows.append(row)
    return rows


def png(size):
    """The drawing as a size by size PNG: 8-bit RGBA, red, opacity from coverage."""
    raw = bytearray()
    for row in coverage(size):
        raw.append(0)  # filter: none
        for part in row:
            raw += bytes((255, 0, 0, round(255 * part)))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8 bits, RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main():
    resources = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    with open(os.path.join(resources, "CyclonymIcon.png"), "wb") as f:
        f.write(icon_png(raster()))
    with open(os.path.join(resources, "cyclonym.svg"), "w", encoding="ascii") as f:
        f.write(svg())
    for size in (32, 48):
        with open(os.path.join(resources, f"cyclonym-{size}.png"), "wb") as f:
            f.write(png(size))


if __name__ == "__main__":
    main()
