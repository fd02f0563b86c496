// What the player does to a linked slider: picks it up, drags it along its
// track and drops it, clicks beside it, and hovers over it (the cursor on
// layer 8).

#include "ZarnelMinigames/Source/InteractiveObjects/LinkedSliders/InteractiveLinkedSlider.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Services/EngineRoot.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelMinigames/Source/InteractiveObjects/LinkedSliders/InteractiveLinkedSlidersContainer.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// The default render group: a held slider is not lifted above the others.
constexpr int32_t kIlDefaultRenderGroup = 7;

float IlSquaredDistance(const vec2& a, const vec2& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

// --- Drag ---

void CInteractiveLinkedSlider::DragStart(SDragGestureEventInfo* info) {
    if (!info) return;
    info->RenderLayer = kIlDefaultRenderGroup;
    std::shared_ptr<CInteractiveLinkedSlidersContainer> container = GetContainer();
    if (!container || !container->IsPickUpAllowed() || !container->IsActive()) return;
    container->SetPickUpAllowed(false);
    m_Dragging = true;
    m_DragOffsetReady = false;
    m_DragOffset = info->Position;
    ZK_LOG_MESSAGE(4, "OnSliderPickedUp");
    FireActions("OnSliderPickedUp");
    SetTexturePanelsVisible(true, "both");
    if (container->GetUseWidgetHighlighter()) SetTexturePanelsHighlight(true);
}

void CInteractiveLinkedSlider::DragUpdate(SDragGestureEventInfo* info) {
    if (!info || !ActiveContainer() || !m_Dragging) return;
    // The slider follows the pointer's movement since the first update,
    // applied to the point where it was picked up.
    if (!m_DragOffsetReady) {
        m_DragOffset = m_DragOffset - info->Position;
        m_DragOffsetReady = true;
    }
    const vec2 wanted = GlobalToParent(m_DragOffset + info->Position, false);
    const vec2 projected = ProjectOnTrack(wanted, m_TopPosition, m_BottomPosition);
    const vec2 current = GetPosition();
    const float distance = Vec2::Length(projected - current);
    const bool towardsTop = IlSquaredDistance(current, m_TopPosition) > IlSquaredDistance(projected, m_TopPosition);
    SetPosition(projected);
    ApplyPlayerMove(distance, towardsTop);
}

void CInteractiveLinkedSlider::DragEnd(SDragGestureEventInfo* /*info*/) {
    std::shared_ptr<CInteractiveLinkedSlidersContainer> container = ActiveContainer();
    if (!container || !m_Dragging) return;
    container->SetPickUpAllowed(true);
    m_Dragging = false;
    CheckPositionAndFireEvents();
    container->TestSolution();
    ZK_LOG_MESSAGE(4, "OnSliderDropped");
    FireActions("OnSliderDropped");
    SetTexturePanelsVisible(false, "both");
    if (container->GetUseWidgetHighlighter()) SetTexturePanelsHighlight(false);
}

void CInteractiveLinkedSlider::DragCancel(SDragGestureEventInfo* info) { DragEnd(info); }

void CInteractiveLinkedSlider::ReleaseHold() {
    if (!m_Dragging) return;
    m_Dragging = false;
    SetTexturePanelsVisible(false, "both");
    std::shared_ptr<CInteractiveLinkedSlidersContainer> container = GetContainer();
    if (container && container->GetUseWidgetHighlighter()) SetTexturePanelsHighlight(false);
}

void CInteractiveLinkedSlider::ApplyPlayerMove(float distance, bool towardsTop) {
    const float progress = distance / std::max(GetTrackLength(), 1.0f);
    m_SolutionProgress += towardsTop ? progress : -progress;
    MoveLinkedSliders(distance, towardsTop);
    CheckPositionAndFireEvents();
}

vec2 CInteractiveLinkedSlider::ProjectOnTrack(const vec2& point, const vec2& top, const vec2& bottom) {
    const vec2 track = bottom - top;
    const float squared = track.x * track.x + track.y * track.y;
    if (squared == 0.0f) return top;
    const vec2 offset = point - top;
    const float t = (offset.x * track.x + offset.y * track.y) / squared;
    if (t < 0.0f) {
        SetTexturePanelsVisible(false, "top");
        return top;
    }
    if (t > 1.0f) {
        SetTexturePanelsVisible(false, "bottom");
        return bottom;
    }
    SetTexturePanelsVisible(true, "both");
    return top + track * t;
}

// --- Clicks ---

void CInteractiveLinkedSlider::MouseClick(int32_t kind, const vec2& position) {
    std::shared_ptr<CInteractiveLinkedSlidersContainer> container = ActiveContainer();
    if (!container || container->IsFinished()) return;
    CPanel::MouseClick(kind, position);
    ClickAt(GlobalToParent(position, false));
}

void CInteractiveLinkedSlider::ClickAt(const vec2& point) {
    std::shared_ptr<CInteractiveLinkedSlidersContainer> container = ActiveContainer();
    if (!container || container->IsFinished()) return;
    const vec2 current = GetPosition();
    // The whole vertical distance counts, even beyond an end of the track.
    const float distance = std::fabs(point.y - current.y);
    vec2 wanted{current.x, point.y};
    if (m_TopPosition.y > point.y)
        wanted = m_TopPosition;
    else if (point.y > m_BottomPosition.y)
        wanted = m_BottomPosition;
    SetPosition(ProjectOnTrack(wanted, m_TopPosition, m_BottomPosition));
    SetTexturePanelsVisible(false, "both");
    const bool towardsTop = IlSquaredDistance(current, m_TopPosition) > IlSquaredDistance(wanted, m_TopPosition);
    ApplyPlayerMove(distance, towardsTop);
}

void CInteractiveLinkedSlider::GetExpectedGestures(std::set<int>& kinds) {
    kinds.insert(EGestureType::Drag);
    kinds.insert(EGestureType::Tap);
}

// --- Hover cursor ---

void CInteractiveLinkedSlider::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CPanel::MouseEnter(previous, position);
    if (IsNoInput() || m_Cursor == 0) return;
    IMorl* root = GetCore();
    if (std::shared_ptr<ICursor> cursor = root ? root->GetCursor() : nullptr)
        cursor->SetLayerCursor(kHoverCursorLayer, GetCursorTypeName(m_Cursor));
}

void CInteractiveLinkedSlider::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CPanel::MouseLeave(next, position);
    if (m_Cursor == 0) return;
    IMorl* root = GetCore();
    if (std::shared_ptr<ICursor> cursor = root ? root->GetCursor() : nullptr)
        cursor->SetLayerCursor(kHoverCursorLayer, std::string());
}

}  // namespace zk
