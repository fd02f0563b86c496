#include "Core/Source/ProjectObjects/ProjectResources.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

namespace {
constexpr uint32_t kStoredWithClass = 0x08;
constexpr uint32_t kResourceFieldFlags = 1;
}  // namespace

ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_Resources, CHierarchyObject, kClassProject | kStoredWithClass)
ZK_RTTI_IMPLEMENT(CProject_Resource, CHierarchyObject, kClassProject | kStoredWithClass)

bool CProject_Resource::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_Resource;
    FieldTable<C> fields(type);
    fields.Field("ErrorMessages", &C::m_ErrorMessages, kResourceFieldFlags);
    fields.Field("MessageKeys", &C::m_MessageKeys, kResourceFieldFlags);
    fields.Field("Resource type", &C::m_ResourceType, kResourceFieldFlags);
    return true;
}

}  // namespace zk
