// The scroll area's motion: reading and setting the scroll position, the
// indicator and the linked bar following it, the inertia glide with its snap
// points, and the frame's steps (the end event, the glide, auto scroll, the
// indicator's and the bar's fades, the gamepad's auto-scroll speed).

#include "Core/Source/Input/Input.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/ScrollArea.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

const char* const kScrollAreaFadeInTrigger = "OnFadeInFinished";
const char* const kScrollAreaFadeOutTrigger = "OnFadeOutFinished";

float ScrollAreaSign(float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); }

// The grid point i of the band [a, b] cut into n sections.
float SnapGridPoint(float a, float b, uint32_t n, uint32_t i) {
    return a + static_cast<float>(i) * ((b - a) / static_cast<float>(n));
}

}  // namespace

bool CScrollArea::MeasureContent(vec2& pivot, float& range) {
    std::shared_ptr<CHierarchyObject2D> content = m_AnchorToMove.lock();
    if (!content) return false;
    const vec2 at = GlobalToLocal(content->LocalToGlobal(vec2{0.0f, 0.0f}, false), true);
    const vec2 far =
        GlobalToLocal(content->LocalToGlobal(vec2{content->GetWidth(), content->GetHeight()}, false), true);
    pivot = at;
    range = (far.y - at.y) - GetHeight();
    return true;
}

float CScrollArea::GetContentHeight() {
    std::shared_ptr<CHierarchyObject2D> content = m_AnchorToMove.lock();
    if (!content) return 0.0f;
    const vec2 at = GlobalToLocal(content->LocalToGlobal(vec2{0.0f, 0.0f}, false), true);
    const vec2 far =
        GlobalToLocal(content->LocalToGlobal(vec2{content->GetWidth(), content->GetHeight()}, false), true);
    return far.y - at.y;
}

float CScrollArea::GetScrollPosition() {
    vec2 pivot;
    float range = 0.0f;
    if (!MeasureContent(pivot, range) || !(range > 0.0f)) return 0.0f;
    return -pivot.y;
}

bool CScrollArea::SetScrollPosition(float position, bool whole, bool updateBar) {
    std::shared_ptr<CHierarchyObject2D> content = m_AnchorToMove.lock();
    if (!content) return false;
    m_BarIdleTime = 0.0f;
    vec2 pivot;
    float range = 0.0f;
    MeasureContent(pivot, range);
    if (!(range > 0.0f)) return false;
    float v = whole ? std::trunc(position + 0.5f) : position;
    bool inside = true, atEnd = false;
    if (v < 0.0f || std::isnan(v)) {
        // A position that is not a number goes to the top.
        v = 0.0f;
        inside = false;
    } else if (v > range) {
        v = range;
        atEnd = true;
        inside = false;
    }
    const vec2 global = LocalToGlobal(vec2{pivot.x, -v}, true);
    content->SetPosition(content->GlobalToParent(global, false));
    if (updateBar) AdjustScrollPosition(v / range);
    if (atEnd && !m_AtEnd) m_EndEventFired = false;
    m_AtEnd = atEnd;
    return inside;
}

void CScrollArea::PlaceIndicator(float fraction, bool& stop) {
    stop = false;
    std::shared_ptr<CWidget> indicator = m_ScrollbarPanel.lock();
    if (!indicator) return;
    const vec2 size =
        GlobalToLocalVector(indicator->LocalToGlobalVector(vec2{indicator->GetWidth(), indicator->GetHeight()}));
    const float travel = GetHeight() - size.y;
    if (!(travel > 0.0f)) {
        stop = true;
        return;
    }
    const vec2 local{std::trunc(GetWidth() - size.x + 0.5f), std::trunc(travel * fraction + 0.5f)};
    indicator->SetPosition(indicator->GlobalToParent(LocalToGlobal(local, true), false));
    if (m_IndicatorShown) return;
    indicator->FadeIn(kIndicatorFadeInTime);
    m_IndicatorIdleTime = 0.0f;
    m_IndicatorShown = true;
}

