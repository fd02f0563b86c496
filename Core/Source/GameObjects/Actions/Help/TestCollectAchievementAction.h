#pragma once
// CTestCollectAchievementAction: sends achievements a test-collect request,
// the whole achievement at once or one step of it.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <vector>

namespace zk {

class CAchievement;

class CTestCollectAchievementAction : public CActionLogic {
    ZK_RTTI_CLASS(CTestCollectAchievementAction)

public:
    CTestCollectAchievementAction() = default;
    // Creation leaves the lists as they are (no first entry, unlike the show
    // and hide actions).
    void OnCreate(bool loading) override;

    bool m_FullCollect = true;                          // "Full Collect"
    std::vector<reference_ptr<CAchievement>> m_Target;  // "Target"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
