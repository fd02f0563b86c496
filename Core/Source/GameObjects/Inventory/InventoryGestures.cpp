// CInventory: the drag and grab gestures that slots, item boxes and item
// objects hand on: taking the item into the hand when a gesture starts,
// moving its picture while it goes on, and at the end using it on the
// object under the pointer, showing a miss tap and dropping what is left.
// Also the three steps the gestures share: after an item was taken, when a
// gesture ends, and over the widget under the pointer (the automatic-use
// target and the zoom switchers that open under a dragged item).
#include "Core/Source/GameObjects/Inventory/Inventory.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorImpl.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemLogicSettings.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomClose.h"
#include "Core/Source/GameObjects/Zoom/ZoomCloseButton.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/InputState.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/RTTI/FunctionType.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/FunctionTypes.h"

#include <cmath>

namespace zk {

namespace {

// The source kinds of gesture records: the mouse, and touch.
constexpr int32_t kGestureMouse = 1;
constexpr int32_t kGestureTouch = 8;
// The button words of a mouse grab the grab handling tells apart: the left
// button takes and uses, the right one lets go.
constexpr int32_t kGrabButtonLeft = 0;
constexpr int32_t kGrabButtonRight = 1;

// How far the press that grabbed an item moves before the grab becomes a
// drag of it (in game units; a hand never holds a mouse perfectly still).
constexpr float kGrabDragSlop = 2.0f;

using ClickTrigger = void (*)(vec2);

// The overload of the named reflected method that takes exactly the one
// argument A (a leading call record aside): a method of the object, or a
// function of its class that takes the object first and then A. Empty when
// the object has none, since a call of another form would read arguments
// that are not there.
template <class A>
FunctionDefPtr FindGestureMethod(const std::shared_ptr<CWidget>& object, const std::string& name) {
    if (!object) return FunctionDefPtr();
    const STypeDescriptor wanted = DescribeType<A>();
    const auto matches = [&wanted](const STypeDescriptor& argument) {
        // Taken by value or by const reference alike.
        const int32_t modifier = argument.modifier & ~(kTypeModReference | kTypeModConst);
        return modifier == wanted.modifier && argument.type.lock() == wanted.type.lock();
    };
    for (FunctionDefPtr candidate = object->FindFunction(name); candidate; candidate = candidate->GetNextOverload()) {
        const STypeDescriptor* arguments = candidate->GetArgumentDescs();
        if (!candidate->IsInitialized() || !arguments) continue;
        if (!candidate->IsStatic() && candidate->GetArgumentCount() == 1 && candidate->IsCallableOn(object.get()) &&
            matches(arguments[0]))
            return candidate;
        if (candidate->IsStatic() && candidate->GetArgumentCount() == 2 && arguments[0].modifier == kTypeModPointer &&
            matches(arguments[1]))
            return candidate;
    }
    return FunctionDefPtr();
}

// Calls a method FindGestureMethod found with its one argument. A function
// of the class gets the object first: the object's own (most derived)
// address, as the class's functions take their leading object.
template <class A>
void CallGestureMethod(CFunctionDef& method, const std::shared_ptr<CWidget>& object, A argument) {
    SEventCallInfo info{object->GetSelf()};
    if (method.IsStatic()) {
        void* self = dynamic_cast<void*>(object.get());
        void* table[3] = {&info, &self, &argument};
        method.Invoke(3, table, object.get());
        return;
    }
    void* table[2] = {&info, &argument};
    method.Invoke(2, table, object.get());
}

// "UseObject" (true) on the pressed object: for a slot, a box or a scene
// item this takes its item into the hand. False without the method.
bool CallUseObject(const std::shared_ptr<CWidget>& source) {
    FunctionDefPtr method = FindGestureMethod<bool>(source, "UseObject");
    if (!method) return false;
    CallGestureMethod<bool>(*method, source, true);
    return true;
}

// "UseOnObject" (item) on the object under the pointer. False without the
// method: the object does not take items, a miss.
bool CallUseOnObject(const std::shared_ptr<CWidget>& target, const std::shared_ptr<CItem>& item) {
    FunctionDefPtr method = FindGestureMethod<std::shared_ptr<CItem>>(target, "UseOnObject");
    if (!method) return false;
    CallGestureMethod<std::shared_ptr<CItem>>(*method, target, item);
    return true;
}

// Whether the player sees a cursor the item-name text can stand next to.
bool IsCursorShown() {
    std::shared_ptr<ICursor> cursor = GetCursor();
    if (!cursor || !cursor->GetCurrentCursor().Visible) return false;
    auto* engineCursor = dynamic_cast<CCursor*>(cursor.get());
    return !engineCursor || !engineCursor->GetImpl() || engineCursor->GetImpl()->IsShown();
}

float DistanceBetween(const vec2& a, const vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A zoom's close button takes an item of the zoom it closes: the item goes
// back to its place without its flight, as the zoom goes.
bool CloseButtonTakes(const std::shared_ptr<CWidget>& target, const std::shared_ptr<CItem>& item) {
    return rtti_pointer_cast<CZoomCloseButton>(target) && IsItemOfShownZoom(target, item);
}

bool IsSpecialTargetWidget(const std::shared_ptr<CWidget>& widget) {
    std::shared_ptr<CGameObject> object = widget ? rtti_pointer_cast<CGameObject>(widget->GetSelf()) : nullptr;
    return object && object->IsSpecialTarget();
}

// Whether the left mouse button is held at the moment: a grab that starts
// while it is held started at the press, and the release of that click is
// still to come.
bool IsLeftMouseButtonHeld() {
    std::shared_ptr<IInput> input = GetInput();
    auto* newInput = dynamic_cast<CNewInput*>(input.get());
    return newInput && newInput->GetInputState().IsMouseButtonDown(0);
}

}  // namespace

// --- What the gestures share ---

std::shared_ptr<CProject> CInventory::GestureProject() {
    CHierarchyObject* project = CHierarchyObject::From(GetProject());
    return project ? rtti_pointer_cast<CProject>(project->GetSelf()) : nullptr;
}

bool CInventory::AsksForMissTapFeedback() {
    std::shared_ptr<CProject> project = GestureProject();
    std::shared_ptr<CProject_TapSettings> settings = project ? project->GetTapSettings() : nullptr;
    if (!settings) return false;
    if (project->IsCurrentNodeHOGame()) return settings->m_MissTapInHO;
    return project->GetGameContent() ? settings->m_MissTapInGame : settings->m_MissTapInMenu;
}

void CInventory::ShowMissTap(const vec2& position) {
    if (!AsksForMissTapFeedback()) return;
    if (std::shared_ptr<CProject> project = GestureProject()) project->ShowTapIndicator("OnMissTap", position);
}

void CInventory::ReleaseCursorContext() {
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) {
        hud->SetCursorContextOwner(nullptr);
        hud->HideCursorContextText(false);
    }
}

void CInventory::ShowItemNameAtCursor(bool makeIconOwner) {
    std::shared_ptr<CItem> item = GetItemInHand();
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    if (!item || !hud) return;
    hud->ShowCursorContextText(item->GetDisplayName(), false, color{1.0f, 1.0f, 1.0f, 1.0f}, std::string());
    if (makeIconOwner) hud->SetCursorContextOwner(m_DragPanel);
}

void CInventory::HighlightIconOver(const std::shared_ptr<CWidget>& hovered) {
    if (m_DragHover.active || !m_DraggedItemHighlightOverAE || !m_DragPanel) return;
    if (!IsSpecialTargetWidget(hovered)) {
        m_DragPanel->EndHighlighter(true);
        return;
    }
    // Started once: a restart on every move would keep it growing from its
    // beginning.
    if (!m_DragPanel->HasHighlighter()) m_DragPanel->StartHighlighter(false);
}

void CInventory::ClearDragHover() {
    m_DragHover = SDragHover{};
    m_HoverClockMark = CurrentHoverClock();
}

float CInventory::CurrentHoverClock() const {
    const CHierarchy* hierarchy = GetHierarchyRaw();
    return hierarchy ? hierarchy->GetTime() : 0.0f;
}

void CInventory::HoverStep(const std::shared_ptr<CWidget>& hovered) {
    // The hover record's clock runs on the hierarchy's time between two
    // steps, so that it follows the game's speed and pauses.
    const float now = CurrentHoverClock();
    const float elapsed = now > m_HoverClockMark ? now - m_HoverClockMark : 0.0f;
    UpdateDragHover(hovered, elapsed);
}

// --- The steps ---

void CInventory::OnItemTaken(const std::shared_ptr<CItem>& item) {
    m_SilentPick = false;
    ClearDragHover();
    if (!item || GetItemInHand() != item) return;
    EnsureDragItemPanel();
    ArmAutoUse();
}

void CInventory::OnItemGestureEnded() {
    DisarmAutoUse();
    ClearDragHover();
    if (m_DragPanel) m_DragPanel->EndHighlighter(true);
    m_GrabAwaitsRelease = false;
    m_DragActive = false;
}

void CInventory::UpdateDragHover(const std::shared_ptr<CWidget>& hovered, float timeStep) {
    m_HoverClockMark = CurrentHoverClock();
    SetHoverTarget(hovered);
    std::shared_ptr<CWidget> previous = m_DragHover.target.lock();
    if (hovered != previous) {
        // A new widget under the item: a zoom switcher whose zoom is closed
        // starts its wait; anything else ends the wait.
        std::shared_ptr<CZoomSwitcher> switcher =
            hovered ? rtti_pointer_cast<CZoomSwitcher>(hovered->GetSelf()) : nullptr;
        std::shared_ptr<CWidget> zoom = switcher ? switcher->m_Target.lock() : nullptr;
        m_DragHover.target = hovered;
        m_DragHover.time = 0.0f;
        m_DragHover.active = zoom && !zoom->IsVisible();
        m_DragHover.limit = m_DragHover.active ? m_ItemDragTimeOverZS : 0.0f;
        return;
    }
    if (!m_DragHover.active) return;
    m_DragHover.time += timeStep;
    if (m_DragHover.time < m_DragHover.limit) return;
    m_DragHover.active = false;
    if (auto switcher = hovered ? rtti_pointer_cast<CZoomSwitcher>(hovered->GetSelf()) : nullptr)
        switcher->SwitchToTarget();
}

// --- Drags ---

void CInventory::HandleItemDragStart(SDragGestureEventInfo* info, const std::shared_ptr<CWidget>& source,
                                     const std::shared_ptr<CItem>& item) {
    if (!info || GetItemInHand() || !source || !item) return;
    if (HandleOwnDragStart()) return;
    info->Offset = GetPointerOffset();
    // The inventory shows the item itself: the pressed object keeps its layer.
    info->RenderLayer = -1;
    m_GrabFlag = false;
    m_GrabAwaitsRelease = false;
    m_DragActive = true;
    m_CursorState = info->InputDevice == kGestureMouse ? kCursorMouseDrag : kCursorOtherDrag;
    if (CallUseObject(source)) FireClickOf(source);
    std::shared_ptr<CItem> inHand = GetItemInHand();
    if (inHand && IsCursorShown()) ShowItemNameAtCursor(false);
    OnItemTaken(inHand);
}

void CInventory::HandleItemDragUpdate(SDragGestureEventInfo* info) {
    std::shared_ptr<CItem> item = GetItemInHand();
    if (!info || !item) return;
    if (m_DragPanel) {
        if (IsCursorShown())
            if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->SetCursorContextOwner(m_DragPanel);
        m_DragPanel->SetPositionAbsolute(info->Position + GetPointerOffset());
        if (item->GetKeepOnScreen()) KeepDraggedItemOnScreen();
    }
    std::shared_ptr<CWidget> hovered = info->HoverWidget;
    HighlightIconOver(hovered);
    HoverStep(hovered);
}

void CInventory::HandleItemDragEnd(SDragGestureEventInfo* info) {
    ReleaseCursorContext();
    if (!m_DragHover.active && m_DraggedItemHighlightOverAE && m_DragPanel) m_DragPanel->EndHighlighter(true);
    if (HandleOwnDragEnd()) return;
    std::shared_ptr<CItem> item = GetItemInHand();
    if (!info || !item) {
        OnItemGestureEnded();
        return;
    }
    bool dropNeeded = true;
    bool closeButtonTook = false;
    if (std::shared_ptr<CWidget> target = info->TargetWidget) {
        const std::shared_ptr<CRttiClass> keepAlive = target->GetSelf();
        // Asked before the use, which closes the zoom.
        closeButtonTook = CloseButtonTakes(target, item);
        const bool good = JudgeUseOn(target, item);
        if (UseOnTarget(target, item)) {
            FireClickOf(target);
            if (good) dropNeeded = false;
        }
    }
    if (dropNeeded && m_CursorState == kCursorOtherDrag) ShowMissTap(info->Position + GetPointerOffset());
    if (dropNeeded || !m_CursorAnimationStarted) DropItemInHand(closeButtonTook, false);
    OnItemGestureEnded();
}

void CInventory::HandleItemDragCancel(SDragGestureEventInfo*) {
    DropItemInHand(true, true);
    ReleaseCursorContext();
    OnItemGestureEnded();
}

bool CInventory::JudgeUseOn(const std::shared_ptr<CWidget>& target, const std::shared_ptr<CItem>& item) {
    // Only game objects are judged (and reported); a slot or a plain widget
    // taking the item back is no use of it.
    if (!FindGestureMethod<std::shared_ptr<CItem>>(target, "UseOnObject")) return false;
    std::shared_ptr<CGameObject> object = rtti_pointer_cast<CGameObject>(target->GetSelf());
    return object && IsGoodItemUse(object, item);
}

bool CInventory::UseOnTarget(const std::shared_ptr<CWidget>& target, const std::shared_ptr<CItem>& item) {
    // Restored rather than cleared: the use may start another one.
    const bool wasInProgress = m_ItemUseInProgress;
    m_ItemUseInProgress = true;
    const bool used = CallUseOnObject(target, item);
    m_ItemUseInProgress = wasInProgress;
    return used;
}

void CInventory::FireClickOf(const std::shared_ptr<CWidget>& object) {
    if (!object) return;
    const std::shared_ptr<CRttiClass> keepAlive = object->GetSelf();
    object->FireActions("OnClick");
    FireTriggerWith<ClickTrigger>(*object, "OnClick", object->GetPositionAbsolute());
}

// --- Grabs ---

void CInventory::HandleItemGrabStart(SGrabGestureEventInfo* info, const std::shared_ptr<CWidget>& source,
                                     const std::shared_ptr<CItem>& item) {
    if (!info || GetItemInHand() || !source || !item) return;
    if (info->Mode != kGrabButtonLeft && info->InputDevice == kGestureMouse) return;
    if (HandleOwnGrabStart()) return;
    m_GrabPosition = info->Position + info->Offset;
    info->Offset = vec2{0.0f, 0.0f};
    info->RenderLayer = -1;
    m_CursorState = info->InputDevice == kGestureMouse ? kCursorMouseGrab : kCursorAnchored;
    m_GrabFlag = info->FastGrab;
    m_GrabAwaitsRelease = info->InputDevice == kGestureMouse && IsLeftMouseButtonHeld();
    m_GrabPressPosition = info->Position;
    if (CallUseObject(source)) FireClickOf(source);
    std::shared_ptr<CItem> inHand = GetItemInHand();
    OnItemTaken(inHand);
    if (!inHand) return;
    if (m_DragPanel) m_DragPanel->SetPositionAbsolute(m_GrabPosition);
    UpdateItemCursor();
    if (info->InputDevice == kGestureTouch && IsCursorShown()) ShowItemNameAtCursor(true);
    if (inHand->GetKeepOnScreen()) KeepDraggedItemOnScreen();
}

void CInventory::HandleItemGrabUpdate(SGrabGestureEventInfo* info, const std::shared_ptr<CWidget>& source) {
    std::shared_ptr<CItem> item = GetItemInHand();
    if (!info || !item) return;
    // The press that grabbed the item moving on over its object: the grab
    // becomes a drag, ended by the release of that press.
    const bool pressMoved = m_GrabAwaitsRelease && DistanceBetween(info->Position, m_GrabPressPosition) > kGrabDragSlop;
    const bool starting = info->State == EGestureState::Started || pressMoved;
    if (starting && m_CursorState != kCursorOtherDrag && source && source->HitTest(info->Position)) {
        UpdateItemCursor();
        m_DragActive = true;
        m_CursorState = kCursorOtherDrag;
        m_GrabFlag = false;
        UpdateItemCursor();
    }
    std::shared_ptr<CWidget> hovered = info->HoverWidget;
    HoverStep(hovered);
    if (m_CursorState == kCursorOtherDrag && IsCursorShown())
        if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->SetCursorContextOwner(m_DragPanel);
    if (!m_DragPanel) return;
    if (m_ItemCursorsEnabled) {
        m_DragPanel->SetPositionAbsolute(info->Position);
        const bool special = IsSpecialTargetWidget(hovered);
        const int type = item->IsCollectable() ? (special ? kCursorTypeInvItemActive : kCursorTypeInvItem)
                                               : (special ? kCursorTypeStaticItemActive : kCursorTypeStaticItem);
        if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursorType(kItemCursorLayer, type);
    } else {
        m_DragPanel->SetPositionAbsolute(info->Position + info->Offset);
    }
    if (item->GetKeepOnScreen()) KeepDraggedItemOnScreen();
    HighlightIconOver(hovered);
}

void CInventory::HandleItemGrabEnd(SGrabGestureEventInfo* info, const std::shared_ptr<CWidget>&) {
    if (!info) return;
    // The release of the click that grabbed the item: the grab goes on.
    if (info->State == EGestureState::Ended && m_CursorState != kCursorOtherDrag && m_GrabAwaitsRelease) {
        m_GrabAwaitsRelease = false;
        info->KeepGrab = true;
        return;
    }
    m_GrabAwaitsRelease = false;
    if (HandleOwnGrabEnd()) return;
    std::shared_ptr<CItem> item = GetItemInHand();
    if (!item) {
        OnItemGestureEnded();
        return;
    }
    const SGrabOutcome outcome = UseGrabbedItem(*info, item);
    if (GetItemInHand() && outcome.drop) {
        const bool withoutReturn =
            (info->InputDevice == kGestureTouch && m_CursorState == kCursorAnchored) || outcome.zoomTook;
        DropItemInHand(withoutReturn, false);
    }
    if (info->InputDevice == kGestureTouch && !outcome.taken) ShowMissTap(info->Position);
    // An item still in hand after the end (nothing took it and the player may
    // not let it go) stays grabbed: the grab goes on with it.
    if (std::shared_ptr<CItem> kept = GetItemInHand(); kept && !outcome.keptByUse) info->KeepGrab = true;
    if (info->KeepGrab) {
        OnItemTaken(GetItemInHand());
        return;
    }
    ReleaseCursorContext();
    OnItemGestureEnded();
}

CInventory::SGrabOutcome CInventory::UseGrabbedItem(SGrabGestureEventInfo& info, const std::shared_ptr<CItem>& item) {
    SGrabOutcome outcome;
    if (info.Mode == kGrabButtonRight && m_PlayerCanDropItem) {
        // The right button lets the item go without trying what is under it.
        outcome.drop = true;
        return outcome;
    }
    bool good = false;
    if (std::shared_ptr<CWidget> target = info.TargetWidget) {
        const std::shared_ptr<CRttiClass> keepAlive = target->GetSelf();
        // Zoom switchers, close buttons and backgrounds are tried as any
        // other object. A close button takes an item of its own zoom (asked
        // before the use closes the zoom).
        outcome.zoomTook = CloseButtonTakes(target, item);
        good = JudgeUseOn(target, item);
        if (UseOnTarget(target, item)) {
            outcome.taken = true;
            FireClickOf(target);
        }
    }
    const bool wrongMoveDrops = info.Mode == kGrabButtonLeft && CItemLogicSettings::GetDropItemOnWrongMove();
    outcome.drop = m_PlayerCanDropItem || outcome.zoomTook || wrongMoveDrops;
    // After a good use while a cursor animation plays the item stays in hand.
    if (good && m_CursorAnimationStarted) {
        outcome.drop = false;
        outcome.keptByUse = true;
    }
    return outcome;
}

void CInventory::HandleItemGrabCancel(SGrabGestureEventInfo*) {
    if (GetItemInHand()) {
        DropItemInHand(true, true);
        ClearDragHover();
    }
    ReleaseCursorContext();
    OnItemGestureEnded();
}

}  // namespace zk
