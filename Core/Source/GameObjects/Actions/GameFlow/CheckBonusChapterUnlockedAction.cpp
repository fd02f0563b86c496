#include "Core/Source/GameObjects/Actions/GameFlow/CheckBonusChapterUnlockedAction.h"

#include "Core/Source/GameObjects/Actions/GameFlow/GameFlowLookups.h"
#include "Core/Source/Profile/IProfile.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CCheckBonusChapterUnlockedAction, CActionLogic, 0)

bool CCheckBonusChapterUnlockedAction::DoFireAction() {
    static const GameFlow::SUnlockNotice kNotice = {
        &IProfile::HasCEContentBeenUnlocked, &IProfile::IsCEContentNotifyShown, "CBonusChapterUnlockedDialog",
        "CCheckBonusChapterUnlockedAction can't find BonusChapterUnlockedDialog!",
        "zk::CCheckBonusChapterUnlockedAction::DoFireAction"};
    return GameFlow::ShowUnlockNoticeOnce(*this, kNotice);
}

}  // namespace zk
