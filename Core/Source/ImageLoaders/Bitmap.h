#pragma once
// BMP pictures (8-bit palette or 24-bit) to R, G, B rows, top down.

#include "Core/Source/ImageLoaders/ImageData.h"

#include <memory>

namespace zk {

class IStreamReader;

namespace Bitmap {
std::shared_ptr<SImageData> Load(const std::shared_ptr<IStreamReader>& reader);
}

}  // namespace zk
