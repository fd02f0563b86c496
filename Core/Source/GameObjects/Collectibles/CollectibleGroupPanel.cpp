// CCollectibleGroupPanel: its registration and the collectibles it listens to.

#include "Core/Source/GameObjects/Collectibles/CollectibleGroupPanel.h"

#include "Core/Source/GameObjects/Collectibles/Collectible.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <memory>

namespace zk {

ZK_RTTI_IMPLEMENT(CCollectibleGroupPanel, CAchievementGroupPanel, 0)

bool CCollectibleGroupPanel::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "OnCollected", &CCollectibleGroupPanel::OnCollected);
    return true;
}

// Collectibles hidden or found already have nothing more to tell; the
// unique connection keeps entries made at earlier entries single.
void CCollectibleGroupPanel::EnterLocation() {
    CAchievementGroupPanel::EnterLocation();
    const std::shared_ptr<CRttiClass> self = GetSelf();
    for (const reference_ptr<CAchievement>& entry : m_Achievements) {
        const std::shared_ptr<CCollectible> collectible = rtti_pointer_cast<CCollectible>(entry.lock());
        if (!collectible || collectible->IsHidden() || collectible->IsCompleted()) continue;
        collectible->ConnectUniqueTriggerTo("OnCollected", self, "OnCollected");
    }
}

void CCollectibleGroupPanel::OnCollected() {
    GenerateList();
    CheckProgressChange();
}

}  // namespace zk
