#include "Core/Source/GameObjects/Actions/ReflectedMethodCall.h"

#include "Core/Source/RTTI/FunctionType.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Include/RTTI/FunctionTypes.h"

namespace zk {
namespace {

template <class Accept>
FunctionDefPtr FindOverload(const CRttiClass& object, const std::string& name, Accept accept) {
    for (FunctionDefPtr candidate = object.FindFunction(name); candidate; candidate = candidate->GetNextOverload()) {
        if (!candidate->IsInitialized()) continue;
        if (!candidate->IsStatic() && !candidate->IsCallableOn(&object)) continue;
        if (accept(*candidate)) return candidate;
    }
    return FunctionDefPtr();
}

}  // namespace

FunctionDefPtr FindMethodWithoutArguments(const CRttiClass& object, const std::string& name) {
    return FindOverload(object, name, [](const CFunctionDef& method) { return method.GetArgumentCount() == 0; });
}

void CallMethodWithoutArguments(CFunctionDef& method, CRttiClass& target, const std::shared_ptr<CRttiClass>& sender) {
    SEventCallInfo info{sender};
    void* table[1] = {&info};
    method.Invoke(1, table, &target);
}

bool CallReflectedWithSender(const std::shared_ptr<CRttiClass>& object, const std::string& name,
                             const std::shared_ptr<CRttiClass>& sender) {
    FunctionDefPtr method = object ? FindMethodWithoutArguments(*object, name) : FunctionDefPtr();
    if (!method) return false;
    CallMethodWithoutArguments(*method, *object, sender);
    return true;
}

bool HasReflectedNoArgumentMethod(const std::shared_ptr<CRttiClass>& object, const std::string& name) {
    return object && FindMethodWithoutArguments(*object, name);
}

}  // namespace zk
