#include "Tests/Core/GameObjects/HintSystem/HookJournal.h"

#include "Include/RTTI/ClassRegistration.h"

namespace projecttest {

namespace {

std::string NameOf(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? held->GetName() : "-";
}

}  // namespace

ZK_RTTI_IMPLEMENT_NO_FIELDS(CHookJournal, zk::CHintLogicObjectHook, 0)

bool CHookJournal::ExecuteHint() {
    calls.push_back("hint");
    return true;
}

bool CHookJournal::ExecuteHintWith(const zk::HierarchyObjectPtr& object) {
    calls.push_back("with " + NameOf(object));
    return true;
}

bool CHookJournal::ExecuteHintOn(const zk::HierarchyObjectPtr& object) {
    calls.push_back("on " + NameOf(object));
    return true;
}

}  // namespace projecttest
