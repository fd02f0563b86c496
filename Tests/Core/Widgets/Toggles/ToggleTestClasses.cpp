#include "Tests/Core/Widgets/Toggles/ToggleTestClasses.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace toggletest {

ZK_RTTI_IMPLEMENT(CTGEar, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CTGRecordAction, CActionLogic, 0)

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

bool CTGEar::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Hear", &CTGEar::Hear);
    DeclareFunction(type, "HearState", &CTGEar::HearState);
    return true;
}

void CTGEar::Hear(const SEventCallInfo&) { Journal().push_back(GetName()); }

void CTGEar::HearState(bool state) { Journal().push_back(GetName() + (state ? "(true)" : "(false)")); }

bool CTGRecordAction::DoFireAction() {
    Journal().push_back("action " + GetName());
    return true;
}

bool ListenTo(const std::shared_ptr<CHierarchyObject>& object, const std::string& trigger) {
    CHierarchy* hierarchy = object ? object->GetHierarchyRaw() : nullptr;
    if (!hierarchy) return false;
    HierarchyObjectPtr ear =
        hierarchy->CreateObject(CTGEar::GetStaticTypeInfo(), object->GetName() + "." + trigger, hierarchy->GetRoot());
    if (!ear) return false;
    return object->ConnectTriggerTo(trigger, std::static_pointer_cast<CRttiClass>(ear),
                                    trigger == "OnCheckboxToggled" ? "HearState" : "Hear");
}

bool AddRecordAction(const std::shared_ptr<CHierarchyObject>& object, const std::string& event) {
    CHierarchy* hierarchy = object ? object->GetHierarchyRaw() : nullptr;
    return hierarchy && hierarchy->CreateObject(CTGRecordAction::GetStaticTypeInfo(), event + "_" + object->GetName(),
                                                object->GetObjectSelf()) != nullptr;
}

}  // namespace toggletest
