// The item widget's drag and grab gestures: following the pointer, the drop
// offered to what lies under it, and letting the item go.
//
// A drag (press and move) carries the item under the pointer at the device's
// drag offset; a mouse grab (click, carry, click) carries it with its hot
// spot under the pointer, while a touch grab leaves it where it lies and
// only lights it up. At the end the item is offered to the target (another
// owner, an item inventory or any game object), the outcome goes to the
// owner, and the widget flies back or docks at once.

#include "Core/Source/GameObjects/Items/ItemV2Widget.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Items/ItemsSettings.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/Services.h"

#include <memory>
#include <string>

namespace zk {

namespace {

// Source codes of gesture records besides the touch's (kTouchInputDevice).
constexpr int32_t kTouchLikeInputDevice = 16;
// What a good-use report carries for a touch gesture (0 for any other).
constexpr int32_t kTouchReportValue = 2;
// End kinds of a grab: the mouse button that ended it, or none.
constexpr int32_t kGrabEndLeft = 0;
constexpr int32_t kGrabEndRight = 1;
constexpr int32_t kGrabEndWithoutButton = 3;

// The zoom controls that take an item without ending its grab. Matched by
// their registered classes, so a control whose class is not registered
// matches nothing.
const char* const kZoomControlClasses[] = {"CZoomSwitcher", "CZoomBackground", "CZoomCloseButton"};

const color kContextTextColour{1.0f, 1.0f, 1.0f, 1.0f};

// The record's drag-engaged flag: a drag began during the grab. The grab
// recogniser clears it with the keep-grabbing flag at every end.
bool IsDragEngaged(const SGrabGestureEventInfo& info) { return info.Reserved3 != 0; }

bool IsZoomControl(const std::shared_ptr<CWidget>& target) {
    if (!target) return false;
    for (const char* name : kZoomControlClasses) {
        ClassTypeInfoPtr type = CRTTISystem::FindType(name, false);
        if (type && target->IsKindOf(type.get())) return true;
    }
    return false;
}

bool IsSpecialTarget(const std::shared_ptr<CWidget>& object) {
    std::shared_ptr<CGameObject> gameObject = rtti_pointer_cast<CGameObject>(object);
    return gameObject && gameObject->IsSpecialTarget();
}

// The game objects' active-element query: true for active elements only.
bool IsActiveElement(const std::shared_ptr<CWidget>& object) { return rtti_is_kind_of<CActiveElement>(object.get()); }

vec2 DeviceDragOffset() {
    std::shared_ptr<CPortingManager> porting = GetPortingManager();
    return porting ? porting->GetDragOffset() : vec2{0.0f, 0.0f};
}

void SetCursorLayerShown(bool shown) {
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursorVisible(CItemV2Widget::kCursorLayer, shown);
}

void ClearCursorLayer() {
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->RemoveCursor(CItemV2Widget::kCursorLayer);
}

// Hides the cursor-context text and, for a touch gesture of an item, shows
// the item's name there for the given owner of the text.
void ShowNameForTouch(const std::shared_ptr<CHUD>& hud, bool touch, const std::shared_ptr<CItemV2Instance>& item,
                      const std::shared_ptr<CWidget>& textOwner) {
    hud->HideCursorContextText(true);
    if (!touch || !item) return;
    hud->SetCursorContextOwner(textOwner);
    hud->ShowCursorContextTextPlain(item->GetItemName(), kContextTextColour, std::string());
}

bool IsTouchSource(const SGestureEventInfo* record) { return record && record->InputDevice == kTouchInputDevice; }

// The widget as its hierarchy shares it: held through a gesture, whose
// steps may run actions that remove it.
std::shared_ptr<CItemV2Widget> SelfOf(CItemV2Widget& widget) {
    return rtti_pointer_cast<CItemV2Widget>(widget.GetSelf());
}

// The item picked up: its used mark starts clear and its owner is told.
void NotifyPicked(CItemV2Widget& widget, const std::shared_ptr<CItemV2Widget>& self) {
    std::shared_ptr<CItemV2Instance> item = widget.GetInstance();
    if (!item) return;
    item->ClearUsedMark();
    if (std::shared_ptr<CItemV2Owner> owner = widget.GetOwner()) owner->OnItemWidgetPicked(self);
}

// While dragged over a special target (an active element, an item box, a
// zoom switcher) the look lights up, when the items settings ask for it;
// elsewhere its light runs out. Without such settings the look is left
// alone.
void UpdateDragHighlight(CItemV2Widget& widget, const std::shared_ptr<CWidget>& under) {
    std::shared_ptr<CItemV2Appearance> look = widget.GetAppearance();
    if (!look) return;
    std::shared_ptr<CItemsSettings> settings = CItemsSettings::GetInstance(widget.GetObjectSelf());
    if (!settings || !settings->IsDraggedItemHighlightOverAE()) return;
    if (IsSpecialTarget(under)) {
        if (!look->HasHighlighter()) look->StartHighlighter(true);
    } else {
        look->EndHighlighter(false);
    }
}

// After a drop a mouse grab goes on while the item is still the held one,
// not used, and not over its inventory.
bool KeepsGrabAfterDrop(CItemV2Widget& widget, const SGrabGestureEventInfo* info) {
    std::shared_ptr<CItemV2Instance> item = widget.GetInstance();
    if (!item || item != CItemV2Instance::GetHeldInstance() || item->IsMarkedUsed() || widget.IsTouchGesture(info))
        return false;
    std::shared_ptr<CItemV2Inventory> inventory = item->GetInventory();
    return !inventory || !inventory->IntersectsWith(SelfOf(widget), false, 0.0f);
}

}  // namespace

void CItemV2Widget::DragStart(SDragGestureEventInfo* info) {
    std::shared_ptr<CItemV2Widget> self = SelfOf(*this);
    HideHover(GetOwner());
    SelectAppearance(kHeldAppearance, false);
    SetAppearanceVisible(true);
    if (info) {
        const vec2 offset = DeviceDragOffset();
        info->Offset = vec2{offset.x - m_CurrentHotspot.x, offset.y - m_CurrentHotspot.y};
        // The input applies no layer of its own: the tree is raised here.
        info->RenderLayer = -1;
    }
    SetTreeRenderLayer(kRaisedLayer);
    SetCursorLayerShown(false);
    CItemV2Instance::SetGrabbedInstance(GetInstance());
    m_Dragged = true;
    KeepInsideScene(self);
    NotifyPicked(*this, self);
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) ShowNameForTouch(hud, IsTouchSource(info), GetInstance(), self);
}

