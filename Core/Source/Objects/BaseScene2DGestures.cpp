// CBaseScene2D's view gestures: the registration with the input manager's
// gesture dispatcher, dragging the view, pinch zooming, the tests that allow
// or refuse them, the drag blockers, and scrolling the view while an object
// is carried near the screen's edge. What the game's features answer comes
// through the scene-view queries (SceneViewQueries.h).

#include "Core/Source/Objects/BaseScene2D.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/LogicObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/SceneViewQueries.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/DragWidget.h"
#include "Core/Source/Widgets/Widget.h"

#include <algorithm>

namespace zk {

namespace {

const vec2 kGestureCentreAnchor{0.5f, 0.5f};
// The view is smaller than its zooming rectangle only beyond half a scene
// unit (squared sum of the differences).
constexpr float kDragSlack = 0.25f;
// Edge scrolling of a carried object starts inside this share of the screen
// from each edge; ScrollTowardsPoint uses a wider band.
constexpr float kEdgeBand = 0.1f;
constexpr float kPointBand = 0.25f;
constexpr uint32_t kScrollLeft = 1;
constexpr uint32_t kScrollRight = 2;
constexpr uint32_t kScrollUp = 4;
constexpr uint32_t kScrollDown = 8;
// The inventory's item widget, whose drags never scroll a scene; it comes
// with the inventory's full form and is recognised once registered.
const char kInventoryGrabWidgetClass[] = "CInventoryGrabWidget";

std::shared_ptr<CWidgetsInputManager> GestureWidgetsInput() {
    std::shared_ptr<IInput> input = GetInput();
    return input ? input->GetWidgetsInputManager() : nullptr;
}

bool IsDragKind(int32_t kind) { return kind == EGestureType::Drag || kind == EGestureType::SceneDrag; }

bool IsInventoryGrabWidget(const CWidget& widget) {
    ClassTypeInfoPtr type = CRTTISystem::FindType(kInventoryGrabWidgetClass, false);
    return type && widget.IsKindOf(type.get());
}

}  // namespace

// --- Registration ---

void CBaseScene2D::RegisterGestures() {
    if (m_GesturesRegistered) return;
    std::shared_ptr<CWidgetsInputManager> widgets = GestureWidgetsInput();
    auto self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (!widgets || !self) return;
    widgets->AddInputListener(self, {EGestureType::Drag, EGestureType::Pinch, EGestureType::SceneDrag});
    m_GesturesRegistered = true;
}

void CBaseScene2D::UnregisterGestures() {
    if (!m_GesturesRegistered) return;
    m_GesturesRegistered = false;
    std::shared_ptr<CWidgetsInputManager> widgets = GestureWidgetsInput();
    auto self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (widgets && self) widgets->RemoveInputListener(self);
}

// --- Gesture hooks ---

void CBaseScene2D::OnGestureStart(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info) {
    if (!info) return;
    if (IsDragKind(info->GestureType))
        m_DragActive = StartViewDrag(target, info);
    else if (info->GestureType == EGestureType::Pinch)
        m_PinchActive = OnPinchStart(target, info);
    else if (info->GestureType == EGestureType::Grab)
        HandleGrab(target, static_cast<SGrabGestureEventInfo*>(info));
}

void CBaseScene2D::OnGestureUpdate(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info) {
    if (!info) return;
    if (IsDragKind(info->GestureType)) {
        if (m_DragActive) UpdateViewDrag(target, info);
    } else if (info->GestureType == EGestureType::Pinch) {
        if (m_PinchActive) OnPinchUpdate(target, info);
    } else if (info->GestureType == EGestureType::Grab) {
        HandleGrab(target, static_cast<SGrabGestureEventInfo*>(info));
    }
}

void CBaseScene2D::OnGestureEnd(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info) {
    if (!info) return;
    if (IsDragKind(info->GestureType)) {
        if (m_DragActive) EndViewDrag();
    } else if (info->GestureType == EGestureType::Pinch) {
        if (m_PinchActive) OnPinchEnd(target, info);
        m_PinchActive = false;
    } else if (info->GestureType == EGestureType::Grab) {
        const bool over = info->State == EGestureState::Ended || info->State == EGestureState::Cancelled;
        if (over && m_DragActive) EndViewDrag();
    }
}

void CBaseScene2D::OnGestureCancel(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info) {
    OnGestureEnd(target, info);
}

void CBaseScene2D::HandleGrab(const std::shared_ptr<CWidget>& target, SGrabGestureEventInfo* grab) {
    // The grab as a drag: the carried object is the target, unless the held
    // item drags the scene itself or the item cursor is held at an anchor.
    SDragGestureEventInfo drag;
    drag.InputDevice = grab->InputDevice;
    drag.State = grab->State;
    drag.Position = grab->Position;
    drag.TimeStamp = grab->TimeStamp;
    drag.Pressure = grab->Pressure;
    drag.Offset = grab->Offset;
    drag.LocalPosition = grab->LocalPosition;
    drag.StartPosition = grab->StartPosition;
    if (grab->State == EGestureState::Started) m_LastGrabPosition = grab->Position;
    drag.Delta = vec2{grab->Position.x - m_LastGrabPosition.x, grab->Position.y - m_LastGrabPosition.y};
    m_LastGrabPosition = grab->Position;
    const bool sceneDrag = CSceneViewQueries::Any([](ISceneViewQueries& q) { return q.IsHeldItemSceneDrag(); }) ||
                           CSceneViewQueries::Any([](ISceneViewQueries& q) { return q.IsItemCursorAtAnchor(); });
    const std::shared_ptr<CWidget> dragTarget = sceneDrag ? nullptr : target;
    if (grab->State == EGestureState::Started)
        m_DragActive = StartViewDrag(dragTarget, &drag);
    else if (grab->State == EGestureState::Updated && m_DragActive)
        UpdateViewDrag(dragTarget, &drag);
    // A touch pick-up reports its drop and its cancel as the start of a
    // record in those states.
    else if ((grab->State == EGestureState::Ended || grab->State == EGestureState::Cancelled) && m_DragActive)
        EndViewDrag();
}

// --- Tests ---

bool CBaseScene2D::PassesViewGestureTests(bool zooming) {
    if (CSceneViewQueries::Any([](ISceneViewQueries& q) { return q.IsZoomShown(); }) || m_ZoomingBlocked || m_ZoomAnimating) return false;
    std::shared_ptr<CPortingManager> porting = GetPortingManager();
    if (porting && !porting->ShouldResetSceneZoom()) return false;
    const SZoomingRect& zoning = GetZoomingRect();
    if (!(zooming ? zoning.AllowUserZooming : zoning.AllowUserDragging)) return false;
    CHierarchyObject* reached = CHierarchyObject::From(GetProject());
    std::shared_ptr<CHierarchyRoot> project = reached ? rtti_pointer_cast<CHierarchyRoot>(reached->GetSelf()) : nullptr;
    if (project && project->IsInGameMenuActive()) return false;
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->GetTopDialog()) return false;
    if (CSceneViewQueries::Any([](ISceneViewQueries& q) { return q.IsHoInstanceSolved(); })) return false;
    if (CSceneViewQueries::Any([](ISceneViewQueries& q) { return q.IsDiaryShown(); })) return false;
    std::shared_ptr<CHierarchy> map = GetOwnerHierarchy();
    if (map && CSceneViewQueries::Any([&map](ISceneViewQueries& q) { return q.IsGameMapVisible(map); })) return false;
    return !CSceneViewQueries::Any([](ISceneViewQueries& q) { return q.IsNewObjectPanelShown(); });
}

