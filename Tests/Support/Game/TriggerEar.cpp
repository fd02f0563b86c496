#include "Tests/Support/Game/TriggerEar.h"

#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace projecttest {

ZK_RTTI_IMPLEMENT(CTriggerEar, zk::CHierarchyObject, 0)

bool CTriggerEar::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareFunction(type, "Heard", &CTriggerEar::Heard);
    return true;
}

void CTriggerEar::Heard() {
    if (journal) journal->push_back(heardAs);
}

}  // namespace projecttest
