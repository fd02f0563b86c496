#include "Core/Source/GameObjects/PlatformFilter.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPlatformFilter, CHierarchyObject, 0)

bool CPlatformFilter::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CPlatformFilter> fields(type);
    fields.Field("Remove", &CPlatformFilter::m_Remove)
        .Description("Leave this object and its content out of builds for the platform.");
    return true;
}

}  // namespace zk
