// While the application is in the background the device is left alone: a
// frame asked for meanwhile draws nothing and only lets go of what was
// queued for it, so nothing piles up until the return.

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void CGfxRenderer::OnEnterBackground() {
    if (m_InBackground) return;
    m_InBackground = true;
    LogMessage(__FILE__, __LINE__, "zk::CGfxRenderer::OnEnterBackground", 0, "Renderer: device work stopped");
}

void CGfxRenderer::OnEnterForeground() {
    if (!m_InBackground) return;
    m_InBackground = false;
    LogMessage(__FILE__, __LINE__, "zk::CGfxRenderer::OnEnterForeground", 0, "Renderer: device work resumed");
}

bool CGfxRenderer::SkipFrameInBackground() {
    m_QueuedTargets.clear();
    ClearRenderPasses();
    m_OrderWatermark = 0;
    return true;
}

}  // namespace zk
