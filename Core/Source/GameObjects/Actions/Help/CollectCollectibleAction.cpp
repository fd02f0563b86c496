// CCollectCollectibleAction: its field and its firing.

#include "Core/Source/GameObjects/Actions/Help/CollectCollectibleAction.h"

#include "Core/Source/GameObjects/Collectibles/Collectible.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCollectCollectibleAction, CActionLogic, 0)

bool CCollectCollectibleAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCollectCollectibleAction> fields(type);
    fields.Field("Collectible", &CCollectCollectibleAction::m_Collectible)
        .Description("Select Collectible object which should be collected while this action is fired.");
    return true;
}

bool CCollectCollectibleAction::DoFireAction() {
    std::shared_ptr<CCollectible> collectible = m_Collectible.lock();
    if (!collectible) {
        LogError(__FILE__, __LINE__, "zk::CCollectCollectibleAction::DoFireAction", 0,
                 "Failed to collect Collectible. Target is not set.");
        return false;
    }
    collectible->Collect(GetObjectSelf());
    return true;
}

}  // namespace zk
