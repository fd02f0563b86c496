#include "Core/Source/GameObjects/Items/IHOSInventory.h"

#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CIHOSInventory, CItemV2Inventory, 0)

bool CIHOSInventory::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CIHOSInventory;
    FieldTable<C> fields(type);
    fields.Field("Insert Flight Speed", &C::m_InsertFlightSpeed);
    fields.Field("Drop Flight Speed", &C::m_DropFlightSpeed);
    for (const char* event : {"OnInstanceStart", "OnInstanceLeave", "OnInstanceFinish"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

namespace {

// Every IHOS inventory created, in creation order; entries of destroyed ones
// stay and are skipped. Main thread only.
std::vector<std::weak_ptr<CIHOSInventory>>& CreatedIHOSInventories() {
    static std::vector<std::weak_ptr<CIHOSInventory>> inventories;
    return inventories;
}

}  // namespace

std::shared_ptr<CIHOSInventory> CIHOSInventory::GetRegistered(const CHierarchy* preferred) {
    std::shared_ptr<CIHOSInventory> first;
    for (const std::weak_ptr<CIHOSInventory>& entry : CreatedIHOSInventories()) {
        std::shared_ptr<CIHOSInventory> inventory = entry.lock();
        if (!inventory) continue;
        if (!preferred || inventory->GetHierarchyRaw() == preferred) return inventory;
        if (!first) first = inventory;
    }
    return first;
}

void CIHOSInventory::OnCreate(bool loading) {
    CItemV2Inventory::OnCreate(loading);
    CreatedIHOSInventories().push_back(rtti_pointer_cast<CIHOSInventory>(GetSelf()));
}

void CIHOSInventory::Initialize(CHierarchy* hierarchy) { CWidget::Initialize(hierarchy); }

void CIHOSInventory::Uninitialize() { CWidget::Uninitialize(); }

bool CIHOSInventory::StartInstance(const std::shared_ptr<CIHOSInstance>& instance) {
    if (!instance) return false;
    if (std::shared_ptr<CIHOSInstance> current = m_CurrentInstance.lock()) return current == instance;
    ZK_LOG_MESSAGE(0, "Starting IHOS instance '%s'...", instance->GetPath().c_str());
    m_CurrentInstance = instance;
    SetVisible(true);
    return true;
}

void CIHOSInventory::FinishCurrentInstance() {
    std::shared_ptr<CIHOSInstance> instance = m_CurrentInstance.lock();
    if (!instance) return;
    m_CurrentInstance.reset();
    instance->FinishInstance();
    SetVisible(false);
    FireActions("OnInstanceFinish");
}

}  // namespace zk
