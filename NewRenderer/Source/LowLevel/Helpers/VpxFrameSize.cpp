// The frame sizes VP8 and VP9 frames code, read from their uncompressed
// headers: libvpx allocates its frames from these sizes, whatever the
// container says, so the WebM decoder checks them before decoding.

#include "NewRenderer/Source/LowLevel/Helpers/WebmDecoder.h"

#include <algorithm>

namespace zk {

namespace {

// Bits most significant first; reading past the end fails.
class CHeaderBits {
public:
    CHeaderBits(const uint8_t* data, size_t size) : m_Data(data), m_Bits(size * 8) {}
    bool Read(int count, uint32_t& value) {
        value = 0;
        if (m_Position + size_t(count) > m_Bits) return false;
        for (int i = 0; i < count; ++i, ++m_Position)
            value = (value << 1) | ((m_Data[m_Position >> 3] >> (7 - (m_Position & 7))) & 1u);
        return true;
    }
    bool Skip(int count) {
        uint32_t unused = 0;
        return Read(count, unused);
    }

private:
    const uint8_t* m_Data;
    size_t m_Bits;
    size_t m_Position = 0;
};

struct SCodedSize {
    bool found = false;
    uint32_t width = 0;
    uint32_t height = 0;
    void Add(uint32_t w, uint32_t h) {
        found = true;
        width = std::max(width, w);
        height = std::max(height, h);
    }
};

// A VP8 key frame: the frame tag's bit 0 clear, the start code, then 14-bit
// sides (the two bits above them scale the display, not the frame).
void ReadVp8Size(const uint8_t* data, size_t size, SCodedSize& result) {
    if (size < 10 || (data[0] & 1) != 0) return;
    if (data[3] != 0x9D || data[4] != 0x01 || data[5] != 0x2A) return;
    result.Add(uint32_t(data[6] | data[7] << 8) & 0x3FFF, uint32_t(data[8] | data[9] << 8) & 0x3FFF);
}

bool ReadVp9Sync(CHeaderBits& bits) {
    uint32_t code = 0;
    return bits.Read(24, code) && code == 0x498342;
}

bool SkipVp9ColorConfig(CHeaderBits& bits, uint32_t profile) {
    if (profile >= 2 && !bits.Skip(1)) return false;
    uint32_t colorSpace = 0;
    if (!bits.Read(3, colorSpace)) return false;
    const bool subsampling = profile == 1 || profile == 3;
    if (colorSpace != 7) return bits.Skip(1) && (!subsampling || bits.Skip(3));
    return !subsampling || bits.Skip(1);
}

bool ReadVp9FrameSize(CHeaderBits& bits, SCodedSize& result) {
    uint32_t width = 0, height = 0;
    if (!bits.Read(16, width) || !bits.Read(16, height)) return false;
    result.Add(width + 1, height + 1);
    return true;
}

// One VP9 frame's uncompressed header up to its size, where it has one.
void ReadVp9Size(const uint8_t* data, size_t size, SCodedSize& result) {
    CHeaderBits bits(data, size);
    uint32_t marker = 0, low = 0, high = 0, flag = 0;
    if (!bits.Read(2, marker) || marker != 2 || !bits.Read(1, low) || !bits.Read(1, high)) return;
    const uint32_t profile = (high << 1) | low;
    if (profile == 3 && !bits.Skip(1)) return;
    if (!bits.Read(1, flag) || flag) return;  // shows an earlier frame
    uint32_t frameType = 0, showFrame = 0, errorResilient = 0;
    if (!bits.Read(1, frameType) || !bits.Read(1, showFrame) || !bits.Read(1, errorResilient)) return;
    if (frameType == 0) {
        if (ReadVp9Sync(bits) && SkipVp9ColorConfig(bits, profile)) ReadVp9FrameSize(bits, result);
        return;
    }
    uint32_t intraOnly = 0;
    if (!showFrame && !bits.Read(1, intraOnly)) return;
    if (!errorResilient && !bits.Skip(2)) return;
    if (intraOnly) {
        if (!ReadVp9Sync(bits) || (profile > 0 && !SkipVp9ColorConfig(bits, profile)) || !bits.Skip(8)) return;
        ReadVp9FrameSize(bits, result);
        return;
    }
    // Refresh flags, three reference slots and sign biases; then a size of
    // its own unless one of the references lends it.
    if (!bits.Skip(8 + 3 * 4)) return;
    for (int i = 0; i < 3; ++i) {
        uint32_t foundReference = 0;
        if (!bits.Read(1, foundReference) || foundReference) return;
    }
    ReadVp9FrameSize(bits, result);
}

}  // namespace

bool ReadVpxCodedSize(bool vp9, const uint8_t* data, size_t size, uint32_t& width, uint32_t& height) {
    SCodedSize result;
    if (!data || size == 0) return false;
    if (!vp9) {
        ReadVp8Size(data, size, result);
    } else {
        // A superframe ends in an index of its frames' sizes, framed by the
        // same marker byte at both ends; without one the data is one frame.
        const uint8_t last = data[size - 1];
        const size_t count = size_t(last & 7) + 1, bytes = size_t((last >> 3) & 3) + 1;
        const size_t indexSize = 2 + bytes * count;
        if ((last & 0xE0) == 0xC0 && size >= indexSize && data[size - indexSize] == last) {
            const uint8_t* entry = data + size - indexSize + 1;
            size_t offset = 0;
            for (size_t i = 0; i < count; ++i, entry += bytes) {
                size_t frameSize = 0;
                for (size_t b = 0; b < bytes; ++b) frameSize |= size_t(entry[b]) << (8 * b);
                if (frameSize > size - indexSize - offset) break;
                ReadVp9Size(data + offset, frameSize, result);
                offset += frameSize;
            }
        } else {
            ReadVp9Size(data, size, result);
        }
    }
    width = result.width;
    height = result.height;
    return result.found;
}

}  // namespace zk