bool CBaseScene2D::CanUserDrag() {
    const SViewRect zone = GetZoomingRect().GetRect();
    const float dx = zone.Width() - m_ViewSize.x;
    const float dy = zone.Height() - m_ViewSize.y;
    if (!(dx * dx + dy * dy > kDragSlack)) return false;
    return PassesViewGestureTests(false);
}

bool CBaseScene2D::CanUserZoom() {
    if (!(GetMaxZoomFactor() > 1.0f)) return false;
    return PassesViewGestureTests(true);
}

// --- View drag ---

bool CBaseScene2D::StartViewDrag(const std::shared_ptr<CWidget>& target, SGestureEventInfo*) {
    const bool result = CanUserDrag();
    m_EdgeScrollArmed = true;
    // A drag that starts on the inventory scrolls down only once it left the
    // inventory's band.
    if (target)
        if (std::shared_ptr<CHierarchyObject2D> bar = CSceneViewQueries::FindInventoryBar())
            if (bar->IntersectsWith(target, false, 0.0f)) m_EdgeScrollArmed = false;
    return result;
}

void CBaseScene2D::ClearEdgeScroll() {
    m_EdgeScrollBits = 0;
    m_EdgeScrollSpeed = vec2{0.0f, 0.0f};
}

void CBaseScene2D::EndViewDrag() {
    m_EdgeScrollBits = 0;
    m_EdgeScrollArmed = false;
    m_DragActive = false;
}

void CBaseScene2D::CancelViewDrag() {
    m_DragActive = false;
    m_EdgeScrollBits = 0;
}

void CBaseScene2D::CancelPinch() { m_PinchActive = false; }

