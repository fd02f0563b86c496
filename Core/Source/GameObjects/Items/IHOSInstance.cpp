#include "Core/Source/GameObjects/Items/IHOSInstance.h"

#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CIHOSInstance, CHierarchyObject, 0)

bool CIHOSInstance::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CIHOSInstance;
    FieldTable<C> fields(type);
    fields.Field("Items Count", &C::m_ItemsCount);
    fields.Field("Auto Start", &C::m_AutoStart);
    fields.Field("Auto Leave", &C::m_AutoLeave);
    fields.Field("IHOS Enabled", &C::m_IHOSEnabled, kFieldFlag1);
    fields.Field("Running", &C::m_Running, kFieldFlag1);
    fields.Field("Finished", &C::m_Finished, kFieldFlag1);
    fields.Field("Inventory", &C::m_Inventory, kFieldFlag1);
    fields.Plain("", "Conditions", kFieldDropDown).DropDown(&ConditionClassDropDownProvider);
    fields.Bit("All Conditions Must Be True", &C::m_BoolFields, kAllConditionsBit);
    for (const char* event : {"OnStarted", "OnFinishing", "OnFinished"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

namespace {

// Whether a project says another map than the instance's is the one the
// player is in; without a project the instance's own map counts as current.
bool IsAnotherMapCurrent(CHierarchyObject& instance) {
    CHierarchyObject* root = CHierarchyObject::From(instance.GetProject());
    if (!root || !root->IsKindOf(CHierarchyRoot::GetStaticTypeInfo().get())) return false;
    const std::shared_ptr<IHierarchy> current = static_cast<CHierarchyRoot*>(root)->GetCurrentHierarchy();
    return current && current.get() != static_cast<IHierarchy*>(instance.GetHierarchyRaw());
}

}  // namespace

bool CIHOSInstance::CheckStartConditions() {
    if (m_Finished) return false;
    if (m_StartPending) return true;
    return CheckConditions("Conditions", (m_BoolFields & kAllConditionsBit) != 0);
}

bool CIHOSInstance::TryStartInstance() {
    if (m_Finished || m_Running) return false;
    return CheckStartConditions() && DoStartInstance();
}

bool CIHOSInstance::DoStartInstance() {
    if (m_Finished || m_Running) return false;
    std::shared_ptr<CIHOSInventory> inventory = m_Inventory.lock();
    if (!inventory) inventory = CIHOSInventory::GetRegistered(GetHierarchyRaw());
    if (!inventory) return false;
    if (IsAnotherMapCurrent(*this)) {
        m_AutoStart = true;
        m_StartPending = true;
        return true;
    }
    m_IHOSEnabled = true;
    m_Inventory = reference_ptr<CIHOSInventory>(inventory->GetSelf());
    ZK_LOG_MESSAGE(0, "Starting instance ...");
    if (inventory->StartInstance(rtti_pointer_cast<CIHOSInstance>(GetSelf()))) {
        m_Running = true;
        inventory->FireActions("OnInstanceStart");
        FireActions("OnStarted");
    }
    return true;
}

void CIHOSInstance::FinishInstance() {
    if (m_Finished) return;
    m_IHOSEnabled = false;
    m_Running = false;
    m_AutoStart = false;
    m_Finished = true;
    if (std::shared_ptr<CIHOSInventory> inventory = m_Inventory.lock()) inventory->FinishCurrentInstance();
    FireActions("OnFinishing");
    FireActions("OnFinished");
}

void CIHOSInstance::EnterLocation() {
    CHierarchyObject::EnterLocation();
    if (!m_Finished && (m_AutoStart || m_IHOSEnabled)) TryStartInstance();
}

}  // namespace zk
