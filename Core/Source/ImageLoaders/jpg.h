#pragma once
// JPEG pictures to R, G, B rows through the kernel's image decoder.

#include "Core/Source/ImageLoaders/ImageData.h"

#include <memory>

namespace zk {

class IStreamReader;

namespace JPG {
std::shared_ptr<SImageData> Load(const std::shared_ptr<IStreamReader>& reader);
}

}  // namespace zk
