// CBaseScene2D: the player's view gestures (dragging the view, pinch
// zooming) and the edge scrolling while an object is carried near the
// border of the screen. The gestures fill this file; until then the hooks
// do nothing, no drag or pinch is accepted and the edge scroll never moves.

#include "Core/Source/Objects/BaseScene2D.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <algorithm>

namespace zk {

void CBaseScene2D::OnGestureStart(const std::shared_ptr<CWidget>&, SGestureEventInfo*) {}
void CBaseScene2D::OnGestureUpdate(const std::shared_ptr<CWidget>&, SGestureEventInfo*) {}
void CBaseScene2D::OnGestureEnd(const std::shared_ptr<CWidget>&, SGestureEventInfo*) {}
void CBaseScene2D::OnGestureCancel(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info) {
    OnGestureEnd(target, info);
}

bool CBaseScene2D::OnPinchStart(const std::shared_ptr<CWidget>&, SGestureEventInfo*) { return false; }
void CBaseScene2D::OnPinchUpdate(const std::shared_ptr<CWidget>&, SGestureEventInfo*) {}
void CBaseScene2D::OnPinchEnd(const std::shared_ptr<CWidget>&, SGestureEventInfo*) {}

bool CBaseScene2D::CanUserDrag() { return false; }
bool CBaseScene2D::CanUserZoom() { return false; }
bool CBaseScene2D::StartViewDrag(const std::shared_ptr<CWidget>&, SGestureEventInfo*) { return false; }
void CBaseScene2D::UpdateViewDrag(const std::shared_ptr<CWidget>&, SGestureEventInfo*) {}

void CBaseScene2D::EndViewDrag() {
    m_EdgeScrollBits = 0;
    m_EdgeScrollArmed = false;
}

void CBaseScene2D::ScrollTowardsPoint(const vec2&) {}

void CBaseScene2D::AddDragBlocker(const std::shared_ptr<CHierarchyObject>& object) {
    if (!object) return;
    for (const std::weak_ptr<CHierarchyObject>& blocker : m_DragBlockers)
        if (blocker.lock() == object) return;
    m_DragBlockers.push_back(object);
}

void CBaseScene2D::RemoveDragBlocker(const std::shared_ptr<CHierarchyObject>& object) {
    auto found =
        std::find_if(m_DragBlockers.begin(), m_DragBlockers.end(),
                     [&object](const std::weak_ptr<CHierarchyObject>& blocker) { return blocker.lock() == object; });
    if (found != m_DragBlockers.end()) m_DragBlockers.erase(found);
}

void CBaseScene2D::RegisterGestures() { m_GesturesRegistered = true; }
void CBaseScene2D::UnregisterGestures() { m_GesturesRegistered = false; }

void CBaseScene2D::CancelViewDrag() {
    m_DragActive = false;
    m_EdgeScrollBits = 0;
    m_EdgeScrollOneShot = false;
}

void CBaseScene2D::CancelPinch() { m_PinchActive = false; }

void CBaseScene2D::StepEdgeScroll(float) {}

}  // namespace zk
