// CHighLightSpot: its fields and its centre.

#include "Core/Source/GameObjects/Highlight/HighLightSpot.h"

#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHighLightSpot, CHierarchyObject, 0)

bool CHighLightSpot::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHighLightSpot;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Field("Offset", &C::m_Offset);
    fields.Field("Radius", &C::m_Radius);
    return true;
}

vec2 CHighLightSpot::GetCenter() const {
    const std::shared_ptr<CWidget> target = m_Target.lock();
    if (!target) return vec2{kDefaultCenterX, kDefaultCenterY};
    const vec2& position = target->GetPositionAbsolute();
    return vec2{position.x + m_Offset.x, position.y + m_Offset.y};
}

}  // namespace zk
