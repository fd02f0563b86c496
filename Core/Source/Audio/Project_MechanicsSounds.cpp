#include "Core/Source/Audio/Project_MechanicsSounds.h"

#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

// The list every object plays through; weak, so it ends with its project.
std::weak_ptr<CProject_MechanicsSounds> s_Instance;
CFieldRef s_ListField;

std::shared_ptr<CDropDownList> EntryClasses() { return CreateClassDropDownList("CMechanicsSound"); }

}  // namespace

ZK_RTTI_IMPLEMENT(CProject_MechanicsSounds, CHierarchyObject, kClassProject)

bool CProject_MechanicsSounds::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CProject_MechanicsSounds> fields(type);
    fields.Plain(kListName, kListName, kFieldDropDown).DropDown(&EntryClasses);
    s_ListField.Assign(type->FindField(std::string(kListName) + "." + kListName));
    return true;
}

std::shared_ptr<CProject_MechanicsSounds> CProject_MechanicsSounds::GetInstance() { return s_Instance.lock(); }

void CProject_MechanicsSounds::Initialize(CHierarchy* hierarchy) {
    CHierarchyObject::Initialize(hierarchy);
    if (GetInstance()) {
        LogError(__FILE__, __LINE__, "zk::CProject_MechanicsSounds::Initialize", 0,
                 "Second instance of singleton MechanicsSounds");
        return;
    }
    s_Instance = rtti_pointer_cast<CProject_MechanicsSounds>(GetSelf());
}

std::shared_ptr<CMechanicsSound> CProject_MechanicsSounds::FindSound(const std::string& name) {
    std::shared_ptr<IHierarchyObjectCollection> entries = CollectFieldObjects(GetObjectSelf(), s_ListField.Get());
    for (int i = 0; i < entries->GetCount(); ++i) {
        CHierarchyObject* entry = CHierarchyObject::From(entries->GetObject(i));
        if (!entry || entry->GetName() != name) continue;
        if (std::shared_ptr<CMechanicsSound> sound = rtti_pointer_cast<CMechanicsSound>(entry->GetSelf())) return sound;
    }
    return nullptr;
}

bool CProject_MechanicsSounds::_PlayGameSound(const std::string& name) {
    std::shared_ptr<CMechanicsSound> sound = FindSound(name);
    if (!sound) return false;
    sound->Play();
    LogMessage(__FILE__, __LINE__, "zk::CProject_MechanicsSounds::_PlayGameSound", 0, "Playing mechanics sound %s",
               name.c_str());
    return true;
}

void CProject_MechanicsSounds::RegisterSound(const std::string& name) {
    // A game run never changes the list: only the tools' hierarchies do.
    if (!m_Hierarchy || !m_Hierarchy->IsToolHierarchy()) return;
    if (!FindProperty(kListName, kListName)) return;
    HierarchyObjectPtr group = FindChild(kListName);
    if (!group) group = m_Hierarchy->CreateObject("CGroup", kListName, GetObjectSelf());
    CHierarchyObject* container = CHierarchyObject::From(group);
    if (!container) return;
    container->SetTemplateFlag(true);
    if (!container->FindChild(name)) m_Hierarchy->CreateObject("CMechanicsSound", name, group);
}

bool PlayMechanicsSound(const std::string& name) {
    std::shared_ptr<CProject_MechanicsSounds> list = CProject_MechanicsSounds::GetInstance();
    return list && list->_PlayGameSound(name);
}

void RegisterMechanicsSound(const std::string& name) {
    if (std::shared_ptr<CProject_MechanicsSounds> list = CProject_MechanicsSounds::GetInstance())
        list->RegisterSound(name);
}

}  // namespace zk
