// While the application is in the background the device is left alone: a
// frame asked for meanwhile draws nothing and only lets go of what was
// queued for it, so nothing piles up until the return.

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void CGfxRenderer::OnEnterBackground() {
    if (m_inBackground) return;
    m_inBackground = true;
    LogMessage(__FILE__, __LINE__, "zk::CGfxRenderer::OnEnterBackground", 0, "Renderer: device work stopped");
}

void CGfxRenderer::OnEnterForeground() {
    if (!m_inBackground) return;
    m_inBackground = false;
    LogMessage(__FILE__, __LINE__, "zk::CGfxRenderer::OnEnterForeground", 0, "Renderer: device work resumed");
}

bool CGfxRenderer::SkipFrameInBackground() {
    m_queuedTargets.clear();
    ClearRenderPasses();
    m_orderWatermark = 0;
    return true;
}

}  // namespace zk
