#include "Tests/Core/Widgets/WidgetTestClasses.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace widgettest {

ZK_RTTI_IMPLEMENT(CWidgetEar, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CCountingBar, CBaseProgressBar, 0)

bool CWidgetEar::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Hear", &CWidgetEar::Hear);
    return true;
}

std::map<std::string, int>& Heard() {
    static std::map<std::string, int> heard;
    return heard;
}

bool Listen(CHierarchy& map, const std::shared_ptr<CRttiClass>& source, const std::string& event) {
    HierarchyObjectPtr ear = map.CreateObject("CWidgetEar", event, nullptr);
    return ear && source->ConnectTriggerTo(event, std::static_pointer_cast<CRttiClass>(ear), "Hear");
}

}  // namespace widgettest
