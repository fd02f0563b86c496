#pragma once
// CChangeDiaryPageAction: turns a diary tab one page forward or back; at the
// end of the pages it changes nothing and still counts as fired.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CDiaryTab;

class CChangeDiaryPageAction : public CActionLogic {
    ZK_RTTI_CLASS(CChangeDiaryPageAction)

public:
    CChangeDiaryPageAction() = default;

    reference_ptr<CDiaryTab> m_DiaryTab;  // "Diary tab"
    bool m_ShowNextPage = false;          // "Show next page"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
