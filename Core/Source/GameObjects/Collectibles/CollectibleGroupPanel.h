#pragma once
// CCollectibleGroupPanel: the achievement group panel for collectibles. On
// entering its location it listens to the "OnCollected" of each listed
// collectible still to be found and shown, so the count it shows moves the
// moment one is collected, not only at the next entry.

#include "Core/Source/GameObjects/Achievements/AchievementGroupPanel.h"

namespace zk {

class CCollectibleGroupPanel : public CAchievementGroupPanel {
    ZK_RTTI_CLASS(CCollectibleGroupPanel)

public:
    CCollectibleGroupPanel() noexcept = default;

    void EnterLocation() override;
    // Registered: the target of the collectibles' "OnCollected".
    virtual void OnCollected();
};

}  // namespace zk
