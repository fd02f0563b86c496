#pragma once
// CHierarchySwitchController: a progress controller that switches
// hierarchies instead of showing a transition: a map driven by it shows and
// hides at once (duration 0), and reaching the ends switches through "Map
// Switcher" (progress 1) or "Back Switcher" (progress 0).

#include "Core/Source/GameObjects/Visual/ProgressControler.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CHierarchySwitcher;

class CHierarchySwitchController : public CProgressControler {
    ZK_RTTI_CLASS(CHierarchySwitchController)

public:
    CHierarchySwitchController() = default;

    // --- Inherited operations ---
    float GetDuration() override { return 0.0f; }
    // The target is not used.
    void SetProgress(float progress, const HierarchyObjectPtr& target) override;

    reference_ptr<CHierarchySwitcher> m_BackSwitcher;  // "Back Switcher"
    reference_ptr<CHierarchySwitcher> m_MapSwitcher;   // "Map Switcher"
};

}  // namespace zk
