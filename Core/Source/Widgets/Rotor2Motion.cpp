// The carousel in motion: the current position and its snaps, switches,
// flings and automatic scrolling, drags, clicks and hover on the cards, the
// labels and button of the current element and the opening of its link.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/GameContentReports.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Core/Source/Widgets/Rotor2.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Platform/FrontEnds.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace zk {

namespace {

// Whether the link names a web page: links come from descriptors that may
// have travelled over the network, and anything else (local files, scripts,
// other programs' schemes) must never reach the desktop's opener.
bool Rotor2IsWebLink(const std::string& link) {
    std::string lower;
    for (char c : link) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    const bool http = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    const bool clean = std::none_of(link.begin(), link.end(),
                                    [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; });
    return http && clean && lower.size() > lower.find("//") + 2;
}

// The position's slot, wrapped into the ring; the ring must not be empty.
size_t Rotor2WrapSlot(float position, size_t count) {
    const double n = static_cast<double>(count);
    double wrapped = std::fmod(std::trunc(static_cast<double>(position)), n);
    if (!std::isfinite(wrapped)) return 0;
    if (wrapped < 0.0) wrapped += n;
    return static_cast<size_t>(wrapped) % count;
}

}  // namespace

void CRotor2::SetCurrentPosition(float x) {
    const float n = static_cast<float>(m_Slots.size());
    if (m_Slots.empty() || !std::isfinite(x)) {
        UpdateLayout();
        return;
    }
    x = std::fmod(x, n);
    if (x < 0.0f) x += n;
    if (x >= n) x -= n;
    float nearest = std::floor(x + 0.5f);
    if (nearest >= n) nearest = 0.0f;
    const bool crossed = std::floor(x) != std::floor(m_Position);
    if ((crossed || std::fabs(x - nearest) < 0.05f) && m_LastSnap != nearest) {
        m_LastSnap = nearest;
        FireActions("OnElementSnap");
    }
    if (std::fabs(x - m_LastSnap) > 0.1f) m_LastSnap = -1.0f;
    m_Position = x;
    UpdateLayout();
}

bool CRotor2::SwitchToElement(int slot) {
    if (m_Slots.empty()) return false;
    const int n = static_cast<int>(m_Slots.size());
    slot %= n;
    if (slot < 0) slot += n;
    const float d = GetRingDistance(static_cast<size_t>(slot));
    const bool wasAnimating = m_Animating;
    m_Animating = true;
    m_AnimationMode = 0;
    m_StartDelay = 0.0f;
    m_Elapsed = 0.0f;
    m_Duration = std::fabs(d) * m_ElementSwitchTime;
    m_StartPosition = m_Position;
    m_TargetPosition = std::floor(m_Position + d + 0.5f);
    if (!wasAnimating) UpdateElementWidgets();
    return true;
}

void CRotor2::StartStartingAnimation(float moveTime, float delayTime) {
    const bool wasAnimating = m_Animating;
    m_Duration = moveTime;
    m_StartDelay = delayTime;
    m_Animating = true;
    m_AnimationMode = 1;
    m_Elapsed = 0.0f;
    m_StartPosition = m_TargetPosition = m_Position;
    if (!wasAnimating) UpdateElementWidgets();
    ApplyStartingAnimation(0.0f);
}

void CRotor2::StopAnimation() {
    m_Animating = false;
    m_AnimationMode = 0;
    m_Duration = m_StartDelay = m_Elapsed = m_StartPosition = m_TargetPosition = 0.0f;
}

void CRotor2::Update(float timeStep) {
    CWidget::Update(timeStep);
    m_IdleTime += timeStep;
    if (m_Animating) {
        m_Elapsed += timeStep;
        float p = m_Duration > 0.0f ? (m_Elapsed - m_StartDelay) / m_Duration : 1.0f;
        p = std::max(p, 0.0f);
        const float s = m_StartPosition, t = m_TargetPosition;
        if (p >= 1.0f) {
            m_Animating = false;
            if (m_AnimationMode == 1)
                UpdateLayout();
            else
                SetCurrentPosition(t);
            UpdateElementWidgets();
            UpdateOverHighlight();
        } else if (m_AnimationMode == 0) {
            SetCurrentPosition(s + (t - s) * p * p * (3.0f - 2.0f * p));
        } else if (m_AnimationMode == 2) {
            SetCurrentPosition(s + (t - s) * std::sin(p * std::numbers::pi_v<float> * 0.5f));
        } else {
            ApplyStartingAnimation(p);
        }
        return;
    }
    if (m_AutoScrollEnabled && m_IdleTime > m_AutoScrollDelay) {
        m_IdleTime = 0.0f;
        SwitchToElement(static_cast<int>(std::trunc(m_Position)) + 1);
    }
}

