#pragma once
// CBackSwitcher: leads back to where the player came from. The project sets
// its target at every map switch; "Can back to HO" and "Can back to
// Minigame" keep it from pointing into hidden-object games or minigames.
// While active it shows the "Nav Back" cursor.

#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"

namespace zk {

class CBackSwitcher : public CLocationSwitcher {
    ZK_RTTI_CLASS(CBackSwitcher)

public:
    CBackSwitcher() noexcept { m_IsBackSwitcher = true; }

    // --- Inherited operations ---
    // Refuses an empty node and, per the two fields, HO game and minigame
    // nodes.
    void SetTarget(const std::shared_ptr<CProject_Hierarchy>& target) override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position = vec2{}) override;

    bool m_CanBackToHO = true;        // "Can back to HO"
    bool m_CanBackToMinigame = true;  // "Can back to Minigame"
};

}  // namespace zk
