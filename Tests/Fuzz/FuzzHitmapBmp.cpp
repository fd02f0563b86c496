// The hit-mask reader on any bytes: it refuses or loads without reading or
// allocating past what it was given, the queries of a loaded mask stay
// inside it, a saved mask reads back the same, and the renderer's expansion
// of the same bytes agrees with it (the same files accepted, the same
// pixels).

#include "Core/Source/Objects/HitMap.h"
#include "Core/Source/Objects/HitmapImage.h"
#include "NewRenderer/Source/LowLevel/Image32BitLoader.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

std::shared_ptr<zk::IStreamReader> ReaderOver(const uint8_t* data, size_t size) {
    return zk::StreamReader::Create(zk::MemoryStream::Create(data, uint32_t(size), false, true), false);
}

bool Pixel(const zk::CHitmapImage& mask, int x, int y) {
    return (mask.GetBits()[size_t(y) * mask.GetStride() + size_t(x) / 8] >> (7 - x % 8) & 1) != 0;
}

void CheckQueries(const std::shared_ptr<zk::CHitmapImage>& mask) {
    zk::CHitMap map(mask);
    for (float u : {0.0f, 0.5f, 1.0f})
        for (float v : {0.0f, 0.5f, 1.0f}) map.TestPoint(u, v);
    const int count = map.GetSetPixelCount();
    for (int i = 0; i < count && i < 4096; i += 1 + count / 64) {
        int x = -1, y = -1;
        if (!map.GetSetPixel(unsigned(i), x, y) || !Pixel(*mask, x, y)) __builtin_trap();
    }
    int x = 0, y = 0;
    if (map.GetSetPixel(unsigned(count), x, y)) __builtin_trap();
}

void CheckRoundTrip(const zk::CHitmapImage& mask) {
    std::shared_ptr<zk::IStream> out = zk::MemoryStream::Create("saved");
    if (!mask.SaveHitmap(zk::StreamWriter::Create(out, false))) __builtin_trap();
    std::vector<uint8_t> saved(out->GetSize());
    out->Seek(0, zk::SeekBegin);
    out->Read(saved.data(), uint32_t(saved.size()));
    zk::CHitmapImage again(ReaderOver(saved.data(), saved.size()), nullptr);
    if (!again.IsLoaded() || again.GetBits() != mask.GetBits()) __builtin_trap();
}

void CheckRendererAgrees(const zk::CHitmapImage& mask, const uint8_t* data, size_t size) {
    int width = 0, height = 0;
    std::vector<uint32_t> texels;
    const bool expanded = zk::ExpandHitMask(data, size, width, height, texels);
    if (expanded != mask.IsLoaded()) __builtin_trap();
    if (!expanded) return;
    if (width != mask.GetWidth() || height != mask.GetHeight()) __builtin_trap();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((texels[size_t(y) * size_t(width) + size_t(x)] == 0xFFFFFFFFu) != Pixel(mask, x, y)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    std::string error;
    auto mask = std::make_shared<zk::CHitmapImage>(ReaderOver(data, size), &error);
    if (mask->IsLoaded() != error.empty()) __builtin_trap();
    if (mask->IsLoaded()) {
        if (mask->GetBits().size() > size) __builtin_trap();
        CheckQueries(mask);
        CheckRoundTrip(*mask);
    }
    CheckRendererAgrees(*mask, data, size);
    return 0;
}
