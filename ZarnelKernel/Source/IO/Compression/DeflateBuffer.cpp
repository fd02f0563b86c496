#include "ZarnelKernel/Source/IO/Compression/DeflateBuffer.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace ZK_NS {

namespace {
constexpr size_t kPieceSize = 16384;
constexpr size_t kMaxFeed = std::numeric_limits<uInt>::max();
}  // namespace

bool DeflateToBuffer(const void* data, size_t size, bool raw, std::vector<uint8_t>& out) {
    out.clear();
    if (size == 0) return true;
    if (!data) return false;
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, raw ? -MAX_WBITS : MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    const auto* input = static_cast<const uint8_t*>(data);
    size_t left = size;
    uint8_t piece[kPieceSize];
    int result = Z_OK;
    while (result == Z_OK) {
        if (z.avail_in == 0 && left > 0) {
            const size_t feed = std::min(left, kMaxFeed);
            z.next_in = const_cast<Bytef*>(input + (size - left));
            z.avail_in = static_cast<uInt>(feed);
            left -= feed;
        }
        z.next_out = piece;
        z.avail_out = kPieceSize;
        result = deflate(&z, left == 0 ? Z_FINISH : Z_NO_FLUSH);
        out.insert(out.end(), piece, piece + (kPieceSize - z.avail_out));
    }
    deflateEnd(&z);
    return result == Z_STREAM_END;
}

}  // namespace ZK_NS
