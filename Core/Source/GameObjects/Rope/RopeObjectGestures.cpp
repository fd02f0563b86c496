// CRopeObject: the free end carried by drags and click grabs, the release
// over the target or the flight home, the cursor while over, and the glow
// of a mode-3 grab.

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Rope/RopeObject.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/Services/Services.h"

#include <cmath>

namespace zk {

namespace {

// The grab modes the rope tells apart: a right-button drop always sends the
// end home; a mode-3 grab (touch) glows and leaves the end where it is
// dropped far from home.
constexpr int32_t kGrabModeRightButton = 1;
constexpr int32_t kGrabModeGlowing = 3;
constexpr char kAttachedEvent[] = "OnRopeAttached";

vec2 RopeDragOffset() {
    std::shared_ptr<CPortingManager> porting = GetPortingManager();
    return porting ? porting->GetDragOffset() : vec2{0.0f, 0.0f};
}

vec2 HeldAt(const SGestureEventInfo& info, const vec2& offset) {
    return vec2{info.Position.x + offset.x, info.Position.y + offset.y};
}

bool IsOnTarget(const std::shared_ptr<CWidget>& target, const std::shared_ptr<CWidget>& under) {
    return target && under == target;
}

}  // namespace

void CRopeObject::Lift() {
    if (IsFlying()) FinishFlight();
    SetDrawablesLayer(kHeldLayer);
}

void CRopeObject::FlyHome(const vec2& releasedAt) {
    SetPositionAbsolute(releasedAt);
    FlyTo(GetPosition(), m_Home, kFlyHomeSeconds, false, kFlightByTime);
}

void CRopeObject::PutHome() {
    SetDrawablesLayer(kRestingLayer);
    SetPosition(m_Home);
}

void CRopeObject::EndGlow() {
    if (!IsActive() || !m_Glowing) return;
    m_Glowing = false;
    EndHighlighter(true);
    OnVisibilityChange();
}

void CRopeObject::DragStart(SDragGestureEventInfo* info) {
    if (info) {
        info->Offset = RopeDragOffset();
        info->RenderLayer = kRestingLayer;
    }
    Lift();
}

void CRopeObject::DragUpdate(SDragGestureEventInfo* info) {
    if (!info) return;
    SetPositionAbsolute(HeldAt(*info, info->Offset));
    if (m_Simulation) Advance(1, kFrameStep);
}

void CRopeObject::DragEnd(SDragGestureEventInfo* info) {
    SetDrawablesLayer(kRestingLayer);
    if (!info) return;
    if (IsOnTarget(m_TargetWidget.lock(), info->TargetWidget)) {
        FireActions(kAttachedEvent);
        return;
    }
    FlyHome(HeldAt(*info, info->Offset));
}

void CRopeObject::DragCancel(SDragGestureEventInfo*) { PutHome(); }

void CRopeObject::GrabStart(SGrabGestureEventInfo* info) {
    if (info) {
        info->Offset = vec2{0.0f, 0.0f};
        info->RenderLayer = kRestingLayer;
    }
    Lift();
    m_PointerOver = true;
    RefreshCursor();
    if (info && info->Mode == kGrabModeGlowing && IsActive() && !m_Glowing) {
        m_Glowing = true;
        StartHighlighter(false);
        OnVisibilityChange();
    }
}

void CRopeObject::GrabUpdate(SGrabGestureEventInfo* info) {
    if (!info) return;
    SetPositionAbsolute(HeldAt(*info, info->Offset));
    if (m_Simulation) Advance(1, kFrameStep);
}

void CRopeObject::GrabEnd(SGrabGestureEventInfo* info) {
    SetDrawablesLayer(kRestingLayer);
    EndGlow();
    if (!info) return;
    if (info->Mode != kGrabModeRightButton) {
        if (IsOnTarget(m_TargetWidget.lock(), info->TargetWidget)) {
            FireActions(kAttachedEvent);
            return;
        }
        const vec2& at = GetPosition();
        const float dist = std::hypot(m_Home.x - at.x, m_Home.y - at.y);
        const vec2& area = GetActiveAreaOffset();
        const float size = std::hypot(2.0f * area.x + GetWidth(), 2.0f * area.y + GetHeight());
        if (dist > size * 0.5f) {
            // Far from home: a mode-3 release leaves the end there; any
            // other carries on.
            if (info->Mode == kGrabModeGlowing) return;
            SetDrawablesLayer(kHeldLayer);
            info->KeepGrab = true;
            return;
        }
    }
    FlyHome(HeldAt(*info, info->Offset));
    SetDrawablesLayer(kRestingLayer);
}

void CRopeObject::GrabCancel(SGrabGestureEventInfo*) {
    PutHome();
    EndGlow();
}

void CRopeObject::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CGameObject::MouseEnter(previous, position);
    m_PointerOver = true;
    RefreshCursor();
}

void CRopeObject::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CGameObject::MouseLeave(next, position);
    m_PointerOver = false;
    RefreshCursor();
}

void CRopeObject::GetExpectedGestures(std::set<int>& kinds) {
    kinds.insert(EGestureType::Drag);
    kinds.insert(EGestureType::Grab);
}

void CRopeObject::RefreshCursor() {
    std::shared_ptr<ICursor> cursor = GetCursor();
    if (!cursor) return;
    if (!m_PointerOver)
        cursor->RemoveCursor(kCursorLayer);
    else if (!m_CursorType.empty())
        cursor->SetCursor(kCursorLayer, m_CursorType);
}

}  // namespace zk
