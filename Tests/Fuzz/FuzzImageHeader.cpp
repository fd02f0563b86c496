// Pictures of any bytes (PNG, JPEG, BMP, BPG): the description is read, and
// a picture beyond the largest texture side or the pixel budget must be
// refused from its header; what is decoded must match its description.

#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"

#include <cstddef>
#include <cstdint>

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
    return 0;
}
