#include "ZarnelKernel/Source/Utilities/Image/HitMaskFormat.h"

#include <cstring>

namespace ZK_NS {

namespace {

uint16_t Le16(const uint8_t* bytes) { return uint16_t(bytes[0] | bytes[1] << 8); }

uint32_t Le32(const uint8_t* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

void PutLe16(uint8_t* bytes, uint16_t value) {
    bytes[0] = uint8_t(value);
    bytes[1] = uint8_t(value >> 8);
}

void PutLe32(uint8_t* bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[i] = uint8_t(value >> (8 * i));
}

// Mean of blue, green and red, in integers.
int Brightness(const uint8_t* entry) { return (entry[0] + entry[1] + entry[2]) / 3; }

// The palette decides which colour the set bits mark; a palette the file
// cuts off reads as two equal entries.
bool PaletteInverts(const uint8_t* bytes, size_t size) {
    if (size < kHitMaskPaletteDataOffset) return false;
    return Brightness(bytes + 54) > Brightness(bytes + 58);
}

EHitMaskStatus CheckSides(SHitMaskHeader& header) {
    header.height = header.storedHeight < 0 ? -int64_t(header.storedHeight) : int64_t(header.storedHeight);
    if (header.width <= 0 || header.height == 0) return EHitMaskStatus::ZeroSize;
    if (header.width > kHitMaskMaxSide || header.height > kHitMaskMaxSide) return EHitMaskStatus::TooLarge;
    header.stride = HitMaskStride(header.width);
    return EHitMaskStatus::Ok;
}

}  // namespace

EHitMaskStatus ParseHitMaskHeader(const uint8_t* bytes, size_t size, SHitMaskHeader& header) {
    header = SHitMaskHeader();
    if (size < 14) return EHitMaskStatus::ShortFileHeader;
    if (Le16(bytes) != 0x4D42) return EHitMaskStatus::UnknownType;
    header.dataOffset = Le32(bytes + 10);
    if (size < 18) return EHitMaskStatus::ShortInfoSize;
    const uint32_t infoSize = Le32(bytes + 14);
    if (infoSize < 40 || infoSize == 64) return EHitMaskStatus::Os2Header;
    if (size < kHitMaskHeaderSize) return EHitMaskStatus::ShortInfoHeader;
    if (Le32(bytes + 30) != 0) return EHitMaskStatus::Compressed;
    if (Le16(bytes + 26) != 1) return EHitMaskStatus::PlaneCount;
    if (Le16(bytes + 28) != 1) return EHitMaskStatus::BitCount;
    if (header.dataOffset == kHitMaskPaletteDataOffset)
        header.invert = PaletteInverts(bytes, size);
    else if (header.dataOffset > kHitMaskHeaderSize)
        return EHitMaskStatus::UnknownPalette;
    header.width = int32_t(Le32(bytes + 18));
    header.storedHeight = int32_t(Le32(bytes + 22));
    return CheckSides(header);
}

EHitMaskStatus CheckHitMaskExtent(const SHitMaskHeader& header, uint64_t fileSize) {
    const uint64_t end = uint64_t(header.dataOffset) + uint64_t(header.stride) * uint64_t(header.height);
    return end > fileSize ? EHitMaskStatus::TooLarge : EHitMaskStatus::Ok;
}

uint64_t HitMaskRowOffset(const SHitMaskHeader& header, int64_t row) {
    const int64_t stored = header.storedHeight < 0 ? row : header.height - 1 - row;
    return uint64_t(header.dataOffset) + uint64_t(header.stride) * uint64_t(stored);
}

const char* HitMaskStatusText(EHitMaskStatus status) {
    switch (status) {
        case EHitMaskStatus::Ok:
            return "";
        case EHitMaskStatus::ShortFileHeader:
            return "Failed to read bitmap header";
        case EHitMaskStatus::UnknownType:
            return "Unrecognized bitmap file format";
        case EHitMaskStatus::ShortInfoSize:
            return "Failed to read bitmap info size";
        case EHitMaskStatus::Os2Header:
            return "OS/2 bitmaps are not supported";
        case EHitMaskStatus::ShortInfoHeader:
            return "Failed to read bitmap info header";
        case EHitMaskStatus::Compressed:
            return "Only raw RGB bitmaps are supported";
        case EHitMaskStatus::PlaneCount:
            return "Only one color plane is supported";
        case EHitMaskStatus::BitCount:
            return "Only bit fields are supported (1 bit per pixel)";
        case EHitMaskStatus::UnknownPalette:
            return "Unknown palette type";
        case EHitMaskStatus::ZeroSize:
            return "Hitmap with zero size";
        case EHitMaskStatus::TooLarge:
            return "Hitmap too large";
        case EHitMaskStatus::ShortData:
            return "Failed to read bitmap data";
    }
    return "";
}

void WriteHitMaskHeader(int32_t width, int32_t height, uint8_t (&bytes)[kHitMaskPaletteDataOffset]) {
    std::memset(bytes, 0, sizeof(bytes));
    const uint32_t stride = uint32_t(HitMaskStride(width));
    const uint32_t dataSize = stride * uint32_t(height);
    PutLe16(bytes, 0x4D42);
    PutLe32(bytes + 2, kHitMaskPaletteDataOffset + dataSize);
    PutLe32(bytes + 10, kHitMaskPaletteDataOffset);
    PutLe32(bytes + 14, 40);
    PutLe32(bytes + 18, uint32_t(width));
    PutLe32(bytes + 22, uint32_t(-height));
    PutLe16(bytes + 26, 1);
    PutLe16(bytes + 28, 1);
    PutLe32(bytes + 34, dataSize);
    PutLe32(bytes + 38, uint32_t(kHitMaskPixelsPerMetre));
    PutLe32(bytes + 42, uint32_t(kHitMaskPixelsPerMetre));
    PutLe32(bytes + 54, 0xFF000000u);
    PutLe32(bytes + 58, 0xFFFFFFFFu);
}

}  // namespace ZK_NS
