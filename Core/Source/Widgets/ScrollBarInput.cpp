// The scroll bar under the pointer and the gamepad: a pointer position mapped
// to the value, clicks on the arrows and the track, drags of the slider, the
// arrows' hover images and the gamepad's slides.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>

namespace zk {

namespace {

// Gamepad actions the bar performs.
constexpr int32_t kScrollBarGamepadSelect = 1;
constexpr int32_t kScrollBarGamepadDeselect = 2;
constexpr int32_t kScrollBarGamepadSlideLeft = 4;
constexpr int32_t kScrollBarGamepadSlideRight = 5;

// Click kinds that move the value: the left button and touch.
constexpr int32_t kScrollBarLeftClick = 0;
constexpr int32_t kScrollBarTouchClick = 3;

bool InScrollBarSpan(float value, float low, float high) { return low <= value && value <= high; }

}  // namespace

bool CScrollBar::CanMapPointer() {
    const float travel = GetTravel();
    const bool mappable = m_MaxValue != m_MinValue && m_Step > 0.0f && travel > 0.0f && std::isfinite(travel) &&
                          std::isfinite(m_Step) && std::isfinite(m_MaxValue - m_MinValue);
    if (!mappable && !m_WarnedUnmappable) {
        m_WarnedUnmappable = true;
        LogWarning(__FILE__, __LINE__, "zk::CScrollBar::SetValueFromPosition", 0,
                   "Scroll bar %s ignores the pointer: Min Value %g, Max Value %g, Step %g, travel %g",
                   GetPath().c_str(), double(m_MinValue), double(m_MaxValue), double(m_Step), double(travel));
    }
    return mappable;
}

void CScrollBar::SetValueFromPosition(const vec2& point) {
    // Equal bounds, no step or no travel would put NaN or infinity into the
    // stored value: the pointer is ignored then.
    if (!CanMapPointer()) return;
    const vec2 local = GlobalToLocal(point, true);
    const float travel = GetTravel();
    const float d = std::fmin(std::fmax(Along(local) - m_TopArrowHeight - m_SliderHeight * 0.5f, 0.0f), travel);
    if (!std::isfinite(d)) return;
    const float r = (m_MaxValue - m_MinValue) * d / travel;
    const float n = std::trunc(r / m_Step + 0.5f);
    const float snapped = n * m_Step + m_MinValue;
    switch (m_SnapType) {
        case kSnapNone:
            SetValueProperty(m_MinValue + r);
            break;
        case kSnapInstant:
            SetValueProperty(snapped);
            break;
        case kSnapAnimated:
            m_TargetValue = snapped;
            // The slider follows the pointer and glides to the grid after
            // the release.
            if (m_Dragging) SetValueProperty(m_MinValue + r);
            break;
        default:
            break;
    }
}

float CScrollBar::SteppedDown() const {
    const float stepped = m_Value - m_Step;
    return stepped <= m_MinValue ? m_MinValue : stepped;
}

float CScrollBar::SteppedUp() const {
    const float stepped = m_Value + m_Step;
    return stepped > m_MaxValue ? m_MaxValue : stepped;
}

void CScrollBar::MouseClick(int32_t kind, const vec2& position) {
    CWidget::MouseClick(kind, position);
    if (kind != kScrollBarLeftClick && kind != kScrollBarTouchClick) return;
    const float along = Along(GlobalToLocal(position, true));
    if (along <= m_TopArrowHeight)
        SetValue(SteppedDown());
    else if (along >= GetAxisLength() - m_BottomArrowHeight)
        SetValue(SteppedUp());
    else
        SetValueFromPosition(position);
    PlayDragEndSound();
    FireTrigger("ValueSteady");
    StartGlideAfterInput();
}

void CScrollBar::DragStart(SDragGestureEventInfo* info) {
    if (!info) return;
    if (m_IgnoreSliderOnDrag) {
        m_Dragging = true;
        return;
    }
    const float along = Along(GlobalToLocal(info->StartPosition, true));
    const float sliderAt = m_TopArrowHeight + GetFraction() * GetTravel();
    const float margin = Along(GetActiveAreaOffset());
    m_Dragging = InScrollBarSpan(along, sliderAt - margin, sliderAt + m_SliderHeight + margin);
}

void CScrollBar::DragUpdate(SDragGestureEventInfo* info) {
    if (info && m_Dragging) SetValueFromPosition(info->Position);
}

void CScrollBar::DragEnd(SDragGestureEventInfo*) {
    // A drag that never took the slider ends without a word.
    if (!m_Dragging) return;
    m_Dragging = false;
    PlayDragEndSound();
    FireTrigger("ValueSteady");
    StartGlideAfterInput();
}

void CScrollBar::DragCancel(SDragGestureEventInfo*) { m_Dragging = false; }

void CScrollBar::UpdateArrowHover(const vec2& point) {
    const vec2 local = GlobalToLocal(point, true);
    const float along = Along(local), across = Across(local);
    const float length = GetAxisLength();
    const float cross = m_HorizontalScrollbar ? GetHeight() : GetWidth();
    const bool inCross = InScrollBarSpan(across, 0.0f, cross);
    m_OverTopArrow =
        cross != 0.0f && m_TopArrowHeight != 0.0f && inCross && InScrollBarSpan(along, 0.0f, m_TopArrowHeight);
    m_OverBottomArrow = cross != 0.0f && m_BottomArrowHeight != 0.0f && inCross &&
                        InScrollBarSpan(along, length - m_BottomArrowHeight, length);
    ApplyVisibility();
}

void CScrollBar::ClearArrowHover() {
    m_OverTopArrow = false;
    m_OverBottomArrow = false;
    ApplyVisibility();
}

void CScrollBar::MouseMoveOver(const vec2& position) {
    CWidget::MouseMoveOver(position);
    UpdateArrowHover(position);
}

void CScrollBar::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CWidget::MouseLeave(next, position);
    ClearArrowHover();
}

