// CItemLogicSettings: the class definition, the live settings object of the
// project and the note whether inventory worlds are defined.
#include "Core/Source/GameObjects/Inventory/ItemLogicSettings.h"

#include "Core/Source/GameObjects/Inventory/InventoryNames.h"
#include "Core/Source/GameObjects/Inventory/InventoryWorldDefinition.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemLogicSettings, CHierarchyObject, kClassProject)

CFieldRef CItemLogicSettings::s_WorldsField;

namespace {

std::shared_ptr<CDropDownList> WorldDefinitionDropDownProvider() {
    return ClassDropDownOf<CInventoryWorldDefinition>();
}

}  // namespace

bool CItemLogicSettings::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemLogicSettings;
    FieldTable<C> fields(type);
    fields.Field("Drop Item On Wrong Move", &C::m_DropItemOnWrongMove);
    FieldDeclaration worlds = fields.Plain("", inv_names::kInventoryWorldsDefinitions.c_str(), kFieldDropDown);
    worlds.DropDown(&WorldDefinitionDropDownProvider)
        .Description(
            "List of world definitions for items. IMPORANT: Don't name world definitions as \"Default\" - "
            "this name is reserved for default world already and doesn't need to be defined!");
    if (CClassField* field = worlds.Get()) s_WorldsField.Assign(field->GetSelf());
    return true;
}

CItemLogicSettings::CItemLogicSettings() noexcept = default;

std::shared_ptr<CItemLogicSettings> CItemLogicSettings::GetInstance() {
    return FindProjectInstance<CItemLogicSettings>();
}

bool CItemLogicSettings::GetDropItemOnWrongMove() {
    std::shared_ptr<CItemLogicSettings> settings = GetInstance();
    return settings && settings->m_DropItemOnWrongMove;
}

void CItemLogicSettings::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    // The settings made last take over, as a project reloaded over the old
    // one expects.
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw()))
        registry->Register(rtti_pointer_cast<CItemLogicSettings>(GetSelf()));
}

void CItemLogicSettings::OnLoad() {
    CHierarchyObject::OnLoad();
    std::shared_ptr<IHierarchyObjectCollection> worlds = CollectFieldObjects(GetSelf(), s_WorldsField.Get());
    m_HasWorlds = worlds && worlds->GetCount() > 0;
}

void CItemLogicSettings::Uninitialize() {
    // Taken first: the chain's step lets go of the hierarchy.
    std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw());
    CHierarchyObject::Uninitialize();
    if (registry) registry->Unregister<CItemLogicSettings>(this);
}

}  // namespace zk
