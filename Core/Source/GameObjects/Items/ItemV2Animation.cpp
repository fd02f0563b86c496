// CItemV2Animation: the class definition and the progress step that the
// hierarchy update runs for every item animation.
#include "Core/Source/GameObjects/Items/ItemV2Animation.h"

#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Animation, CHierarchyObject, 0)

bool CItemV2Animation::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemV2Animation;
    FieldTable<C> fields(type);
    fields.Field("Widget", &C::m_Widget);
    fields.Field("Progress", &C::m_Progress);
    fields.Field("Progress Speed", &C::m_ProgressSpeed);
    fields.Field("Finished", &C::m_Finished);
    return true;
}

void CItemV2Animation::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    if (m_Finished) return;
    // A widget that went away ends the animation without moving anything.
    if (!GetWidget()) {
        m_Finished = true;
        return;
    }
    m_Progress = std::clamp(m_Progress + m_ProgressSpeed * timeStep, 0.0f, 1.0f);
    Animate(m_Progress);
    m_Finished = m_Progress >= 1.0f;
}

void CItemV2Animation::Finish() {
    if (m_Finished) return;
    m_Progress = 1.0f;
    if (GetWidget()) Animate(1.0f);
    m_Finished = true;
}

std::shared_ptr<CItemV2Widget> CItemV2Animation::GetWidget() { return m_Widget.lock(); }

void CItemV2Animation::SetWidget(const std::shared_ptr<CItemV2Widget>& widget) { m_Widget = widget; }

}  // namespace zk
