// CSceneScroller: the drag steps, the move bounded by the zooming
// rectangle, the centring requests and the glide of the frame update.

#include "Core/Source/GameObjects/PointClick/SceneScroller.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <string>

namespace zk {

namespace {

// Squared distances that end the fast part of the glide and the glide.
constexpr float kGlideSlowDistance2 = 100.0f;
constexpr float kGlideArrivedDistance2 = 3.0f;
// The timer value that makes the fast step zero, and where it restarts.
constexpr float kGlideTimerNeutral = 1.3f;
constexpr float kGlideTimerRestart = 0.3f;
constexpr float kGlideSlowFactor = 0.2f;
constexpr const char* kDragScrollMethod = "zk::CSceneScroller::DragScroll";
constexpr const char* kMoveWithinBoundsMethod = "zk::CSceneScroller::MoveWithinBounds";

float Distance2(const vec2& a, const vec2& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

vec2 CSceneScroller::GetScreenSize() {
    const std::pair<int, int> size = GetProjectScreenSize();
    return vec2{static_cast<float>(size.first), static_cast<float>(size.second)};
}

bool CSceneScroller::HasUsableDivisor(float divisor, const char* what, const char* method) {
    if (divisor > 0.0f) return true;
    // Data errors repeat every frame; one line tells the designer.
    if (!m_BadDivisorLogged) {
        m_BadDivisorLogged = true;
        LogWarning(__FILE__, __LINE__, method, 1,
                   "%s: %s is %g, scroll steps are skipped", GetPath().c_str(), what, static_cast<double>(divisor));
    }
    return false;
}

void CSceneScroller::DragScroll(float x, float y, float multiplierX, float multiplierY) {
    std::shared_ptr<CBaseScene2D> scene = FindParentScene();
    if (!scene) return;
    const float* rect = scene->GetZoomingRect().Rect;
    const float left = rect[0], top = rect[1], right = rect[2], bottom = rect[3];
    const float width = GetWidth();
    const float height = GetHeight();
    if (HasUsableDivisor(width, "the width", kDragScrollMethod) &&
        HasUsableDivisor(height, "the height", kDragScrollMethod)) {
        const float dx = x - m_LastDragPoint.x;
        const float dy = y - m_LastDragPoint.y;
        const float moveX = (right - left) * multiplierX / width * dx;
        const float moveY = (bottom - top) * multiplierY / height * dy;
        MoveWithinBounds(moveX, moveY, left, top, right, bottom);
    }
    m_LastDragPoint = vec2{x, y};
}

bool CSceneScroller::MoveWithinBounds(float dx, float dy, float left, float top, float right, float bottom) {
    // A step that cannot be bounded does not move: it counts as stopped, so
    // a waiting glide still reports its end.
    if (!HasUsableDivisor(right - left, "the zooming rectangle's width", kMoveWithinBoundsMethod) ||
        !HasUsableDivisor(bottom - top, "the zooming rectangle's height", kMoveWithinBoundsMethod))
        return true;
    const vec2 position = GetPositionAbsolute();
    float nx = position.x + dx;
    float ny = position.y + dy;
    const vec2 screen = GetScreenSize();
    const float ew = GetWidth() * screen.x / (right - left);
    const float eh = GetHeight() * screen.y / (bottom - top);
    if (nx > 0.0f && nx + ew > left + screen.x) nx = 0.0f;
    if (nx < left && (left + screen.x) - left > nx + ew) nx = (left + screen.x) - ew - left;
    if (ny > 0.0f && ny + eh > top + screen.y) ny = 0.0f;
    if (ny < top && (top + screen.y) - top > ny + eh) ny = (top + screen.y) - eh - top;
    SetPositionAbsolute(vec2{nx, ny});
    const float mx = nx - position.x;
    const float my = ny - position.y;
    return mx * mx + my * my < 1.0f;
}

void CSceneScroller::AutocenterScreen() { AutocenterOnTarget(false); }

void CSceneScroller::AutocenterOnTarget(bool notifyWhenDone) {
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsEditorMode()) return;
    if (std::shared_ptr<CHierarchyObject2D> target = m_AutocenterTarget.lock())
        m_Destination = GetPositionAbsolute() - target->GetPositionAbsolute() + GetScreenSize() * 0.5f;
    m_NotifyWhenDone = notifyWhenDone;
    m_Animating = true;
    m_Dragging = false;
    m_Timer = m_Duration;
}

void CSceneScroller::AutocenterOnPoint(bool notifyWhenDone, float x, float y) {
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsEditorMode()) return;
    m_Destination = GetPositionAbsolute() - vec2{x, y} + GetScreenSize() * 0.5f;
    m_NotifyWhenDone = notifyWhenDone;
    m_Animating = true;
    m_Dragging = false;
    m_Timer = m_Duration;
}

void CSceneScroller::NotifyIfPending() {
    if (!m_NotifyWhenDone) return;
    m_NotifyWhenDone = false;
    FireTrigger("OnScrollFinished");
    FireActions("OnScrollFinished");
}

void CSceneScroller::GlideStep(const vec2& position, float factor) {
    std::shared_ptr<CBaseScene2D> scene = FindParentScene();
    if (!scene) return;
    const float* rect = scene->GetZoomingRect().Rect;
    const vec2 step = (m_Destination - position) * factor;
    if (MoveWithinBounds(step.x, step.y, rect[0], rect[1], rect[2], rect[3])) NotifyIfPending();
}

void CSceneScroller::Update(float timeStep) {
    CWidget::Update(timeStep);
    CHierarchy* hierarchy = GetHierarchyRaw();
    if ((hierarchy && hierarchy->IsEditorMode()) || m_Dragging) return;
    if (m_Animating) {
        const vec2 position = GetPositionAbsolute();
        const float d2 = Distance2(m_Destination, position);
        if (d2 > kGlideSlowDistance2) {
            const float span = kGlideTimerNeutral - m_Timer;
            const float k = span == 0.0f ? 0.0f : 1.0f / (5.0f / span);
            if (FindParentScene()) {
                GlideStep(position, k);
                m_Timer -= timeStep;
                if (m_Timer <= 0.0f) m_Timer = kGlideTimerRestart;
            }
        } else if (d2 > kGlideArrivedDistance2) {
            GlideStep(position, kGlideSlowFactor);
        } else {
            SetPositionAbsolute(m_Destination);
            m_Timer = 0.0f;
            NotifyIfPending();
        }
    }
    // The constant re-centring keeps a notification a waiting action asked
    // for: without that the action would wait for ever. Before any centring
    // request the flag holds only its initial value, which nobody asked for.
    if (!m_Dragging && m_ConstantAutocenter) AutocenterOnTarget(m_Animating && m_NotifyWhenDone);
}

}  // namespace zk
