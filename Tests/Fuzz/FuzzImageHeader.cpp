// Pictures of any bytes (PNG, JPEG, BMP, BPG): the description is read, and
// a picture beyond the largest texture side or the pixel budget must be
// refused from its header; what is decoded must match its description. A
// PNG decoded as it is read must give stb_image's pixels wherever stb_image
// reads it too (palette pictures aside: stb_image leaves the entries a
// palette lacks unset).

#include "Tests/Support/StbReference.h"
#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace Image = zk::Util;
    Image::ImageInfo described;
    const bool hasInfo = Image::ReadImageInfo(data, size, described);
    Image::ImageVectorOutputBuffer<unsigned char> output;
    Image::ImageInfo decoded;
    if (!Image::DecodeImage(data, size, output, decoded, 4)) return 0;
    if (decoded.width > Image::kMaxDecodedImageSide || decoded.height > Image::kMaxDecodedImageSide ||
        int64_t(decoded.width) * decoded.height > Image::kMaxDecodedImagePixels)
        __builtin_trap();
    if (!hasInfo || described.width != decoded.width || described.height != decoded.height) __builtin_trap();
    if (output.GetSize() != size_t(decoded.width) * size_t(decoded.height) * 4u) __builtin_trap();
    const bool palette = size > 25 && data[25] == 3;
    // Large pictures are left out of the comparison: two decodes of them
    // would not fit the run's time.
    if (decoded.format != Image::ImageFormatPng || palette || decoded.pixelCount > (1 << 20)) return 0;
    int width = 0, height = 0, own = 0;
    stbi_uc* reference = stbi_load_from_memory(data, int(size), &width, &height, &own, 4);
    if (!reference) return 0;
    const bool same = width == decoded.width && height == decoded.height && own == decoded.components &&
                      std::memcmp(reference, output.Elements().data(), output.GetSize()) == 0;
    stbi_image_free(reference);
    if (!same) __builtin_trap();
    return 0;
}
