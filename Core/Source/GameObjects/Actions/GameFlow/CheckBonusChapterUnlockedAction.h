#pragma once
// Class: CCheckBonusChapterUnlockedAction
// Tells the player once that the bonus chapter is open: shows the project's
// "CBonusChapterUnlockedDialog" while the active profile has the bonus
// content unlocked and has not seen the notice (the dialog marks it seen).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CCheckBonusChapterUnlockedAction : public CActionLogic {
    ZK_RTTI_CLASS(CCheckBonusChapterUnlockedAction)
public:
    CCheckBonusChapterUnlockedAction() = default;

protected:
    // As the extras check: false without a project or an active profile,
    // and when the dialog is missing.
    bool DoFireAction() override;
};

}  // namespace zk
