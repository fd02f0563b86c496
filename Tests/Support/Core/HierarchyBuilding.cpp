#include "Tests/Support/Core/HierarchyBuilding.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"

#include <cstdint>

namespace ZarnelTest {

std::shared_ptr<zk::CHierarchy> MakeHierarchy(const std::string& name, bool editorMode) {
    std::shared_ptr<zk::CHierarchy> hierarchy = zk::CMorl::Instance()->CreateHierarchy(editorMode, false);
    hierarchy->SetName(name);
    return hierarchy;
}

std::vector<std::string> ChildNames(const zk::HierarchyObjectPtr& object) {
    std::vector<std::string> names;
    for (uint32_t i = 0; i < object->GetChildCount(); ++i) names.push_back(object->GetChild(i)->GetName());
    return names;
}

zk::HierarchyObjectPtr FindDescendant(const zk::HierarchyObjectPtr& parent, const std::string& name) {
    if (!parent) return nullptr;
    if (zk::HierarchyObjectPtr child = parent->FindChild(name)) return child;
    for (uint32_t i = 0; i < parent->GetChildCount(); ++i)
        if (zk::HierarchyObjectPtr found = FindDescendant(parent->GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace ZarnelTest
