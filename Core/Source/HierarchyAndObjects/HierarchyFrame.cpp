// The frame of a hierarchy: the render with its pre-render pass and render
// targets, and the key and character dispatch.

#include "Core/Source/HierarchyAndObjects/HierarchyFrame.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectIterator.h"
#include "Core/Source/HierarchyAndObjects/SceneGraphState.h"
#include "Core/Source/Objects/RenderController.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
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

void CHierarchy::Render() {
    uint64_t preRender = 0;
    uint64_t render = 0;
    int64_t present = 0;
    Render(preRender, render, present);
}

void CHierarchy::Render(uint64_t& preRenderTime, uint64_t& renderTime, int64_t& presentTime) {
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
        PreRender();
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

void CHierarchy::AddRenderTarget(const std::shared_ptr<IRenderTargetHolder>& holder) {
    if (!holder) return;
    RemoveRenderTarget(holder);
    m_RenderTargets.push_back(holder);
}

void CHierarchy::RemoveRenderTarget(const std::shared_ptr<IRenderTargetHolder>& holder) {
    m_RenderTargets.erase(
        std::remove_if(m_RenderTargets.begin(), m_RenderTargets.end(),
                       [&](const std::weak_ptr<IRenderTargetHolder>& entry) { return entry.lock() == holder; }),
        m_RenderTargets.end());
}

size_t CHierarchy::GetRenderTargetCount() {
    m_RenderTargets.erase(
        std::remove_if(m_RenderTargets.begin(), m_RenderTargets.end(),
                       [](const std::weak_ptr<IRenderTargetHolder>& entry) { return entry.expired(); }),
        m_RenderTargets.end());
    return m_RenderTargets.size();
}

std::shared_ptr<IRenderTargetHolder> CHierarchy::GetRenderTarget(size_t index) const {
    return index < m_RenderTargets.size() ? m_RenderTargets[index].lock() : std::shared_ptr<IRenderTargetHolder>();
}

bool CHierarchy::DispatchKey(int32_t key, bool down) {
    bool handled = false;
    for (CHierarchyObjectIterator it(GetRoot()); HierarchyObjectPtr object = it.GetCurrent(); it.Next())
        if (CHierarchyObject* target = CHierarchyObject::From(object))
            handled = (down ? target->KeyboardKeyDown(key) : target->KeyboardKeyUp(key)) || handled;
    return handled;
}

bool CHierarchy::DispatchChar(const SKeyboardChar& character) {
    bool handled = false;
    for (CHierarchyObjectIterator it(GetRoot()); HierarchyObjectPtr object = it.GetCurrent(); it.Next()) {
        if (CWidget* widget = CWidget::From(object.get()))
            handled = widget->KeyboardChar(character) || handled;
        else if (object->IsKindOf(CHierarchyBinder::GetStaticTypeInfo().get()))  // a map shown through a binder
            handled = static_cast<CHierarchyBinder*>(object.get())->KeyboardChar(character) || handled;
    }
    return handled;
}

void CHierarchy::NotifyRootLoaded() {
    if (m_Root)
        if (CHierarchyObject* root = CHierarchyObject::From(m_Root->GetObjectSelf())) root->OnLoad();
}

}  // namespace zk
