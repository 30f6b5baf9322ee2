#!/usr/bin/env python3
"""Prints the target and the working folder of a Windows shortcut (.lnk), one a line, as
the shell reads them ([MS-SHLLINK]): the target from the link information's local path,
the working folder from the string data.
Usage: shell_link.py shortcut.lnk"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR = 0x1, 0x2, 0x4, 0x8, 0x10
IS_UNICODE = 0x80


def main(path):
    data = open(path, 'rb').read()
    if struct.unpack_from('<I', data, 0)[0] != 0x4C:
        raise SystemExit(f'{path}: not a shell link')
    flags = struct.unpack_from('<I', data, 20)[0]
    offset = 76
    if flags & HAS_ID_LIST:
        offset += 2 + struct.unpack_from('<H', data, offset)[0]
    target = ''
    if flags & HAS_LINK_INFO:
        size, header = struct.unpack_from('<II', data, offset)
        local_base = struct.unpack_from('<I', data, offset + 16)[0]
        if header >= 0x24:
            start = end = offset + struct.unpack_from('<I', data, offset + 28)[0]
            while data[end:end + 2] != b'\0\0':
                end += 2
            target = data[start:end].decode('utf-16-le')
        else:
            end = data.index(b'\0', offset + local_base)
            target = data[offset + local_base:end].decode('mbcs' if sys.platform == 'win32' else 'cp1252')
        offset += size

    def string():
        nonlocal offset
        count = struct.unpack_from('<H', data, offset)[0]
        width = 2 if flags & IS_UNICODE else 1
        raw = data[offset + 2:offset + 2 + count * width]
        offset += 2 + count * width
        return raw.decode('utf-16-le' if width == 2 else 'cp1252')

    if flags & HAS_NAME:
        string()
    if flags & HAS_RELATIVE_PATH:
        string()
    working = string() if flags & HAS_WORKING_DIR else ''
    print(target)
    print(working)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    main(sys.argv[1])
