#pragma once
// CActivateDiaryButtonAction: lets the diary button take input or not. The
// diary is the one of the action's hierarchy, found once and held weakly, so
// an unloaded diary is looked for again.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <memory>

namespace zk {

class CDiary;

class CActivateDiaryButtonAction : public CActionLogic {
    ZK_RTTI_CLASS(CActivateDiaryButtonAction)

public:
    CActivateDiaryButtonAction() = default;
    // The diary found last while it lives, else the first diary of the
    // action's hierarchy (with a warning when there is none or more than one).
    std::shared_ptr<CDiary> GetDiary();

    bool m_Activate = true;  // "Activate"

protected:
    bool DoFireAction() override;

private:
    std::weak_ptr<CDiary> m_Diary;
};

}  // namespace zk
