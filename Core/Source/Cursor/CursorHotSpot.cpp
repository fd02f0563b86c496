#include "Core/Source/Cursor/Cursor.h"

#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

vec2 CCursor::CalculateHotSpot(const SCursorDescription& request) {
    const int type = request.HotSpotType;
    if (type == 1) return {0.0f, 0.0f};
    if (type < 2 || type > 17) return request.HotSpot;
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    int width = 0, height = 0;
    if (!renderer ||
        !renderer->GetTextureSize(request.ImageName.empty() ? request.Name : request.ImageName, width, height)) {
        ZK_LOG_ERROR(0, "Failed to get image size: %s", request.Name.c_str());
        return request.HotSpot;
    }
    const float w = float(width), h = float(height);
    // Edges, corners and quarter points, from the image centre (y down).
    const vec2 offsets[16] = {
        {0, -h / 2},     {0, h / 2},       {w / 2, 0},     {-w / 2, 0},     {w / 2, -h / 2}, {-w / 2, -h / 2},
        {w / 2, h / 2},  {-w / 2, h / 2},  {0, -h / 4},    {0, h / 4},      {w / 4, 0},      {-w / 4, 0},
        {w / 4, -h / 4}, {-w / 4, -h / 4}, {w / 4, h / 4}, {-w / 4, h / 4},
    };
    return offsets[type - 2];
}

}  // namespace zk
