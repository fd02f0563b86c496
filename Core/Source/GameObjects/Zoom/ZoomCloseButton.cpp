// CZoomCloseButton: its registration, its load step, the click and the
// items that close the zoom: used on it, held still over it for the dwell
// time, or pressed hard onto it.

#include "Core/Source/GameObjects/Zoom/ZoomCloseButton.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/InventoryItemUse.h"
#include "Core/Source/GameObjects/ItemTypeDesc.h"
#include "Core/Source/GameObjects/Zoom/ZoomClose.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomCloseButton, CImageButton, 0)

namespace {

constexpr const char* kDraggedOverMethod = "DraggedOverEvent";
constexpr int32_t kTouchClick = 3;

std::shared_ptr<CWidget> SelfOf(CZoomCloseButton& button) { return rtti_pointer_cast<CWidget>(button.GetSelf()); }

}  // namespace

bool CZoomCloseButton::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CZoomCloseButton;
    DeclareFunction(type, "UseOnObject", &C::UseOnObject);
    DeclareFunction(type, kDraggedOverMethod, &C::DraggedOverEvent);
    return true;
}

void CZoomCloseButton::UseOnObject(const std::shared_ptr<CItem>& /*item*/) {
    // A simulated use (the hint's question) changes nothing on screen.
    if (CActionLogic::IsFakeFireMode()) return;
    CloseWidgetZoom(SelfOf(*this));
}

void CZoomCloseButton::DraggedOverEvent() {
    if (!m_Drag.IsItemOver()) return;
    Leave();
    CloseWidgetZoom(SelfOf(*this));
}

void CZoomCloseButton::OnLoad() {
    CImageButton::OnLoad();
    DiscardDesignerEvents(*this);
}

void CZoomCloseButton::MouseClick(int32_t kind, const vec2& position) {
    CImageButton::MouseClick(kind, position);
    // The button takes a touch through its press gesture, whose end clicks
    // again as the left button: the touch click itself closes nothing, so
    // that a tap closes once.
    if (kind == kTouchClick) return;
    std::shared_ptr<IInventoryItemUse> inventory = FindWidgetInventory(*this);
    if (!inventory || !inventory->GetItemInHand()) CloseWidgetZoom(SelfOf(*this));
}

bool CZoomCloseButton::AcceptsDragged(const std::shared_ptr<CWidget>& dragged) {
    if (!dragged || !FindWidgetZoomScene(SelfOf(*this))) return false;
    if (CZoomItemDrag::IsItemV2Widget(*dragged)) return true;
    if (!CZoomItemDrag::IsItemClass(*dragged)) return false;
    // An item of the first inventory: one carried out of the zoom it
    // belongs to is no reason to close that zoom.
    std::shared_ptr<IInventoryItemUse> inventory = FindWidgetInventory(*this);
    std::shared_ptr<CItem> item = inventory ? inventory->GetItemInHand() : nullptr;
    if (!item) return false;
    return inventory->IsItemCollectable(item) || !IsItemOfShownZoom(SelfOf(*this), item);
}

void CZoomCloseButton::OnItemDragEnter(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) {
    if (!info || !AcceptsDragged(item)) return;
    m_Drag.Begin(info->Position);
    SetTimer(kItemDragTimer, kDraggedOverMethod, GetItemDragOpenDelay(*this), true, false, false);
    Press();
    m_Drag.PrepareFeedback(*this, info->Position);
}

void CZoomCloseButton::OnItemDragOver(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* info) {
    if (!info || !m_Drag.PassesFilter(info->Position, info->Pressure)) return;
    // A move or a change of force starts the dwell again.
    m_Drag.Store(info->Position, info->Pressure);
    SetTimer(kItemDragTimer, kDraggedOverMethod, GetItemDragOpenDelay(*this), true, false, false);
    if (!m_Drag.ApplyPressure(*this)) return;
    m_Drag.DestroyFeedback();
    KillTimer(kItemDragTimer);
    CloseWidgetZoom(SelfOf(*this));
}

void CZoomCloseButton::OnItemDragLeave(const std::shared_ptr<CWidget>& /*item*/, SDragGestureEventInfo* /*info*/) {
    if (!m_Drag.IsItemOver()) return;
    KillTimer(kItemDragTimer);
    m_Drag.End();
    Leave();
}

void CZoomCloseButton::OnItemDropped(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo* info) {
    OnItemDragLeave(item, info);
}

void CZoomCloseButton::OnItemGrabEnter(const std::shared_ptr<CWidget>& item, SGrabGestureEventInfo* /*info*/) {
    if (AcceptsDragged(item)) Press();
}

void CZoomCloseButton::OnItemGrabLeave(const std::shared_ptr<CWidget>& /*item*/, SGrabGestureEventInfo* /*info*/) {
    Leave();
}

void CZoomCloseButton::OnItemGrabDropped(const std::shared_ptr<CWidget>& item, SGrabGestureEventInfo* info) {
    OnItemGrabLeave(item, info);
}

bool CZoomCloseButton::UseItem(const std::shared_ptr<CWidget>& /*item*/) {
    if (!CActionLogic::IsFakeFireMode()) CloseWidgetZoom(SelfOf(*this));
    return false;
}

}  // namespace zk
