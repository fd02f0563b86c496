// Objects made from the project's templates: the template is found by name
// in the template hierarchy of a game-content kind and cloned.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

HierarchyObjectPtr CHierarchy::CreateFromTemplate(const std::string& name, const std::string& templateName,
                                                  const HierarchyObjectPtr& parent, int kind) {
    const char* function = "zk::CHierarchy::CreateFromTemplate";
    if (!parent) {
        LogError(__FILE__, __LINE__, function, 0, "No parent in CreateFromTemplate!");
        return nullptr;
    }
    CHierarchyObject* projectObject = CHierarchyObject::From(GetProject());
    std::shared_ptr<CHierarchyRoot> project =
        projectObject ? rtti_pointer_cast<CHierarchyRoot>(projectObject->GetSelf()) : nullptr;
    if (!project) {
        LogError(__FILE__, __LINE__, function, 0, "No Project in CreateFromTemplate!");
        return nullptr;
    }
    if (kind == CHierarchyRoot::kCurrentContentKind) kind = project->GetGameContentKind();
    HierarchyObjectPtr found = project->FindTemplate(templateName, kind);
    if (!found) {
        LogError(__FILE__, __LINE__, function, 0, "Unable to find template %s!", templateName.c_str());
        return nullptr;
    }
    HierarchyObjectPtr copy = CloneObject(found, parent);
    if (CHierarchyObject* made = CHierarchyObject::From(copy))
        made->Rename(name);
    else
        LogError(__FILE__, __LINE__, function, 0, "Failed to clone template %s!", templateName.c_str());
    return copy;
}

HierarchyObjectPtr CHierarchy::CreateFromTemplate(const std::string& name, const std::string& templateName,
                                                  const HierarchyObjectPtr& parent) {
    return CreateFromTemplate(name, templateName, parent, CHierarchyRoot::kCurrentContentKind);
}

}  // namespace zk
