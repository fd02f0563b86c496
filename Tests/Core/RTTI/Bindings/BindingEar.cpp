// The listener of the binding tests and its journal.

#include "Tests/Core/RTTI/Bindings/BindingEar.h"

#include "Core/Source/Objects/AnimationTemplate.h"
#include "Core/Source/Objects/Transition.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <cstdio>

namespace bindtest {

using namespace zk;

ZK_RTTI_IMPLEMENT(CBindingEar, CHierarchyObject, 0)

namespace {
bool BindingRefuseBase(const ClassTypeInfoPtr&) { return false; }
}  // namespace

ZK_RTTI_IMPLEMENT_EX(CBindingUnregisteredTimer, "CBindingUnregisteredTimer", &BindingRefuseBase, &DeclareNoFields, 0)

bool CBindingEar::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "HeardProgress", &CBindingEar::HeardProgress);
    DeclareFunction(type, "HeardTemplateEnd", &CBindingEar::HeardTemplateEnd);
    DeclareFunction(type, "HeardTransitionEnd", &CBindingEar::HeardTransitionEnd);
    DeclareFunction(type, "ReceiveCustomValue", &CBindingEar::ReceiveCustomValue);
    DeclareFunction(type, "Noted", &CBindingEar::Noted);
    return true;
}

namespace {

std::string BindingSenderName(const SEventCallInfo& info) {
    const CHierarchyObject* sender = info.sender ? CHierarchyObject::From(info.sender->GetObjectSelf()) : nullptr;
    return sender ? sender->GetName() : std::string("-");
}

}  // namespace

void CBindingEar::HeardProgress(const SEventCallInfo& info, float progress) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g", progress);
    BindingJournal().push_back(GetName() + " progress " + text + " from " + BindingSenderName(info));
}

void CBindingEar::HeardTemplateEnd(std::shared_ptr<CAnimationTemplate> ended) {
    BindingJournal().push_back(GetName() + " end of " + (ended ? ended->GetName() : std::string("-")));
}

void CBindingEar::HeardTransitionEnd(std::shared_ptr<CTransition> ended) {
    BindingJournal().push_back(GetName() + " end of " + (ended ? ended->GetName() : std::string("-")));
}

void CBindingEar::ReceiveCustomValue(const SEventCallInfo& info, const std::string& value) {
    BindingJournal().push_back(GetName() + " value " + value + " from " + BindingSenderName(info));
}

void CBindingEar::Noted() { BindingJournal().push_back(GetName() + " noted"); }

std::vector<std::string>& BindingJournal() {
    static std::vector<std::string> journal;
    return journal;
}

}  // namespace bindtest