void CScrollBar::GestureStart(SGestureEventInfo* info) {
    // Touch presses only: the mouse's hover comes with its moves.
    if (IsTouchPressGesture(info)) UpdateArrowHover(info->Position);
}

void CScrollBar::GestureUpdate(SGestureEventInfo* info) { GestureStart(info); }

void CScrollBar::GestureEnd(SGestureEventInfo* info) {
    if (IsTouchPressGesture(info)) ClearArrowHover();
}

void CScrollBar::GestureCancel(SGestureEventInfo* info) { GestureEnd(info); }

void CScrollBar::GetExpectedGestures(std::set<int>& kinds) {
    kinds.insert(EGestureType::Tap);
    kinds.insert(EGestureType::Drag);
    kinds.insert(EGestureType::Press);
}

void CScrollBar::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    actions.push_back(kScrollBarGamepadSelect);
    actions.push_back(kScrollBarGamepadDeselect);
    actions.push_back(kScrollBarGamepadSlideLeft);
    actions.push_back(kScrollBarGamepadSlideRight);
}

bool CScrollBar::OnGamepadAction(int32_t action) {
    switch (action) {
        case kScrollBarGamepadSelect:
        case kScrollBarGamepadDeselect:
            m_OverTopArrow = m_OverBottomArrow = m_SliderSelected = action == kScrollBarGamepadSelect;
            ApplyVisibility();
            return true;
        case kScrollBarGamepadSlideLeft:
        case kScrollBarGamepadSlideRight: {
            const float before = m_Value;
            SetValue(action == kScrollBarGamepadSlideLeft ? SteppedDown() : SteppedUp());
            // A glide changes the value only later: no sound is scheduled.
            if (m_Value != before) {
                m_SoundCountdown = kGamepadSoundDelay;
                m_SoundPending = true;
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace zk
