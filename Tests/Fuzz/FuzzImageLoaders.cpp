// The CPU-side image loaders (BMP, DDS, JPEG, PNG) on any bytes: an image
// comes back with exactly the pixel bytes its header promises, or none.

#include "Core/Source/ImageLoaders/Bitmap.h"
#include "Core/Source/ImageLoaders/dds.h"
#include "Core/Source/ImageLoaders/jpg.h"
#include "Core/Source/ImageLoaders/png.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

std::shared_ptr<zk::IStreamReader> ReaderOf(const uint8_t* data, size_t size) {
    auto stream = zk::MemoryStream::Create(data, uint32_t(size), false, true);
    auto reader = std::make_shared<zk::BaseStreamReader>();
    reader->Initialize(reader, stream, true);
    return reader;
}

void Check(const std::shared_ptr<zk::SImageData>& image) {
    if (!image) return;
    const size_t expected = size_t(image->width) * size_t(image->height) * size_t(image->bytesPerPixel);
    if (image->width <= 0 || image->height <= 0 || size_t(image->dataSize) != expected || !image->data)
        __builtin_trap();
    // Every byte is readable (the sanitizers see an overrun).
    volatile uint8_t sum = 0;
    for (size_t i = 0; i < expected; i += 97) sum = uint8_t(sum + image->data[i]);
    (void)sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    Check(zk::Bitmap::Load(ReaderOf(data, size)));
    Check(zk::DDS::Load(ReaderOf(data, size)));
    Check(zk::JPG::Load(ReaderOf(data, size)));
    Check(PNG::Load(ReaderOf(data, size)));
    return 0;
}
