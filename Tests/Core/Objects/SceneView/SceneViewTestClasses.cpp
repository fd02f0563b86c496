#include "Tests/Core/Objects/SceneView/SceneViewTestClasses.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace projecttest {

ZK_RTTI_IMPLEMENT(CSceneViewHighlightProbe, zk::CLogicObject, 0)

bool CSceneViewHighlightProbe::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CSceneViewHighlightProbe> fields(type);
    fields.Field("Highlighted", &CSceneViewHighlightProbe::m_Highlighted);
    return true;
}

}  // namespace projecttest
