// BMP: file and information headers, an optional 256-entry palette, rows of
// 8-bit indices or 24-bit B, G, R pixels padded to 4 bytes, stored bottom
// up. Every size is checked against the file before it is read.

#include "Core/Source/ImageLoaders/Bitmap.h"

#include "Core/Source/ImageLoaders/ImageLoaderRead.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstring>

namespace zk::Bitmap {

using namespace imageloader;

namespace {

const char* FormatName(uint32_t compression) {
    static const char* kNames[6] = {"RGB", "RLE8", "RLE4", "BITFIELDS", "JPEG", "PNG"};
    return compression < 6 ? kNames[compression] : "Unknown";
}

#define BMP_FAIL(field, message)                                          \
    do {                                                                  \
        LogError(__FILE__, __LINE__, "zk::Bitmap::Load", field, message); \
        return nullptr;                                                   \
    } while (0)

}  // namespace

std::shared_ptr<SImageData> Load(const std::shared_ptr<IStreamReader>& reader) {
    if (!reader) return nullptr;
    uint8_t file[14], info[40];
    if (!ReadExact(*reader, file, 14) || Le16(file) != 0x4D42)
        BMP_FAIL(3, "Bitmap loading failed. Icorrect file format!");
    if (!ReadExact(*reader, info, 40)) BMP_FAIL(3, "Bitmap loading failed. Icorrect file format!");
    const int32_t width = int32_t(Le32(info + 4)), height = int32_t(Le32(info + 8));
    const int bitCount = Le16(info + 14);
    const uint32_t compression = Le32(info + 16);
    if (bitCount < 8) BMP_FAIL(3, "Bitmap loading failed. Icorrect file format (BPP < 8)!");
    // Only 8-bit palettes and 24-bit pixels have a decoding path; top-down
    // rows (negative height) and sizes past the limits are refused.
    if ((bitCount != 8 && bitCount != 24) || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        int64_t(width) * height > kMaxPixels)
        BMP_FAIL(3, "Bitmap loading failed. Unsupported file format!");
    uint32_t consumed = 54;
    uint8_t palette[1024] = {};
    if (bitCount == 8) {
        if (!ReadExact(*reader, palette, 1024)) BMP_FAIL(3, "Bitmap loading failed. Unsupported file format!");
        consumed += 1024;
    }
    // The pixels start where the file header says, when that lies further on.
    const uint32_t dataOffset = Le32(file + 10);
    if (dataOffset > consumed) {
        if (uint64_t(dataOffset - consumed) > BytesLeft(*reader) ||
            reader->Skip(dataOffset - consumed) != dataOffset - consumed)
            BMP_FAIL(3, "Bitmap loading failed. Unsupported file format!");
    }
    const size_t rowSize = size_t(bitCount) * size_t(width) / 8;
    const size_t stride = (rowSize + 3) / 4 * 4;
    const uint64_t bodySize = uint64_t(stride) * uint64_t(height);
    if (bodySize > BytesLeft(*reader)) BMP_FAIL(3, "Bitmap loading failed. Unsupported file format!");
    std::unique_ptr<uint8_t, decltype(&std::free)> body(static_cast<uint8_t*>(std::malloc(bodySize ? bodySize : 1)),
                                                        &std::free);
    if (!body) BMP_FAIL(2, "Lack of memory!");
    if (!ReadExact(*reader, body.get(), uint32_t(bodySize)))
        BMP_FAIL(3, "Bitmap loading failed. Unsupported file format!");
    const size_t outRow = size_t(width) * 3;
    auto* pixels = static_cast<uint8_t*>(std::malloc(outRow * size_t(height)));
    if (!pixels) BMP_FAIL(2, "Lack of memory!");
    for (int32_t y = 0; y < height; ++y) {
        // Stored bottom up: the file's last row is the picture's first.
        const uint8_t* in = body.get() + size_t(height - 1 - y) * stride;
        uint8_t* out = pixels + size_t(y) * outRow;
        for (int32_t x = 0; x < width; ++x, out += 3) {
            if (bitCount == 24) {
                out[0] = in[3 * x + 2], out[1] = in[3 * x + 1], out[2] = in[3 * x];
            } else {
                const uint8_t* entry = palette + size_t(in[x]) * 4;
                out[0] = entry[2], out[1] = entry[1], out[2] = entry[0];
            }
        }
    }
    auto image = std::make_shared<SImageData>();
    image->width = width;
    image->height = height;
    image->bytesPerPixel = 3;
    image->dataSize = int(outRow * size_t(height));
    image->formatName = FormatName(compression);
    image->levelCount = 1;
    image->data = pixels;
    return image;
}

}  // namespace zk::Bitmap
