// PNG through the engine's decoder, pixels reordered to A, R, G, B. A file
// the decoder stops on gives no image (and a log line with its error).

#include "Core/Source/ImageLoaders/png.h"

#include "Core/Source/ImageLoaders/PngDecoder.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstring>
#include <vector>

namespace PNG {

std::shared_ptr<zk::SImageData> Load(const std::shared_ptr<zk::IStreamReader>& reader) {
    std::shared_ptr<zk::IStream> stream = reader ? reader->GetStream() : nullptr;
    std::vector<uint8_t> file;
    if (stream && stream->GetSize() != 0) {
        file.resize(stream->GetSize());
        if (reader->Read(file.data(), uint32_t(file.size())) != file.size()) file.clear();
    }
    zk::PngDecoder decoder;
    std::vector<uint8_t> pixels;
    decoder.Decode(pixels, file.data(), file.size());
    if (decoder.error) {
        zk::LogError(__FILE__, __LINE__, "PNG::Load", 0, "Failed to load PNG image, error %d", decoder.error);
        return nullptr;
    }
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const uint8_t alpha = pixels[i + 3];
        pixels[i + 3] = pixels[i + 2];
        pixels[i + 2] = pixels[i + 1];
        pixels[i + 1] = pixels[i];
        pixels[i] = alpha;
    }
    auto image = std::make_shared<zk::SImageData>();
    image->data = static_cast<unsigned char*>(std::malloc(pixels.size()));
    if (!image->data) {
        zk::LogError(__FILE__, __LINE__, "PNG::Load", 2, "Lack of memory!");
        return nullptr;
    }
    std::memcpy(image->data, pixels.data(), pixels.size());
    image->width = int(decoder.width);
    image->height = int(decoder.height);
    image->bytesPerPixel = 4;
    image->dataSize = int(pixels.size());
    image->levelCount = 1;
    image->formatName = "PNG";
    return image;
}

}  // namespace PNG
