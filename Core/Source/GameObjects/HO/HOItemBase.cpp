// Scaffold: the item's operations in least form until its own work lands.
#include "Core/Source/GameObjects/HO/HOItemBase.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOItemBase, CPanel, 4)

CHOItemBase::CHOItemBase() noexcept { m_BoolFields |= kItemActiveBit; }
CHOItemBase::~CHOItemBase() = default;

bool CHOItemBase::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOItemBase;
    FieldTable<C> fields(type);
    fields.Bit("Item active", &C::m_BoolFields, kItemActiveBit).Description("Item active");
    fields.Bit("Item found", &C::m_BoolFields, kItemFoundBit, kFieldFlag1);
    fields.Field("InstanceOwner", &C::m_InstanceOwner, kFieldFlag1);
    DeclareFunction(type, "PickItem", &C::PickItem);
    DeclareTrigger<void (*)()>(type, "On HO Item Found");
    return true;
}

std::shared_ptr<CHOInstance> CHOItemBase::GetInstanceOwner() const { return m_InstanceOwner.lock(); }

void CHOItemBase::PickItem() {
    std::shared_ptr<CHOInstance> instance = GetInstanceOwner();
    std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory();
    if (IsItemFound() || !instance || !instance->IsActive() || !inventory) {
        ZK_LOG_ERROR(0, "Ho Item: Trying to pick item which can not be picked");
        return;
    }
    m_BoolFields |= kItemFoundBit;
    FireTrigger("On HO Item Found");
    inventory->HandleFoundItem(rtti_pointer_cast<CHOItemBase>(GetSelf()));
}

void CHOItemBase::ResetItem() {
    SetVisible(true);
    SetNoInput(true);
    m_BoolFields &= ~(kItemFoundBit | kItemInInventoryBit);
}

void CHOItemBase::ActivateItem() {
    if (IsItemActive() || IsItemFound()) return;
    m_BoolFields |= kItemActiveBit;
}

void CHOItemBase::DeactivateItem() {
    if (!IsItemActive() || IsItemFound()) return;
    m_BoolFields &= ~kItemActiveBit;
}

void CHOItemBase::OnLoad() { CPanel::OnLoad(); }
void CHOItemBase::MouseClick(int32_t kind, const vec2& position) { CPanel::MouseClick(kind, position); }
void CHOItemBase::GetSupportedGamepadActions(std::vector<int32_t>& actions) { CPanel::GetSupportedGamepadActions(actions); }
bool CHOItemBase::OnGamepadAction(int32_t action) { return CPanel::OnGamepadAction(action); }
bool CHOItemBase::HitTest(const vec2& point) { return CPanel::HitTest(point); }
const std::string& CHOItemBase::GetDisplayName() const { return GetName(); }
vec2 CHOItemBase::GetPositionInInventory() { return GetPositionAbsolute(); }
void CHOItemBase::OnInstanceStarted(bool) { SetNoInput(!IsItemActive()); }
bool CHOItemBase::IsInMiniZoom() const { return false; }
void CHOItemBase::PerformOnFinishedFlightToInventory() {}
void CHOItemBase::SetInstanceOwner(const std::shared_ptr<CHOInstance>& instance) {
    m_InstanceOwner = instance ? reference_ptr<CHOInstance>(instance) : reference_ptr<CHOInstance>();
}

}  // namespace zk
