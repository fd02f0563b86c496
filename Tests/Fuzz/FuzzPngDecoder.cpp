// The engine's PNG decoder on any bytes: either a numbered error with no
// pixels, or exactly width x height x 4 bytes within the size limits.

#include "Core/Source/ImageLoaders/PngDecoder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zk::PngDecoder decoder;
    std::vector<uint8_t> out;
    decoder.Decode(out, data, size);
    if (decoder.error) {
        if (!out.empty()) __builtin_trap();
        return 0;
    }
    if (decoder.width == 0 || decoder.width > 16384 || decoder.height == 0 || decoder.height > 16384) __builtin_trap();
    if (out.size() != size_t(decoder.width) * decoder.height * 4) __builtin_trap();
    return 0;
}
