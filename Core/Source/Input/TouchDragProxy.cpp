#include "Core/Source/Input/TouchDragProxy.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CTouchDragProxy, CWidget, 0)

void CTouchDragProxy::DragStart(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CWidget> target = m_Target.lock()) target->DragStart(info);
}

void CTouchDragProxy::DragUpdate(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CWidget> target = m_Target.lock()) target->DragUpdate(info);
}

void CTouchDragProxy::DragEnd(SDragGestureEventInfo* info) {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    SetVisible(false);
    SetNoInput(true);
    if (std::shared_ptr<CWidget> target = m_Target.lock()) target->DragEnd(info);
    Retire();
}

void CTouchDragProxy::DragCancel(SDragGestureEventInfo* info) {
    std::shared_ptr<CRttiClass> keep = GetSelf();
    SetVisible(false);
    SetNoInput(true);
    if (std::shared_ptr<CWidget> target = m_Target.lock()) target->DragCancel(info);
    Retire();
}

void CTouchDragProxy::Retire() {
    m_Target.reset();
    if (CHierarchy* hierarchy = GetHierarchyRaw()) hierarchy->PassToProject(GetObjectSelf());
}

}  // namespace zk
