#pragma once
// CShowDiaryTabAction: makes its diary show the target tab and hide the others.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CDiaryTab;

class CShowDiaryTabAction : public CActionLogic {
    ZK_RTTI_CLASS(CShowDiaryTabAction)

public:
    CShowDiaryTabAction() = default;

    reference_ptr<CDiaryTab> m_Target;  // "Target"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
