// Classes: CZContentEar, CZContentOwnScene
#include "Tests/Core/GameObjects/Zoom/ZContentTestClasses.h"

#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zcontenttest {

ZK_RTTI_IMPLEMENT(CZContentEar, zk::CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CZContentOwnScene, zk::CZoomScene, 0)

bool CZContentEar::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareFunction(type, "Heard", &CZContentEar::Heard);
    return true;
}

void CZContentEar::Heard() { ZK_LOG_MESSAGE(0, "heard %s", note.c_str()); }

}  // namespace zcontenttest