void CItemV2Widget::DragUpdate(SDragGestureEventInfo* info) {
    std::shared_ptr<CItemV2Widget> self = SelfOf(*this);
    CWidget::DragUpdate(info);
    KeepInsideScene(self);
    UpdateDragHighlight(*this, info ? info->HoverWidget : nullptr);
}

void CItemV2Widget::DragEnd(SDragGestureEventInfo* info) {
    std::shared_ptr<CItemV2Widget> self = SelfOf(*this);
    CWidget::DragUpdate(info);
    KeepInsideScene(self);
    if (std::shared_ptr<CItemV2Appearance> look = GetAppearance(); look && look->HasHighlighter()) {
        std::shared_ptr<CItemsSettings> settings = CItemsSettings::GetInstance(GetObjectSelf());
        if (settings && settings->IsDraggedItemHighlightOverAE()) look->EndHighlighter(true);
    }
    DropOn(info ? info->TargetWidget : nullptr, info);
    EndDrag(IsTouchGesture(info), false);
}

void CItemV2Widget::DragCancel(SDragGestureEventInfo* info) {
    std::shared_ptr<CItemV2Widget> self = SelfOf(*this);
    // A cancelled drag docks at once (no flight).
    EndDrag(IsTouchGesture(info), true);
}

void CItemV2Widget::GrabStart(SGrabGestureEventInfo* info) {
    std::shared_ptr<CItemV2Widget> self = SelfOf(*this);
    HideHover(GetOwner());
    SelectAppearance(kHeldAppearance, false);
    KeepInsideScene(self);
    SetAppearanceVisible(true);
    const bool touch = IsTouchSource(info);
    if (touch) {
        // A touched item stays where it lies and only lights up.
        if (std::shared_ptr<CItemV2Appearance> look = GetAppearance()) look->StartHighlighter(true);
    } else {
        // The mouse carries the item: raised, with the system cursor hidden.
        if (info) info->RenderLayer = -1;
        SetTreeRenderLayer(kRaisedLayer);
        SetCursorLayerShown(false);
    }
    // The hot spot sits under the pointer.
    if (info) info->Offset = vec2{-m_CurrentHotspot.x, -m_CurrentHotspot.y};
    CItemV2Instance::SetGrabbedInstance(GetInstance());
    m_Grabbed = true;
    NotifyPicked(*this, self);
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) {
        std::shared_ptr<CItemV2Instance> item = GetInstance();
        // The text of a touch grab belongs to the item's owner, not to the
        // widget.
        ShowNameForTouch(hud, touch, item, item ? item->GetOwner() : nullptr);
    }
}

