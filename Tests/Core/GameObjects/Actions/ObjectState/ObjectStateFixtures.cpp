#include "Tests/Core/GameObjects/Actions/ObjectState/ObjectStateFixtures.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace objectstatetest {

using namespace zk;

ZK_RTTI_IMPLEMENT(COsaFixtureHolder, CWidget, 0)
ZK_RTTI_IMPLEMENT(COsaFixtureTarget, CWidget, 0)
ZK_RTTI_IMPLEMENT(COsaFixtureArgumentTarget, CWidget, 0)
ZK_RTTI_IMPLEMENT(COsaFixtureGameTarget, CGameObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(COsaFixtureSwitcher, CHierarchySwitcher, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(COsaFixtureMover, CWidget, 0)

namespace {
std::string SenderName(const SEventCallInfo& info) {
    CHierarchyObject* sender = CHierarchyObject::From(std::static_pointer_cast<IHierarchyObject>(info.sender));
    return sender ? sender->GetName() : std::string("<none>");
}
}  // namespace

bool COsaFixtureHolder::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<COsaFixtureHolder> fields(type);
    fields.Plain("Events", "OnTest", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Plain("Events", "OnOther", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Plain("Events", "OnUse", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

bool COsaFixtureTarget::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = COsaFixtureTarget;
    DeclareFunction(type, "Activate", &C::Activate);
    DeclareFunction(type, "Deactivate", &C::Deactivate);
    DeclareFunction(type, "Solve", &C::Solve);
    return true;
}

void COsaFixtureTarget::Activate(const SEventCallInfo& info) { calls.push_back("Activate from " + SenderName(info)); }
void COsaFixtureTarget::Deactivate(const SEventCallInfo& info) {
    calls.push_back("Deactivate from " + SenderName(info));
}
void COsaFixtureTarget::Solve(const SEventCallInfo& info) { calls.push_back("Solve from " + SenderName(info)); }

bool COsaFixtureGameTarget::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = COsaFixtureGameTarget;
    DeclareFunction(type, "Activate", &C::ReflectedActivate);
    DeclareFunction(type, "Deactivate", &C::ReflectedDeactivate);
    return true;
}

bool COsaFixtureArgumentTarget::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = COsaFixtureArgumentTarget;
    DeclareFunction(type, "Activate", &C::Activate);
    DeclareFunction(type, "Deactivate", &C::Deactivate);
    DeclareFunction(type, "Solve", &C::Solve);
    return true;
}

}  // namespace objectstatetest
