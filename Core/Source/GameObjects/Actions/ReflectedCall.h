#pragma once
// Calling an object's reflected method by name from an action, with the
// action as the calling object: "Activate", "Deactivate" and "Solve" are
// reached so on objects that declare them.

#include <memory>
#include <string>

namespace zk {

class CRttiClass;

// Calls the method when the object declares one of that name taking no
// arguments; answers whether it was called. A method that takes arguments
// is never called, since the call would read arguments that are not there.
bool CallReflectedWithSender(const std::shared_ptr<CRttiClass>& object, const std::string& name,
                             const std::shared_ptr<CRttiClass>& sender);
// Whether that call would be made.
bool HasReflectedNoArgumentMethod(const std::shared_ptr<CRttiClass>& object, const std::string& name);

}  // namespace zk
