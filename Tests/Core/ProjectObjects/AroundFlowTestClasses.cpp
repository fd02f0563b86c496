#include "Tests/Core/ProjectObjects/AroundFlowTestClasses.h"

#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace projecttest {

ZK_RTTI_IMPLEMENT(CWindowProbe, zk::CHierarchyObject, 0)

bool CWindowProbe::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareFunction(type, "OnWindowChanged", &CWindowProbe::OnWindowChanged);
    return true;
}

ZK_RTTI_IMPLEMENT_NO_FIELDS(CCheatProbe, zk::CHierarchyObject, 0)

}  // namespace projecttest
