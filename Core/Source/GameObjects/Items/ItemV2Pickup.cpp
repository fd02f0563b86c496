#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Pickup, CItemV2Owner, 0)

bool CItemV2Pickup::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemV2Pickup;
    FieldTable<C> fields(type);
    fields.Field("Texture Name", &C::m_TextureName, kFieldResourceName);
    fields.Field("Definition", &C::m_Definition);
    fields.Field("Pickups Count", &C::m_PickupsCount);
    fields.Field("Show Item", &C::m_ShowItem);
    fields.Field("Auto Fade Out", &C::m_AutoFadeOut);
    return true;
}

void CItemV2Pickup::OnCreate(bool /*loading*/) {}
void CItemV2Pickup::OnLoad() {}
void CItemV2Pickup::OnPropertyChange(const std::shared_ptr<CClassField>& /*field*/) {}
void CItemV2Pickup::OnVisibilityChange() {}
void CItemV2Pickup::EnterLocation() {}
void CItemV2Pickup::OnItemWidgetClicked(const std::shared_ptr<CItemV2Widget>& /*widget*/) {}
void CItemV2Pickup::OnItemTransfered(const std::shared_ptr<CItemV2Instance>& /*item*/) {}
bool CItemV2Pickup::IsClickable() { return false; }
bool CItemV2Pickup::CanCollect() { return false; }
bool CItemV2Pickup::Collect(bool /*animate*/) { return false; }
bool CItemV2Pickup::TransferToInventory(bool /*animate*/) { return false; }
std::shared_ptr<CItemV2Def> CItemV2Pickup::GetItemDefinition() { return nullptr; }
void CItemV2Pickup::SpawnItem() {}
void CItemV2Pickup::ApplyImageVisibility() {}

}  // namespace zk
