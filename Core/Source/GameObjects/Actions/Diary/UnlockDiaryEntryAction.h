#pragma once
// CUnlockDiaryEntryAction: unlocks an entry of a diary page (and so its
// page); any other target leaves the action unfired.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CUnlockDiaryEntryAction : public CActionLogic {
    ZK_RTTI_CLASS(CUnlockDiaryEntryAction)

public:
    CUnlockDiaryEntryAction() = default;

    reference_ptr<CHierarchyObject> m_Target;  // "Target"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