void CRotor2::GetExpectedGestures(std::set<int>& kinds) {
    kinds.insert(EGestureType::Tap);
    kinds.insert(EGestureType::Drag);
}

void CRotor2::DragStart(SDragGestureEventInfo* info) {
    if (!info) return;
    info->RenderLayer = GetRenderLayer();
    // A ring without slots or without width cannot be turned by the pointer.
    if (m_Slots.empty() || !(GetWidth() > 0.0f)) return;
    m_Dragging = true;
    m_IdleTime = 0.0f;
    m_DragSpeed.Start(info->Position.x, GetTickTime());
    const bool wasAnimating = m_Animating;
    StopAnimation();
    if (!wasAnimating) {
        UpdateElementWidgets();
        UpdateOverHighlight();
    }
    UpdateElementWidgets();
}

void CRotor2::DragUpdate(SDragGestureEventInfo* info) {
    if (!info || !m_Dragging || m_Slots.empty() || !(GetWidth() > 0.0f)) return;
    m_IdleTime = 0.0f;
    m_DragSpeed.Update(info->Position.x, GetTickTime());
    SetCurrentPosition(m_Position - info->Delta.x * 4.0f / GetWidth());
}

void CRotor2::StartFling(int slots) {
    const bool wasAnimating = m_Animating;
    m_Animating = true;
    m_AnimationMode = 2;
    m_StartDelay = 0.0f;
    m_Elapsed = 0.0f;
    m_Duration = static_cast<float>(std::abs(slots)) * m_ElementSwitchTime;
    m_StartPosition = m_Position;
    m_TargetPosition = std::trunc(m_Position) + static_cast<float>(slots);
    if (!wasAnimating) UpdateElementWidgets();
}

void CRotor2::DragEnd(SDragGestureEventInfo*) {
    if (!m_Dragging) return;
    m_Dragging = false;
    const float velocity = m_DragSpeed.GetVelocity();
    m_IdleTime = 0.0f;
    m_DragSpeed.Clear();
    const float n = static_cast<float>(m_Slots.size());
    const int slots = static_cast<int>(std::clamp(std::trunc(velocity / -2000.0f), -n, n));
    if (slots != 0)
        StartFling(slots);
    else
        SwitchToElement(static_cast<int>(std::trunc(m_Position + 0.5f)));
}

void CRotor2::DragCancel(SDragGestureEventInfo*) {
    if (!m_Dragging) return;
    m_Dragging = false;
    m_IdleTime = 0.0f;
    m_DragSpeed.Clear();
    SwitchToElement(static_cast<int>(std::trunc(m_Position + 0.5f)));
}

bool CRotor2::HitTestElements(const vec2& point, size_t& hit) const {
    if (m_Slots.empty()) return false;
    const size_t n = m_Slots.size();
    const size_t c = Rotor2WrapSlot(m_Position, n);
    auto holds = [&](size_t i) {
        const vec2* q = m_Slots[i].quad;
        return PointInQuad(point, q[0], q[1], q[2], q[3]);
    };
    if (holds(c)) {
        hit = c;
        return true;
    }
    const size_t rows = std::min<size_t>(m_InactiveElementsRows, n);
    for (size_t i = 1; i <= rows; ++i) {
        for (size_t candidate : {(n + c - i % n) % n, (c + i) % n}) {
            if (!holds(candidate)) continue;
            hit = candidate;
            return true;
        }
    }
    return false;
}