void CItemV2Widget::GrabUpdate(SGrabGestureEventInfo* info) {
    if (!info || (!m_Dragged && !m_Grabbed)) return;
    std::shared_ptr<CItemV2Widget> self = SelfOf(*this);
    if (IsDragEngaged(*info)) {
        if (m_Grabbed && HitTest(info->Position)) TurnGrabIntoDrag(*info);
        // The grab ends here even when the drag did not start on the item.
        m_Grabbed = false;
        if (m_Dragged) {
            // Placed as a plain drag: the offset already holds the drag
            // offset less the hot spot.
            CWidget::GrabUpdate(info);
            KeepInsideScene(self);
        }
        return;
    }
    // A touched item stays in place.
    if (IsTouchGesture(info)) return;
    if (std::shared_ptr<CItemV2Appearance> look = GetAppearance()) {
        if (IsActiveElement(info->HoverWidget)) {
            if (!look->HasHighlighter()) look->StartHighlighter(true);
        } else {
            look->EndHighlighter(false);
        }
    }
    info->Offset = vec2{-m_CurrentHotspot.x, -m_CurrentHotspot.y};
    CWidget::GrabUpdate(info);
    KeepInsideScene(self);
}

void CItemV2Widget::TurnGrabIntoDrag(SGrabGestureEventInfo& info) {
    SetCursorLayerShown(false);
    const vec2 offset = DeviceDragOffset();
    info.Offset = vec2{offset.x - m_CurrentHotspot.x, offset.y - m_CurrentHotspot.y};
    if (std::shared_ptr<CItemV2Appearance> look = GetAppearance()) look->EndHighlighter(false);
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) {
        hud->SetCursorContextOwner(nullptr);
        ShowNameForTouch(hud, IsTouchSource(&info), GetInstance(), SelfOf(*this));
    }
    m_Dragged = true;
}

void CItemV2Widget::GrabEnd(SGrabGestureEventInfo* info) {
    if (!m_Dragged && !m_Grabbed) return;
    std::shared_ptr<CItemV2Widget> self = SelfOf(*this);
    std::shared_ptr<CWidget> target = info ? info->TargetWidget : nullptr;
    if (m_Dragged) {
        // A grab that became a drag ends as a drag.
        DropOn(target, info);
        EndDrag(IsTouchGesture(info), false);
        return;
    }
    if (info) info->Offset = vec2{-m_CurrentHotspot.x, -m_CurrentHotspot.y};
    const int32_t endKind = info ? info->Mode : kGrabEndWithoutButton;
    if (endKind == kGrabEndRight) {
        // Put back: the item returns to its owner without being offered.
        ReportDrop(GetInstance(), false, false, info);
        EndGrab(false, false);
    } else if ((endKind == kGrabEndLeft || endKind == kGrabEndWithoutButton) && IsZoomControl(target)) {
        // The zoom control does its work and the item stays in hand.
        DropOn(target, info);
        if (info) info->KeepGrab = true;
    } else {
        DropOn(target, info);
        if (info && KeepsGrabAfterDrop(*this, info)) {
            info->KeepGrab = true;
        } else {
            EndGrab(IsTouchGesture(info), false);
        }
    }
    if (std::shared_ptr<CItemV2Appearance> look = GetAppearance()) look->EndHighlighter(false);
}

void CItemV2Widget::GrabCancel(SGrabGestureEventInfo* info) {
    std::shared_ptr<CItemV2Widget> self = SelfOf(*this);
    // Released like an ended grab: a mouse grab flies back.
    EndGrab(IsTouchGesture(info), false);
}

