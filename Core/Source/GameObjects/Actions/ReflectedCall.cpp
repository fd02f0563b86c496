#include "Core/Source/GameObjects/Actions/ReflectedCall.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/RttiClass.h"

namespace zk {

namespace {
std::shared_ptr<CFunctionDef> FindNoArgumentMethod(const std::shared_ptr<CRttiClass>& object, const std::string& name) {
    if (!object) return nullptr;
    std::shared_ptr<CFunctionDef> method = object->FindFunction(name);
    if (!method || method->GetArgumentCount() != 0 || !method->IsCallableOn(object.get())) return nullptr;
    return method;
}
}  // namespace

bool HasReflectedNoArgumentMethod(const std::shared_ptr<CRttiClass>& object, const std::string& name) {
    return FindNoArgumentMethod(object, name) != nullptr;
}

bool CallReflectedWithSender(const std::shared_ptr<CRttiClass>& object, const std::string& name,
                             const std::shared_ptr<CRttiClass>& sender) {
    std::shared_ptr<CFunctionDef> method = FindNoArgumentMethod(object, name);
    if (!method) return false;
    SEventCallInfo info{sender};
    void* table[1] = {&info};
    method->Invoke(1, table, object.get());
    return true;
}

}  // namespace zk
