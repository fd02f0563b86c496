// The facade's frame: passes, queued targets and order numbers, the frame
// itself, the intermediate texture with its overlay, the window snapshot
// and the frame's timing, each handed to its helper.

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include "NewRenderer/Source/Interfaces/GfxObject.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"

namespace zk {

bool CGfxRenderer::Render() {
    if (!m_FullScreen.IsActive()) return true;
    if (m_Background.IsInBackground()) {
        // A frame asked for in the background drops what was queued for it.
        m_Passes.EndFrame();
        return true;
    }
    const bool autoReset = m_BackEnd.HandleAutoReset();
    m_DebugOverlay.UpdateFrameChart();
    if (GetLowLevel() && !autoReset) m_FrameDrawer.Draw();
    m_Passes.EndFrame();
    m_FrameTimer.RecordFrame();
    return GetLowLevel() != nullptr || autoReset;
}

void CGfxRenderer::RenderTarget(const std::shared_ptr<IGfxRenderTarget>& target) { m_FrameDrawer.DrawTarget(target); }

bool CGfxRenderer::AddRenderPass(const SRenderPass& pass) { return m_Passes.Add(pass, m_MainWindow, m_MainViewport); }

int CGfxRenderer::RemoveRenderPasses(uint8_t tag) { return m_Passes.RemoveTagged(tag); }

void CGfxRenderer::ClearRenderPasses() { m_Passes.Clear(); }

void CGfxRenderer::QueueTarget(const std::shared_ptr<CGfxRenderTarget>& target) { m_Passes.QueueTarget(target); }

bool CGfxRenderer::AdvanceOrderWatermark(uint32_t group, uint32_t order) {
    return m_Passes.AdvanceOrderWatermark(group, order);
}

int CGfxRenderer::NextOrderNumber() { return m_Passes.NextOrderNumber(); }

void CGfxRenderer::SetOrderNumber(int number) { m_Passes.SetOrderNumber(number); }

uint64_t CGfxRenderer::GetOrderChangeCount() const { return CGfxObject::GetOrderChangeCount(); }

bool CGfxRenderer::EnableIntermediateTexture(bool enable, bool fit, const vec2i& size) {
    return m_Intermediate.Enable(enable, fit, size);
}

bool CGfxRenderer::UpdateWindowSnapshot() { return m_Intermediate.CaptureSnapshot(); }

void CGfxRenderer::RequestWindowSnapshot() { m_FrameDrawer.RequestSnapshot(); }

void CGfxRenderer::RequestMainWindowCallback() { m_FrameDrawer.RequestMainWindowCallback(); }

void CGfxRenderer::SetOverlayObject(const std::shared_ptr<IGfxImage2D>& object) {
    m_Intermediate.SetOverlayObject(object);
}

void CGfxRenderer::SetOverlayOffset(const vec2i& offset) { m_Intermediate.SetOverlayOffset(offset); }

std::shared_ptr<IGfxRenderWindow> CGfxRenderer::GetOutputWindow() { return m_Intermediate.GetOutputWindow(); }

bool CGfxRenderer::SetOutputWindow(const std::shared_ptr<IGfxRenderWindow>& window) {
    m_Intermediate.SetOutputWindow(window);
    return true;
}

bool CGfxRenderer::OnMainWindowRendered(int) { return true; }

int CGfxRenderer::TakePresentTime() { return m_FrameTimer.TakePresentTime(); }

}  // namespace zk
