#pragma once
// CCurrentLocationNotifier: a button a designer puts on a panel that is
// shown in several locations (a map board, a page of the HUD). Each time its
// parent becomes visible it shows itself when the player is in the location
// its "Hierarchy" names and hides itself when the player is elsewhere.

#include "Core/Source/Widgets/Button.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CProject_Hierarchy;

class CCurrentLocationNotifier : public CButton {
    ZK_RTTI_CLASS(CCurrentLocationNotifier)

public:
    CCurrentLocationNotifier() noexcept = default;

    // The button's update; then, on the frame the parent turns visible, the
    // location is tested again.
    void Update(float timeStep) override;
    // Visible exactly when the hierarchy the project keeps for "Hierarchy"
    // is this notifier's own; nothing changes without a node or while the
    // node's hierarchy is not loaded.
    void RefreshVisibility();

    reference_ptr<CProject_Hierarchy> m_Hierarchy;  // "Hierarchy"

private:
    bool m_ParentWasVisible = false;
};

}  // namespace zk
