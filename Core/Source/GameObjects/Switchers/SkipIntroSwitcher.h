#pragma once
// CSkipIntroSwitcher: the start-up screen's way on: into the intro the first
// time the game is played, straight to the main menu afterwards ("Game_Played"
// of the profiles).

#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CSkipIntroSwitcher : public CHierarchySwitcher {
    ZK_RTTI_CLASS(CSkipIntroSwitcher)

public:
    CSkipIntroSwitcher() noexcept = default;

    // Picks "Skip Target" once the game was played, else "Base Target",
    // then switches.
    void SwitchToTarget() override;

    reference_ptr<CProject_Hierarchy> m_BaseTarget;  // "Base Target"
    reference_ptr<CProject_Hierarchy> m_SkipTarget;  // "Skip Target"
};

}  // namespace zk
