#pragma once
// Console command classes of the reflection layer: "exec", the general
// command class that bare console lines reach, and the registry's command
// class (console name "rtti"). Their commands are static functions
// registered for text calls.

#include "Core/Source/RTTI/Guid.h"
#include "Include/RTTI/ClassRegistration.h"

#include <memory>
#include <string>

namespace zk {

class exec : public CRttiClass {
    ZK_RTTI_CLASS(exec)

public:
    // Creates an object of the named class (former and console names
    // accepted). Abstract classes and classes not to be created by command
    // are refused. The new object joins the current object when there is
    // one and is kept as the last created object.
    static void create(const char* className);
    static std::shared_ptr<CRttiClass> GetLastCreated();

    // The console's current object (looked up by identity through the
    // engine root), or null.
    static std::shared_ptr<CRttiClass> GetCurrentObject();
    static void SetCurrentObject(const std::shared_ptr<CRttiClass>& object);
};

class CRTTISystemExec : public CRttiClass {
    ZK_RTTI_CLASS(CRTTISystemExec)

public:
    static void logcreated();
    static void loginstances();
};

}  // namespace zk
