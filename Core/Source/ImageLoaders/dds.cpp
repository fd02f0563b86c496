// DDS: the 124-byte header, then A8R8G8B8 rows (by the header's pitch) or
// DXT1/3/5 blocks, decoded into 4 x 4 tiles clipped to the picture.

#include "Core/Source/ImageLoaders/dds.h"

#include "Core/Source/ImageLoaders/ImageLoaderRead.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstring>
#include <vector>

namespace zk::DDS {

using namespace imageloader;

namespace {

#define DDS_FAIL(field, message)                                       \
    do {                                                               \
        LogError(__FILE__, __LINE__, "zk::DDS::Load", field, message); \
        return nullptr;                                                \
    } while (0)

constexpr uint32_t FourCC(const char* text) {
    return uint32_t(uint8_t(text[0])) | uint32_t(uint8_t(text[1])) << 8 | uint32_t(uint8_t(text[2])) << 16 |
           uint32_t(uint8_t(text[3])) << 24;
}

// 5:6:5 to 8 bits a channel by shifting alone.
void Expand565(unsigned colour, int out[3]) {
    out[0] = int((colour >> 11) & 0x1F) << 3;
    out[1] = int((colour >> 5) & 0x3F) << 2;
    out[2] = int(colour & 0x1F) << 3;
}

}  // namespace

void DecodeBlock(int dxt, const uint8_t* block, uint8_t texels[16][4]) {
    const uint8_t* colourBlock = dxt == 1 ? block : block + 8;
    const unsigned c0 = Le16(colourBlock), c1 = Le16(colourBlock + 2);
    int colours[4][4];
    Expand565(c0, colours[0]);
    Expand565(c1, colours[1]);
    colours[0][3] = colours[1][3] = colours[2][3] = colours[3][3] = 255;
    if (dxt != 1 || c0 > c1) {
        for (int c = 0; c < 3; ++c) {
            colours[2][c] = (2 * colours[0][c] + colours[1][c]) / 3;
            colours[3][c] = (colours[0][c] + 2 * colours[1][c]) / 3;
        }
    } else {
        for (int c = 0; c < 3; ++c) {
            colours[2][c] = (colours[0][c] + colours[1][c]) / 2;
            colours[3][c] = 0;
        }
        colours[3][3] = 0;
    }
    const uint32_t indices = Le32(colourBlock + 4);
    int alphas[16];
    if (dxt == 3) {
        for (int i = 0; i < 16; ++i) alphas[i] = ((block[i / 2] >> (4 * (i & 1))) & 0xF) * 17;
    } else if (dxt == 5) {
        const int a0 = block[0], a1 = block[1];
        int table[8] = {a0, a1};
        if (a0 > a1) {
            for (int i = 1; i < 7; ++i) table[i + 1] = ((7 - i) * a0 + i * a1) / 7;
        } else {
            for (int i = 1; i < 5; ++i) table[i + 1] = ((5 - i) * a0 + i * a1) / 5;
            table[6] = 0;
            table[7] = 255;
        }
        uint64_t bits = 0;
        for (int i = 0; i < 6; ++i) bits |= uint64_t(block[2 + i]) << (8 * i);
        for (int i = 0; i < 16; ++i) alphas[i] = table[(bits >> (3 * i)) & 7];
    }
    for (int i = 0; i < 16; ++i) {
        const int* colour = colours[(indices >> (2 * i)) & 3];
        texels[i][0] = uint8_t(dxt == 1 ? colour[3] : alphas[i]);
        texels[i][1] = uint8_t(colour[0]);
        texels[i][2] = uint8_t(colour[1]);
        texels[i][3] = uint8_t(colour[2]);
    }
}

std::shared_ptr<SImageData> Load(const std::shared_ptr<IStreamReader>& reader) {
    if (!reader) return nullptr;
    uint8_t magic[4], header[124];
    if (!ReadExact(*reader, magic, 4) || Le32(magic) != 0x20534444 || !ReadExact(*reader, header, 124))
        DDS_FAIL(3, "Bitmap loading failed. Unsupported file format!");
    const uint32_t height = Le32(header + 8), width = Le32(header + 12);
    const uint32_t pitchOrLinearSize = Le32(header + 16), mipCount = Le32(header + 24);
    const uint8_t* pixelFormat = header + 72;  // size, flags, fourCC, bit count, masks
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || int64_t(width) * height > kMaxPixels)
        DDS_FAIL(3, "Bitmap loading failed. Unsupported file format!");
    const size_t outRow = size_t(width) * 4;
    std::unique_ptr<uint8_t, decltype(&std::free)> pixels(static_cast<uint8_t*>(std::calloc(outRow, height)),
                                                          &std::free);
    if (!pixels) DDS_FAIL(2, "Lack of memory!");
    const bool argb = Le32(pixelFormat + 12) == 32 && Le32(pixelFormat + 16) == 0x00FF0000 &&
                      Le32(pixelFormat + 20) == 0x0000FF00 && Le32(pixelFormat + 24) == 0x000000FF &&
                      Le32(pixelFormat + 28) == 0xFF000000;
    std::string formatName;
    if (argb) {
        formatName = "A8R8G8B8";
        // Rows by the header's pitch; a pitch shorter than a row is damage.
        const uint32_t pitch = pitchOrLinearSize;
        if (pitch < outRow || uint64_t(pitch) * height > BytesLeft(*reader))
            DDS_FAIL(3, "Bitmap loading failed. Unsupported file format!");
        std::vector<uint8_t> row(pitch);
        for (uint32_t y = 0; y < height; ++y) {
            if (!ReadExact(*reader, row.data(), pitch)) DDS_FAIL(3, "Bitmap loading failed. Unsupported file format!");
            uint8_t* out = pixels.get() + size_t(y) * outRow;
            for (uint32_t x = 0; x < width; ++x) {
                out[4 * x] = row[4 * x + 3];
                out[4 * x + 1] = row[4 * x + 2];
                out[4 * x + 2] = row[4 * x + 1];
                out[4 * x + 3] = row[4 * x];
            }
        }
    } else {
        const uint32_t fourCC = Le32(pixelFormat + 8);
        int dxt = 0;
        if (fourCC == FourCC("DXT1"))
            dxt = 1, formatName = "DXT1";
        else if (fourCC == FourCC("DXT3"))
            dxt = 3, formatName = "DXT3";
        else if (fourCC == FourCC("DXT5"))
            dxt = 5, formatName = "DXT5";
        else
            DDS_FAIL(3, "Bitmap loading failed. Unsupported file format!");
        const uint32_t blockSize = dxt == 1 ? 8 : 16;
        const uint64_t blocksWide = (width + 3) / 4, blocksHigh = (height + 3) / 4;
        // The linear size may not run past the picture's blocks nor the file.
        const uint64_t size = pitchOrLinearSize;
        if (size > blocksWide * blocksHigh * blockSize || size > BytesLeft(*reader))
            DDS_FAIL(3, "Bitmap loading failed. Unsupported file format!");
        std::vector<uint8_t> blocks(size);
        if (!ReadExact(*reader, blocks.data(), uint32_t(size)))
            DDS_FAIL(3, "Bitmap loading failed. Unsupported file format!");
        uint8_t texels[16][4];
        uint32_t x = 0, y = 0;
        for (uint64_t offset = 0; offset + blockSize <= size; offset += blockSize) {
            DecodeBlock(dxt, blocks.data() + offset, texels);
            for (uint32_t ty = 0; ty < 4 && y + ty < height; ++ty)
                for (uint32_t tx = 0; tx < 4 && x + tx < width; ++tx)
                    std::memcpy(pixels.get() + (size_t(y + ty) * width + x + tx) * 4, texels[ty * 4 + tx], 4);
            x += 4;
            if (x >= width) x = 0, y += 4;
        }
    }
    auto image = std::make_shared<SImageData>();
    image->width = int(width);
    image->height = int(height);
    image->bytesPerPixel = 4;
    image->dataSize = int(outRow * height);
    image->formatName = formatName;
    image->levelCount = int(mipCount) + 1;
    image->data = pixels.release();
    return image;
}

}  // namespace zk::DDS
