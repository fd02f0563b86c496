// CInvOpenBehaviorColor: the class definition and the colour blend, one
// component at a time from "Start" (closed) to "End" (open).
#include "Core/Source/GameObjects/Inventory/InvOpenBehaviorColor.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CInvOpenBehaviorColor, CInvOpenBehavior, 0)

bool CInvOpenBehaviorColor::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInvOpenBehaviorColor> fields(type);
    fields.Field("Time", &CInvOpenBehaviorColor::m_Time);
    fields.Field("Start", &CInvOpenBehaviorColor::m_Start);
    fields.Field("End", &CInvOpenBehaviorColor::m_End);
    return true;
}

void CInvOpenBehaviorColor::Apply(float progress, const std::shared_ptr<CWidget>& bar) {
    if (!bar) return;
    // NaN fails both comparisons of clamp's bounds: it is taken as closed.
    const float p = progress > 0.0f ? std::min(progress, 1.0f) : 0.0f;
    const color blended{m_Start.r + (m_End.r - m_Start.r) * p, m_Start.g + (m_End.g - m_Start.g) * p,
                        m_Start.b + (m_End.b - m_Start.b) * p, m_Start.a + (m_End.a - m_Start.a) * p};
    bar->SetColor(blended);
}

}  // namespace zk
