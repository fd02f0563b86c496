#include "Tests/Support/Core/HierarchyBuilding.h"

#include "Core/Source/FunctionInfo/Function.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Trigger.h"

#include <cstdint>

namespace ZarnelTest {

namespace {

std::string MapPath(const std::string& folder, const std::string& name) { return folder + "/" + name + ".morlmap"; }

std::string TwinPath(const std::string& folder, const std::string& name) {
    return folder + "/" + name + "Twin.morlbin";
}

}  // namespace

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

int CountConnections(const std::shared_ptr<zk::CHierarchyObject>& object, const std::string& trigger,
                     const std::shared_ptr<zk::CHierarchyObject>& target, const std::string& method) {
    std::shared_ptr<zk::CTrigger> found = object ? object->FindTrigger(trigger) : nullptr;
    if (!found || !target) return 0;
    int count = 0;
    for (uint32_t i = 0; i < found->GetConnectionCount(); ++i) {
        zk::FunctionBase* connection = found->GetConnection(i);
        count +=
            connection && connection->GetTargetGuid() == *target->GetGuid() && connection->GetFunctionName() == method;
    }
    return count;
}

zk::HierarchyObjectPtr FindDescendant(const zk::HierarchyObjectPtr& parent, const std::string& name) {
    if (!parent) return nullptr;
    if (zk::HierarchyObjectPtr child = parent->FindChild(name)) return child;
    for (uint32_t i = 0; i < parent->GetChildCount(); ++i)
        if (zk::HierarchyObjectPtr found = FindDescendant(parent->GetChild(i), name)) return found;
    return nullptr;
}

const char* FormName(EStoredForm form) { return form == EStoredForm::kMapFile ? "map file" : "binary twin"; }

bool SaveBuiltScene(const std::string& folder, const std::string& name, const SceneBuilder& build, bool withTwin,
                    const std::string& sceneClass) {
    std::shared_ptr<zk::CHierarchy> original = MakeHierarchy(name);
    zk::HierarchyObjectPtr scene = original->CreateObject(sceneClass, "Scene", original->GetRoot());
    build(*original, scene);
    const bool saved =
        original->Save(MapPath(folder, name), "") && (!withTwin || original->SaveToStream(TwinPath(folder, name)));
    original->Finalize();
    return saved;
}

bool LoadBuiltScene(zk::CHierarchy& hierarchy, const std::string& folder, const std::string& name, EStoredForm form) {
    return form == EStoredForm::kMapFile ? hierarchy.Load(MapPath(folder, name), true)
                                         : hierarchy.LoadFromStream(TwinPath(folder, name), true);
}

}  // namespace ZarnelTest
