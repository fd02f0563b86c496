#include "ZarnelKernel/Source/Utilities/Image/BmpExtent.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cstdint>

namespace ZK_NS {
namespace Internal {
namespace {

uint32_t Le32(const uint8_t* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}
uint16_t Le16(const uint8_t* bytes) { return uint16_t(bytes[0] | bytes[1] << 8); }

bool KnownHeaderSize(uint32_t size) { return size == 12 || size == 40 || size == 56 || size == 108 || size == 124; }

// Bytes of one row without its padding, as stb_image reads them: packed
// samples below 16 bits, two or three bytes a pixel at 16 and 24 bits and
// four at any other depth.
uint64_t RowBytes(uint64_t width, uint64_t bits) {
    if (bits < 16) return (width * bits + 7) / 8;
    return width * (bits == 16 ? 2 : bits == 24 ? 3 : 4);
}

}  // namespace

bool BmpHeldByFile(const ImageIo& source, const char* picture) {
    // The file header and the information header up to its compression code;
    // what the file lacks stays zero, as stb_image reads it.
    uint8_t head[34] = {};
    source.Rewind();
    source.Read(head, static_cast<int>(sizeof(head)));
    source.Rewind();
    const uint64_t size = source.Size();
    const uint32_t offset = Le32(head + 10), headerSize = Le32(head + 14);
    if (!KnownHeaderSize(headerSize)) return true;
    const bool core = headerSize == 12;
    const uint32_t bits = core ? Le16(head + 24) : Le16(head + 28);
    const uint32_t compression = core ? 0 : Le32(head + 30);

    // The two shorter information headers keep bit-field masks after them.
    uint64_t headers = 14 + uint64_t(headerSize);
    if ((headerSize == 40 || headerSize == 56) && compression == 3 && (bits == 16 || bits == 32)) headers += 12;
    if (size < headers) {
        ZK_LOG_ERROR(0, "%s is refused: its headers take %llu bytes, the file holds %llu.", picture,
                     static_cast<unsigned long long>(headers), static_cast<unsigned long long>(size));
        return false;
    }
    if (compression == 1 || compression == 2) return true;

    int64_t width = core ? Le16(head + 18) : int32_t(Le32(head + 18));
    int64_t height = core ? Le16(head + 20) : int32_t(Le32(head + 22));
    height = height < 0 ? -height : height;
    if (width <= 0 || height <= 0) return true;
    // Rows are padded to four bytes, the last row's padding aside (stb_image
    // does not need it); they start at the pixel offset, and never inside the
    // headers.
    const uint64_t row = RowBytes(uint64_t(width), bits);
    const uint64_t claimed = (row + 3) / 4 * 4 * uint64_t(height - 1) + row;
    const uint64_t start = std::max<uint64_t>(offset, headers);
    const uint64_t held = size > start ? size - start : 0;
    if (claimed <= held) return true;
    ZK_LOG_ERROR(0, "%s is refused: its header claims %llu bytes of pixels, the file holds %llu after its headers.",
                 picture, static_cast<unsigned long long>(claimed), static_cast<unsigned long long>(held));
    return false;
}

}  // namespace Internal
}  // namespace ZK_NS
