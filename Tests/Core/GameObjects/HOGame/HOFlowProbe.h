#pragma once
// CHOFlowProbe: a scene object of the HO flow tests that stays busy until
// its hierarchy fast-forwards it; the fast-forward then runs the HO games'
// autostart pass, as a frame of the HUD would while the map fast-forwards.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace projecttest {

class CHOFlowProbe : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CHOFlowProbe)
public:
    CHOFlowProbe() = default;
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;

    bool busy = false;
    // The fast-forward mode the pass ran under, -1 before.
    int seenMode = -1;
};

}  // namespace projecttest
