#include "Core/Source/GameObjects/Items/ItemV2CurveFlight.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2CurveFlight, CItemV2Flight, 0)

bool CItemV2CurveFlight::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemV2CurveFlight;
    FieldTable<C> fields(type);
    fields.Field("Start Scale", &C::m_StartScale);
    fields.Field("Dest Scale", &C::m_DestScale);
    fields.Field("Start Rot", &C::m_StartRot);
    fields.Field("Dest Rot", &C::m_DestRot);
    fields.Field("Distance", &C::m_Distance);
    fields.Field("Sinus Multipler", &C::m_SinusMultiplier);
    fields.Field("Start Pos", &C::m_StartPos);
    fields.Field("Dest Pos", &C::m_DestPos);
    fields.Field("Dest Target", &C::m_DestTarget);
    return true;
}

void CItemV2CurveFlight::Animate(float /*progress*/) {}
bool CItemV2CurveFlight::StartFlightToTarget(const std::shared_ptr<CItemV2Widget>& /*widget*/, float /*rotation*/,
                                             const vec2& /*scale*/, const vec2& /*size*/,
                                             const std::shared_ptr<CHierarchyObject2D>& /*target*/) {
    return false;
}
bool CItemV2CurveFlight::StartFlight(const std::shared_ptr<CItemV2Widget>& /*widget*/, float /*rotation*/,
                                     const vec2& /*scale*/, const vec2& /*size*/, const vec2& /*position*/) {
    return false;
}
vec2 CItemV2CurveFlight::CurvePoint(float /*u*/) const { return vec2{}; }

}  // namespace zk
