#pragma once
// Class: CPushGameProgressAction
// Counts one step of progress of the current game content in the active
// player's profile, with the overall progress the designer sets.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CPushGameProgressAction : public CActionLogic {
    ZK_RTTI_CLASS(CPushGameProgressAction)
public:
    CPushGameProgressAction() = default;

    float m_OverallProgress = 0.0f;  // "Overall Progress"

protected:
    // False without a project or a current content; true otherwise, also
    // when no profile is active and nothing was counted.
    bool DoFireAction() override;
};

}  // namespace zk
