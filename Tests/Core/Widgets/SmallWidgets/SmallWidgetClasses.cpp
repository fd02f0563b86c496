#include "Tests/Core/Widgets/SmallWidgets/SmallWidgetClasses.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"

namespace smallwidgettest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CSWRecordAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CSWResourceProbe, CWidget, 0)

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

bool CSWRecordAction::DoFireAction() {
    Journal().push_back("action " + GetName());
    return true;
}

void CSWResourceProbe::LoadResources() {
    CWidget::LoadResources();
    ++m_Loads;
}

void CSWResourceProbe::OnLoadResources() {
    CWidget::OnLoadResources();
    ++m_LoadNotices;
}

bool AddRecordAction(const std::shared_ptr<CHierarchyObject>& object, const std::string& event) {
    CHierarchy* hierarchy = object ? object->GetHierarchyRaw() : nullptr;
    return hierarchy && hierarchy->CreateObject(CSWRecordAction::GetStaticTypeInfo(), event + "_" + object->GetName(),
                                                object->GetObjectSelf()) != nullptr;
}

}  // namespace smallwidgettest
