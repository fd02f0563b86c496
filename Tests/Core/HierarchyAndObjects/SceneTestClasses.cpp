#include "Tests/Core/HierarchyAndObjects/SceneTestClasses.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Morl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace scenetest {

ZK_RTTI_IMPLEMENT(CTestLamp, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CTestShade, CVisibleObject, 0)
ZK_RTTI_IMPLEMENT(CTestListener, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CTestAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CTestCondition, CCondition, 0)

bool CTestLamp::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CTestLamp> fields(type);
    fields.Plain("Events", "OnClick", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Plain("Events", "OnUse", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Plain("", "Hide Conditions", kFieldDropDown).DropDown(&ConditionClassDropDownProvider);
    return true;
}

bool CTestListener::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Hear", &CTestListener::Hear);
    return true;
}

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void CTestLamp::Update(float timeStep) {
    if (journalUpdates) Journal().push_back("update " + GetName() + " " + std::to_string(timeStep));
    if (onUpdate) onUpdate();
    CHierarchyObject::Update(timeStep);
}

void CTestLamp::OnCreate(bool loading) { createdWhileLoading = loading; }

void CTestLamp::OnParentMoved(const HierarchyObjectPtr& moved, int32_t depth) {
    Journal().push_back("moved " + GetName() + " under " + moved->GetName() + " " + std::to_string(depth));
}

bool CTestAction::DoFireAction() {
    Journal().push_back("fire " + GetName() + " in " + CHierarchyObject::GetCurrentEventName());
    if (whileFiring) whileFiring();
    return result;
}

}  // namespace scenetest
