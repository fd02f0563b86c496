#pragma once
// Turns the stored fields of one packed texture (binary or XML form) into
// its atlas record.

#include "Core/Source/Atlas/AtlasTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

struct SAtlasTextureFields {
    std::string name;
    float atlasWidth = 0.0f;
    float atlasHeight = 0.0f;
    // Pixel coordinates in the atlas.
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    bool rotated = false;
    bool hasUniSize = false;
    uint32_t uniWidth = 0;
    uint32_t uniHeight = 0;
};

// Empty (logged under function) when the atlas has no usable size or the
// rectangle's size is not a pixel count.
std::shared_ptr<atlas_data> MakeAtlasRecord(const std::string& atlasName, const SAtlasTextureFields& fields,
                                            const char* function);

}  // namespace zk
