// Console commands that walk the scene tree like a file system and create
// and delete objects in it.

#include "Core/Source/CmdExec.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/EngineRoot.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <algorithm>

namespace zk {
namespace {

const char kNavigationSource[] = "Core/Source/CmdExecNavigation";
// A listing never goes deeper than this below its start.
constexpr int kDeepestListing = 20;

std::shared_ptr<CHierarchyObject> FindByIdentity(const std::string& text) {
    const MORL_GUID id = CharsToGuid(text.c_str());
    if (id.IsNull()) return nullptr;
    IMorl* root = GetConsoleCore();
    return root ? std::dynamic_pointer_cast<CHierarchyObject>(root->FindObjectById(id)) : nullptr;
}

std::shared_ptr<CHierarchyObject> AsObject(const HierarchyObjectPtr& object) {
    return std::dynamic_pointer_cast<CHierarchyObject>(object);
}

void Enter(const char* command, const std::shared_ptr<CHierarchyObject>& target) {
    exec::SetCurrentObject(target);
    LogMessage(kNavigationSource, __LINE__, "zk::exec::cd", 0, "%s: Entered '%s'", command, target->GetName().c_str());
}

void Erase(const std::shared_ptr<CHierarchyObject>& target) {
    LogMessage(kNavigationSource, __LINE__, "zk::exec::rm", 0, "rm: Erasing '%s'", target->GetName().c_str());
    if (std::shared_ptr<CHierarchy> hierarchy = HierarchyOf(*target)) hierarchy->DestroyObject(target->GetObjectSelf());
}

// A position under the console project's current map.
void EnterWidgetAt(const vec2& position) {
    std::shared_ptr<CProject> project = GetConsoleProject();
    if (!project) return;
    std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(project->GetCurrentHierarchy());
    if (!map) return;
    if (std::shared_ptr<CHierarchyObject> widget = AsObject(map->GetWidgetAt(position, false))) {
        Enter("cdm", widget);
        return;
    }
    LogMessage(kNavigationSource, __LINE__, "zk::exec::cdm", 0, "cdm: There is no active widget under %g:%g",
               position.x, position.y);
}

}  // namespace

std::shared_ptr<CHierarchyObject> exec::GetObject(const char* command, const std::string& text) {
    if (std::shared_ptr<CHierarchyObject> found = FindByIdentity(text)) return found;
    std::shared_ptr<CHierarchyObject> base = GetCurrentHierarchyObject();
    if (!base) base = GetConsoleDefaultObject();
    if (!base) return nullptr;
    if (std::shared_ptr<CHierarchyObject> child = AsObject(base->FindChild(text))) return child;
    LogMessage(kNavigationSource, __LINE__, "zk::exec::GetObject", 0, "%s: There is no child named '%s' in '%s'",
               command, text.c_str(), base->GetName().c_str());
    return nullptr;
}

std::shared_ptr<CHierarchyObject> exec::GetObject(const char* command, int index) {
    std::shared_ptr<CHierarchyObject> base = GetCurrentHierarchyObject();
    if (!base) base = GetConsoleDefaultObject();
    if (!base) {
        LogMessage(kNavigationSource, __LINE__, "zk::exec::GetObject", 0, "%s: There is no current object", command);
        return nullptr;
    }
    const int count = static_cast<int>(base->GetChildCount());
    if (count == 0) {
        LogMessage(kNavigationSource, __LINE__, "zk::exec::GetObject", 0, "%s: There are no children in object '%s'",
                   command, base->GetPath().c_str());
        return nullptr;
    }
    if (index >= 1 && index <= count) return AsObject(base->GetChild(static_cast<uint32_t>(index - 1)));
    LogMessage(kNavigationSource, __LINE__, "zk::exec::GetObject", 0, "%s: Index %d is out of bounds (1-%d)", command,
               index, count);
    return nullptr;
}

void exec::cd(const char* nameText) {
    const std::string name = nameText ? nameText : "";
    if (name == "...") {
        SetCurrentObject(nullptr);
        LogMessage(kNavigationSource, __LINE__, "zk::exec::cd", 0, "cd: Returned to root");
        return;
    }
    if (name == "..") {
        std::shared_ptr<CHierarchyObject> current = GetCurrentHierarchyObject();
        std::shared_ptr<CHierarchyObject> parent = current ? AsObject(current->GetParent()) : nullptr;
        SetCurrentObject(parent);
        LogMessage(kNavigationSource, __LINE__, "zk::exec::cd", 0, "cd: Returned to '%s'",
                   parent ? parent->GetName().c_str() : "root");
        return;
    }
    std::shared_ptr<CHierarchyObject> byIdentity = FindByIdentity(name);
    std::shared_ptr<CHierarchyObject> base = GetCurrentHierarchyObject();
    if (!base && !byIdentity) {
        base = GetConsoleDefaultObject();
        if (!base) return;
    }
    std::shared_ptr<CHierarchyObject> target = byIdentity ? byIdentity : AsObject(base->FindChild(name));
    if (target) {
        Enter("cd", target);
        return;
    }
    LogMessage(kNavigationSource, __LINE__, "zk::exec::cd", 0, "cd: There is no child named '%s' in '%s'", name.c_str(),
               base->GetName().c_str());
}

void exec::cdi(int index) {
    if (std::shared_ptr<CHierarchyObject> target = GetObject("cdi", index)) Enter("cdi", target);
}

void exec::cdm(vec2 position) { EnterWidgetAt(position); }

void exec::cdm() {
    IMorl* root = GetConsoleCore();
    std::shared_ptr<IInput> input = root ? root->GetInput() : nullptr;
    if (input) EnterWidgetAt(input->GetPointerPosition());
}

void exec::ls() { ls(1); }

void exec::ls(int levels) {
    std::shared_ptr<CHierarchyObject> object = GetCurrentHierarchyObject();
    if (!object) object = GetConsoleDefaultObject();
    DoLS(object, 0, levels - 1);
}

void exec::DoLS(const std::shared_ptr<CHierarchyObject>& object, int level, int deepest) {
    deepest = std::min(deepest, kDeepestListing);
    const int indentation = std::max(level, 0);
    if (!object) {
        if (level <= 0)
            LogWarning(kNavigationSource, __LINE__, "zk::exec::DoLS", 0, "There is no object to list from !");
        return;
    }
    if (level < 1) {
        std::shared_ptr<CHierarchy> hierarchy = HierarchyOf(*object);
        LogMessage(kNavigationSource, __LINE__, "zk::exec::DoLS", 0,
                   "List for '%s' from hierarchy '%s':", object->GetPath().c_str(),
                   hierarchy ? hierarchy->GetName().c_str() : "");
    }
    const int count = static_cast<int>(object->GetChildCount());
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<CHierarchyObject> child = AsObject(object->GetChild(static_cast<uint32_t>(i)));
        if (!child) continue;
        LogMessage(kNavigationSource, __LINE__, "zk::exec::DoLS", 0, "%*c[%02d/%02d] = '%s'", indentation * 4 + 4, ' ',
                   i + 1, count, child->GetName().c_str());
        if (indentation < deepest) DoLS(child, indentation + 1, deepest);
    }
}

