#include "Core/Source/GameObjects/Actions/GameFlow/CheckExtrasUnlockedAction.h"

#include "Core/Source/GameObjects/Actions/GameFlow/GameFlowLookups.h"
#include "Core/Source/Profile/IProfile.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CCheckExtrasUnlockedAction, CActionLogic, 0)

bool CCheckExtrasUnlockedAction::DoFireAction() {
    static const GameFlow::SUnlockNotice kNotice = {
        &IProfile::HaveExtrasBeenUnlocked, &IProfile::IsExtrasNotifyShown, "CExtrasUnlockedDialog",
        "CCheckExtrasUnlockedAction can't find CExtrasUnlockedDialog!", "zk::CCheckExtrasUnlockedAction::DoFireAction"};
    return GameFlow::ShowUnlockNoticeOnce(*this, kNotice);
}

}  // namespace zk
