#!/usr/bin/env python3
"""Makes the fuzzers' seed inputs: block-compressed streams built with the
system's LZ4 library (through ctypes) and zip archives from Python's
zipfile. Run from this folder; the output is committed."""
import ctypes
import io
import struct
import zipfile

lz4 = ctypes.CDLL('liblz4.so.1')


def lz4_block(data):
    bound = len(data) + len(data) // 255 + 16
    out = ctypes.create_string_buffer(bound)
    size = lz4.LZ4_compress_default(data, out, len(data), bound)
    assert size > 0
    return out.raw[:size]


def block_stream(data, block_size=262144, declared_block_size=None, total=None):
    out = struct.pack('<III', 0xC0AA5E55, declared_block_size or block_size,
                      len(data) if total is None else total)
    for at in range(0, len(data), block_size):
        piece = data[at:at + block_size]
        packed = lz4_block(piece)
        out += struct.pack('<II', len(packed), len(piece)) + packed
    return out


text = b''.join(b'line %d of the save, value %d\n' % (i, i * 7 % 13) for i in range(120))
seeds = {
    'empty': block_stream(b''),
    'text': block_stream(text),
    'small-blocks': block_stream(text, block_size=512),
    'one-byte': block_stream(b'x'),
    'uncompressed': b'an old save written without compression\n',
    'short-total': block_stream(text, total=100),
}
for name, data in seeds.items():
    open('block/' + name, 'wb').write(data)


def archive(entries, comment=b''):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, 'w') as z:
        for name, data, method in entries:
            info = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
            info.compress_type = method
            z.writestr(info, data)
        z.comment = comment
    return buffer.getvalue()


D, S = zipfile.ZIP_DEFLATED, zipfile.ZIP_STORED
open('zip/empty.zip', 'wb').write(archive([]))
open('zip/stored.zip', 'wb').write(archive([('a.txt', b'stored entry', S)]))
open('zip/deflated.zip', 'wb').write(archive([('b.txt', text[:600], D)]))
open('zip/two-with-comment.zip', 'wb').write(
    archive([('dir/c.bin', bytes(range(64)), S), ('d.txt', text[:300], D)], b'archive comment'))