bool CItemV2Widget::DropOn(const std::shared_ptr<CWidget>& target, SGestureEventInfo* record) {
    std::shared_ptr<CItemV2Instance> item = GetInstance();
    if (!item) return false;
    std::shared_ptr<CItemV2Widget> self = SelfOf(*this);
    // The target's actions may destroy it; it lives until the drop ends.
    std::shared_ptr<CWidget> keptTarget = target;
    // Whether the use would progress the game, asked by a simulated use
    // first (never inside an outer simulation).
    bool gameProgression = false;
    if (!CActionLogic::IsFakeFireMode()) {
        CActionLogic::SetFakeFireMode(true);
        CActionLogic::ResetFakeFireState();
        if (keptTarget) keptTarget->UseItem(self);
        gameProgression = CActionLogic::WasGameProgressionActionFired();
        CActionLogic::SetFakeFireMode(false);
    }
    bool used = false;
    if (std::shared_ptr<CItemV2Owner> owner = rtti_pointer_cast<CItemV2Owner>(keptTarget)) {
        used = owner->UseItem(self);
    } else if (std::shared_ptr<CItemV2Inventory> inventory = rtti_pointer_cast<CItemV2Inventory>(keptTarget)) {
        used = inventory->AddItem(item, true);
    } else if (keptTarget) {
        used = keptTarget->UseItem(self);
    }
    ReportDrop(item, used, gameProgression, record);
    return used;
}

void CItemV2Widget::ReportDrop(const std::shared_ptr<CItemV2Instance>& item, bool used, bool gameProgression,
                               SGestureEventInfo* record) {
    if (!item) return;
    if (used && gameProgression) {
        if (std::shared_ptr<IEventReporter> reporter = GetEventReporter()) {
            const CHierarchy* hierarchy = GetHierarchyRaw();
            reporter->ReportItemGoodUse(item->GetItemName(), hierarchy ? hierarchy->GetName() : std::string(),
                                        GetInputReportValue(record));
        }
    }
    if (std::shared_ptr<CItemV2Owner> owner = item->GetOwner()) owner->OnItemUsed(SelfOf(*this), used, gameProgression);
}

void CItemV2Widget::EndDrag(bool touch, bool cancelled) {
    ReleaseItem(false, touch, cancelled);
    m_Dragged = false;
}

void CItemV2Widget::EndGrab(bool touch, bool cancelled) {
    ReleaseItem(true, touch, cancelled);
    m_Grabbed = false;
}

void CItemV2Widget::ReleaseItem(bool heldByGrab, bool touch, bool cancelled) {
    std::shared_ptr<CItemV2Widget> self = SelfOf(*this);
    CItemV2Instance::SetGrabbedInstance(nullptr);
    SetTreeRenderLayer(kRestingLayer);
    ClearCursorLayer();
    if (std::shared_ptr<CItemV2Appearance> look = GetAppearance()) look->EndHighlighter(false);
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) {
        hud->SetCursorContextOwner(nullptr);
        hud->HideCursorContextText(true);
    }
    std::shared_ptr<CItemV2Instance> item = GetInstance();
    if (!item) return;
    std::shared_ptr<CItemV2Def> definition = item->GetDefinition();
    // A touch grab never moved the item, so it docks at once; so does a
    // cancelled gesture and an item whose definition wants no drop flight.
    if (!cancelled && definition && !definition->HasNoDropAnimation() && (!heldByGrab || !touch)) {
        StartDropFlight();
    } else {
        if (std::shared_ptr<CItemV2Owner> owner = GetOwner()) owner->OnItemWidgetAnimationStart(self);
        OnFlightEnd();
    }
    item->ClearUsedMark();
    if (std::shared_ptr<CItemV2Owner> owner = GetOwner()) owner->OnItemWidgetDropped(self);
}

bool CItemV2Widget::IsTouchGesture(const SGestureEventInfo* record) {
    return record && (record->InputDevice == kTouchInputDevice || record->InputDevice == kTouchLikeInputDevice);
}

int32_t CItemV2Widget::GetInputReportValue(const SGestureEventInfo* record) {
    return IsTouchSource(record) ? kTouchReportValue : 0;
}

}  // namespace zk
