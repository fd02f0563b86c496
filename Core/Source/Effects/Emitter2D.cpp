#include "Core/Source/Effects/Emitter2D.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CEmitter2D, CHierarchyObject, 0)

bool CEmitter2D::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CEmitter2D;
    FieldTable<C> fields(type);
    fields.Field("Texture", &C::m_Texture).FileFilter(kImageFileFilter);
    return true;
}

std::string CEmitter2D::GetCurveParamName(int) const { return std::string(); }

std::vector<std::shared_ptr<ICurve>> CEmitter2D::GetCurves(const std::string&) const { return {}; }

void CEmitter2D::SetCurves(const std::string&, const std::vector<std::shared_ptr<ICurve>>&) {}

}  // namespace zk
