#pragma once
// CIfElseAction: its "Conditions" choose a branch instead of blocking it;
// it fires "On True Actions" or "On False Actions" and always succeeds.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CIfElseAction : public CActionLogic {
    ZK_RTTI_CLASS(CIfElseAction)

public:
    CIfElseAction() = default;

    using CActionLogic::CheckConditions;
    bool CheckConditions() override { return true; }
    // The branches' actions are judged when the simulation reaches them.
    bool IsGameProgressionAction() override;

protected:
    bool DoFireAction() override;
    bool DoFakeFireAction() override { return DoFireAction(); }

private:
    bool AreBranchConditionsMet();
};

}  // namespace zk
