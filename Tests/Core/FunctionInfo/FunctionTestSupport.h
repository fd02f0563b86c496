#pragma once
// Live objects for the function and trigger tests: created by class, placed
// in a hierarchy and registered with the engine root under their identity,
// and unloaded again (unregistered and destroyed) as a hierarchy would.

#include "Core/Source/Morl.h"
#include "Tests/Core/FunctionInfo/FunctionClasses.h"

#include <memory>
#include <string>

namespace reftest {

template <class T>
std::shared_ptr<T> MakeLive(const std::string& name, const MORL_GUID& id = NewGuid(), uint8_t tag = 0) {
    std::shared_ptr<CRttiClass> object;
    T::GetStaticTypeInfo()->CreateInstance(object, id, name);
    auto typed = std::static_pointer_cast<T>(object);
    if (!typed) return typed;
    typed->JoinHierarchy(std::make_shared<CTestHierarchy>(tag));
    RegisterObject(object);
    return typed;
}

template <class T>
void Unload(std::shared_ptr<T>& object) {
    if (!object) return;
    UnregisterObject(object);
    object.reset();
}

}  // namespace reftest
