#!/usr/bin/env python3
# Prints the ";setup" lines of display_bitmap.qvr: small .BMP files of every depth and form that
# DISPLAYBITMAP reads, each written byte by byte, plus two whose headers do not fit their length.
# Run it and paste its output into the script when a fixture changes.
import struct


# A whole file: file header, core (12-byte) or information (40-byte) header, colour table, pixels.
def bmp(w, h, bits, pal, data, comp=0, core=False, colours=None):
    hs = 12 if core else 40
    pe = 3 if core else 4
    off = 14 + hs + len(pal) * pe
    size = off + len(data)
    out = b'BM' + struct.pack('<IHHI', size, 0, 0, off)
    if core: out += struct.pack('<IHHHH', 12, w, h, 1, bits)
    else: out += struct.pack('<IiiHHIIiiII', 40, w, h, 1, bits, comp, 0, 0, 0, len(pal) if colours is None else colours, 0)
    for c in pal:
        out += bytes([c & 255, (c >> 8) & 255, c >> 16]) + (b'' if core else b'\0')
    return out + bytes(data)


# The picture: red, green over blue, white (1-bit: blue, red over red, blue); rows bottom first.
R, G, B, W = 0xff0000, 0x00ff00, 0x0000ff, 0xffffff
pal = [B, W, R, G]
fx = {
 'RGB24.BMP': bmp(2, 2, 24, [], [255,0,0,255,255,255,0,0, 0,0,255,0,255,0,0,0]),
 'TOPDOWN.BMP': bmp(2, -2, 24, [], [0,0,255,0,255,0,0,0, 255,0,0,255,255,255,0,0]),
 'PAL8.BMP': bmp(2, 2, 8, pal, [0,1,0,0, 2,3,0,0]),
 'PAL4.BMP': bmp(2, 2, 4, pal, [0x01,0,0,0, 0x23,0,0,0]),
 'PAL1.BMP': bmp(2, 2, 1, [R, B], [0x40,0,0,0, 0x80,0,0,0]),
 'RLE8.BMP': bmp(2, 2, 8, pal, [1,0, 1,1, 0,0, 1,2, 1,3, 0,1], comp=1),
 'RLE4.BMP': bmp(2, 2, 4, pal, [2,0x01, 0,0, 2,0x23, 0,1], comp=2),
 'CORE.BMP': bmp(2, 2, 1, [R, B], [0x40,0,0,0, 0x80,0,0,0], core=True),
}
good = fx['PAL8.BMP']
fx['CUT.BMP'] = good[:-3]
lie = bytearray(good); lie[18:22] = struct.pack('<i', 40000)  # width past what the pixels hold
fx['LIAR.BMP'] = bytes(lie)


# Letters and digits as they are, every other byte as \xHH, as the test runner's ;setup reads them.
def esc(b):
    return ''.join(chr(c) if 0x30 <= c <= 0x39 or 0x41 <= c <= 0x5a or 0x61 <= c <= 0x7a else '\\x%02X' % c for c in b)
for n, b in fx.items():
    print(';setup %s %s' % (n, esc(b)))
