#include "Core/Source/InputObjects/GamepadCursor.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>
#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CGamepadCursor, CGamepadSelector, 0)

bool CGamepadCursor::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGamepadCursor;
    FieldTable<C> fields(type);
    fields.Field("Follow Widget", &C::m_FollowWidget);
    fields.Field("Bounds Area", &C::m_BoundsArea);
    fields.Field("Left Speed", &C::m_LeftSpeed);
    fields.Field("Right Speed", &C::m_RightSpeed);
    fields.Field("Aiming", &C::m_Aiming);
    return true;
}

namespace {

bool FreeCursorFinite(const vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

void CGamepadCursor::OnGamepadStick(int32_t pad, int32_t, const vec2&) {
    if (!AcceptsGamepad(pad)) return;
    IMorl* root = GetCore();
    std::shared_ptr<IInput> input = root ? root->GetInput() : nullptr;
    if (!input) return;
    const vec2 left = input->GetGamepadStick(pad, 1);
    const vec2 right = input->GetGamepadStick(pad, 2);
    const vec2 velocity{left.x * m_LeftSpeed + right.x * m_RightSpeed, left.y * m_LeftSpeed + right.y * m_RightSpeed};
    // A stick value that is not a number stops the cursor rather than
    // sending it nowhere.
    m_Velocity = FreeCursorFinite(velocity) ? velocity : vec2{};
}

void CGamepadCursor::DeactivateGamepadInput() {
    CGamepadSelector::DeactivateGamepadInput();
    m_Velocity = {};
}

void CGamepadCursor::Update(float timeStep) {
    CGamepadSelector::Update(timeStep);
    if (IsHierarchyLocked() || !IsActive() || IsBlocked() || IsPaused()) return;
    std::shared_ptr<CWidget> cursor = GetCursorWidget();
    if (!cursor) return;
    std::shared_ptr<CRttiClass> keep = GetSelf();
    if (!(m_Velocity.x == 0.0f && m_Velocity.y == 0.0f)) {
        const vec2 at = cursor->GetPositionAbsolute();
        vec2 position{at.x + m_Velocity.x * timeStep, at.y + m_Velocity.y * timeStep};
        if (std::shared_ptr<CWidget> bounds = m_BoundsArea.lock()) {
            vec2 local = bounds->GlobalToLocal(position, false);
            const vec2 pivot = bounds->GetPivot();
            local.x = std::clamp(local.x, -pivot.x, -pivot.x + bounds->GetWidth());
            local.y = std::clamp(local.y, -pivot.y, -pivot.y + bounds->GetHeight());
            position = bounds->LocalToGlobal(local, false);
        }
        if (FreeCursorFinite(position)) cursor->SetPositionAbsolute(position);
    }
    if (std::shared_ptr<CProject_GamepadInput> project = CProject_GamepadInput::GetInstance())
        if (std::shared_ptr<CHierarchyObject> element = project->GetActiveElement())
            if (auto element2D = rtti_pointer_cast<CHierarchyObject2D>(element->GetSelf())) {
                std::shared_ptr<CWidget> follow = m_FollowWidget.lock();
                element2D->SetPositionAbsolute(follow ? follow->GetPositionAbsolute() : cursor->GetPositionAbsolute());
            }
    Select(FindWidgetUnderCursor(cursor));
}

std::shared_ptr<CWidget> CGamepadCursor::FindWidgetUnderCursor(const std::shared_ptr<CWidget>& cursor) {
    if (!cursor) return nullptr;
    // The cursor never finds itself.
    cursor->SetNoInput(true);
    if (m_Aiming) return FindByAiming(cursor);
    CHierarchy* hierarchy = GetHierarchyRaw();
    return hierarchy ? CWidget::Cast(hierarchy->GetWidgetAt(cursor->GetPositionAbsolute(), false)) : nullptr;
}

}  // namespace zk
