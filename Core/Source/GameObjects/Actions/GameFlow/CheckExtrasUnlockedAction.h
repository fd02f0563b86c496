#pragma once
// Class: CCheckExtrasUnlockedAction
// Tells the player once that the extras are open: shows the project's
// "CExtrasUnlockedDialog" while the active profile has the extras unlocked
// and has not seen the notice (the dialog marks it seen).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CCheckExtrasUnlockedAction : public CActionLogic {
    ZK_RTTI_CLASS(CCheckExtrasUnlockedAction)
public:
    CCheckExtrasUnlockedAction() = default;

protected:
    // False without a project or an active profile, and when the dialog is
    // missing; true otherwise, shown or not.
    bool DoFireAction() override;
};

}  // namespace zk