void CRotor2::MouseClick(int32_t kind, const vec2& position) {
    CWidget::MouseClick(kind, position);
    m_IdleTime = 0.0f;
    if (kind != 0 && kind != 3) return;
    size_t hit = 0;
    if (!HitTestElements(GlobalToLocal(position, true), hit)) return;
    if (hit == Rotor2WrapSlot(m_Position, m_Slots.size())) {
        OnClickElementButton();
        return;
    }
    SwitchToElement(static_cast<int>(hit));
    FireActions("OnSideTileClicked");
}

void CRotor2::OnClickNext() {
    m_IdleTime = 0.0f;
    SwitchToElement(static_cast<int>(std::trunc(m_Position)) + 1);
}

void CRotor2::OnClickPrev() {
    m_IdleTime = 0.0f;
    SwitchToElement(static_cast<int>(std::trunc(m_Position)) - 1);
}

void CRotor2::OnClickElementButton() {
    m_IdleTime = 0.0f;
    if (m_Slots.empty()) return;
    const std::string link = m_Slots[Rotor2WrapSlot(m_Position, m_Slots.size())].link;
    if (!link.empty()) OpenLink(link);
    if (const std::shared_ptr<IFeaturePackEventReporter> reporter = GetFeaturePackEventReporter())
        reporter->ReportLinkOpened(link);
}

void CRotor2::OpenLink(const std::string& link) {
    if (!Rotor2IsWebLink(link)) {
        ZK_LOG_WARNING(0, "Carousel %s: link \"%s\" is not a web address, not opened", GetPath().c_str(), link.c_str());
        return;
    }
    // The opener minimises the game window when the link opens.
    OpenUrl(link);
}

void CRotor2::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CWidget::MouseEnter(previous, position);
    m_Hover = true;
    m_HoverPoint = GlobalToLocal(position, true);
    UpdateOverHighlight();
}

void CRotor2::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CWidget::MouseLeave(next, position);
    m_Hover = false;
    UpdateOverHighlight();
}

void CRotor2::MouseMoveOver(const vec2& position) {
    CWidget::MouseMoveOver(position);
    m_HoverPoint = GlobalToLocal(position, true);
    UpdateOverHighlight();
}

void CRotor2::UpdateOverHighlight() {
    if (IsEditorMode()) return;
    size_t hit = 0;
    if (m_Hover && HitTestElements(m_HoverPoint, hit))
        ShowOverImage(hit);
    else
        HideOverImages();
}

void CRotor2::ShowOverImage(size_t slot) {
    const bool visible = IsVisible();
    for (size_t i = 0; i < m_Slots.size(); ++i) {
        m_Slots[i].hovered = i == slot;
        if (m_Slots[i].over) m_Slots[i].over->SetVisible(i == slot && visible);
    }
}

void CRotor2::HideOverImages() {
    for (SRotor2Slot& slot : m_Slots) {
        slot.hovered = false;
        if (slot.over) slot.over->SetVisible(false);
    }
}

void CRotor2::UpdateElementWidgets() {
    const bool show = !m_Animating && !m_Dragging;
    static const SRotor2Slot kNoElement;
    const float whole = std::trunc(m_Position);
    const bool inRing = whole >= 0.0f && whole < static_cast<float>(m_Slots.size());
    const SRotor2Slot& current = inRing ? m_Slots[static_cast<size_t>(whole)] : kNoElement;
    const float fade = m_ElementButtonFadeTime;
    auto follow = [fade](CWidget& widget, bool target) {
        if (widget.IsVisible() == target) return;
        if (target)
            widget.FadeIn(fade);
        else
            widget.FadeOut(fade);
    };
    if (auto label = m_TitleLabel.lock()) {
        label->SetCaption(current.title);
        follow(*label, show);
    }
    if (auto label = m_SubtitleLabel.lock()) {
        label->SetCaption(current.subtitle);
        follow(*label, show);
    }
    if (auto label = m_ElementWidgetLabel.lock()) label->SetCaption(m_ButtonText);
    if (auto button = m_ElementWidget.lock()) {
        if (m_ElementButtonEnabled)
            follow(*button, show && !current.link.empty());
        else
            button->Hide();
    }
}

}  // namespace zk