bool CBaseScene2D::IsDragBlocked() {
    for (const std::weak_ptr<CHierarchyObject>& entry : m_DragBlockers) {
        std::shared_ptr<CHierarchyObject> blocker = entry.lock();
        std::shared_ptr<CLogicObject> logic = blocker ? rtti_pointer_cast<CLogicObject>(blocker->GetSelf()) : nullptr;
        if (logic && logic->IsHighlightable()) return true;
    }
    return false;
}

void CBaseScene2D::UpdateViewDrag(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info) {
    if (!info || IsDragBlocked()) return;
    const bool dragRecord = IsDragKind(info->GestureType);
    if (!dragRecord) return;
    auto* drag = static_cast<SDragGestureEventInfo*>(info);
    if (!target) {
        if (CSceneViewQueries::Any([drag](ISceneViewQueries& q) { return q.IsHudObjectAt(drag->Position); })) {
            ClearEdgeScroll();
            return;
        }
        PanView(drag->Delta);
        return;
    }
    if (target->IsKindOf(CDragWidget::GetStaticTypeInfo().get()) || IsInventoryGrabWidget(*target)) {
        ClearEdgeScroll();
        return;
    }
    SetUpEdgeScroll(*drag);
}

void CBaseScene2D::PanView(const vec2& movement) {
    const vec2 screen = GetScreenSize();
    if (screen.x <= 0.0f || screen.y <= 0.0f) return;
    const vec2 d{-movement.x / screen.x * m_ViewSize.x, -movement.y / screen.y * m_ViewSize.y};
    SViewRect rect = SViewRect::FromOffsetSize(vec2{m_ViewOffset.x + d.x, m_ViewOffset.y + d.y}, m_ViewSize);
    FitViewRect(rect, kGestureCentreAnchor);
    ZoomToRect(rect, rect.Size(), 0.0f, 1);
}

float CBaseScene2D::GetInventoryBandHeight() {
    std::shared_ptr<CHierarchyObject2D> bar = CSceneViewQueries::FindInventoryBar();
    if (!bar) return 0.0f;
    const float height = bar->GlobalToLocalVector(vec2{0.0f, bar->GetHeight()}).y;
    std::shared_ptr<CPortingManager> porting = GetPortingManager();
    const float dragOffset = porting ? std::max(porting->GetDragOffset().y, 0.0f) : 0.0f;
    return height + dragOffset;
}

void CBaseScene2D::SetUpEdgeScroll(const SDragGestureEventInfo& drag) {
    const vec2 screen = GetScreenSize();
    const float w = screen.x;
    const float h = screen.y;
    if (w <= 0.0f || h <= 0.0f) return;
    // The carried object's box: the pointer and the object's corner.
    const vec2 corner{drag.Position.x + drag.Offset.x, drag.Position.y + drag.Offset.y};
    const float left = std::min(drag.Position.x, corner.x);
    const float right = std::max(drag.Position.x, corner.x);
    const float top = std::min(drag.Position.y, corner.y);
    const float bottom = std::max(drag.Position.y, corner.y);
    const float bottomLimit = (1.0f - kEdgeBand) * h - GetInventoryBandHeight();
    if (!m_EdgeScrollArmed) {
        const bool overlapsBand = right > 0.0f && left < w && bottom > bottomLimit && top < h;
        if (!overlapsBand) m_EdgeScrollArmed = true;
    }
    ClearEdgeScroll();
    const float bandX = kEdgeBand * w;
    const float bandY = kEdgeBand * h;
    if (top < bandY) {
        m_EdgeScrollBits |= kScrollUp;
        m_EdgeScrollSpeed.y = 1.0f - top / bandY;
    } else if (bottom > bottomLimit && m_EdgeScrollArmed) {
        m_EdgeScrollBits |= kScrollDown;
        m_EdgeScrollSpeed.y = (bottom - bottomLimit) / bandY;
    }
    if (left < bandX) {
        m_EdgeScrollBits |= kScrollLeft;
        m_EdgeScrollSpeed.x = 1.0f - left / bandX;
    } else if (right > (1.0f - kEdgeBand) * w) {
        m_EdgeScrollBits |= kScrollRight;
        m_EdgeScrollSpeed.x = (right - (1.0f - kEdgeBand) * w) / bandX;
    }
    m_EdgeScrollSpeed.x = std::min(m_EdgeScrollSpeed.x, 1.0f);
    m_EdgeScrollSpeed.y = std::min(m_EdgeScrollSpeed.y, 1.0f);
}

