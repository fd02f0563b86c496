// CLink: its two fields.

#include "Core/Source/Objects/Link.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CLink, CHierarchyObject, 0)

bool CLink::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CLink;
    FieldTable<C> fields(type);
    fields.Field("Shared", &C::m_Shared)
        .Description("Select this flag to indicate that this object is shared among different locations.");
    fields.Field("Target", &C::m_Target).Description("Target object name.");
    return true;
}

}  // namespace zk
