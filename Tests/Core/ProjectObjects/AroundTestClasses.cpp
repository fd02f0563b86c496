#include "Tests/Core/ProjectObjects/AroundTestClasses.h"

#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace projecttest {

ZK_RTTI_IMPLEMENT(CCallCounter, zk::CHierarchyObject, 0)

bool CCallCounter::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareFunction(type, "Count", &CCallCounter::Count);
    zk::DeclareFunction(type, "SwitchToTarget", &CCallCounter::SwitchToTarget);
    return true;
}

}  // namespace projecttest
