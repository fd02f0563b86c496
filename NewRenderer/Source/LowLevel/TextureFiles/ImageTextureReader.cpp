// Pictures the kernel's image decoder reads (PNG, JPEG and the rest): decoded
// in full, so that a damaged picture is refused here and not at upload. The
// decoded texels take the file's place without a copy: a picture at the
// size limit is held once, beside its file.

#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileReaders.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"

#include <limits>

namespace zk {

bool ReadImageTexture(STextureFile& file, const std::string& name) {
    if (file.bytes.empty()) return false;
    Util::ImageInfo info;
    Util::ImageVectorOutputBuffer<uint8_t> pixels;
    if (!Util::DecodeImage(file.bytes.data(), file.bytes.size(), pixels, info, 4, name.c_str())) return false;
    const int64_t size = int64_t(info.width) * info.height * 4;
    if (info.width <= 0 || info.height <= 0 || size > std::numeric_limits<uint32_t>::max() ||
        pixels.Elements().size() < uint64_t(size))
        return false;
    file.kind = ETextureFileKind::Image;
    file.format = kTexFormatArgb;
    file.width = uint32_t(info.width);
    file.height = uint32_t(info.height);
    file.sourceCode = 0;
    file.containerKind = 0;
    file.compressed = false;
    file.bytes = pixels.TakeElements();
    file.bytes.resize(size_t(size));
    file.levels = {{0, uint32_t(size), size}};
    return true;
}

}  // namespace zk