void exec::create(const char* classText, const char* nameText) {
    const char* function = "zk::exec::create";
    const std::string className = classText ? classText : "";
    const ClassTypeInfoPtr type = CRTTISystem::FindType(className, true);
    if (!type) {
        LogError(kNavigationSource, __LINE__, function, 0, "create: There is no class named '%s'", className.c_str());
        return;
    }
    std::shared_ptr<CHierarchyObject> parent = GetCurrentHierarchyObject();
    if (!parent) parent = GetConsoleDefaultObject();
    if (!parent) {
        LogError(kNavigationSource, __LINE__, function, 0,
                 "create: Can't create instance of class '%s' - There is no root object !", className.c_str());
        return;
    }
    if (type->HasClassFlags(kClassAbstract)) {
        LogError(kNavigationSource, __LINE__, function, 0, "create: Class '%s' is abstract !", className.c_str());
        return;
    }
    if (type->HasClassFlags(kClassNotCreatable)) {
        LogError(kNavigationSource, __LINE__, function, 0, "create: Class '%s' can't be created by command !",
                 className.c_str());
        return;
    }
    std::shared_ptr<CHierarchy> hierarchy = HierarchyOf(*parent);
    std::shared_ptr<CHierarchyObject> created =
        hierarchy ? AsObject(hierarchy->CreateObject(type, nameText ? nameText : "", parent->GetObjectSelf()))
                  : nullptr;
    if (!created) {
        LogError(kNavigationSource, __LINE__, function, 0, "create: Create instance of class'%s' failed !",
                 className.c_str());
        return;
    }
    LogMessage(kNavigationSource, __LINE__, function, 0,
               "create: Instance of class '%s' with name '%s' has been created", created->GetClassName().c_str(),
               created->GetName().c_str());
}

void exec::rm() {
    std::shared_ptr<CHierarchyObject> current = GetCurrentHierarchyObject();
    if (!current) {
        LogMessage(kNavigationSource, __LINE__, "zk::exec::rm", 0, "rm: There is no current object");
        return;
    }
    Erase(current);
}

void exec::rm(const char* name) {
    if (std::shared_ptr<CHierarchyObject> target = GetObject("rm", name ? name : "")) Erase(target);
}

void exec::rmi(int index) {
    if (std::shared_ptr<CHierarchyObject> target = GetObject("rmi", index)) Erase(target);
}

}  // namespace zk
