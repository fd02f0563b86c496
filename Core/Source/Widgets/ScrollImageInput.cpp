// The scroll image under the pointer: a drag moves the strip and its release
// springs back or turns by the drag's speed; a press holds the automatic
// turning.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Widgets/ScrollImage.h"

#include <cmath>

namespace zk {

namespace {

bool IsPressGesture(const SGestureEventInfo* info) { return info && info->GestureType == EGestureType::Press; }

// Whether a drag sample tells the pointer's speed. A sample without
// movement (the pointer event a release brings along) tells nothing, nor
// does a movement in the same millisecond as the previous sample: the input
// cannot time it and reports no velocity.
bool TellsDragSpeed(const SDragGestureEventInfo& info) {
    const bool moved = info.Delta.x != 0.0f || info.Delta.y != 0.0f;
    const bool timed = info.Velocity.x != 0.0f || info.Velocity.y != 0.0f;
    return moved && timed;
}

}  // namespace

void CScrollImage::GetExpectedGestures(std::set<int>& kinds) {
    kinds.insert(EGestureType::Tap);
    kinds.insert(EGestureType::Drag);
    kinds.insert(EGestureType::Press);
}

void CScrollImage::DragStart(SDragGestureEventInfo* info) {
    if (!info) return;
    // The strip stays on its own layer while dragged.
    info->RenderLayer = GetRenderLayer();
    m_DragStartPoint = GlobalToLocal(info->StartPosition, true);
    m_DragStartPosition = m_ScrollPosition;
    m_Turn = STurn{};
    m_Dragging = true;
    m_DragMotion = 0.0f;
}

void CScrollImage::DragUpdate(SDragGestureEventInfo* info) {
    if (!info || !m_Dragging) return;
    const vec2 local = GlobalToLocal(info->Position, true);
    if (!std::isfinite(local.x)) return;
    if (TellsDragSpeed(*info)) {
        const float motion = GlobalToLocalVector(info->Velocity).x;
        if (std::isfinite(motion)) m_DragMotion = motion;
    }
    const float width = GetWidth();
    const float fraction = width > 0.0f ? (local.x - m_DragStartPoint.x) / width : 1.0f;
    m_ScrollPosition = m_DragStartPosition - fraction;
    LayoutStrip();
}

void CScrollImage::DragEnd(SDragGestureEventInfo*) {
    if (!m_Dragging) return;
    if (std::fabs(m_DragMotion) <= kTurnSpeed) {
        SpringToNearestPage();
    } else if (m_DragMotion >= 0.0f) {
        TurnToPrevious();
    } else {
        TurnToNext();
    }
    ClearDrag();
}

void CScrollImage::DragCancel(SDragGestureEventInfo*) {
    if (!m_Dragging) return;
    SpringToNearestPage();
    ClearDrag();
}

void CScrollImage::ClearDrag() {
    m_Dragging = false;
    m_DragStartPosition = 0.0f;
    m_DragMotion = 0.0f;
}

void CScrollImage::GestureStart(SGestureEventInfo* info) {
    if (IsPressGesture(info)) m_Pressed = true;
}

void CScrollImage::GestureEnd(SGestureEventInfo* info) {
    if (!IsPressGesture(info)) return;
    m_AutoTurnCountdown = m_AutoScrollTime;
    m_Pressed = false;
}

void CScrollImage::GestureCancel(SGestureEventInfo* info) { GestureEnd(info); }

}  // namespace zk
