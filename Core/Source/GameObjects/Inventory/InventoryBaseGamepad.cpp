// CInventoryBase: the gamepad's walk through the slots.
#include "Core/Source/GameObjects/Inventory/InventoryBase.h"

#include "Core/Source/GameObjects/GameObject.h"

namespace zk {

void CInventoryBase::GetSupportedGamepadActions(std::vector<int32_t>&) {}
bool CInventoryBase::OnGamepadAction(int32_t) { return false; }
void CInventoryBase::UpdateGamepadContextWidget() {}
void CInventoryBase::SetGamepadUseTarget(const std::shared_ptr<CGameObject>& target) { m_GamepadUseTarget = target; }

}  // namespace zk