void CScrollArea::SetBarFromFraction(float fraction) {
    std::shared_ptr<CScrollBar> bar = m_Scrollbar.lock();
    if (!bar) return;
    if (bar->IsDragging()) {
        LogMessage(__FILE__, __LINE__, "zk::CScrollArea::AdjustScrollPosition", 0, "DraggingScrollBar");
        return;
    }
    m_Adjusting = true;
    bar->SetValue(bar->GetMinValue() + (bar->GetMaxValue() - bar->GetMinValue()) * fraction);
    if (!m_BarShown && m_EnableScrollbarFade && !m_BarFadeRunning) {
        m_BarFadeRunning = true;
        bar->ConnectUniqueTriggerTo(kScrollAreaFadeInTrigger, GetSelf(), "OnScrollBarFadeInFinished");
        bar->SetAlpha(0.0f);
        bar->FadeIn(m_ScrollbarFadeTime);
    }
    m_Adjusting = false;
}

void CScrollArea::AdjustScrollPosition(float fraction) {
    bool stop = false;
    PlaceIndicator(fraction, stop);
    if (!stop) SetBarFromFraction(fraction);
}

bool CScrollArea::SnapEnd(float end, float contentHeight, float& snapped, float& duration) const {
    if (!(end > 0.0f && end < contentHeight)) return false;
    const float a = static_cast<float>(m_SnapTopOffset);
    const float b = contentHeight - static_cast<float>(m_SnapBottomOffset);
    const uint32_t n = m_SnapSections;
    // The nearest points on either side come from {0, H, a, b} and the
    // grid points next to the end; the grid's first and last point stand
    // for the grid when the end lies outside it. The grid itself is never
    // built, so no section count from data can make it large.
    float candidates[8] = {0.0f, contentHeight, a, b, a, a, a, a};
    size_t count = 4;
    if (n > 1) {
        const float sections = (b - a) / static_cast<float>(n);
        const double index = sections != 0.0f ? std::floor(double(end - a) / double(sections)) : 1.0;
        const double last = double(n - 1);
        for (double i : {1.0, last, index, index + 1.0}) {
            if (!std::isfinite(i)) continue;
            candidates[count++] = SnapGridPoint(a, b, n, static_cast<uint32_t>(std::clamp(i, 1.0, last)));
        }
    }
    float lo = -INFINITY, hi = INFINITY;
    for (size_t i = 0; i < count; ++i) {
        const float point = candidates[i];
        if (point <= end) lo = std::max(lo, point);
        if (point > end) hi = std::min(hi, point);
    }
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo)) return false;
    const float k = (end - lo) / (hi - lo);
    if (k <= 0.5f) {
        snapped = lo;
        duration = 1.0f - k;
    } else {
        snapped = hi;
        duration = k;
    }
    return true;
}

void CScrollArea::StartInertia(float from, float velocity) {
    const float speed = std::fabs(velocity) >= kMaxFlingSpeed ? kMaxFlingSpeed : std::fabs(velocity);
    float duration = speed / kDeceleration;
    float end = from + ScrollAreaSign(velocity) * (duration * speed - duration * kDeceleration * duration * 0.5f);
    if (m_SnapMode) {
        float snapped = end, glide = duration;
        if (SnapEnd(end, GetContentHeight(), snapped, glide)) {
            end = snapped;
            duration = glide;
        }
    }
    m_Tween = STween{true, from, end, duration, 0.0f};
}

void CScrollArea::ResetScroll() {
    StartInertia(GetScrollPosition(), 0.0f);
    SetScrollPosition(0.0f, true, false);
    m_Tween = STween{};
    ClearDrag();
    m_RestoreCountdown = 0.0f;
    AdjustScrollPosition(0.0f);
    if (std::shared_ptr<CWidget> indicator = m_ScrollbarPanel.lock()) indicator->Hide();
}

