#!/usr/bin/env python3
"""Makes the zip fixtures with Python's zipfile, then damages copies of them
byte by byte for the reader's refusals. Run from this folder; the output is
committed."""
import io
import random
import struct
import zipfile

rng = random.Random(1113)
words = ['zip', 'entry', 'window', 'deflate', 'archive', 'promo', 'banner', 'level']
alpha = ' '.join(rng.choice(words) for _ in range(500)).encode()[:3000]
beta = bytes(rng.randrange(256) for _ in range(500))
delta = ''.join(rng.choice('abcdefghij \n') for _ in range(20000)).encode()
for name, data in (('alpha.txt', alpha), ('beta.bin', beta), ('delta.txt', delta)):
    open('entries/' + name, 'wb').write(data)


def archive(entries, comment=b''):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, 'w') as z:
        for name, data, method in entries:
            info = zipfile.ZipInfo(name, date_time=(2020, 1, 2, 3, 4, 6))
            info.compress_type = method
            z.writestr(info, data)
        z.comment = comment
    return bytearray(buffer.getvalue())


def save(name, data):
    open(name, 'wb').write(bytes(data))


D, S = zipfile.ZIP_DEFLATED, zipfile.ZIP_STORED
three = archive([('alpha.txt', alpha, D), ('beta.bin', beta, S), ('gamma/delta.txt', delta, D)])
save('three.zip', three)
for length in (100, 150, 1000):
    save('comment%d.zip' % length, archive([('alpha.txt', alpha, D)], bytes(rng.randrange(32, 127) for _ in range(length))))
empty = archive([])
save('empty.zip', empty)            # an end record alone: 22 bytes
save('short21.bin', empty[:21])
save('not-a-zip.bin', delta[:1000])
save('dotdot.zip', archive([('../escape.txt', b'outside', S)]))

# Positions in three.zip (no comment: the end record is the last 22 bytes).
end = len(three) - 22
directory = struct.unpack_from('<I', three, end + 16)[0]
central = [directory]
for _ in range(2):
    at = central[-1]
    n, e, c = struct.unpack_from('<HHH', three, at + 28)
    central.append(at + 46 + n + e + c)
local = [struct.unpack_from('<I', three, at + 42)[0] for at in central]


def patched(offset, fmt, value, data=three):
    copy = bytearray(data)
    struct.pack_into(fmt, copy, offset, value)
    return copy


save('damaged-local.zip', patched(local[1], '<I', 0x04034B51))            # second entry's local header
save('spanned.zip', patched(end + 4, '<H', 1))                            # this disk number 1
save('directory-outside.zip', patched(end + 16, '<I', len(three) + 4096))  # directory past the end
save('local-outside.zip', patched(central[0] + 42, '<I', len(three) + 100))
save('data-outside.zip', patched(local[2] + 28, '<H', 0xFFFF))            # extra field runs past the end
# The local header holds another name of the same length.
renamed = bytearray(three)
renamed[local[0] + 30:local[0] + 30 + 9] = b'other.txt'
save('other-local-name.zip', renamed)
