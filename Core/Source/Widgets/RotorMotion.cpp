// The rotor's motion and input: eased switching, automatic turning, drags
// with their fling, clicks on cards, the hover highlight, the labels and
// button of the current element, and the starting animation.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Core/Source/Widgets/Rotor.h"
#include "Core/Source/Widgets/RotorElement.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk {

namespace {

constexpr float kRotorMotionHalfPi = std::numbers::pi_v<float> / 2.0f;
// Pixels per second of release speed for each extra element of a fling.
constexpr float kRotorFlingPerElement = -2000.0f;

int32_t RotorWrapIndex(int32_t index, int32_t count) {
    const int32_t wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

float RotorCross(const vec2& a, const vec2& b, const vec2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// A zero product counts as non-negative.
bool RotorInTriangle(const vec2& a, const vec2& b, const vec2& c, const vec2& p) {
    const bool s0 = RotorCross(a, b, p) >= 0.0f;
    const bool s1 = RotorCross(b, c, p) >= 0.0f;
    const bool s2 = RotorCross(c, a, p) >= 0.0f;
    return s0 == s1 && s1 == s2;
}

bool RotorInQuad(const vec2 (&q)[4], const vec2& p) {
    return RotorInTriangle(q[0], q[1], q[2], p) || RotorInTriangle(q[1], q[3], q[2], p);
}

void RotorFade(CWidget& widget, bool shown, float seconds) {
    if (widget.IsVisible() == shown) return;
    if (shown)
        widget.FadeIn(seconds);
    else
        widget.FadeOut(seconds);
}

}  // namespace

void CRotor::SwitchToElement(int32_t slot) {
    const int32_t n = SlotCount();
    if (n <= 0) return;
    const float dist = GetRingDistance(RotorWrapIndex(slot, n));
    const bool wasSwitching = m_Switching;
    m_Switching = true;
    m_SwitchMode = kSwitchSmooth;
    m_SwitchDelay = 0.0f;
    m_SwitchElapsed = 0.0f;
    m_SwitchDuration = std::fabs(dist) * m_ElementSwitchTime;
    m_SwitchStart = m_CurrentPosition;
    m_SwitchTarget = std::floor(m_CurrentPosition + dist + 0.5f);
    if (!wasSwitching) UpdateElementWidgets();
}

void CRotor::StepSwitch(float timeStep) {
    m_SwitchElapsed += timeStep;
    float p = m_SwitchDuration > 0.0f ? (m_SwitchElapsed - m_SwitchDelay) / m_SwitchDuration : 1.0f;
    if (p < 0.0f) p = 0.0f;
    if (p >= 1.0f) {
        m_Switching = false;
        if (m_SwitchMode == kSwitchStarting)
            UpdateLayout();
        else
            SetCurrentPosition(m_SwitchTarget);
        UpdateElementWidgets();
        UpdateOverHighlight();
        return;
    }
    const float span = m_SwitchTarget - m_SwitchStart;
    if (m_SwitchMode == kSwitchSmooth)
        SetCurrentPosition(m_SwitchStart + span * (3.0f - 2.0f * p) * p * p);
    else if (m_SwitchMode == kSwitchFling)
        SetCurrentPosition(m_SwitchStart + span * std::sin(p * kRotorMotionHalfPi));
    else
        ApplyStartingAnimation(p);
}

void CRotor::Update(float timeStep) {
    CWidget::Update(timeStep);
    m_IdleTime += timeStep;
    if (m_Switching) StepSwitch(timeStep);
    // A ring held by the pointer does not turn by itself.
    if (!m_Switching && m_AutoScrollEnabled && m_IdleTime > m_AutoScrollDelay && !m_Dragging && !m_Slots.empty()) {
        m_IdleTime = 0.0f;
        SwitchToElement(static_cast<int32_t>(std::trunc(m_CurrentPosition)) + 1);
    }
}

void CRotor::OnClickNext() {
    m_IdleTime = 0.0f;
    SwitchToElement(static_cast<int32_t>(std::trunc(m_CurrentPosition)) + 1);
}

void CRotor::OnClickPrev() {
    m_IdleTime = 0.0f;
    SwitchToElement(static_cast<int32_t>(std::trunc(m_CurrentPosition)) - 1);
}

void CRotor::OnClickElementButton() {
    m_IdleTime = 0.0f;
    if (const std::shared_ptr<CRotorElement> element = GetCurrentElement()) element->FireActions("OnElementClick");
}

void CRotor::DropSwitch() {
    m_Switching = false;
    m_SwitchMode = kSwitchSmooth;
    m_SwitchDuration = m_SwitchDelay = m_SwitchElapsed = m_SwitchStart = m_SwitchTarget = 0.0f;
}

void CRotor::ClearDrag() {
    m_Dragging = false;
    m_IdleTime = 0.0f;
    m_DragSpeed.Clear();
}

bool CRotor::CanDrag() { return !m_Slots.empty() && GetWidth() > 0.0f && std::isfinite(GetWidth()); }

void CRotor::DragStart(SDragGestureEventInfo* info) {
    // A ring without cards or width has nothing to turn and no measure for
    // the pointer: the drag is ignored.
    if (!info || !CanDrag()) return;
    info->RenderLayer = GetRenderLayer();
    m_Dragging = true;
    m_IdleTime = 0.0f;
    m_DragSpeed.Start(info->Position.x, GetTickTime());
    const bool wasSwitching = m_Switching;
    DropSwitch();
    if (!wasSwitching) {
        UpdateElementWidgets();
        UpdateOverHighlight();
    }
    UpdateElementWidgets();
}

void CRotor::DragUpdate(SDragGestureEventInfo* info) {
    if (!info || !m_Dragging || !CanDrag()) return;
    m_IdleTime = 0.0f;
    const float velocity = m_DragSpeed.Update(info->Position.x, GetTickTime());
    ZK_LOG_ERROR(0, "VELOCITY: %f", static_cast<double>(velocity));
    SetCurrentPosition(m_CurrentPosition - info->Delta.x * 4.0f / GetWidth());
}

void CRotor::DragEnd(SDragGestureEventInfo*) {
    if (!m_Dragging) return;
    const int32_t n = SlotCount();
    float flung = std::trunc(m_DragSpeed.GetVelocity() / kRotorFlingPerElement);
    if (!std::isfinite(flung)) flung = 0.0f;
    const int32_t off = static_cast<int32_t>(std::clamp(flung, static_cast<float>(-n), static_cast<float>(n)));
    ZK_LOG_MESSAGE(0, "ROTOR: vel(%6.2f) cur(%4.2f) off(%d)", static_cast<double>(m_DragSpeed.GetVelocity()),
                   static_cast<double>(m_CurrentPosition), off);
    ClearDrag();
    if (off == 0) {
        SwitchToElement(static_cast<int32_t>(std::trunc(m_CurrentPosition + 0.5f)));
        return;
    }
    const bool wasSwitching = m_Switching;
    m_Switching = true;
    m_SwitchMode = kSwitchFling;
    m_SwitchDelay = 0.0f;
    m_SwitchElapsed = 0.0f;
    m_SwitchDuration = static_cast<float>(std::abs(off)) * m_ElementSwitchTime;
    m_SwitchStart = m_CurrentPosition;
    m_SwitchTarget = std::trunc(m_CurrentPosition) + static_cast<float>(off);
    if (!wasSwitching) UpdateElementWidgets();
}

void CRotor::DragCancel(SDragGestureEventInfo*) {
    if (!m_Dragging) return;
    ClearDrag();
    SwitchToElement(static_cast<int32_t>(std::trunc(m_CurrentPosition + 0.5f)));
}

void CRotor::MouseClick(int32_t kind, const vec2& position) {
    CWidget::MouseClick(kind, position);
    m_IdleTime = 0.0f;
    if (kind != 0 && kind != 3) return;
    int32_t hit = 0;
    if (!HitTestElements(GlobalToLocal(position, true), hit)) return;
    if (hit == static_cast<int32_t>(std::trunc(m_CurrentPosition)))
        OnClickElementButton();
    else
        SwitchToElement(hit);
}

bool CRotor::HitTestElements(const vec2& local, int32_t& hit) const {
    const int32_t n = SlotCount();
    if (n <= 0) return false;
    const int32_t c = RotorWrapIndex(static_cast<int32_t>(std::trunc(m_CurrentPosition)), n);
    if (RotorInQuad(m_Slots[static_cast<size_t>(c)].quad, local)) {
        hit = c;
        return true;
    }
    const int32_t rows = static_cast<int32_t>(std::min<uint32_t>(m_InactiveElementsRows, kMaxInactiveRows));
    for (int32_t i = 1; i <= rows; ++i) {
        for (const int32_t candidate : {RotorWrapIndex(c - i, n), RotorWrapIndex(c + i, n)}) {
            if (!RotorInQuad(m_Slots[static_cast<size_t>(candidate)].quad, local)) continue;
            hit = candidate;
            return true;
        }
    }
    return false;
}

void CRotor::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CWidget::MouseEnter(previous, position);
    m_Hover = true;
    m_PointerPosition = GlobalToLocal(position, true);
    UpdateOverHighlight();
}

void CRotor::MouseMoveOver(const vec2& position) {
    FireTrigger("OnMouseMoveOver");
    m_PointerPosition = GlobalToLocal(position, true);
    UpdateOverHighlight();
}

void CRotor::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CWidget::MouseLeave(next, position);
    m_Hover = false;
    UpdateOverHighlight();
}

