#pragma once
// CResetTutorialAction: the active player sees the tutorials of a group again
// (the group's skipped mark in the profile is cleared).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <string>

namespace zk {

class CResetTutorialAction : public CActionLogic {
    ZK_RTTI_CLASS(CResetTutorialAction)

public:
    CResetTutorialAction() = default;

    std::string m_TutorialGroup;  // "Tutorial Group"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
