#!/usr/bin/env python3
"""Writes the small password database fixtures of this folder."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def field(ftype, data):
    return struct.pack('<HI', ftype, len(data)) + data


def text(ftype, s):
    return field(ftype, s.encode('utf-8') + b'\0')


def u32(ftype, v):
    return field(ftype, struct.pack('<I', v))


def u16(ftype, v):
    return field(ftype, struct.pack('<H', v))


DATE = bytes([0x1F, 0xA0, 0xDE, 0xDB, 0x5E])  # 2024-03-15 13:45:30
END = struct.pack('<HI', 0xFFFF, 0)


def group(gid, title, level=0, image=0, flags=0):
    return (u32(1, gid) + text(2, title) + field(3, DATE) + field(4, DATE) + field(5, DATE) + u32(6, image)
            + u16(7, level) + u32(8, flags) + END)


def account(rid, gid, title, user='u', url='http://x', password='p', comment='c', image=0):
    return (field(1, rid) + u32(2, gid) + u32(3, image) + text(4, title) + text(5, url) + text(6, user)
            + text(7, password) + text(8, comment) + field(9, DATE) + field(10, DATE) + field(11, DATE) + END)


def header(g, n):
    return struct.pack('<II', g, n) + bytes(116)


def tail(g, n):
    return bytes(124 + 11 * g + 22 * n)


def write(name, data):
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(data)


RID = bytes(range(16))
whole = header(1, 1) + group(5, 'Mail') + account(RID, 5, 'Home')
write('good.dat', whole + tail(1, 1))
write('exact-end.dat', whole)
write('exact-end-plus-one.dat', whole + b'\0')
# Three groups counted, two present: the padding reads as empty fields until it runs out.
write('more-counted.dat', header(3, 0) + group(1, 'A') + group(2, 'B') + tail(3, 0))
write('fewer-counted.dat', header(1, 0) + group(1, 'A') + group(2, 'B') + tail(2, 0))
write('zero-counts-short.dat', struct.pack('<II', 0, 0) + b'xy')
write('short.dat', b'\x01\0\0\0\0')
# Type 0, an unknown type, and an end marker carrying data are all skipped.
write('skipped-fields.dat',
      header(1, 1)
      + field(0, b'') + u32(1, 7) + field(9, b'zzzz') + text(2, 'G') + u16(7, 0) + field(0xFFFF, b'junk')
      + field(1, RID) + u32(2, 7) + field(12, b'????') + text(4, 'T') + field(0, b'abc') + END
      + tail(1, 1))
# The second record of each kind lacks fields: it keeps the first record's values.
write('inherited.dat',
      header(2, 2)
      + group(1, 'First', image=3, flags=9)
      + u32(1, 2) + END
      + account(RID, 1, 'One', user='alice', comment='hello', image=4)
      + field(1, bytes(range(1, 17))) + text(4, 'Two') + END
      + tail(2, 2))
# A record id whose field is 2 bytes long, the last bytes of the file: 16 bytes would run past the end.
write('fixed-width-past-end.dat', header(0, 1) + field(1, b'\x01\x02'))
# A field size whose high byte was flipped.
flipped = bytearray(whole + tail(1, 1))
flipped[124 + 2 + 3] ^= 0x80
write('bitflip.dat', bytes(flipped))
write('truncated.dat', (whole + tail(1, 1))[:250])
write('foreign.dat', b'\x89PNG\r\n\x1a\n' + bytes(range(256)) * 2)
