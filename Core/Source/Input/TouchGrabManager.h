#pragma once
// Touch pick-up of widgets that are grabbed through a substitute (inventory
// slots and items): a tap picks such a widget up, a second tap drops it.
// For an inventory item the manager lays a drag proxy over the inventory's
// hand widget; a touch drag on the proxy turns the hold into a drag of the
// item, a drag anywhere else drops the hold.

#include "Core/Source/Input/GestureRecognition.h"

#include <memory>

namespace zk {

class CTouchDragProxy;
class CWidget;

// What the inventory tells the touch grab manager: whether a widget is one
// of its item objects, and the hand widget that items in hand are shown in.
class ITouchGrabInventory {
public:
    virtual ~ITouchGrabInventory() = default;
    virtual bool IsItemObject(const std::shared_ptr<CWidget>& widget) = 0;
    virtual std::shared_ptr<CWidget> GetHandWidget() = 0;
};
// The inventory registers itself here while it exists (held weakly); without
// one no proxy is made and held items are dropped by tap only.
void SetTouchGrabInventory(const std::shared_ptr<ITouchGrabInventory>& inventory);
std::shared_ptr<ITouchGrabInventory> GetTouchGrabInventory();

class CTouchGrabManager {
public:
    CTouchGrabManager() = default;
    ~CTouchGrabManager();
    CTouchGrabManager(const CTouchGrabManager&) = delete;
    CTouchGrabManager& operator=(const CTouchGrabManager&) = delete;

    std::shared_ptr<CWidget> GetHeldWidget() const { return m_HeldWidget.lock(); }
    // The substitute widget that drags forward to the held item; empty when
    // there is none.
    std::shared_ptr<CTouchDragProxy> GetProxy() const { return m_Proxy.lock(); }
    // The held widget hears a grab cancel and is forgotten; the substitute
    // is removed.
    void CancelGrab();
    // As CancelGrab, only when the widget is the held one.
    void ReleaseGrab(const std::shared_ptr<CWidget>& widget, bool removeProxy);
    // True when the tap picked a widget up or dropped the held one.
    bool TouchGrab(const std::shared_ptr<CWidget>& widget, const vec2& position);
    // True when the touch drag ended a hold.
    bool OnTouchGesture(SGestureEventInfo* info, const std::shared_ptr<CWidget>& widget);
    void SetProxyTarget(const std::shared_ptr<CWidget>& widget);

private:
    void RemoveProxy();
    // Makes (or reuses) the proxy over the hand widget, aimed at the item.
    void ShowProxyFor(const std::shared_ptr<CWidget>& item);

    std::weak_ptr<CWidget> m_HeldWidget;
    std::weak_ptr<CTouchDragProxy> m_Proxy;
};

}  // namespace zk