void CRotor::GetExpectedGestures(std::set<int>& kinds) {
    kinds.insert(EGestureType::Tap);
    kinds.insert(EGestureType::Drag);
}

void CRotor::UpdateOverHighlight() {
    if (IsEditorMode()) return;
    int32_t hit = 0;
    if (m_Hover && HitTestElements(m_PointerPosition, hit))
        ShowOverImage(hit);
    else
        HideOverImages();
}

void CRotor::ShowOverImage(int32_t slot) {
    const bool visible = IsVisible();
    for (size_t i = 0; i < m_Slots.size(); ++i) {
        SRotorSlot& s = m_Slots[i];
        const bool on = static_cast<int32_t>(i) == slot;
        s.over_ = on ? 1 : 0;
        if (s.over) s.over->SetVisible(on && visible);
    }
}

void CRotor::HideOverImages() {
    for (SRotorSlot& slot : m_Slots) {
        slot.over_ = 0;
        if (slot.over) slot.over->SetVisible(false);
    }
}

void CRotor::UpdateElementWidgets() {
    const bool shown = !m_Switching && !m_Dragging;
    const std::shared_ptr<CRotorElement> element = GetCurrentElement();
    if (const std::shared_ptr<CDynamicLabel> title = m_TitleLabel.lock()) {
        if (element) title->SetCaption(element->GetTitle());
        RotorFade(*title, shown, m_ElementButtonFadeTime);
    }
    if (const std::shared_ptr<CDynamicLabel> subtitle = m_SubtitleLabel.lock()) {
        if (element) subtitle->SetCaption(element->GetSubtitle());
        RotorFade(*subtitle, shown, m_ElementButtonFadeTime);
    }
    if (const std::shared_ptr<CDynamicLabel> label = m_ElementWidgetLabel.lock())
        if (element) label->SetCaption(element->GetButtonText());
    if (const std::shared_ptr<CWidget> button = m_ElementWidget.lock())
        RotorFade(*button, shown, m_ElementButtonFadeTime);
}

