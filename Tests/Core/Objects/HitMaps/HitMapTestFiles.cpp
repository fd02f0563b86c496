#include "Tests/Core/Objects/HitMaps/HitMapTestFiles.h"

#include "Core/Source/ImageLoaders/png.h"
#include "Core/Source/Objects/HitmapImage.h"
#include "NewRenderer/Source/LowLevel/Image32BitLoader.h"
#include "Tests/Support/StbReference.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstring>

namespace hmtest {

namespace {

void Put16(Bytes& b, size_t at, uint16_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}

void Put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// One stored row: pixel bits, the padding after them, word aligned.
Bytes StoredRow(const BmpFields& fields, const Picture& picture, int y) {
    const int width = std::max(fields.width, 0);
    Bytes row((size_t(width) + 31) / 32 * 4, 0);
    for (size_t bit = 0; bit < row.size() * 8; ++bit) {
        const int x = int(bit);
        bool on;
        if (x < width)
            on = (x < picture.width && y < picture.height && picture.At(x, y)) != fields.invertBits;
        else
            on = (fields.padding >> (7 - bit % 8) & 1) != 0;
        if (on) row[bit / 8] |= uint8_t(0x80u >> (bit % 8));
    }
    return row;
}

}  // namespace

Picture Pattern(int width, int height) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.At(x, y) = ((x * 7 + y * 3) % 5 == 0 || x == y) ? 1 : 0;
    return picture;
}

BmpFields FieldsFor(const Picture& picture, bool topDown) {
    BmpFields fields;
    fields.width = picture.width;
    fields.height = topDown ? -picture.height : picture.height;
    return fields;
}

Bytes WriteBmp(const BmpFields& fields, const Picture& picture) {
    const int64_t height = fields.height < 0 ? -int64_t(fields.height) : int64_t(fields.height);
    const int64_t rows = fields.rows >= 0 ? fields.rows : height;
    const size_t stride = (size_t(std::max(fields.width, 0)) + 31) / 32 * 4;
    Bytes b(std::max<size_t>(fields.dataOffset, 54), 0);
    Put16(b, 0, fields.type);
    Put32(b, 10, fields.dataOffset);
    Put32(b, 14, fields.infoSize);
    Put32(b, 18, uint32_t(fields.width));
    Put32(b, 22, uint32_t(fields.height));
    Put16(b, 26, fields.planes);
    Put16(b, 28, fields.bitsPerPixel);
    Put32(b, 30, fields.compression);
    Put32(b, 34, uint32_t(stride * size_t(height)));
    if (b.size() >= 58) Put32(b, 54, fields.palette0);
    if (b.size() >= 62) Put32(b, 58, fields.palette1);
    // Rows in file order: the top row first when stored top down.
    for (int64_t r = 0; r < rows; ++r) {
        const int y = int(fields.height < 0 ? r : height - 1 - r);
        const Bytes row = StoredRow(fields, picture, y);
        b.insert(b.end(), row.begin(), row.end());
    }
    Put32(b, 2, uint32_t(b.size()));
    return b;
}

std::shared_ptr<zk::IStreamReader> ReaderOver(const Bytes& bytes) {
    std::shared_ptr<zk::IStream> stream = zk::MemoryStream::Create(bytes.data(), uint32_t(bytes.size()), false, true);
    return zk::StreamReader::Create(stream, false);
}

Picture MaskPicture(const zk::CHitmapImage& mask) {
    Picture picture(mask.GetWidth(), mask.GetHeight());
    const size_t stride = mask.GetStride();
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.At(x, y) = mask.GetBits()[size_t(y) * stride + size_t(x) / 8] >> (7 - x % 8) & 1;
    return picture;
}

Picture RendererPicture(const Bytes& file) {
    int width = 0, height = 0;
    std::vector<uint32_t> texels;
    if (!zk::ExpandHitMask(file.data(), file.size(), width, height, texels)) return Picture();
    Picture picture(width, height);
    for (size_t i = 0; i < texels.size(); ++i) picture.pixels[i] = texels[i] == 0xFFFFFFFFu ? 1 : 0;
    return picture;
}

std::shared_ptr<zk::SImageData> LoadPng(const std::string& path, int width, int height,
                                        const std::vector<uint8_t>& alpha) {
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < alpha.size() && i * 4 < rgba.size(); ++i) {
        rgba[i * 4] = uint8_t(i * 13);
        rgba[i * 4 + 1] = uint8_t(255 - i);
        rgba[i * 4 + 2] = uint8_t(i * 5 + 1);
        rgba[i * 4 + 3] = alpha[i];
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) return nullptr;
    return PNG::Load(zk::StreamReader::CreateForFile(path, 0, 0, 0));
}

std::vector<zk::TestSupport::CapturedLogEntry> OwnEntries(const zk::TestSupport::LogCapture& log) {
    std::vector<zk::TestSupport::CapturedLogEntry> own;
    for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries())
        for (const char* part : {"Hitmap", "HitMap", "FileSystem", "PNG::"})
            if (entry.function.find(part) != std::string::npos) {
                own.push_back(entry);
                break;
            }
    return own;
}

}  // namespace hmtest
