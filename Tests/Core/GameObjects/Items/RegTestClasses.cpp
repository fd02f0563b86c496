#include "Tests/Core/GameObjects/Items/RegTestClasses.h"

#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

namespace regtest {

ZK_RTTI_IMPLEMENT(CRegLinkHolder, zk::CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CRegProbePreset, zk::CItemAppearancePreset, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CRegAbstractPreset, zk::CItemAppearancePreset, zk::kClassAbstract)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CRegLeafPreset, CRegAbstractPreset, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CRegSteadyOwner, zk::CItemV2Owner, 0)

bool CRegLinkHolder::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    using C = CRegLinkHolder;
    zk::FieldTable<C> fields(type);
    fields.Field("Links", "CIHOSInventory", &C::m_IHOSInventory);
    fields.Field("Links", "CIHOSItemDef", &C::m_IHOSItemDef);
    fields.Field("Links", "CItemInvSlotsLayout", &C::m_SlotsLayout);
    fields.Field("Links", "CItemV2Appearance", &C::m_Appearance);
    fields.Field("Links", "CItemV2Instance", &C::m_Instance);
    fields.Field("Links", "CItemV2Inventory", &C::m_Inventory);
    fields.Field("Links", "CItemV2Owner", &C::m_Owner);
    fields.Field("Links", "CItemV2Widget", &C::m_Widget);
    fields.Field("Links", "CToolItemDef", &C::m_ToolItemDef);
    fields.Field("Lists", "CInventoryEventHandler", &C::m_Handlers);
    fields.Field("Lists", "CItemV2Owner", &C::m_Owners);
    fields.Field("Lists", "CToolItemSlot", &C::m_ToolSlots);
    zk::DeclareTrigger<void (*)(bool)>(type, "OnRegSwitch");
    return true;
}

}  // namespace regtest