void CRotor::StartStartingAnimation(float moveTime, float delayTime) {
    const bool wasSwitching = m_Switching;
    m_SwitchDuration = moveTime;
    m_SwitchDelay = delayTime;
    m_SwitchElapsed = 0.0f;
    m_SwitchStart = m_SwitchTarget = m_CurrentPosition;
    m_Switching = true;
    m_SwitchMode = kSwitchStarting;
    if (!wasSwitching) UpdateElementWidgets();
    ApplyStartingAnimation(0.0f);
}

void CRotor::ApplyStartingAnimation(float progress) {
    m_StartingProgress = progress;
    if (m_Keyframes.empty()) return;
    const float t = std::sin(progress * kRotorMotionHalfPi);
    const int32_t n = SlotCount();
    const float reach = static_cast<float>(std::min<uint32_t>(m_InactiveElementsRows, kMaxInactiveRows)) + 2.0f;
    const size_t last = m_Keyframes.size() - 1;
    for (int32_t i = 0; i < n; ++i) {
        SRotorSlot& slot = m_Slots[static_cast<size_t>(i)];
        const float g = GetRingDistance(i);
        slot.relativePosition = g;
        slot.drawOrder = n - 2 * static_cast<int32_t>(std::floor(std::fabs(g) + 0.5f)) - (g < 0.0f ? 1 : 0);
        if (std::fabs(g) >= reach) continue;
        const size_t key = std::min(static_cast<size_t>(std::trunc(std::fabs(g))), last);
        const float side = g > 0.0f ? 1.0f : (g < 0.0f ? -1.0f : 0.0f);
        ApplyElementState(m_StartKeyframe, m_Keyframes[key], t, side, slot);
    }
    ApplySortOrders();
}

}  // namespace zk
