#include "Core/Source/Input/TouchGrabManager.h"

#include "Core/Source/Widgets/Widget.h"

namespace zk {

void CTouchGrabManager::CancelGrab() {
    if (std::shared_ptr<CWidget> held = m_heldWidget.lock()) {
        SGrabGestureEventInfo record;
        held->ProcessGrabCancel(&record);
    }
    m_heldWidget.reset();
    RemoveProxy();
}

void CTouchGrabManager::ReleaseGrab(const std::shared_ptr<CWidget>& widget, bool removeProxy) {
    std::shared_ptr<CWidget> held = m_heldWidget.lock();
    if (!held || held != widget) return;
    SGrabGestureEventInfo record;
    held->ProcessGrabCancel(&record);
    m_heldWidget.reset();
    if (removeProxy) RemoveProxy();
}

bool CTouchGrabManager::TouchGrab(const std::shared_ptr<CWidget>&, const vec2&) { return false; }

bool CTouchGrabManager::OnTouchGesture(SGestureEventInfo*, const std::shared_ptr<CWidget>&) { return false; }

void CTouchGrabManager::SetProxyTarget(const std::shared_ptr<CWidget>&) {}

// Nothing makes a substitute yet, so there is none to remove.
void CTouchGrabManager::RemoveProxy() { m_proxy.reset(); }

}  // namespace zk
