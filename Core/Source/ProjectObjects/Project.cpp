#include "Core/Source/ProjectObjects/Project.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CProject, CHierarchyObject, kClassAbstract)

bool CProject::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareTrigger<void (*)()>(type, "OnOpenDialog");
    DeclareTrigger<void (*)()>(type, "OnHideDialog");
    return true;
}

void CProject::OnShowDialog(bool firstDialog) {
    if (firstDialog) FireTrigger("OnOpenDialog");
}

void CProject::OnHideDialog(bool stackEmpty) {
    if (stackEmpty) FireTrigger("OnHideDialog");
}

HierarchyObjectPtr CProject::FindTemplate(const std::string& templateName, int kind) {
    auto it = m_Templates.find(kind);
    std::shared_ptr<CHierarchy> templates = it == m_Templates.end() ? nullptr : it->second.lock();
    return templates ? templates->FindObjectByPath(templateName) : HierarchyObjectPtr();
}

void CProject::SetTemplateHierarchy(int kind, const std::shared_ptr<CHierarchy>& hierarchy) {
    m_Templates[kind] = hierarchy;
}

void CProject::PassObject(const HierarchyObjectPtr& object) {
    if (object) m_Passed.push_back(object);
}

void CProject::DestroyPassedObjects() {
    // Destruction may hand over further objects: take the list first.
    std::vector<std::weak_ptr<IHierarchyObject>> passed;
    passed.swap(m_Passed);
    for (const auto& entry : passed) {
        HierarchyObjectPtr object = entry.lock();
        CHierarchyObject* held = CHierarchyObject::From(object);
        if (!held) continue;
        if (std::shared_ptr<CHierarchy> hierarchy = held->GetOwnerHierarchy()) hierarchy->DestroyObject(object);
    }
}

void CProject::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    DestroyPassedObjects();
}

std::shared_ptr<CProject> FindOwningProject(const CHierarchyObject& object) {
    std::shared_ptr<CHierarchy> hierarchy = object.GetOwnerHierarchy();
    CHierarchyObject* project = hierarchy ? CHierarchyObject::From(hierarchy->GetProject()) : nullptr;
    return project ? rtti_pointer_cast<CProject>(project->GetSelf()) : std::shared_ptr<CProject>();
}

void HandToProjectForDestruction(CHierarchyObject& object) {
    HierarchyObjectPtr self = object.GetObjectSelf();
    if (!self) return;
    if (std::shared_ptr<CHierarchy> hierarchy = object.GetOwnerHierarchy()) hierarchy->PassToProject(self);
}

}  // namespace zk
