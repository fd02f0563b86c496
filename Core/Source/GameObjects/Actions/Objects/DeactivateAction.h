#pragma once
// CDeactivateAction: deactivates its "Target" widgets, each the way its
// class is deactivated, or its owner when no target is set.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <vector>

namespace zk {

class CWidget;

class CDeactivateAction : public CActionLogic {
    ZK_RTTI_CLASS(CDeactivateAction)

public:
    CDeactivateAction() = default;

    // By class, first match: game object, edit box, item owner, HO item, HO
    // game item, a reflected "Deactivate" without arguments (called with
    // the action as the calling object), otherwise input off. An empty
    // object does nothing.
    void DeactivateObject(const std::shared_ptr<CWidget>& object);
    // A set target that is a game object or an HO item; with no target
    // set, an owner that is a game object.
    bool IsGameProgressionAction() override;
    void OnCreate(bool loading) override;

    std::vector<reference_ptr<CWidget>> m_Target;  // "Target"

protected:
    // True when any target is set (even if none resolved: the owner is not
    // touched then); otherwise whether there is an owner to deactivate.
    bool DoFireAction() override;
};

}  // namespace zk
