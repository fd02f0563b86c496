#pragma once
// CSwitchDiaryPageAction: lets a diary tab show its current page again
// (with its first/last page events).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CDiaryTab;

class CSwitchDiaryPageAction : public CActionLogic {
    ZK_RTTI_CLASS(CSwitchDiaryPageAction)

public:
    CSwitchDiaryPageAction() = default;

    reference_ptr<CDiaryTab> m_DiaryTab;  // "Diary tab"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
