// Classes: CBuildSettings_ResourcesSet, CBuildSettings_ResSetLoadInfo

#include "Core/Source/BuildSettings/BuildSettings_ResourcesSet.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CBuildSettings_ResourcesSet, CBuildSettings_Videos, 0)
ZK_RTTI_IMPLEMENT(CBuildSettings_ResSetLoadInfo, CBuildSettings_ResourcesSet, 0)

bool CBuildSettings_ResSetLoadInfo::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBuildSettings_ResSetLoadInfo;
    FieldTable<C> fields(type);
    fields.Field("Packages", &C::m_Packages, kBuildFieldInternal);
    fields.Field("LocPackages", &C::m_LocPackages, kBuildFieldInternal);
    fields.Field("Crop43FSVid", &C::m_Crop43FSVid, kBuildFieldInternal);
    return true;
}

}  // namespace zk
