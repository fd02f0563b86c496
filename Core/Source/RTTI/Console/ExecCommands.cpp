// Classes: exec, CRTTISystemExec

#include "Core/Source/RTTI/Console/ExecCommands.h"

#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

const char kExecCommandsSource[] = "Core/Source/RTTI/Console/ExecCommands";

// The current object is kept by identity: it may be unloaded and loaded
// again between two console lines.
MORL_GUID& CurrentObjectId() {
    static MORL_GUID id;
    return id;
}

ConsoleCommandTable& InstalledTable() {
    static ConsoleCommandTable table = nullptr;
    return table;
}

std::shared_ptr<CRttiClass>& LastCreated() {
    static std::shared_ptr<CRttiClass> object;
    return object;
}

}  // namespace

ZK_RTTI_IMPLEMENT(exec, CRttiClass, kClassNotCreatable | kClassAbstract)
ZK_RTTI_IMPLEMENT(CRTTISystemExec, CRttiClass, kClassNotCreatable | kClassAbstract)

void exec::create(const char* className) {
    const char* function = "zk::exec::create";
    const std::string name = className ? className : "";
    const ClassTypeInfoPtr type = CRTTISystem::FindType(name, true);
    if (!type) {
        LogError(kExecCommandsSource, __LINE__, function, 0, "create: There is no class named '%s'", name.c_str());
        return;
    }
    if (type->HasClassFlags(kClassAbstract)) {
        LogError(kExecCommandsSource, __LINE__, function, 0, "create: Class '%s' is abstract !", name.c_str());
        return;
    }
    if (type->HasClassFlags(kClassNotCreatable)) {
        LogError(kExecCommandsSource, __LINE__, function, 0, "create: Class '%s' can't be created by command !",
                 name.c_str());
        return;
    }
    std::shared_ptr<CRttiClass> object;
    type->CreateInstance(object, NewGuid(), type->GetName());
    if (!object) return;
    if (std::shared_ptr<CRttiClass> current = GetCurrentObject()) current->AddChild(object);
    LastCreated() = object;
}

std::shared_ptr<CRttiClass> exec::GetLastCreated() { return LastCreated(); }

std::shared_ptr<CRttiClass> exec::GetCurrentObject() {
    const MORL_GUID& id = CurrentObjectId();
    if (id.IsNull()) return std::shared_ptr<CRttiClass>();
    IMorl* root = RequireEngineRoot();
    return root ? root->FindObjectById(id) : std::shared_ptr<CRttiClass>();
}

void exec::SetCurrentObject(const std::shared_ptr<CRttiClass>& object) {
    CurrentObjectId() = object ? *object->GetGuid() : MORL_GUID();
}

void CRTTISystemExec::logcreated() { CRTTISystem::LogCreatedInfo(); }
void CRTTISystemExec::loginstances() { CRTTISystem::LogInstancesInfo(); }

void SetExecCommandTable(ConsoleCommandTable table) { InstalledTable() = table; }

bool exec::DeclareFields(const ClassTypeInfoPtr& type) {
    if (ConsoleCommandTable table = InstalledTable()) return table(type);
    SetFunctionDescription(
        DeclareFunction(type, "create", static_cast<void (*)(const char*)>(&exec::create), kFunctionTextCallable),
        "creates an object of the given class");
    return true;
}

bool CRTTISystemExec::DeclareFields(const ClassTypeInfoPtr& type) {
    type->SetShortName("rtti");
    // "help rtti" shows the two commands without help texts.
    DeclareFunction(type, "logcreated", &CRTTISystemExec::logcreated, kFunctionTextCallable);
    DeclareFunction(type, "loginstances", &CRTTISystemExec::loginstances, kFunctionTextCallable);
    return true;
}

}  // namespace zk
