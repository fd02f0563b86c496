#include "Core/Source/InputObjects/GamepadSnapCursor.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Platform/Clock.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace zk {

ZK_RTTI_IMPLEMENT(CGamepadSnapCursor, CGamepadSelector, 0)

bool CGamepadSnapCursor::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGamepadSnapCursor;
    FieldTable<C> fields(type);
    fields.Field("Start position widget", &C::m_StartPositionWidget)
        .Description("Widget's position indicate which widget is selected as first");
    fields.Field("Excluded Widgets", &C::m_ExcludedWidgets);
    fields.Field("Enable horizontal DPad", &C::m_EnableHorizontalDpad)
        .Description("Enable left and right DPad buttons for selecting widgets.");
    fields.Field("Enable vertical DPad", &C::m_EnableVerticalDpad)
        .Description("Enable up and down DPad buttons for selecting widgets.");
    fields.Field("Detect angle", &C::m_DetectAngle)
        .Precision(2)
        .Step(0.01f)
        .Description("Describes how wide is range for detecting widgets.");
    fields.Field("Auto select", &C::m_AutoSelect)
        .Description("Select new widget, if selected widget isn't active anymore.");
    fields.Field("Jumping", "First jump time", &C::m_FirstJumpTime)
        .Description("Indicates time in milliseconds of triggering first jump.");
    fields.Field("Jumping", "Jump time", &C::m_JumpTime)
        .Description("Indicates time in milliseconds between each jump.");
    fields.Field("Jumping", "Enable jumping on hold", &C::m_EnableJumpingOnHold)
        .Description("Enable jumping between widgets if thumbstick was holded.");
    return true;
}

namespace {

int32_t ActivePad(const CHierarchyObject& object) {
    IMorl* root = object.GetCore();
    std::shared_ptr<IInput> input = root ? root->GetInput() : nullptr;
    return input ? input->GetActiveGamepad() : -1;
}

}  // namespace

void CGamepadSnapCursor::CollectCandidates(std::vector<std::shared_ptr<CWidget>>& out) {
    CHierarchyObject* root = nullptr;
    std::shared_ptr<CHierarchyObject> activation = GetActivationObject();
    if (m_InputType != 0 && activation)
        root = activation.get();
    else if (CHierarchy* hierarchy = GetHierarchyRaw())
        root = From(hierarchy->GetRoot());
    if (!root) return;
    std::vector<std::shared_ptr<CWidget>> all;
    root->CollectDescendants(all);
    for (const reference_ptr<CWidget>& target : m_SnapTargets)
        if (std::shared_ptr<CWidget> widget = target.lock();
            widget && std::find(all.begin(), all.end(), widget) == all.end())
            all.push_back(widget);
    std::shared_ptr<CWidget> selected = GetSelected();
    for (const std::shared_ptr<CWidget>& widget : all) {
        if (!widget->IsVisible() || !widget->IsInputEnabled() || widget == selected) continue;
        const MORL_GUID* guid = widget->GetGuid();
        if (guid && std::any_of(m_ExcludedWidgets.begin(), m_ExcludedWidgets.end(),
                                [&](const reference_ptr<CWidget>& excluded) { return excluded.GetGuid() == *guid; }))
            continue;
        std::vector<int32_t> actions;
        widget->GetSupportedGamepadActions(actions);
        if (std::find(actions.begin(), actions.end(), 1) == actions.end()) continue;
        out.push_back(widget);
    }
}

