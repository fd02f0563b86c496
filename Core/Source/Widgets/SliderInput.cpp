// The slider's pointer input: a click picks the state of its band, a drag
// moves the knob along the path and, once released, sends it to the nearer
// of the two states around the release point.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Widgets/Slider.h"
#include "Core/Source/Widgets/SliderElement.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// The state of a travel parameter in [0, 1]: N·t, where t = 1 counts as the
// last state. In double, so that its floor and ceiling fit the state type for
// any count.
double SliderStateIndex(int32_t count, float t) {
    const double n = static_cast<double>(count);
    double k = n * static_cast<double>(t);
    if (k == n) k = n - 1.0;
    return k;
}

}  // namespace

bool CSlider::TravelAt(const vec2& point, float& t) {
    const float height = GetHeight();
    const vec2 local = GlobalToLocal(point, true);
    const float travel = height != 0.0f ? local.y / height : 0.0f;
    // A slider without height (or a transformation that cannot be inverted)
    // has no travel to measure the pointer on.
    if (height == 0.0f || !std::isfinite(travel)) {
        if (!m_WarnedNoHeight) ZK_LOG_WARNING(0, "Slider %s has no height: the pointer is ignored", GetPath().c_str());
        m_WarnedNoHeight = true;
        return false;
    }
    t = travel;
    return true;
}

void CSlider::MouseClick(int32_t, const vec2& position) {
    if (IsGliding()) return;
    float t = 0.0f;
    if (!TravelAt(position, t)) return;
    t = std::clamp(t, 0.0f, 1.0f);
    const double k = SliderStateIndex(m_StatesCount, t);
    // The glide starts where the knob rests.
    m_Value = GetStateValue(m_SettledState);
    int32_t state = static_cast<int32_t>(std::floor(k));
    if (state == m_StatesCount) state = m_StatesCount - 1;
    m_Remaining = GetStateValue(m_SettledState) - GetStateValue(state);
    m_CurrentState = state;
    m_SettledState = state;
    m_NeedsUpdate = true;
}

void CSlider::DoDragStart(SDragGestureEventInfo* info) {
    // With one state or none the knob never moves, so it cannot be dragged.
    float t = 0.0f;
    if (!info || IsGliding() || m_StatesCount <= 1 || !TravelAt(info->Position, t)) return;
    const std::shared_ptr<CSliderElement> knob = GetKnob();
    if (!knob || !knob->HitTest(info->Position)) return;
    m_Dragging = true;
    m_NeedsUpdate = true;
}

void CSlider::DoDragUpdate(SDragGestureEventInfo* info) {
    if (!info || IsGliding() || !m_Dragging) return;
    float t = 0.0f;
    if (!TravelAt(info->Position, t)) return;
    PlaceKnob(std::clamp(t, 0.0f, 1.0f));
    m_Remaining = 0.0f;
}

void CSlider::DoDragEnd(SDragGestureEventInfo* info) {
    if (!info || !m_Dragging) return;
    float t = 0.0f;
    if (!TravelAt(info->Position, t)) {
        m_Dragging = false;
        return;
    }
    // A release past either end keeps just inside it.
    if (t > 1.0f) t = 0.99f;
    if (t < 0.0f) t = 0.01f;
    const double k = SliderStateIndex(m_StatesCount, t);
    const int32_t up = static_cast<int32_t>(std::ceil(k));
    const int32_t down = static_cast<int32_t>(std::floor(k));
    // Ties go to the lower state.
    const int32_t chosen = std::fabs(t - GetStateValue(down)) > std::fabs(t - GetStateValue(up)) ? up : down;
    m_Value = t;
    m_Remaining = t - GetStateValue(chosen);
    m_CurrentState = chosen;
    m_SettledState = chosen;
    m_NeedsUpdate = true;
    m_Dragging = false;
}

void CSlider::DoDragCancel(SDragGestureEventInfo* info) { DoDragEnd(info); }

void CSlider::DragStart(SDragGestureEventInfo* info) { DoDragStart(info); }

void CSlider::DragUpdate(SDragGestureEventInfo* info) { DoDragUpdate(info); }

void CSlider::DragEnd(SDragGestureEventInfo* info) { DoDragEnd(info); }

void CSlider::DragCancel(SDragGestureEventInfo* info) { DoDragCancel(info); }

void CSlider::GetExpectedGestures(std::set<int>& kinds) {
    kinds.insert(EGestureType::Tap);
    kinds.insert(EGestureType::Drag);
}

}  // namespace zk
