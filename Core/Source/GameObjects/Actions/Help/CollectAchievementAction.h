#pragma once
// CCollectAchievementAction: contributes the action itself to an event
// achievement; an achievement completed already counts nothing more, and the
// action still counts as fired.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CEventAchievement;

class CCollectAchievementAction : public CActionLogic {
    ZK_RTTI_CLASS(CCollectAchievementAction)

public:
    CCollectAchievementAction() = default;

    reference_ptr<CEventAchievement> m_Achievement;  // "Achievement"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
