#include "ZarnelKernel/Source/Utilities/Image/BpgHeader.h"

namespace ZK_NS {
namespace Internal {
namespace {

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}

    bool ReadByte(uint8_t& value) {
        if (m_Pos >= m_Size) return false;
        value = m_Data[m_Pos++];
        return true;
    }

    bool ReadUint32(uint32_t& value) {
        if (m_Size - m_Pos < 4) return false;
        value = (uint32_t(m_Data[m_Pos]) << 24) | (uint32_t(m_Data[m_Pos + 1]) << 16) |
                (uint32_t(m_Data[m_Pos + 2]) << 8) | m_Data[m_Pos + 3];
        m_Pos += 4;
        return true;
    }

    // Unsigned number of at most 32 bits, 7 bits per byte, big-endian; the
    // top bit of a byte tells that another one follows.
    bool ReadUe7(uint32_t& value) {
        uint64_t result = 0;
        for (int i = 0; i < 5; ++i) {
            uint8_t byte = 0;
            if (!ReadByte(byte)) return false;
            result = (result << 7) | (byte & 0x7F);
            if (!(byte & 0x80)) {
                if (result > 0xFFFFFFFFu) return false;
                value = static_cast<uint32_t>(result);
                return true;
            }
        }
        return false;
    }

    bool Skip(size_t count) {
        if (m_Size - m_Pos < count) return false;
        m_Pos += count;
        return true;
    }

    size_t Position() const { return m_Pos; }
    size_t Remaining() const { return m_Size - m_Pos; }
    const uint8_t* Here() const { return m_Data + m_Pos; }

private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Pos = 0;
};

class BitReader {
public:
    BitReader(const uint8_t* data, size_t size) : m_Data(data), m_Bits(size * 8) {}

    bool ReadBit(uint32_t& bit) {
        if (m_Pos >= m_Bits) return false;
        bit = (m_Data[m_Pos >> 3] >> (7 - (m_Pos & 7))) & 1;
        ++m_Pos;
        return true;
    }

    bool ReadBits(int count, uint32_t& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            uint32_t bit = 0;
            if (!ReadBit(bit)) return false;
            value = (value << 1) | bit;
        }
        return true;
    }

    bool ReadFlag(bool& flag) {
        uint32_t bit = 0;
        if (!ReadBit(bit)) return false;
        flag = bit != 0;
        return true;
    }

    // Exp-Golomb coded unsigned number.
    bool ReadUe(uint32_t& value) {
        int zeros = 0;
        uint32_t bit = 0;
        for (;;) {
            if (!ReadBit(bit)) return false;
            if (bit) break;
            if (++zeros > 31) return false;
        }
        uint32_t suffix = 0;
        if (!ReadBits(zeros, suffix)) return false;
        value = static_cast<uint32_t>((uint64_t(1) << zeros) - 1 + suffix);
        return true;
    }

private:
    const uint8_t* m_Data;
    size_t m_Bits;
    size_t m_Pos = 0;
};

