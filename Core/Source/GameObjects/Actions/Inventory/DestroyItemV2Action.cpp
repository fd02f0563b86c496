#include "Core/Source/GameObjects/Actions/Inventory/DestroyItemV2Action.h"

#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CDestroyItemV2Action, CActionLogic, 0)

bool CDestroyItemV2Action::DoFireAction() {
    std::shared_ptr<CItemV2Instance> held = CItemV2Instance::GetHeldInstance();
    if (!held) return false;
    DestroyItemV2Instance(held);
    return true;
}

}  // namespace zk
