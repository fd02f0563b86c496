#pragma once
// COpenCloseDiaryAction: opens or closes the diary through its diary button;
// closing also runs when the diary is closed already.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CDiaryButton;

class COpenCloseDiaryAction : public CActionLogic {
    ZK_RTTI_CLASS(COpenCloseDiaryAction)

public:
    COpenCloseDiaryAction() = default;

    reference_ptr<CDiaryButton> m_DiaryButton;  // "Diary button"
    bool m_Open = false;                        // "Open"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
