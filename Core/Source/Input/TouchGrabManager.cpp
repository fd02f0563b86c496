#include "Core/Source/Input/TouchGrabManager.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/TouchDragProxy.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

std::weak_ptr<ITouchGrabInventory>& TouchGrabInventorySlot() {
    static std::weak_ptr<ITouchGrabInventory> inventory;
    return inventory;
}

// Filter kind of inventory items: the proxy stays touchable while an
// inventory filter is active.
constexpr int kTouchGrabItemFilterKind = 3;

void HandProxyGeometry(CTouchDragProxy& proxy, CWidget& hand, bool withScale) {
    proxy.SetWidth(hand.GetWidth());
    proxy.SetHeight(hand.GetHeight());
    if (withScale)
        proxy.SetScale(hand.GetScale());
    else
        proxy.SetPivot(hand.GetPivot());
    proxy.SetPositionAbsolute(hand.GetPositionAbsolute());
    proxy.SetRotationAbsolute(hand.GetRotationAbsolute());
}

}  // namespace

void SetTouchGrabInventory(const std::shared_ptr<ITouchGrabInventory>& inventory) {
    TouchGrabInventorySlot() = inventory;
}

std::shared_ptr<ITouchGrabInventory> GetTouchGrabInventory() { return TouchGrabInventorySlot().lock(); }

CTouchGrabManager::~CTouchGrabManager() {
    if (!m_HeldWidget.expired()) ZK_LOG_ERROR(0, "GrabManager: Object still grabbed when destoying GrabManager");
}

void CTouchGrabManager::CancelGrab() {
    if (std::shared_ptr<CWidget> held = m_HeldWidget.lock()) {
        m_HeldWidget.reset();
        SGrabGestureEventInfo record;
        held->ProcessGrabCancel(&record);
    }
    m_HeldWidget.reset();
    RemoveProxy();
}

void CTouchGrabManager::ReleaseGrab(const std::shared_ptr<CWidget>& widget, bool removeProxy) {
    std::shared_ptr<CWidget> held = m_HeldWidget.lock();
    if (!held || held != widget) return;
    m_HeldWidget.reset();
    SGrabGestureEventInfo record;
    held->ProcessGrabCancel(&record);
    if (removeProxy) RemoveProxy();
}

void CTouchGrabManager::RemoveProxy() {
    std::shared_ptr<CTouchDragProxy> proxy = m_Proxy.lock();
    m_Proxy.reset();
    if (!proxy) return;
    if (CHierarchy* hierarchy = proxy->GetHierarchyRaw()) hierarchy->PassToProject(proxy->GetObjectSelf());
}

bool CTouchGrabManager::TouchGrab(const std::shared_ptr<CWidget>& widget, const vec2& position) {
    if (std::shared_ptr<CWidget> held = m_HeldWidget.lock()) {
        SGrabGestureEventInfo record;
        record.InputDevice = 8;
        record.Mode = 3;
        record.Position = position;
        record.TargetWidget = widget;
        record.HoverWidget = widget;
        held->ProcessGrabEnd(&record);
        if (!record.KeepGrab) {
            m_HeldWidget.reset();
            RemoveProxy();
        }
        return true;
    }
    m_HeldWidget.reset();
    if (!widget || !widget->IsTouchGrabbedByProxy()) return false;
    SGrabGestureEventInfo record;
    record.InputDevice = 8;
    record.Mode = 3;
    record.Position = position;
    record.HoverWidget = widget;
    widget->ProcessGrabStart(&record);
    m_HeldWidget = widget;
    std::shared_ptr<ITouchGrabInventory> inventory = GetTouchGrabInventory();
    if (inventory && inventory->IsItemObject(widget)) ShowProxyFor(widget);
    return true;
}

void CTouchGrabManager::ShowProxyFor(const std::shared_ptr<CWidget>& item) {
    std::shared_ptr<ITouchGrabInventory> inventory = GetTouchGrabInventory();
    std::shared_ptr<CWidget> hand = inventory ? inventory->GetHandWidget() : nullptr;
    // Without a hand widget there is nowhere to lay the proxy: the item is
    // held and dropped by tap only.
    if (!hand) return;
    std::shared_ptr<CTouchDragProxy> proxy = m_Proxy.lock();
    if (!proxy) {
        CHierarchyObject* parent = hand->GetParentRaw();
        if (!parent) return;
        proxy = rtti_pointer_cast<CTouchDragProxy>(
            std::static_pointer_cast<CRttiClass>(parent->CreateChild("CTouchDragProxy", "TGMDragProxy")));
        if (!proxy) {
            ZK_LOG_ERROR(0, "GrabManager: the drag proxy could not be created");
            return;
        }
        m_Proxy = proxy;
    }
    proxy->SetHitmapFile(hand->GetHitmapFile());
    proxy->SetVisible(true);
    proxy->SetNoInput(false);
    HandProxyGeometry(*proxy, *hand, false);
    if (IActiveWidgetsFilter* filter = GetInputWidgetsFilter())
        filter->AddActiveWidget(proxy, kTouchGrabItemFilterKind);
    proxy->SetTarget(item);
}

bool CTouchGrabManager::OnTouchGesture(SGestureEventInfo* info, const std::shared_ptr<CWidget>& widget) {
    if (!info || info->InputDevice != 8) return false;
    if (info->GestureType != EGestureType::Drag) return false;
    std::shared_ptr<CWidget> held = m_HeldWidget.lock();
    std::shared_ptr<CTouchDragProxy> proxy = m_Proxy.lock();
    if (widget && held) {
        ReleaseGrab(held, widget != proxy);
        return true;
    }
    if (proxy && proxy->IsVisible()) {
        std::shared_ptr<ITouchGrabInventory> inventory = GetTouchGrabInventory();
        if (std::shared_ptr<CWidget> hand = inventory ? inventory->GetHandWidget() : nullptr)
            HandProxyGeometry(*proxy, *hand, true);
    }
    return false;
}

void CTouchGrabManager::SetProxyTarget(const std::shared_ptr<CWidget>& widget) {
    if (std::shared_ptr<CTouchDragProxy> proxy = m_Proxy.lock()) proxy->SetTarget(widget);
}

}  // namespace zk
