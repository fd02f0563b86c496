#pragma once
// CActivateAction: activates its "Target" objects, each the way its class
// is activated, or its owner when no target is set.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <vector>

namespace zk {

class CActivateAction : public CActionLogic {
    ZK_RTTI_CLASS(CActivateAction)

public:
    CActivateAction() = default;

    // By class, first match: game object, edit box, item owner, HO item, HO
    // game item, a reflected "Activate" without arguments (called with the
    // action as the calling object), any widget (input back on). An empty
    // object does nothing.
    void ActivateObject(const std::shared_ptr<CHierarchyObject>& object);
    // A set target that is a game object, an HO item or a pending HO game
    // item; with no target set, an owner that is a game object.
    bool IsGameProgressionAction() override;
    void OnCreate(bool loading) override;

    std::vector<reference_ptr<CHierarchyObject>> m_Target;  // "Target"

protected:
    // True when any target is set (even if none resolved: the owner is not
    // touched then); otherwise whether there is an owner to activate.
    bool DoFireAction() override;
};

}  // namespace zk