std::shared_ptr<CWidget> CGamepadSnapCursor::FindNearest(const std::vector<std::shared_ptr<CWidget>>& candidates,
                                                         const vec2& point) {
    std::shared_ptr<CWidget> best;
    float bestDistance = FLT_MAX;
    for (const std::shared_ptr<CWidget>& candidate : candidates) {
        const vec2 p = candidate->GetPositionAbsolute();
        const float distance = std::hypot(p.x - point.x, p.y - point.y);
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

std::shared_ptr<CWidget> CGamepadSnapCursor::ChooseInDirection(const std::vector<std::shared_ptr<CWidget>>& candidates,
                                                               const vec2& from, const vec2& direction) {
    std::shared_ptr<CWidget> best;
    float bestScore = FLT_MAX;
    // Angles in double precision, so that a candidate exactly on the cone's
    // edge is not pushed out by rounding.
    const double wanted = std::atan2(-static_cast<double>(direction.y), static_cast<double>(direction.x));
    constexpr double kPi = std::numbers::pi;
    for (const std::shared_ptr<CWidget>& candidate : candidates) {
        const vec2 p = candidate->GetPositionAbsolute();
        const double dx = static_cast<double>(p.x) - from.x;
        const double dy = static_cast<double>(p.y) - from.y;
        double difference = std::atan2(-dy, dx) - wanted;
        const double t = (difference + kPi) / (2.0 * kPi);
        difference = std::fabs((t - std::floor(t)) * 2.0 * kPi - kPi);
        // NaN directions fail this test and choose nothing.
        if (!(difference <= static_cast<double>(m_DetectAngle))) continue;
        const float score = static_cast<float>(std::hypot(dx, dy) + 10.0 * difference);
        if (score < bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

void CGamepadSnapCursor::MoveInDirection(const vec2& direction) {
    std::vector<std::shared_ptr<CWidget>> candidates;
    CollectCandidates(candidates);
    std::shared_ptr<CWidget> cursor = GetCursorWidget();
    const vec2 from = cursor ? cursor->GetPositionAbsolute() : vec2{};
    std::shared_ptr<CWidget> best = ChooseInDirection(candidates, from, direction);
    if (!best) return;
    if (cursor) cursor->SetPositionAbsolute(best->GetPositionAbsolute());
    Select(best);
}

void CGamepadSnapCursor::SelectInitial() {
    ForgetSelection();
    std::vector<std::shared_ptr<CWidget>> candidates;
    CollectCandidates(candidates);
    std::shared_ptr<CWidget> cursor = GetCursorWidget();
    if (candidates.empty()) {
        if (cursor) cursor->SetVisible(false);
        return;
    }
    std::shared_ptr<CWidget> first = candidates.front();
    if (cursor) cursor->SetPositionAbsolute(first->GetPositionAbsolute());
    if (std::shared_ptr<CWidget> start = m_StartPositionWidget.lock()) {
        const vec2 position = start->GetPositionAbsolute();
        if (cursor) cursor->SetPositionAbsolute(position);
        first = FindNearest(candidates, position);
    }
    Select(first);
}

void CGamepadSnapCursor::ActivateGamepadInput() {
    CGamepadInput::ActivateGamepadInput();
    RefreshCursorVisibility();
    SelectInitial();
}

void CGamepadSnapCursor::OnGamepadButtonDown(int32_t pad, int32_t button) {
    if (!AcceptsGamepad(pad)) return;
    OnAnyInput(pad);
    if (!IsActive() || IsBlocked() || IsPaused()) return;
    switch (button) {
        case 5:
            if (m_EnableVerticalDpad) MoveInDirection({0, -1});
            break;
        case 6:
            if (m_EnableVerticalDpad) MoveInDirection({0, 1});
            break;
        case 7:
            if (m_EnableHorizontalDpad) MoveInDirection({-1, 0});
            break;
        case 8:
            if (m_EnableHorizontalDpad) MoveInDirection({1, 0});
            break;
        default:
            break;
    }
}

void CGamepadSnapCursor::OnGamepadStick(int32_t pad, int32_t index, const vec2& value) {
    if (!AcceptsGamepad(pad) || !IsActive() || IsBlocked() || IsPaused() || index != 1) return;
    m_LastStick = value;
    const float length = std::hypot(value.x, value.y);
    if (!m_StickDeflected && length > 0.6f) {
        m_StickDeflected = true;
        MoveInDirection(value);
        if (m_EnableJumpingOnHold) {
            if (m_FirstJumpPending) {
                m_FirstJumpPending = false;
                m_NextJumpTime = GetTickTime() + static_cast<uint32_t>(m_FirstJumpTime - m_JumpTime);
            } else {
                m_NextJumpTime = GetTickTime();
            }
        }
    } else if (m_StickDeflected && length < 0.5f) {
        m_StickDeflected = false;
        m_FirstJumpPending = true;
    }
}

void CGamepadSnapCursor::Update(float timeStep) {
    CGamepadSelector::Update(timeStep);
    const uint32_t now = GetTickTime();
    // Unsigned differences keep the comparison right across the clock's wrap.
    if (m_StickDeflected && m_EnableJumpingOnHold &&
        static_cast<int32_t>(now - (m_NextJumpTime + static_cast<uint32_t>(m_JumpTime))) > 0) {
        m_StickDeflected = false;
        OnGamepadStick(ActivePad(*this), 1, m_LastStick);
    }
}

void CGamepadSnapCursor::OnActionInvoked(std::shared_ptr<CHierarchyObject> action) {
    std::shared_ptr<CWidget> selected = GetSelected();
    if (!selected) {
        CGamepadSelector::OnActionInvoked(action);
        return;
    }
    const vec2 position = selected->GetPositionAbsolute();
    CGamepadSelector::OnActionInvoked(action);
    if (selected->IsVisible() && selected->IsEnabled() && selected->IsInputEnabled()) return;
    if (!m_AutoSelect) return;
    std::vector<std::shared_ptr<CWidget>> candidates;
    CollectCandidates(candidates);
    if (candidates.empty()) {
        Select(nullptr);
        return;
    }
    std::shared_ptr<CWidget> best;
    float bestDistance = FLT_MAX;
    for (const std::shared_ptr<CWidget>& candidate : candidates) {
        const vec2 p = candidate->GetPositionAbsolute();
        const float d = (p.x - position.x) * (p.x - position.x) + (p.y - position.y) * (p.y - position.y);
        if (!best || d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    if (std::shared_ptr<CWidget> cursor = GetCursorWidget()) cursor->SetPositionAbsolute(best->GetPositionAbsolute());
    Select(best);
}

void CGamepadSnapCursor::Pause() {
    std::shared_ptr<CWidget> kept = GetSelected();
    SetPausedFlag(true);
    SetBlocked(true);
    Select(nullptr);
    SetSelectionSilently(kept);
    m_PausedSelection = kept;
}

void CGamepadSnapCursor::UnPause() {
    std::shared_ptr<CWidget> kept = GetSelected();
    CGamepadSelector::UnPause();
    if (kept)
        Select(kept);
    else
        SelectInitial();
}

}  // namespace zk
