#include "Core/Source/GameObjects/PointClick/GraphDebugLines.h"

#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

namespace zk {

GraphDebugLines::GraphDebugLines() {
    if (IsDebugHelperEnabled(1)) m_Renderer = GetRenderer();
}

GraphDebugLines::~GraphDebugLines() = default;

void GraphDebugLines::Line(const vec2& from, const vec2& to, const color& lineColor) {
    if (m_Renderer) m_Renderer->DrawDebugLine(from, to, lineColor);
}

color GraphDebugColor(int r, int g, int b, bool active) {
    return color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                 active ? 1.0f : 0.3f};
}

}  // namespace zk
