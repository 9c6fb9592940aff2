#!/usr/bin/env python3
# Draws the two windows' icons into src/ui/icons (run from the repository root).
import struct, zlib

def png(path, size, pixel):
    rows = []
    ss = 4
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(ss):
                for sx in range(ss):
                    u = (x + (sx + 0.5) / ss) / size
                    v = (y + (sy + 0.5) / ss) / size
                    r, g, b, a = pixel(u, v)
                    acc[0] += r * a; acc[1] += g * a; acc[2] += b * a; acc[3] += a
            n = ss * ss
            a = acc[3] / n
            if a > 0:
                row += bytes([round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(a * 255)])
            else:
                row += bytes([0, 0, 0, 0])
        rows.append(bytes(row))
    raw = b''.join(rows)
    def chunk(t, d):
        c = struct.pack('>I', len(d)) + t + d
        return c + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
    data += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    open(path, 'wb').write(data)

def rounded(u, v, r=0.18, m=0.03):
    dx = max(m + r - u, 0, u - (1 - m - r)); dy = max(m + r - v, 0, v - (1 - m - r))
    return dx * dx + dy * dy <= r * r and m <= u <= 1 - m and m <= v <= 1 - m

# Editor: a gold tessera (diamond) on a deep blue tile, split in four facets.
def editor(u, v):
    if not rounded(u, v):
        return (0, 0, 0, 0)
    d = abs(u - 0.5) + abs(v - 0.5)
    if d <= 0.34:
        if d >= 0.30:
            return (120, 80, 10, 1)
        light = (u < 0.5) != (v < 0.5)
        return (250, 205, 70, 1) if light else (225, 160, 30, 1)
    return (30, 60, 130, 1) if v < 0.5 else (20, 42, 100, 1)

# About: white "i" on a black tile, with the same gold edge.
def about(u, v):
    if not rounded(u, v):
        return (0, 0, 0, 0)
    if not rounded(u, v, 0.14, 0.09):
        return (225, 160, 30, 1)
    if (u - 0.5) ** 2 + (v - 0.3) ** 2 <= 0.075 ** 2:
        return (255, 255, 255, 1)
    if 0.43 <= u <= 0.57 and 0.42 <= v <= 0.78:
        return (255, 255, 255, 1)
    return (0, 0, 0, 1)

png('src/ui/icons/editor-32.png', 32, editor)
png('src/ui/icons/editor-16.png', 16, editor)
png('src/ui/icons/editor-128.png', 128, editor)
png('src/ui/icons/about-32.png', 32, about)
png('src/ui/icons/about-16.png', 16, about)

# The Windows program's icon: the same images, stored as PNG inside an .ico
# (Windows Vista and later read those).
def ico(path, pngs):
    images = [open(p, 'rb').read() for p in pngs]
    header = struct.pack('<HHH', 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, data = b'', b''
    for image in images:
        width, height = struct.unpack('>II', image[16:24])
        entries += struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32,
                               len(image), offset + len(data))
        data += image
    open(path, 'wb').write(header + entries + data)

ico('src/ui/icons/editor.ico',
    ['src/ui/icons/editor-16.png', 'src/ui/icons/editor-32.png', 'src/ui/icons/editor-128.png'])
