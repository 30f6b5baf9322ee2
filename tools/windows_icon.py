#!/usr/bin/env python3
"""Packs the icon theme's PNG pictures into one Windows icon (.ico), each size stored as
the PNG it is, as Windows reads icons since Vista.
Usage: windows_icon.py output.ico picture.png [picture.png ...]"""
import struct
import sys


def png_size(data):
    if data[:8] != b'\x89PNG\r\n\x1a\n' or data[12:16] != b'IHDR':
        raise SystemExit('not a PNG picture')
    return struct.unpack('>II', data[16:24])


def main(output, pictures):
    images = [open(p, 'rb').read() for p in pictures]
    header = struct.pack('<HHH', 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, bodies = b'', b''
    for data in images:
        width, height = png_size(data)
        # A side of 256 is written as 0.
        entries += struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        bodies += data
        offset += len(data)
    with open(output, 'wb') as f:
        f.write(header + entries + bodies)


if __name__ == '__main__':
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2:])
