#include "Core/Source/Atlas/AtlasRecord.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>

namespace zk {
namespace {

// |a - b| rounded to whole pixels; false when that is not a 32-bit count.
bool PixelSpan(float a, float b, uint32_t& out) {
    const float span = std::fabs(a - b) + 0.5f;
    if (!(span < 4294967296.0f)) return false;
    out = static_cast<uint32_t>(span);
    return true;
}

}  // namespace

std::shared_ptr<atlas_data> MakeAtlasRecord(const std::string& atlasName, const SAtlasTextureFields& fields,
                                            const char* function) {
    if (!(fields.atlasWidth > 0.0f) || !(fields.atlasHeight > 0.0f)) {
        LogError(__FILE__, __LINE__, function, 0, "Texture %s lies in atlas %s of no usable size; skipped",
                 fields.name.c_str(), atlasName.c_str());
        return nullptr;
    }
    uint32_t rectWidth = 0;
    uint32_t rectHeight = 0;
    if (!PixelSpan(fields.left, fields.right, rectWidth) || !PixelSpan(fields.top, fields.bottom, rectHeight)) {
        LogError(__FILE__, __LINE__, function, 0, "Texture %s has an impossible rectangle; skipped",
                 fields.name.c_str());
        return nullptr;
    }
    auto record = std::make_shared<atlas_data>();
    record->atlasName = atlasName;
    record->uv = {fields.left / fields.atlasWidth, fields.top / fields.atlasHeight, fields.right / fields.atlasWidth,
                  fields.bottom / fields.atlasHeight};
    record->rotated = fields.rotated;
    record->uniWidth = fields.hasUniSize ? fields.uniWidth : rectWidth;
    record->uniHeight = fields.hasUniSize ? fields.uniHeight : rectHeight;
    record->width = fields.rotated ? rectHeight : rectWidth;
    record->height = fields.rotated ? rectWidth : rectHeight;
    return record;
}

}  // namespace zk
