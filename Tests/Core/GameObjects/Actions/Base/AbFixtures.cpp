#include "Tests/Core/GameObjects/Actions/Base/AbFixtures.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace abtest {

using namespace zk;

ZK_RTTI_IMPLEMENT(CAbOwner, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(CAbAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CAbBareAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CAbCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CAbEar, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CAbDrawProbe, CHierarchyObject, 0)

void Note(const std::string& text) { LogMessage(__FILE__, __LINE__, "abtest::Note", 0, "%s", text.c_str()); }

bool CAbOwner::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CAbOwner> fields(type);
    // "OnUsed" only begins with "OnUse"; "onUse" differs in letter case.
    for (const char* event : {"OnClick", "OnUse", "OnUseItem", "OnUsed", "onUse"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Plain("", "Conditions", kFieldDropDown).DropDown(&ConditionClassDropDownProvider);
    return true;
}

bool CAbAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CAbAction> fields(type);
    fields.Field("Result", &CAbAction::m_Result);
    fields.Field("Progression", &CAbAction::m_Progression);
    fields.Field("Progress Until Fired", &CAbAction::m_ProgressUntilFired);
    fields.Field("Target", &CAbAction::m_Target);
    return true;
}

bool CAbAction::DoFireAction() {
    Note("fire " + GetName());
    if (m_ProgressUntilFired) m_Progression = false;
    return m_Result;
}

bool CAbAction::DoFakeFireAction() {
    Note("fake " + GetName());
    return m_Result;
}

bool CAbCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CAbCondition> fields(type);
    fields.Field("Answer", &CAbCondition::m_Answer);
    fields.Field("Status", &CAbCondition::m_Status);
    return true;
}

bool CAbCondition::CheckCondition() {
    Note("ask " + GetName());
    return m_Answer;
}

bool CAbEar::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Hear", &CAbEar::Hear);
    return true;
}

}  // namespace abtest
