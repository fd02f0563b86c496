#include "Core/Source/GameObjects/Actions/GameFlow/SetDifficultyAction.h"

#include "Core/Source/GameObjects/Actions/GameFlow/GameFlowLookups.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSetDifficultyAction, CActionLogic, 0)

bool CSetDifficultyAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSetDifficultyAction> fields(type);
    fields.Field("Difficulty", &CSetDifficultyAction::m_Difficulty, kFieldNamedValues);
    return true;
}

bool CSetDifficultyAction::DoFireAction() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    if (!profile) return false;
    profile->SetDifficulty(m_Difficulty);
    return true;
}

}  // namespace zk
