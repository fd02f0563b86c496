#pragma once
// PNG pictures to A, R, G, B pixels through the engine's PNG decoder.

#include "Core/Source/ImageLoaders/ImageData.h"

#include <memory>

namespace zk {
class IStreamReader;
}

namespace PNG {
std::shared_ptr<zk::SImageData> Load(const std::shared_ptr<zk::IStreamReader>& reader);
}