void CBaseScene2D::ScrollTowardsPoint(const vec2& point) {
    const vec2 screen = GetScreenSize();
    const float w = screen.x;
    const float h = screen.y;
    ClearEdgeScroll();
    if (w <= 0.0f || h <= 0.0f) return;
    const float bandX = kPointBand * w;
    const float bandY = kPointBand * h;
    if (point.y < bandY) {
        m_EdgeScrollBits |= kScrollUp;
        m_EdgeScrollSpeed.y = 1.0f - point.y / bandY;
    } else if (point.y > (1.0f - kPointBand) * h) {
        m_EdgeScrollBits |= kScrollDown;
        m_EdgeScrollSpeed.y = (point.y - (1.0f - kPointBand) * h) / bandY;
    }
    if (point.x < bandX) {
        m_EdgeScrollBits |= kScrollLeft;
        m_EdgeScrollSpeed.x = 1.0f - point.x / bandX;
    } else if (point.x > (1.0f - kPointBand) * w) {
        m_EdgeScrollBits |= kScrollRight;
        m_EdgeScrollSpeed.x = (point.x - (1.0f - kPointBand) * w) / bandX;
    }
    m_EdgeScrollOneShot = true;
}

void CBaseScene2D::StepEdgeScroll(float dt) {
    if (m_EdgeScrollBits == 0) return;
    CHierarchyObject* reached = CHierarchyObject::From(GetProject());
    std::shared_ptr<CHierarchyRoot> project = reached ? rtti_pointer_cast<CHierarchyRoot>(reached->GetSelf()) : nullptr;
    const float v = project ? project->GetItemScrollSpeed() : 300.0f;
    vec2 velocity{0.0f, 0.0f};
    if (m_EdgeScrollBits & kScrollLeft) velocity.x -= v;
    if (m_EdgeScrollBits & kScrollRight) velocity.x += v;
    if (m_EdgeScrollBits & kScrollUp) velocity.y -= v;
    if (m_EdgeScrollBits & kScrollDown) velocity.y += v;
    velocity.x *= m_EdgeScrollSpeed.x;
    velocity.y *= m_EdgeScrollSpeed.y;
    if (dt != 0.0f) {
        SViewRect rect = SViewRect::FromOffsetSize(
            vec2{m_ViewOffset.x + velocity.x * dt, m_ViewOffset.y + velocity.y * dt}, m_ViewSize);
        FitViewRect(rect, kGestureCentreAnchor);
        ZoomToRect(rect, rect.Size(), 0.0f, 1);
    }
    if (m_EdgeScrollOneShot) {
        m_EdgeScrollBits = 0;
        m_EdgeScrollOneShot = false;
    }
}

// --- Drag blockers ---

void CBaseScene2D::AddDragBlocker(const std::shared_ptr<CHierarchyObject>& object) {
    if (!object) return;
    for (const std::weak_ptr<CHierarchyObject>& entry : m_DragBlockers)
        if (entry.lock() == object) return;
    m_DragBlockers.push_back(object);
}

void CBaseScene2D::RemoveDragBlocker(const std::shared_ptr<CHierarchyObject>& object) {
    auto found =
        std::find_if(m_DragBlockers.begin(), m_DragBlockers.end(),
                     [&object](const std::weak_ptr<CHierarchyObject>& entry) { return entry.lock() == object; });
    if (found != m_DragBlockers.end()) m_DragBlockers.erase(found);
}

// --- Pinch (the wide scene makes it elastic) ---

bool CBaseScene2D::OnPinchStart(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info) {
    if (!info || target || !CanUserZoom()) return false;
    m_PinchStartRect = GetViewRect();
    const vec2 centre = ScreenToScene(info->Position);
    m_PinchAnchor = vec2{m_ViewSize.x != 0.0f ? (centre.x - m_ViewOffset.x) / m_ViewSize.x : 0.5f,
                         m_ViewSize.y != 0.0f ? (centre.y - m_ViewOffset.y) / m_ViewSize.y : 0.5f};
    return true;
}

void CBaseScene2D::OnPinchUpdate(const std::shared_ptr<CWidget>&, SGestureEventInfo* info) {
    if (!info || info->GestureType != EGestureType::Pinch) return;
    const float scale = static_cast<const SPinchGestureEventInfo*>(info)->Scale;
    if (!(scale > 0.0f)) return;
    const float grow = 1.0f / scale - 1.0f;
    const SViewRect& start = m_PinchStartRect;
    SViewRect rect{start.Left - grow * start.Width() * m_PinchAnchor.x,
                   start.Top - grow * start.Height() * m_PinchAnchor.y,
                   start.Right + grow * start.Width() * (1.0f - m_PinchAnchor.x),
                   start.Bottom + grow * start.Height() * (1.0f - m_PinchAnchor.y)};
    FitViewRect(rect, m_PinchAnchor);
    ZoomToRect(rect, rect.Size(), 0.0f, 1);
}

void CBaseScene2D::OnPinchEnd(const std::shared_ptr<CWidget>&, SGestureEventInfo*) {}

}  // namespace zk
