#pragma once
// Touch pick-up of widgets that are grabbed through a substitute (inventory
// slots and items): a tap picks such a widget up, a second tap drops it.
// This form keeps the held widget and answers the manager's calls; picking
// up by tap and the drag substitute come with the inventory's touch play, so
// until then nothing is ever held and every tap and gesture passes through.

#include "Core/Source/Input/GestureRecognition.h"

#include <memory>

namespace zk {

class CWidget;

class CTouchGrabManager {
public:
    std::shared_ptr<CWidget> GetHeldWidget() const { return m_heldWidget.lock(); }
    // The substitute widget that drags forward to the held item; empty when
    // there is none.
    std::shared_ptr<CWidget> GetProxy() const { return m_proxy.lock(); }
    // The held widget hears a grab cancel and is forgotten; the substitute
    // is removed.
    void CancelGrab();
    // As CancelGrab, only when the widget is the held one.
    void ReleaseGrab(const std::shared_ptr<CWidget>& widget, bool removeProxy);
    // True when the tap picked a widget up or dropped the held one.
    bool TouchGrab(const std::shared_ptr<CWidget>& widget, const vec2& position);
    // True when the touch drag or pinch ended a hold.
    bool OnTouchGesture(SGestureEventInfo* info, const std::shared_ptr<CWidget>& widget);
    void SetProxyTarget(const std::shared_ptr<CWidget>& widget);

private:
    void RemoveProxy();

    std::weak_ptr<CWidget> m_heldWidget;
    std::weak_ptr<CWidget> m_proxy;
};

}  // namespace zk
