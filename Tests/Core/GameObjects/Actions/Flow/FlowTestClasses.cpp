#include "Tests/Core/GameObjects/Actions/Flow/FlowTestClasses.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace flowtest {

using namespace zk;

ZK_RTTI_IMPLEMENT(CFaOwner, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(CFaCondition, CCondition, kClassCondition)
ZK_RTTI_IMPLEMENT(CFaProbe, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CFaCountingAction, CActionLogic, 0)

int CFaCountingAction::s_Simulated = 0;

bool CFaOwner::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CFaOwner> fields(type);
    fields.Plain("Events", "OnGo", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

bool CFaCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CFaCondition> fields(type);
    fields.Field("Answer", &CFaCondition::m_Answer, kFieldAlwaysSaved);
    return true;
}

bool CFaProbe::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Ping", &CFaProbe::Ping);
    DeclareFunction(type, "Bare", &CFaProbe::Bare);
    DeclareFunction(type, "Take", &CFaProbe::Take);
    DeclareFunction(type, "ReceiveCustomValue", &CFaProbe::ReceiveCustomValue);
    DeclareFunction(type, "Pong", &CFaProbe::Pong);
    return true;
}

namespace {
std::string SenderName(const SEventCallInfo& info) {
    CHierarchyObject* sender = CHierarchyObject::From(info.sender.get());
    return sender ? sender->GetName() : "nobody";
}
}  // namespace

void CFaProbe::Ping(const SEventCallInfo& info) { calls.push_back("Ping from " + SenderName(info)); }
void CFaProbe::Bare() { calls.push_back("Bare"); }
void CFaProbe::Take(int value) { calls.push_back("Take " + std::to_string(value)); }
void CFaProbe::ReceiveCustomValue(const SEventCallInfo& info, const std::string& value) {
    calls.push_back("ReceiveCustomValue " + value + " from " + SenderName(info));
}
void CFaProbe::Pong(const SEventCallInfo& info, int value) {
    calls.push_back("Pong " + std::to_string(value) + " from " + SenderName(info));
}

}  // namespace flowtest