bool ReadHevcHeader(ByteReader& bytes, BpgHevcHeader& header) {
    uint32_t length = 0;
    if (!bytes.ReadUe7(length) || bytes.Remaining() < length) return false;
    BitReader bits(bytes.Here(), length);
    bytes.Skip(length);

    BpgHevcHeader h;
    if (!bits.ReadUe(h.log2MinLumaCodingBlockSizeMinus3) || !bits.ReadUe(h.log2DiffMaxMinLumaCodingBlockSize) ||
        !bits.ReadUe(h.log2MinTransformBlockSizeMinus2) || !bits.ReadUe(h.log2DiffMaxMinTransformBlockSize) ||
        !bits.ReadUe(h.maxTransformHierarchyDepthIntra) || !bits.ReadFlag(h.sampleAdaptiveOffset) ||
        !bits.ReadFlag(h.pcmEnabled))
        return false;
    if (h.pcmEnabled) {
        if (!bits.ReadBits(4, h.pcmSampleBitDepthLumaMinus1) || !bits.ReadBits(4, h.pcmSampleBitDepthChromaMinus1) ||
            !bits.ReadUe(h.log2MinPcmLumaCodingBlockSizeMinus3) ||
            !bits.ReadUe(h.log2DiffMaxMinPcmLumaCodingBlockSize) || !bits.ReadFlag(h.pcmLoopFilterDisabled))
            return false;
    }
    if (!bits.ReadFlag(h.strongIntraSmoothing) || !bits.ReadFlag(h.spsExtensionPresent)) return false;
    if (h.spsExtensionPresent) {
        if (!bits.ReadFlag(h.rangeExtension) || !bits.ReadBits(7, h.extension7Bits)) return false;
        if (h.rangeExtension && !bits.ReadBits(9, h.rangeExtensionFlags)) return false;
    }
    // Coding block sizes of 8 to 64 and transform blocks of 4 to 32, as the
    // picture coding allows; anything else cannot be a valid picture.
    uint32_t log2MinCb = h.log2MinLumaCodingBlockSizeMinus3 + 3;
    if (h.log2MinLumaCodingBlockSizeMinus3 > 3 || h.log2DiffMaxMinLumaCodingBlockSize > 3 ||
        log2MinCb + h.log2DiffMaxMinLumaCodingBlockSize > 6 || h.log2MinTransformBlockSizeMinus2 > 3 ||
        h.log2DiffMaxMinTransformBlockSize > 3 || h.maxTransformHierarchyDepthIntra > 4)
        return false;
    header = h;
    return true;
}

}  // namespace

bool ReadBpgHeaderStart(const uint8_t* data, size_t size, BpgHeaderStart& start) {
    ByteReader bytes(data, size);
    uint32_t magic = 0;
    uint8_t first = 0, second = 0;
    if (!bytes.ReadUint32(magic) || magic != kBpgMagic || !bytes.ReadByte(first) || !bytes.ReadByte(second))
        return false;
    BpgHeaderStart s;
    s.pixelFormat = first >> 5;
    s.alpha1 = (first >> 4) & 1;
    s.bitDepth = (first & 0x0F) + 8;
    s.colorSpace = second >> 4;
    s.extensionPresent = (second >> 3) & 1;
    s.alpha2 = (second >> 2) & 1;
    s.limitedRange = (second >> 1) & 1;
    s.animation = second & 1;
    if (s.pixelFormat > BpgPixel422Video || s.bitDepth > 14 || s.colorSpace > BpgColorYCbCrBt2020) return false;
    if (!bytes.ReadUe7(s.width) || !bytes.ReadUe7(s.height) || s.width == 0 || s.height == 0) return false;
    start = s;
    return true;
}

bool ReadBpgFile(const uint8_t* data, size_t size, BpgFile& file) {
    BpgFile f;
    if (!ReadBpgHeaderStart(data, size, f.start)) return false;
    ByteReader bytes(data, size);
    uint32_t value = 0;
    // Step over the fixed start again to reach the fields after it.
    if (!bytes.Skip(6) || !bytes.ReadUe7(value) || !bytes.ReadUe7(value)) return false;
    uint32_t pictureDataLength = 0;
    if (!bytes.ReadUe7(pictureDataLength)) return false;
    if (f.start.extensionPresent) {
        uint32_t extensionLength = 0;
        if (!bytes.ReadUe7(extensionLength) || !bytes.Skip(extensionLength)) return false;
    }
    size_t headersBegin = bytes.Position();
    if (f.start.HasFourthPlane() && !ReadHevcHeader(bytes, f.alphaHeader)) return false;
    if (!ReadHevcHeader(bytes, f.colorHeader)) return false;
    // A length of 0 means the picture data runs to the end of the file; the
    // length counts from the first HEVC header on.
    size_t headersSize = bytes.Position() - headersBegin;
    size_t dataSize = bytes.Remaining();
    if (pictureDataLength != 0) {
        if (pictureDataLength < headersSize || pictureDataLength - headersSize > dataSize) return false;
        dataSize = pictureDataLength - headersSize;
    }
    if (dataSize == 0) return false;
    f.pictureData = bytes.Here();
    f.pictureDataSize = dataSize;
    file = f;
    return true;
}

}  // namespace Internal
}  // namespace ZK_NS
