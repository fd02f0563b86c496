#include "NewRenderer/Source/Interfaces/Facade/GfxBackgroundState.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void CGfxBackgroundState::Enter() {
    if (m_InBackground) return;
    m_InBackground = true;
    LogMessage(__FILE__, __LINE__, "zk::CGfxRenderer::OnEnterBackground", 0, "Renderer: device work stopped");
}

void CGfxBackgroundState::Leave() {
    if (!m_InBackground) return;
    m_InBackground = false;
    LogMessage(__FILE__, __LINE__, "zk::CGfxRenderer::OnEnterForeground", 0, "Renderer: device work resumed");
}

}  // namespace zk
