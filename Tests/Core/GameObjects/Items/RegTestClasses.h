#pragma once
// Classes: CRegLinkHolder, CRegProbePreset, CRegAbstractPreset, CRegLeafPreset, CRegSteadyOwner
// Reflected classes of the item registration tests, registered in the test
// program beside the item classes: a holder of one reference field to each
// item class the references reach and of the three reference lists, with a
// bool event; look presets below the preset class (a concrete one, an
// abstract one and a concrete one below that); and an owner whose "IsActive"
// override counts its calls.

#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/InventoryEventHandler.h"
#include "Core/Source/GameObjects/Items/ItemAppearancePreset.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Items/ToolItemDef.h"
#include "Core/Source/GameObjects/Items/ToolItemSlot.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <vector>

namespace regtest {

class CRegLinkHolder : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CRegLinkHolder)

public:
    CRegLinkHolder() = default;

    // Fields of group "Links", each named after its target class.
    zk::reference_ptr<zk::CIHOSInventory> m_IHOSInventory;
    zk::reference_ptr<zk::CIHOSItemDef> m_IHOSItemDef;
    zk::reference_ptr<zk::CItemInvSlotsLayout> m_SlotsLayout;
    zk::reference_ptr<zk::CItemV2Appearance> m_Appearance;
    zk::reference_ptr<zk::CItemV2Instance> m_Instance;
    zk::reference_ptr<zk::CItemV2Inventory> m_Inventory;
    zk::reference_ptr<zk::CItemV2Owner> m_Owner;
    zk::reference_ptr<zk::CItemV2Widget> m_Widget;
    zk::reference_ptr<zk::CToolItemDef> m_ToolItemDef;
    // Fields of group "Lists", named as above.
    std::vector<zk::reference_ptr<zk::CInventoryEventHandler>> m_Handlers;
    std::vector<zk::reference_ptr<zk::CItemV2Owner>> m_Owners;
    std::vector<zk::reference_ptr<zk::CToolItemSlot>> m_ToolSlots;
};

class CRegProbePreset : public zk::CItemAppearancePreset {
    ZK_RTTI_CLASS(CRegProbePreset)

public:
    CRegProbePreset() = default;
};

// Registered abstract: class lists leave it out, not its descendants.
class CRegAbstractPreset : public zk::CItemAppearancePreset {
    ZK_RTTI_CLASS(CRegAbstractPreset)

public:
    CRegAbstractPreset() = default;
};

class CRegLeafPreset : public CRegAbstractPreset {
    ZK_RTTI_CLASS(CRegLeafPreset)

public:
    CRegLeafPreset() = default;
};

class CRegSteadyOwner : public zk::CItemV2Owner {
    ZK_RTTI_CLASS(CRegSteadyOwner)

public:
    CRegSteadyOwner() noexcept = default;
    // Always active, whatever "Active" holds; counts the questions.
    bool IsActive() override {
        ++m_ActiveQueries;
        return true;
    }
    int m_ActiveQueries = 0;
};

}  // namespace regtest
