// JPEG through the kernel's image decoder, three channels.

#include "Core/Source/ImageLoaders/jpg.h"

#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstring>

namespace zk::JPG {

std::shared_ptr<SImageData> Load(const std::shared_ptr<IStreamReader>& reader) {
    std::shared_ptr<IStream> stream = reader ? reader->GetStream() : nullptr;
    Util::ImageInfo info;
    Util::ImageVectorOutputBuffer<uint8_t> pixels;
    if (!stream || !Util::DecodeImage(stream, pixels, info, 3) || info.format != Util::ImageFormatJpeg) {
        LogError(__FILE__, __LINE__, "zk::JPG::Load", 0, "Failed to load JPG image");
        return nullptr;
    }
    const size_t size = size_t(info.width) * size_t(info.height) * 3;
    if (pixels.GetSize() < size) {
        LogError(__FILE__, __LINE__, "zk::JPG::Load", 0, "Failed to load JPG image");
        return nullptr;
    }
    auto image = std::make_shared<SImageData>();
    image->data = static_cast<unsigned char*>(std::malloc(size ? size : 1));
    if (!image->data) {
        LogError(__FILE__, __LINE__, "zk::JPG::Load", 2, "Lack of memory!");
        return nullptr;
    }
    std::memcpy(image->data, pixels.Elements().data(), size);
    image->width = info.width;
    image->height = info.height;
    image->bytesPerPixel = 3;
    image->dataSize = int(size);
    image->levelCount = 1;
    image->formatName = "JPEG";
    // The decoder's density (pixels a metre for pictures that state one).
    image->resolution = float(info.pixelsPerUnitX) * 0.0254f;
    return image;
}

}  // namespace zk::JPG
