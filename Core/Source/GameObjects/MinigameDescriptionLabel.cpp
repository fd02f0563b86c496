#include "Core/Source/GameObjects/MinigameDescriptionLabel.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cmath>
#include <memory>

namespace zk {

ZK_RTTI_IMPLEMENT(CMinigameDescriptionLabel, CLabel, 0)

bool CMinigameDescriptionLabel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CMinigameDescriptionLabel;
    FieldTable<C> fields(type);
    fields.Field("Resize Hook A", &C::m_ResizeHookA);
    fields.Field("Resize Hook B", &C::m_ResizeHookB);
    return true;
}

void CMinigameDescriptionLabel::OnLoad() {
    CLabel::OnLoad();
    FitBetweenHooks();
}

void CMinigameDescriptionLabel::FitBetweenHooks() {
    std::shared_ptr<CHierarchyObject2D> hookA = m_ResizeHookA.lock();
    std::shared_ptr<CHierarchyObject2D> hookB = m_ResizeHookB.lock();
    if (!hookA || !hookB) return;
    const CHierarchyObject* parent = GetParentRaw();
    if (!parent || !parent->GetObject2DLink()) return;
    // Both ends in the space the label's position is measured in.
    const vec2 a = GlobalToParent(hookA->GetPositionAbsolute(), false);
    const vec2 b = GlobalToParent(hookB->GetPositionAbsolute(), false);
    const float width = std::trunc(std::fabs(b.x - a.x));
    // Hooks under a degenerate transformation give no usable span.
    if (!std::isfinite(width) || width == GetWidth()) return;
    SetWidth(width);
    SetPosition(vec2{a.x + GetPivot().x, GetPosition().y});
}

}  // namespace zk
