// The fluid surface's probe: its fields (the surface places the target).

#include "Core/Source/GameObjects/Visual/FluidSurfaceProbe.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFluidSurfaceProbe, CHierarchyObject, 0)

bool CFluidSurfaceProbe::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CFluidSurfaceProbe;
    FieldTable<C> fields(type);
    fields.Field("Fluid X Pos", &C::m_FluidXPos).Precision(4).Step(0.01f);
    fields.Field("Fluid Y Pos", &C::m_FluidYPos).Precision(4).Step(0.01f);
    fields.Field("Probe Target", &C::m_ProbeTarget);
    return true;
}

std::shared_ptr<CWidget> CFluidSurfaceProbe::GetProbeTarget() const { return m_ProbeTarget.lock(); }

}  // namespace zk
