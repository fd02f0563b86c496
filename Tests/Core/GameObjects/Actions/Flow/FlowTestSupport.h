#pragma once
// Small helpers shared by the flow-action tests.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Tests/Core/GameObjects/Actions/Flow/FlowTestClasses.h"
#include "Tests/Core/GameObjects/Actions/Flow/FlowWorld.h"

#include <memory>
#include <string>

namespace flowtest {

// Fires the owner's "OnGo" as a simulation; answers whether a progression
// action was reached. The mode is switched off again.
inline bool Simulate(CFaOwner& owner) {
    zk::CActionLogic::SetFakeFireMode(true);
    zk::CActionLogic::ResetFakeFireState();
    owner.Go();
    const bool reached = zk::CActionLogic::WasGameProgressionActionFired();
    zk::CActionLogic::SetFakeFireMode(false);
    return reached;
}

inline std::string PathOf(const std::shared_ptr<zk::CHierarchyObject>& object) {
    return object ? object->GetPath() : std::string();
}

}  // namespace flowtest
