// The scroll area under the player's hand: simple-touch gestures drag the
// content and their release flings it on; the wheel moves it by steps.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Widgets/ScrollArea.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>

namespace zk {

namespace {

bool IsScrollAreaTouch(const SGestureEventInfo* info) { return info && info->GestureType == EGestureType::SimpleTouch; }

}  // namespace

void CScrollArea::BeginDrag(const vec2& local) {
    m_Drag.startPoint = local;
    m_Drag.startScroll = GetScrollPosition();
    m_Drag.lastY = local.y;
    m_Drag.lastTime = GetTickTime();
    m_Drag.velocity = 0.0f;
    m_Tween = STween{};
}

void CScrollArea::DragSample(const vec2& local) {
    const uint32_t now = GetTickTime();
    // A sample in the same millisecond as the previous one cannot be timed:
    // the previous velocity stands, and the next sample is timed from the
    // last one that could be.
    if (now != m_Drag.lastTime) {
        m_Drag.velocity = (local.y - m_Drag.lastY) * 1000.0f / static_cast<float>(now - m_Drag.lastTime);
        m_Drag.lastY = local.y;
        m_Drag.lastTime = now;
    }
    LogError(__FILE__, __LINE__, "zk::CScrollArea::OnGestureUpdate", 0, "VELOCITY: %f", double(m_Drag.velocity));
    SetScrollPosition(m_Drag.startScroll - (local.y - m_Drag.startPoint.y), false, true);
}

void CScrollArea::EndDrag(const vec2& local) {
    const float velocity = -m_Drag.velocity;
    if (std::fabs(velocity) < kMinFlingSpeed)
        StartInertia(m_Drag.startScroll - (local.y - m_Drag.startPoint.y), 0.0f);
    else
        StartInertia(GetScrollPosition(), velocity);
    m_Drag.startScroll = 0.0f;
    m_Drag.startPoint = vec2{};
}

void CScrollArea::OnGestureStart(const std::shared_ptr<CWidget>&, SGestureEventInfo* info) {
    if (!IsScrollAreaTouch(info)) return;
    // An area without height has nothing to drag in.
    if (!(GetHeight() > 0.0f) || !IsInputEnabled() || !CanHaveChildren(info->Position)) return;
    std::shared_ptr<CScrollBar> bar = m_Scrollbar.lock();
    if (bar && bar->IsDragging()) return;
    BeginDrag(GlobalToLocal(info->Position, true));
    m_Touching = true;
}

void CScrollArea::OnGestureUpdate(const std::shared_ptr<CWidget>&, SGestureEventInfo* info) {
    if (!IsScrollAreaTouch(info)) return;
    std::shared_ptr<CScrollBar> bar = m_Scrollbar.lock();
    if (bar && bar->IsDragging()) m_Touching = false;
    if (!m_Touching) return;
    DragSample(GlobalToLocal(info->Position, true));
    m_BarIdleTime = 0.0f;
}

void CScrollArea::OnGestureEnd(const std::shared_ptr<CWidget>&, SGestureEventInfo* info) {
    if (!IsScrollAreaTouch(info) || !m_Touching) return;
    EndDrag(GlobalToLocal(info->Position, true));
    m_Touching = false;
}

void CScrollArea::OnGestureCancel(const std::shared_ptr<CWidget>&, SGestureEventInfo* info) {
    if (!IsScrollAreaTouch(info) || !m_Touching) return;
    StartInertia(GetScrollPosition(), 0.0f);
    ClearDrag();
    m_Touching = false;
}

void CScrollArea::OnMouseWheel(const std::shared_ptr<CWidget>&, float amount, int32_t) {
    if (!(GetHeight() > 0.0f) || !std::isfinite(amount)) return;
    m_Tween = STween{};
    SetScrollPosition(GetScrollPosition() - amount, false, true);
}

}  // namespace zk