void CScrollArea::Update(float timeStep) {
    CWidget::Update(timeStep);
    if (IsEditorMode()) return;
    if (m_ListenerWanted && !m_ListenerRegistered) RegisterListener();
    if (m_AtEnd && !m_EndEventFired && !m_Touching) {
        m_EndEventFired = true;
        FireActions("OnScrollEnd");
    }
    std::shared_ptr<CScrollBar> bar = m_Scrollbar.lock();
    if (bar && !bar->IsDragging() && m_BarDriven) {
        // A bar drag ended: the content snaps from where the bar left it.
        StartInertia(GetScrollPosition(), 0.0f);
        m_BarDriven = false;
    }
    if (m_Tween.running || m_Touching) {
        m_IndicatorIdleTime = 0.0f;
        m_RestoreCountdown = m_AutoScrollRestoreTime;
    }
    if (m_Tween.running) StepTween(timeStep);
    StepAutoScroll(timeStep);
    StepIndicator(timeStep);
    StepBarFade(timeStep);
    StepGamepadSpeed();
}

void CScrollArea::StepTween(float timeStep) {
    m_Tween.elapsed += timeStep;
    const float progress = m_Tween.duration > 0.0f ? m_Tween.elapsed / m_Tween.duration : 1.0f;
    if (m_Tween.duration > 0.0f && progress < 1.0f) {
        const float position = m_Tween.start + (m_Tween.end - m_Tween.start) * std::sqrt(progress);
        if (!SetScrollPosition(position, false, true)) m_Tween = STween{};
        return;
    }
    const float end = m_Tween.end;
    m_Tween = STween{};
    SetScrollPosition(end, false, true);
}

void CScrollArea::StepAutoScroll(float timeStep) {
    if (m_Tween.running || m_Touching || !IsAutoScroll()) return;
    if (m_RestoreCountdown > 0.0f) {
        m_RestoreCountdown = std::max(m_RestoreCountdown - timeStep, 0.0f);
        return;
    }
    const float previous = GetScrollPosition();
    if (SetScrollPosition(previous + m_AutoScrollSpeed * timeStep, false, false)) {
        m_AutoScrollArrived = false;
        return;
    }
    if (IsAutoScrollLoop()) {
        FireActions("OnAutoScrollLoop");
        SetScrollPosition(0.0f, true, false);
    } else if (!m_AutoScrollArrived) {
        // Once per arrival: in the frame the position grew to the end, or in
        // the first frame past it when the last step landed on the end
        // exactly (which still counted as inside).
        FireActions("OnAutoScrollEnd");
    }
    m_AutoScrollArrived = true;
}

void CScrollArea::StepIndicator(float timeStep) {
    if (!m_IndicatorShown) return;
    m_IndicatorIdleTime += timeStep;
    if (m_IndicatorIdleTime < kIndicatorVisibleTime) return;
    if (std::shared_ptr<CWidget> indicator = m_ScrollbarPanel.lock()) indicator->FadeOut(kIndicatorFadeOutTime);
    m_IndicatorShown = false;
    m_IndicatorIdleTime = 0.0f;
}

void CScrollArea::StepBarFade(float timeStep) {
    if (!m_EnableScrollbarFade || !m_BarShown || m_BarFadeRunning) return;
    m_BarIdleTime += timeStep;
    if (m_BarIdleTime < m_ScrollbarVisibleTime) return;
    std::shared_ptr<CScrollBar> bar = m_Scrollbar.lock();
    if (!bar) return;
    m_BarFadeRunning = true;
    bar->ConnectUniqueTriggerTo(kScrollAreaFadeOutTrigger, GetSelf(), "OnScrollBarFadeOutFinished");
    bar->FadeOut(m_ScrollbarFadeTime);
}

void CScrollArea::StepGamepadSpeed() {
    IMorl* root = GetCore();
    std::shared_ptr<IInput> input = root ? root->GetInput() : nullptr;
    if (!input) input = GetInput();
    if (!input) return;
    float x = input->GetGamepadStick(input->GetActiveGamepad(), 1).x;
    if (!std::isfinite(x)) x = 0.0f;
    const float b = m_BaseAutoScrollSpeed;
    m_AutoScrollSpeed = x > 0.0f ? b + b * x * 4.0f : b + b * x * 0.5f;
}

}  // namespace zk
