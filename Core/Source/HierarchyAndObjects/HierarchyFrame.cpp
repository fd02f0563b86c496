// The frame of a hierarchy: the render (CHierarchyRendering does the work)
// and the key and character dispatch.

#include "Core/Source/HierarchyAndObjects/HierarchyFrame.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectIterator.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRendering.h"
#include "Core/Source/Widgets/Widget.h"

namespace zk {

void CHierarchy::PreRender() { m_Rendering->PreRender(); }

void CHierarchy::Render() {
    uint64_t preRender = 0;
    uint64_t render = 0;
    int64_t present = 0;
    Render(preRender, render, present);
}

void CHierarchy::Render(uint64_t& preRenderTime, uint64_t& renderTime, int64_t& presentTime) {
    m_Rendering->Render(preRenderTime, renderTime, presentTime);
}

std::shared_ptr<CRenderController> CHierarchy::GetRenderController() { return m_Rendering->GetRenderController(); }

void CHierarchy::AddRenderTarget(const std::shared_ptr<IRenderTargetHolder>& holder) {
    m_Rendering->AddRenderTarget(holder);
}

void CHierarchy::RemoveRenderTarget(const std::shared_ptr<IRenderTargetHolder>& holder) {
    m_Rendering->RemoveRenderTarget(holder);
}

size_t CHierarchy::GetRenderTargetCount() { return m_Rendering->GetRenderTargetCount(); }

std::shared_ptr<IRenderTargetHolder> CHierarchy::GetRenderTarget(size_t index) const {
    return m_Rendering->GetRenderTarget(index);
}

void CHierarchy::AddToRenderList(const HierarchyObjectPtr& object) { m_Rendering->AddToRenderList(object); }

void CHierarchy::RemoveFromRenderList(const HierarchyObjectPtr& object) { m_Rendering->RemoveFromRenderList(object); }

void CHierarchy::PurgeRenderList() { m_Rendering->PurgeRenderList(); }

HierarchyObjectPtr CHierarchy::GetRenderListObject(size_t index) const {
    return m_Rendering->GetRenderListObject(index);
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
