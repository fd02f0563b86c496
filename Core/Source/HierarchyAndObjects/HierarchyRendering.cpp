#include "Core/Source/HierarchyAndObjects/HierarchyRendering.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyFrame.h"
#include "Core/Source/HierarchyAndObjects/PreRenderWalk.h"
#include "Core/Source/HierarchyAndObjects/SceneGraphState.h"
#include "Core/Source/Objects/RenderController.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"

#include <algorithm>

namespace zk {
namespace {

uint64_t ElapsedMilliseconds(uint64_t start) {
    const uint64_t frequency = GetPerformanceFrequency();
    if (frequency == 0) return 0;
    return (GetPerformanceCounter() - start) * 1000u / frequency;
}

}  // namespace

void CHierarchyRendering::PreRender() {
    CPreRenderWalk walk(GetRenderer());
    // Held for the frame: a pass may drop the hierarchy's reference.
    std::shared_ptr<CRenderController> controller = m_RenderController;
    if (controller) controller->Render(true);
    if (HierarchyObjectPtr root = m_Hierarchy.GetExistingRoot()) root->PreRender();
    if (controller) controller->Render(false);
}

void CHierarchyRendering::Render(uint64_t& preRenderTime, uint64_t& renderTime, int64_t& presentTime) {
    // Callers read all three figures, so none stays unwritten.
    preRenderTime = 0;
    renderTime = 0;
    presentTime = 0;
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer) return;
    ScopedLock lock(GetHierarchyRenderLock());
    // The pre-render numbers the drawables from 1 in tree order.
    renderer->SetOrderNumber(1);
    {
        Profiler::ScopedSample sample("Hierarchy::PreRender");
        const uint64_t start = GetPerformanceCounter();
        m_Hierarchy.PreRender();
        preRenderTime = ElapsedMilliseconds(start);
    }
    Profiler::ScopedSample sample("Hierarchy::Render");
    for (const auto& weak : m_RenderTargets)
        if (std::shared_ptr<IRenderTargetHolder> holder = weak.lock())
            if (std::shared_ptr<IGfxRenderTarget> target = holder->GetHeldRenderTarget()) target->Register();
    const uint64_t start = GetPerformanceCounter();
    renderer->Render();
    presentTime = static_cast<int64_t>(renderer->TakePresentTime());
    renderTime = ElapsedMilliseconds(start);
    if (m_RenderController) m_RenderController->RemoveFinishedSequences();
}

std::shared_ptr<CRenderController> CHierarchyRendering::GetRenderController() {
    if (!m_RenderController) m_RenderController = RenderController::CreateRenderController();
    return m_RenderController;
}

void CHierarchyRendering::AddRenderTarget(const std::shared_ptr<IRenderTargetHolder>& holder) {
    if (!holder) return;
    RemoveRenderTarget(holder);
    m_RenderTargets.push_back(holder);
}

void CHierarchyRendering::RemoveRenderTarget(const std::shared_ptr<IRenderTargetHolder>& holder) {
    m_RenderTargets.erase(
        std::remove_if(m_RenderTargets.begin(), m_RenderTargets.end(),
                       [&](const std::weak_ptr<IRenderTargetHolder>& entry) { return entry.lock() == holder; }),
        m_RenderTargets.end());
}

size_t CHierarchyRendering::GetRenderTargetCount() {
    m_RenderTargets.erase(
        std::remove_if(m_RenderTargets.begin(), m_RenderTargets.end(),
                       [](const std::weak_ptr<IRenderTargetHolder>& entry) { return entry.expired(); }),
        m_RenderTargets.end());
    return m_RenderTargets.size();
}

std::shared_ptr<IRenderTargetHolder> CHierarchyRendering::GetRenderTarget(size_t index) const {
    return index < m_RenderTargets.size() ? m_RenderTargets[index].lock() : std::shared_ptr<IRenderTargetHolder>();
}

void CHierarchyRendering::AddToRenderList(const HierarchyObjectPtr& object) {
    if (!object) return;
    RemoveFromRenderList(object);
    m_RenderList.push_back(object);
}

void CHierarchyRendering::RemoveFromRenderList(const HierarchyObjectPtr& object) {
    m_RenderList.erase(
        std::remove_if(m_RenderList.begin(), m_RenderList.end(),
                       [&](const std::weak_ptr<IHierarchyObject>& entry) { return entry.lock() == object; }),
        m_RenderList.end());
}

void CHierarchyRendering::PurgeRenderList() {
    m_RenderList.erase(std::remove_if(m_RenderList.begin(), m_RenderList.end(),
                                      [](const std::weak_ptr<IHierarchyObject>& entry) { return entry.expired(); }),
                       m_RenderList.end());
}

HierarchyObjectPtr CHierarchyRendering::GetRenderListObject(size_t index) const {
    return index < m_RenderList.size() ? m_RenderList[index].lock() : HierarchyObjectPtr();
}

}  // namespace zk
