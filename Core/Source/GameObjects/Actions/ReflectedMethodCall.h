#pragma once
// Calling reflected methods of other objects by name, as actions do. Only a
// method whose declared arguments the caller can supply is chosen: one that
// takes nothing (a leading call record does not count). The call record
// names the sender.

#include "Core/Source/FunctionInfo/FunctionDef.h"

#include <memory>
#include <string>

namespace zk {

class CRttiClass;

// The overload of the named method that object can be called with and that
// declares no arguments; empty when there is none.
FunctionDefPtr FindMethodWithoutArguments(const CRttiClass& object, const std::string& name);

void CallMethodWithoutArguments(CFunctionDef& method, CRttiClass& target, const std::shared_ptr<CRttiClass>& sender);

// "Activate", "Deactivate" and "Solve" as actions reach them: the method of
// that name without arguments, called with the sender; answers whether the
// object has one (a method that takes arguments is never called, since the
// call would read arguments that are not there).
bool CallReflectedWithSender(const std::shared_ptr<CRttiClass>& object, const std::string& name,
                             const std::shared_ptr<CRttiClass>& sender);
// Whether that call would be made.
bool HasReflectedNoArgumentMethod(const std::shared_ptr<CRttiClass>& object, const std::string& name);

}  // namespace zk
